// ok_pot FILE: writes the catalogs' template (po/ortskurven.pot, `make pot`) with every German
// text the program looks up in a catalog, in the order the screens first draw them. The texts
// are found by running every screen's key script (tests/screen_scripts.h) and what no screen
// draws (the sentence about a curve for assistive technology, the fit's reasons, the message for
// broken fonts); each entry says where it was seen, for the translator.
#include <link.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/atomic_file.h"
#include "host/headless/headless_run.h"
#include "host/screen_title.h"
#include "host/vector_figure.h"
#include "program/circuit_fit.h"
#include "program/curve_description.h"
#include "program/languages.h"
#include "screen_scripts.h"
#include "shell/lesson.h"
#include "shell/startup.h"

namespace {

// What the run has collected so far. `order` keeps the sequence of first sightings for the output
// and `where` the note of each text's first place, so a text met again later changes neither. main
// sets `now` before each batch of lookups, and Note copies it at the moment of the lookup.
struct Found {
    std::vector<std::string> order;
    // The transparent std::less<> lets Note ask with a string_view, without building a std::string
    // for every lookup.
    std::map<std::string, std::string, std::less<>> where;
    std::string now;  // where the texts looked up now are seen
};
// Note is handed over as a plain function pointer and takes only the text, so what it collects has
// to be reachable without an argument.
Found& Texts() {
    static Found found;
    return found;
}

// Where the program's read-only data lies: the segments of the program's own file that are not
// written to. Its texts are string literals there; what the screens compute (values, a text
// completed with one, a translation looked up again as it is drawn) is not.
struct Span {
    // Addresses in the running process; `to` is the first one past the segment, so a text may end
    // exactly there.
    uintptr_t from, to;
};
// Filled by NoteSegments and read by IsLiteral. While it is empty no text counts as a literal, so
// the segments must be noted before the first lookup.
std::vector<Span>& ReadOnly() {
    static std::vector<Span> spans;
    return spans;
}
// Callback of dl_iterate_phdr. p_vaddr is relative to where the object was loaded; adding
// dlpi_addr gives the address that a pointer to a literal holds at run time.
int NoteSegments(dl_phdr_info* info, size_t, void*) {
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& h = info->dlpi_phdr[i];
        if (h.p_type == PT_LOAD && !(h.p_flags & PF_W))
            ReadOnly().push_back(
                {info->dlpi_addr + h.p_vaddr, info->dlpi_addr + h.p_vaddr + h.p_memsz});
    }
    // A value other than 0 ends dl_iterate_phdr, so literals of the shared libraries do not count.
    return 1;  // the first object is the program itself
}
// Decides by address, not by content: a std::string holding the same words lies on the heap or the
// stack and fails. The whole text has to fit into one segment, not just its first byte.
bool IsLiteral(std::string_view text) {
    const auto at = reinterpret_cast<uintptr_t>(text.data());
    for (const Span& s : ReadOnly())
        if (at >= s.from && at + text.size() <= s.to) return true;
    return false;
}

// A text to translate has a word in it: three letters in a row (German's umlauts count) that are
// not a formula's symbol or a unit; or a number with a decimal comma ("R 8,2kΩ"), which other
// languages write otherwise.
bool HasWord(std::string_view text) {
    // Looks for a comma between two digits, as in "8,2". The bounds keep i - 1 and i + 1 inside
    // the text, and writing i + 1 < size() avoids the wrap of size() - 1 on an empty text.
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == ',' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(text[i + 1])))
            return true;
    // Searched for inside a word, not compared with all of it: "Uges" is passed over because it
    // contains "ges".
    static constexpr std::string_view kSymbols[] = {
        "phi", "fres", "ges", "fgu", "fgo", "kHz", "MHz", "pcxgrab", "zeigfix", "exe", "RETURN"};
    size_t start = 0, run = 0;
    // The round at i == size() sees c = 0, which is no letter, and so closes a word that runs to
    // the end of the text.
    for (size_t i = 0; i <= text.size(); ++i) {
        // Bytes are counted, not characters: an umlaut is 0xC3 and a following byte, so "für"
        // makes a run of 4. The first byte of "Ω" is 0xCE, which ends the run, so "kΩ" gives only
        // 1.
        const auto c = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        const bool letter =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xC3 ||
            (c >= 0x80 && c < 0xC0 && i > 0 && static_cast<unsigned char>(text[i - 1]) == 0xC3);
        if (letter) {
            if (run++ == 0) start = i;
            continue;
        }
        if (run >= 3) {
            const std::string_view word = text.substr(start, i - start);
            bool symbol = false;
            for (std::string_view s : kSymbols)
                symbol = symbol || word.find(s) != std::string_view::npos;
            // A symbol only rules out its own word; the search goes on, and one ordinary word
            // later in the text is enough.
            if (!symbol) return true;
        }
        run = 0;
    }
    return false;
}

// A text the catalogs translate already (the screens may have copied it before looking it up).
bool Translated(std::string_view text) {
    // Compares contents, so a copy outside the read-only segments is still recognised. One edition
    // that has the text suffices.
    for (const ok::LanguageEdition& row : ok::Languages())
        for (const ok::TextPair& pair : row.texts())
            if (pair.german == text) return true;
    return false;
}

// Called for each lookup while main listens. A new text is kept if it is a literal with a word in
// it, or if a catalog has it already; the second way also keeps a text that HasWord would turn
// down.
void Note(std::string_view german) {
    Found& f = Texts();
    if (f.where.contains(german) || !((IsLiteral(german) && HasWord(german)) || Translated(german)))
        return;
    // Both containers get the text together: main later asks `where` for each entry of `order`
    // with at(), which throws if one is missing.
    f.order.emplace_back(german);
    f.where.emplace(german, f.now);
}

// Writes a text as a quoted string of the template: quotes and backslashes get a backslash, and
// control bytes become hex, so that a line break appears as \x0a and the entry stays on one line.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Without the unsigned type the bytes of an umlaut would be negative where char is signed,
        // fall below 0x20 and be escaped. They have to pass unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

// The order matters: note the segments, listen, provoke the lookups, stop listening, write.
// Returns 2 for wrong arguments and 1 if a script fails or the file cannot be written.
int main(int argc, char** argv) {
    using namespace ok;
    if (argc != 2) {
        std::fprintf(stderr, "usage: ok_pot FILE (the catalogs' template to write)\n");
        return 2;
    }
    dl_iterate_phdr(&NoteSegments, nullptr);
    ListenToLookups(&Note);
    Found& f = Texts();
    for (const test::ScreenScript& s : test::ScreenScripts()) {
        f.now = "after the keys " + (s.keys.empty() ? std::string("(none: the menu)") : s.keys);
        if (s.measured.Loaded()) f.now += ", with measured points loaded";
        const HeadlessResult run = RunHeadless(s.keys, "", {}, {}, Language::English, s.measured);
        if (run.status != 0) {
            // Ends before the output file is touched, so a failed script leaves an existing
            // template as it was.
            std::fprintf(stderr, "ok_pot: the script %s ends with status %d: %s\n", s.keys.c_str(),
                         run.status, run.error.c_str());
            return 1;
        }
    }
    f.now = "not drawn: the sentence about a finished curve, read by assistive technology";
    // The sentences themselves are dropped; only the lookups made on the way count. Nothing ties
    // this list to the enum, so a new CurveShape has to be added by hand.
    for (const CurveShape shape : {CurveShape::HalfCircleBelow,
                                   CurveShape::HalfCircleAbove,
                                   CurveShape::LineBelow,
                                   CurveShape::LineAbove,
                                   CurveShape::CircleDownwards,
                                   CurveShape::LineUpwards,
                                   CurveShape::VoltageCircle,
                                   CurveShape::PassBand,
                                   CurveShape::AdmittanceLineAbove,
                                   CurveShape::AdmittanceLineBelow,
                                   CurveShape::AdmittanceLineUpwards,
                                   CurveShape::AdmittanceHalfCircleAbove,
                                   CurveShape::AdmittanceHalfCircleBelow,
                                   CurveShape::AdmittanceCircle,
                                   CurveShape::LineAlongRealAxis,
                                   CurveShape::LineAlongImaginaryAxis,
                                   CurveShape::ArcThroughOrigin,
                                   CurveShape::ArcOnRealAxis,
                                   CurveShape::RatioHalfCircleBelow,
                                   CurveShape::RatioHalfCircleAbove,
                                   CurveShape::RatioLowPassBand,
                                   CurveShape::RatioHighPassBand})
        DescribeCurve({shape, "10Hz", "1MHz", "fg", "1.59kHz", "Z", "0.71kΩ"}, Language::English);
    f.now = "the measured points' note: why they give no values";
    for (const std::string_view reason :
         {kFitTooFewPoints, kFitOneFrequency, kFitZeroPoint, kFitOutOfRange, kFitNoPositiveR,
          kFitNoPositiveL, kFitNoPositiveC})
        Translate(Language::English, reason);
    f.now = "not drawn: what a screen reader hears for the screen's signs and its colour scheme";
    // The spelling must match the looked-up text byte for byte, since it becomes the msgid: the
    // blank at the end of "Farbschema: " belongs to it.
    for (const char* word : {"Pfeil nach oben", "Pfeil nach unten", "Pfeil nach rechts",
                             "Schaltbild:", "Farbschema: ", "bunt", "Farbe auf Weiß",
                             "Farbe auf Schwarz", "Schwarz auf Weiß", "Weiß auf Schwarz"})
        Translate(Language::English, word);
    f.now = "not drawn: the window's title while a question waits for its answer";
    Translate(Language::English, kQuestionTitle);
    f.now = "not on the screen: the vector figures, the worksheets, the answer of a kept lesson";
    for (const std::string_view text : HostTexts()) Translate(Language::English, text);
    f.now = "not on the screen: why a lesson is not run (the file's or the link's)";
    // Each text carries a mistake whose message is wanted, such as circuit given twice or R
    // without a value that can be read. A new message of the parser needs a text here that
    // provokes it.
    for (const char* bad : {"X = 1\ncircuit = 1\n",
                            "circuit = 1\ncircuit = 1\n",
                            "R = 1\n",
                            "circuit = 9\n",
                            "circuit = 1\nR = 1\nC = 1n\nspeed = x\n",
                            "circuit = 1\nR = 1\nC = 1n\ncolours = x\n",
                            "circuit = 1\nR = 1\nC = 1n\nlang = x\n",
                            "circuit = 1\nR = 1\nC = 1n\nmeasured =\n",
                            "circuit = 1\nR = 1\nC = 1n\nstop = x\n",
                            "circuit = 1\nR = 1\nC = 1n\nL = 1m\n",
                            "circuit = 1\nR = x\nC = 1n\n",
                            "circuit = 1\nR = 1x\nC = 1n\n",
                            "circuit = 1\nR = 0\nC = 1n\n",
                            "circuit = 1\nR = 1\n",
                            "circuit = 1\n\xff\n",
                            "circuit\n",
                            "circuit = 1\nR = 1\nC = 1n\nexercise = x\n",
                            "circuit = 1\nR = 1\nC = 1n\nexercise = resonance\n",
                            "circuit = 1\nR = 1\nC = 1n\nexercise = cutoff\ntolerance = x\n",
                            "circuit = 1\nR = 1\nC = 1n\ntolerance = 1\n",
                            "circuit = 1\nR = 1\nC = 1n\nexercise = cutoff\nstop = sweep\n"})
        ParseLesson(bad, "a.ortskurven", Language::English);
    // One byte more than a lesson may have.
    ParseLesson(std::string(kLessonMaxBytes + 1, '#'), "a.ortskurven", Language::English);
    // %zz is no hex number, and %ff gives a byte that cannot occur in UTF-8.
    for (const char* bad : {"circuit=1&C=%zz", "circuit=%ff", "circuit=9"})
        ParseLessonQuery(bad, Language::English);
    ParseLessonQuery(std::string(kLessonMaxBytes + 1, '#'), Language::English);
    f.now = "the message when the built-in fonts cannot be prepared";
    for (const char* line : FontFailureTexts()) Translate(Language::English, line);
    ListenToLookups(nullptr);

    // The entry with the empty msgid is the header of a PO file; its charset line tells the tools
    // how to read the umlauts below.
    std::string pot =
        "# The texts of Ortskurven to translate: the German of its screens (po/README: make pot).\n"
        "# This file is distributed under the same license as the Ortskurven package.\n"
        "#, fuzzy\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Project-Id-Version: ortskurven\\n\"\n"
        "\"Language: \\n\"\n"
        "\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    // "#." marks a comment for the translator that ends with its line, so the notes in `now` must
    // not contain a line break.
    for (const std::string& german : f.order)
        pot += "\n#. " + f.where.at(german) + "\nmsgid " + Quoted(german) + "\nmsgstr \"\"\n";
    AtomicFile file(argv[1]);
    file.Write(pot);
    // The one place where a failure to write is noticed, so its result decides the exit status.
    if (!file.Commit()) {
        std::fprintf(stderr, "ok_pot: %s cannot be written: %s\n", argv[1], file.Error().c_str());
        return 1;
    }
    return 0;
}
