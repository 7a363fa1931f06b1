// The browser host: the program in a web page. The canvas shows the screen, the page's keyboard
// events and buttons type, a tap or click on the canvas chooses what the screen offers there,
// WebAudio plays the tones, and the browser's clock gives the ticks. The capture key saves the
// window's PNG and CSV as downloads.
//
// The program's code blocks (in its delays and key waits) as it does in a window; each of those
// waits hands the page back to the browser until a timer or a key press wakes the program again
// (Asyncify unwinds and rewinds the stack around it). Between waits, drawing loops yield now and
// then so that the page shows their progress and takes keys.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/capture.h"
#include "host/measured_file.h"
#include "host/session.h"
#include "host/vector_figure.h"
#include "host/web/web_keys.h"
#include "host/web/web_screen.h"
#include "platform/fonts.h"
#include "platform/glyph_codes.h"
#include "platform/machine.h"
#include "platform/screen_text.h"
#include "platform/tick_clock.h"
#include "program/languages.h"
#include "program/measured_text.h"
#include "program/program.h"
#include "shell/lesson.h"

namespace {

// The page's side, in the script the page loads with the program (web_page.js).
EM_JS(void, PageShow, (const uint8_t* rgba, int x, int y, int w, int h),
      { Module.okPage.show(rgba, x, y, w, h); });
EM_JS(void, PageTone, (int hz, int ticks), { Module.okPage.tone(hz, ticks); });
EM_JS(void, PageUserGesture, (), { Module.okPage.userGesture(); });
EM_JS(void, PageToggleFullScreen, (), { Module.okPage.toggleFullScreen(); });
EM_JS(void, PageStatus, (int waitingForKey, int ended),
      { Module.okPage.status(!!waitingForKey, !!ended); });
EM_JS(void, PageWake, (), { Module.okPage.wake(); });
EM_JS(void, PageKeyTaken, (), { ++Module.okPage.taken; });
EM_JS(void, PageShowHand, (int on), { Module.okPage.showHand(!!on); });
// A download of the page: begun, given its bytes piece by piece, then saved as `name`.
EM_JS(void, PageDownloadBegin, (), { Module.okPage.downloadBegin(); });
EM_JS(void, PageDownloadPiece, (const char* bytes, int size),
      { Module.okPage.downloadPiece(bytes, size); });
EM_JS(void, PageDownloadEnd, (const char* name, const char* type, const char* message), {
    Module.okPage.downloadEnd(UTF8ToString(name), UTF8ToString(type), UTF8ToString(message));
});
// Whether the page chose the language of `code` (?lang=, the remembered choice or the
// browser's languages).
EM_JS(int, PageSpeaks, (const char* code),
      { return Module.okPage.language == UTF8ToString(code) ? 1 : 0; });
// The language the user chose in the extras menu: the page remembers it as its language list
// does, and its own texts follow.
EM_JS(void, PageLanguageChosen, (const char* code),
      { Module.okPage.languageChosen(UTF8ToString(code)); });
// The page's query ("?circuit=1&R=1k..."): its length in UTF-8 bytes, and the bytes themselves.
EM_JS(int, PageQueryBytes, (), { return lengthBytesUTF8(location.search); });
EM_JS(void, PageQueryInto, (char* out, int size), { stringToUTF8(location.search, out, size); });
// Why the link's lesson was not run, where the page says what became of a file it read.
EM_JS(void, PageLessonAnswer, (const char* text), {
    var status = document.getElementById('measured-status');
    if (status) status.textContent = UTF8ToString(text);
});
// The screen's texts for assistive technology: its lines (joined by line feeds) and the sentence
// about its finished curve; and what the live region says now.
EM_JS(void, PageScreenText, (const char* lines, const char* description),
      { Module.okPage.screenText(UTF8ToString(lines), UTF8ToString(description)); });
EM_JS(void, PageAnnounce, (const char* text), { Module.okPage.announce(UTF8ToString(text)); });
// The colour scheme the page starts the program in (the one chosen before, else under forced
// colours or a wish for more contrast black on white), as SchemeId's number; -1 for the
// classic's.
EM_JS(int, PageScheme, (), { return Module.okPage.scheme; });
// The user chose another colour scheme (SchemeId's number): the page remembers it.
EM_JS(void, PageSchemeChosen, (int scheme), { Module.okPage.schemeChosen(scheme); });
// Whether the page wants less motion (prefers-reduced-motion): the blinking mark then stands.
EM_JS(int, PageStillMarks, (), { return Module.okPage.stillMarks ? 1 : 0; });
// Returns after `millis` or at the next key press, whichever comes first.
EM_ASYNC_JS(void, PageWait, (int millis), { await Module.okPage.wait(millis); });

}  // namespace

namespace ok {
namespace {

// Drawing loops hand the page back this often, so that it shows them at the display's rate and
// takes keys.
constexpr int64_t kYieldMicros = 16000;
// Between those hand-backs no key can come: the poll points leave the host out, and only look at
// the clock about this often (through a count of poll points, kept near it).
constexpr int64_t kLookMicros = 1000;
constexpr uint32_t kMostLooks = 1u << 24;

class WebHost : public Host {
  public:
    WebHost() : start_(emscripten_get_now()) {}

    uint64_t Ticks() override { return TicksAt(Micros()); }

    void WaitTick(uint64_t tick, const Surface& screen) override {
        Show(screen);
        lookedBefore_ = false;
        for (;;) {
            const int millis = MillisUntilTick(Micros(), tick + 1);
            if (millis <= 0 || !keys_.empty()) return;
            Wait(millis);
        }
    }

    std::optional<KeyString> PollKey() override {
        if (keys_.empty()) {
            SkipPolls();
            return std::nullopt;
        }
        KeyString k = std::move(keys_.front());
        keys_.pop_front();
        return k;
    }

    void FoundNoKey(const Surface& screen) override {
        if (!keys_.empty()) return;
        SetWaiting(true);
        Read(screen, true);
        if (!lookedBefore_) {
            // A first look only yields, so that keys come in: what it would show is mostly a
            // blinking mark switched off for a moment, drawn again at once.
            lookedBefore_ = true;
            Wait(0);
            return;
        }
        // Looks in a row: while the screen changes the page only yields; at an unchanged
        // screen nothing the program can see changes before the next tick or a key, so the
        // page sleeps until then.
        const bool drew = Show(screen) || drewSinceLook_;
        drewSinceLook_ = false;
        Wait(drew ? 0 : MillisUntilTick(Micros(), Ticks() + 1));
    }

    void KeyTaken(const KeyString&) override {
        // The screen the key was typed at is read as it stood, waiting: with keys typed ahead
        // the program may never look for a key on it, and what it said would not be told.
        if (shown_) Read(*shown_, true, true);
        PageKeyTaken();
    }

    void Present(const Surface& screen) override {
        if (Micros() - lastYield_ < kYieldMicros) return;
        drewSinceLook_ |= Show(screen);
        Wait(0);
    }

    void PlayTone(int hz, int ticks) override { PageTone(hz, ticks); }

    void Finish(const Surface& screen) override {
        Show(screen);
        Read(screen, true);
        waiting_ = false;
        PageStatus(false, true);
    }

    void Trace(const TraceEvent& e) override {
        if (e.kind == TraceEvent::Kind::Clear) description_.clear();
        if (stillMarks_) mark_.Take(e);
        text_.Take(e);
    }

    void KeepMarksStill(bool on) { stillMarks_ = on; }

    void Describe(std::string_view sentence) override {
        description_ = sentence;
        readAt_ = -kReadMicros;  // the next look reads the screen again
    }

    void SetReadingWords(ReadingWords words) { text_.SetWords(std::move(words)); }
    // What tells the colour scheme shown, and its number; a change of it is announced, and the
    // page remembers the scheme chosen.
    void TellSchemeBy(std::function<std::string()> told, std::function<int()> id) {
        schemeTold_ = std::move(told);
        schemeId_ = std::move(id);
        shownScheme_ = schemeTold_();
    }

    // A lesson's keys, pressed before the program starts.
    void Type(const std::vector<KeyString>& keys) {
        keys_.insert(keys_.end(), keys.begin(), keys.end());
    }

    // A key from the keyboard or a button of the page.
    void Press(KeyString key) {
        keys_.push_back(std::move(key));
        WantPoll(true);
        SetWaiting(false);
        PageWake();
    }

    // The pointer pressed at a picture point: the key of the choice there, if any.
    void PressAt(PicturePoint at) {
        if (std::optional<KeyString> key = KeyAtPointer(at)) Press(std::move(*key));
    }

    // The pointer moved to a picture point, or off the picture.
    void MoveTo(std::optional<PicturePoint> at) {
        pointerAt_ = at;
        ShowHand();
    }

  protected:
    void PointerChoicesChanged() override { ShowHand(); }

  private:
    int64_t Micros() const {
        return static_cast<int64_t>((emscripten_get_now() - start_) * 1000.0);
    }

    // Brings the canvas up to `screen`; true if anything changed. With still marks, a blinking
    // mark of a key wait shows its first phase only.
    bool Show(const Surface& screen) {
        shown_ = &screen;
        if (stillMarks_ && waiting_ && mark_.Known()) {
            still_ = screen;
            mark_.DrawFirstPhase(still_);
        }
        const PixelBox box =
            picture_.Update(stillMarks_ && waiting_ && mark_.Known() ? still_ : screen);
        if (box.w == 0) return false;
        PageShow(picture_.Rgba(), box.x, box.y, box.w, box.h);
        Read(screen, false);
        return true;
    }

    // Hands the page the screen's texts when they changed, and what the live region is to say;
    // a few times a second at most while the program draws, at once while it waits (and always
    // with `atOnce`).
    void Read(const Surface& screen, bool waiting, bool atOnce = false) {
        const int64_t now = Micros();
        if (!atOnce && !waiting && now - readAt_ < kReadMicros) return;
        if (!atOnce && waiting && waitingRead_ && now - readAt_ < kReadMicros) return;
        readAt_ = now;
        waitingRead_ = waiting;
        if (text_.Remembered() > kMostTexts) text_.Prune(screen);
        const std::vector<ScreenLine> lines = text_.Lines(screen);
        std::string joined;
        for (const ScreenLine& line : lines) joined += line.text + "\n";
        if (joined != shownLines_ || description_ != shownDescription_) {
            shownLines_ = joined;
            shownDescription_ = description_;
            PageScreenText(joined.c_str(), description_.c_str());
        }
        std::vector<ScreenLine> told = lines;
        if (!description_.empty()) told.push_back({kScreenHeight, description_});
        if (auto said = announcer_.Look(now, text_.Screens(), told, waiting))
            PageAnnounce(said->c_str());
        if (schemeTold_) {
            if (std::string scheme = schemeTold_(); scheme != shownScheme_) {
                shownScheme_ = std::move(scheme);
                PageAnnounce(shownScheme_.c_str());
                PageSchemeChosen(schemeId_());
            }
        }
    }

    void Wait(int millis) {
        PageWait(millis);
        lastYield_ = Micros();
        skippedSince_ = -1;
        WantPoll(true);  // for the keys the wait brought
    }

    // No key has come, and none can before the page is handed back: unless that is due now
    // (Present does it at this poll point), the next poll points leave the host out. Their count
    // doubles or halves until the next look comes about kLookMicros later.
    void SkipPolls() {
        const int64_t now = Micros();
        if (now - lastYield_ >= kYieldMicros) return;
        if (skippedSince_ >= 0) {
            const int64_t took = now - skippedSince_;
            if (took < kLookMicros / 2 && skipPolls_ < kMostLooks)
                skipPolls_ *= 2;
            else if (took > kLookMicros * 2 && skipPolls_ > 1)
                skipPolls_ /= 2;
        }
        skippedSince_ = now;
        WantPollAfter(skipPolls_);
    }

    // The hand over a choice of the screen (the page's CSS cursor), the arrow elsewhere.
    void ShowHand() {
        const bool over = pointerAt_ && OverChoice(*pointerAt_);
        if (over == handShown_) return;
        handShown_ = over;
        PageShowHand(over);
    }

    void SetWaiting(bool waiting) {
        if (waiting == waiting_) return;
        waiting_ = waiting;
        PageStatus(waiting, false);
    }

    // The screen's texts are read this often at most while the program draws.
    static constexpr int64_t kReadMicros = 250000;
    static constexpr std::size_t kMostTexts = 400;  // then the texts no longer shown are let go

    // The blinking mark of a key wait as the trace draws it: "?" in its colour, erased, "¿" in
    // another, erased, again and again at one place.
    class BlinkMark {
      public:
        void Take(const TraceEvent& e) {
            if (e.kind == TraceEvent::Kind::Clear) {
                *this = {};
                return;
            }
            if (e.kind != TraceEvent::Kind::Text || e.font != font::kScreen || e.spacing != 0)
                return;
            const bool first = e.text == "?", second = e.text == "¿";
            if (!first && !second) return;
            if (e.x != x_ || e.y != y_) {
                *this = {};
                x_ = e.x;
                y_ = e.y;
            }
            if (first) (questions_++ % 2 == 0 ? colour_ : background_) = e.color;
            if (second && inverted_++ % 2 == 1) background_ = e.color;
        }
        // A whole blink seen at one place.
        bool Known() const { return inverted_ >= 2; }
        void DrawFirstPhase(Surface& s) const {
            const Font* font = FontForSlot(font::kScreen);
            if (!font) return;
            DrawFontText(s, x_, y_, background_, *font, 0, Utf8ToGlyphs("¿"));
            DrawFontText(s, x_, y_, background_, *font, 0, Utf8ToGlyphs("?"));
            DrawFontText(s, x_, y_, colour_, *font, 0, Utf8ToGlyphs("?"));
        }

      private:
        int x_ = -1, y_ = -1;
        int colour_ = 0, background_ = 0;
        int questions_ = 0, inverted_ = 0;
    };

    double start_;
    std::deque<KeyString> keys_;
    ScreenText text_;
    Announcer announcer_;
    std::string description_;  // of the finished curve on the screen
    std::function<std::string()> schemeTold_;
    std::function<int()> schemeId_;
    std::string shownScheme_;
    std::string shownLines_, shownDescription_;
    int64_t readAt_ = -kReadMicros;
    bool waitingRead_ = false;
    CanvasPicture picture_;
    bool stillMarks_ = false;
    BlinkMark mark_;
    Surface still_;                   // the screen with the mark standing, shown in its place
    const Surface* shown_ = nullptr;  // the machine's screen, once shown
    int64_t lastYield_ = 0;
    int64_t skippedSince_ = -1;   // when the poll points began to leave the host out; -1: a wait
    uint32_t skipPolls_ = 64;     // how many they leave out
    bool lookedBefore_ = false;   // the last wait was a look for a key that found none
    bool drewSinceLook_ = false;  // the canvas changed since that look
    bool waiting_ = false;        // the program waits for a key (for the page's tests)
    std::optional<PicturePoint> pointerAt_;  // where the pointer is on the picture
    bool handShown_ = false;
};

WebHost& TheHost() {
    static WebHost host;
    return host;
}

// The run the page's calls reach; null before it starts and after it ended.
HostSession* theSession = nullptr;
// The language it spoke last, for the answers after it ended.
Language lastLanguage = Language::German;

// The capture's files as downloads of the page.
struct Downloads : CaptureFileSink {
    void Begin(const std::string& fileName, const char* fileType) override {
        name = fileName;
        type = fileType;
        PageDownloadBegin();
    }
    void Piece(std::string_view bytes) override {
        PageDownloadPiece(bytes.data(), static_cast<int>(bytes.size()));
    }
    void End(const std::string& message) override {
        PageDownloadEnd(name.c_str(), type, message.c_str());
    }
    std::string name;
    const char* type = "";
};

// A lesson the extras menu writes, and a worksheet's pages, as downloads named as the window
// names its files; the answer the screen shows.
std::string DownloadLesson(const std::string& text) {
    const std::string name = CaptureName(std::time(nullptr)) + ".ortskurven";
    const std::string answer =
        theSession ? Tr(theSession->program(), "Gespeichert: ") + name : name;
    PageDownloadBegin();
    PageDownloadPiece(text.data(), static_cast<int>(text.size()));
    PageDownloadEnd(name.c_str(), "application/x-ortskurven-lesson", answer.c_str());
    return answer;
}
std::string DownloadWorksheet() {
    if (!theSession) return "";
    const std::optional<std::vector<VectorFigure>> pages = theSession->Worksheet();
    if (!pages) return "";
    // The browser prints them as PDF: an SVG page each, A4.
    const std::string stem = CaptureName(std::time(nullptr)) + "-worksheet-";
    std::string names;
    for (size_t i = 0; i < pages->size(); ++i) {
        const std::string name = stem + std::to_string(i + 1) + ".svg";
        const std::string svg = FigureSvg((*pages)[i], kA4Width, kA4Height);
        names += (names.empty() ? "" : ", ") + name;
        PageDownloadBegin();
        PageDownloadPiece(svg.data(), static_cast<int>(svg.size()));
        PageDownloadEnd(name.c_str(), "image/svg+xml",
                        (Tr(theSession->program(), "Gespeichert: ") + name).c_str());
    }
    return Tr(theSession->program(), "Gespeichert: ") + names;
}

// The capture key: the files the window saves, as downloads of the same names.
void Capture() {
    if (!theSession) return;
    Downloads downloads;
    HandOutCapture(theSession->Shot(), CaptureName(std::time(nullptr)), downloads);
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
    PageUserGesture();  // the first key may start the sound: browsers allow it only now
    const WebKey k =
        KeyOfBrowserKey({e->key, e->altKey != 0, e->ctrlKey != 0, e->metaKey != 0, e->repeat != 0});
    if (k.toggleFullScreen) PageToggleFullScreen();
    if (k.capture) Capture();
    if (k.key) TheHost().Press(*k.key);
    return k.handled;
}

}  // namespace
}  // namespace ok

// A button of the page: the key by its script name ("F12", "Enter") or character.
extern "C" EMSCRIPTEN_KEEPALIVE void ok_press_button(const char* name) {
    if (std::optional<ok::KeyString> key = ok::KeyOfButton(name)) ok::TheHost().Press(*key);
}

// The pointer on the canvas, in picture coordinates (x 0..639, y 0..479; anything else is off the
// picture): a press there, and a move.
extern "C" EMSCRIPTEN_KEEPALIVE void ok_pointer_press(int x, int y) {
    if (ok::Surface::Inside(x, y)) ok::TheHost().PressAt({x, y});
}

// The values of the swept point nearest to picture point (x, y), for the page's line beside the
// picture; empty for none (valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* ok_pointer_values(int x, int y) {
    static std::string line;
    line.clear();
    if (ok::theSession && ok::Surface::Inside(x, y)) {
        if (auto values = ok::theSession->PointerValues(ok::PicturePoint{x, y})) line = *values;
    }
    return line.c_str();
}

// The curve on the screen stepped through from the page's slider: how many points it has so
// far (0 without a curve on a plane), and the point a step (CurveStep's order: next, previous,
// a decade up, a decade down, first, last) from point `from` leads to.
extern "C" EMSCRIPTEN_KEEPALIVE int ok_curve_points() {
    return ok::theSession ? static_cast<int>(ok::theSession->CurvePoints()) : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int ok_curve_step(int from, int step) {
    if (!ok::theSession || step < 0 || step > static_cast<int>(ok::CurveStep::Last)) return from;
    return static_cast<int>(ok::theSession->StepCurve(from, static_cast<ok::CurveStep>(step)));
}

// The stop at point `index`, tab-separated: what a reader hears, the picture point's x and y
// (-1 off the picture) and the table's cells f, Re, Im, |Z| and phi; empty for no such point
// (valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* ok_curve_stop(int index) {
    static std::string out;
    out.clear();
    if (!ok::theSession) return out.c_str();
    if (const std::optional<ok::CurveStop> stop = ok::theSession->CurveStopAt(index)) {
        out = stop->text + "\t" + std::to_string(stop->at ? stop->at->x : -1) + "\t" +
              std::to_string(stop->at ? stop->at->y : -1);
        for (const std::string& cell : stop->cells) out += "\t" + cell;
    }
    return out.c_str();
}

// Whether the screen shows a plane with a swept curve, where a finger reads values.
extern "C" EMSCRIPTEN_KEEPALIVE int ok_plane_shown() {
    return ok::theSession && ok::theSession->PlaneShown() ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE void ok_pointer_move(int x, int y) {
    std::optional<ok::PicturePoint> at;
    if (ok::Surface::Inside(x, y)) at = ok::PicturePoint{x, y};
    ok::TheHost().MoveTo(at);
}

// A table of measured points picked or dropped on the page: `size` bytes at `bytes`, from the
// file `name`. The points replace those loaded; a bad table leaves them. Returns the line the page
// shows (valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* ok_load_measured(const char* name, const char* bytes,
                                                             int size) {
    static std::string answer;
    if (!ok::theSession) {
        answer = ok::Translate(ok::lastLanguage, "nicht geladen: das Programm ist beendet");
        return answer.c_str();
    }
    const ok::MeasuredLoad load = ok::LoadMeasuredText(
        name, std::string_view(bytes, size > 0 ? size : 0), ok::theSession->language());
    answer = ok::theSession->TakeMeasured(load);
    return answer.c_str();
}

// The page's button that removes the measured points.
extern "C" EMSCRIPTEN_KEEPALIVE void ok_remove_measured() {
    if (ok::theSession) ok::theSession->RemoveMeasured();
}

// A lesson file picked or dropped on the page: `size` bytes at `bytes`, from the file `name`.
// Returns its link's query ("?circuit=1&R=1k...", which the page opens to run it from the start)
// or, for a bad lesson, the line that says why after a "!" (valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* ok_lesson_query(const char* name, const char* bytes,
                                                            int size) {
    static std::string answer;
    const ok::LessonRead read =
        ok::ParseLesson(std::string_view(bytes, size > 0 ? size : 0), ok::Printable(name),
                        ok::theSession ? ok::theSession->program().language : ok::Language::German);
    answer = read.lesson ? "?" + ok::LessonQuery(*read.lesson) : "!" + read.message;
    return answer.c_str();
}

// The page's capture button.
extern "C" EMSCRIPTEN_KEEPALIVE void ok_capture() {
    ok::Capture();
}

int main() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, false,
                                    ok::OnKeyDown);
    ok::WebHost& host = ok::TheHost();
    ok::Language language = ok::Language::German;
    for (const ok::LanguageEdition& row : ok::Languages())
        if (PageSpeaks(std::string(row.code).c_str())) language = row.language;
    const int scheme = PageScheme();
    std::optional<ok::SchemeId> start;
    if (scheme >= 0 && scheme <= static_cast<int>(ok::SchemeId::WhiteOnBlack))
        start = static_cast<ok::SchemeId>(scheme);
    ok::HostSession session(host, {language, {}, start});
    // A link with a lesson (?circuit=1&R=1k&C=100n&speed=slow) types the lesson's keys; a bad
    // one says why and the program starts at its menu.
    std::string query(static_cast<size_t>(PageQueryBytes()) + 1, '\0');
    PageQueryInto(query.data(), static_cast<int>(query.size()));
    query.resize(query.find('\0'));
    if (query.find("circuit=") != std::string::npos) {
        const ok::LessonRead lesson = ok::ParseLessonQuery(query, language);
        if (lesson.lesson) {
            ok::StartLesson(session.program(), *lesson.lesson);
            host.Type(ok::LessonKeyPresses(*lesson.lesson));
        } else
            PageLessonAnswer(
                (std::string(ok::Translate(language, "Lektion nicht gestartet: ")) + lesson.message)
                    .c_str());
    }
    ok::theSession = &session;
    session.program().keepLesson = ok::DownloadLesson;
    session.program().keepWorksheet = ok::DownloadWorksheet;
    host.SetReadingWords(session.ScreenReading());
    session.OnLanguageChosen([&host, &session] {
        host.SetReadingWords(session.ScreenReading());
        PageLanguageChosen(std::string(ok::EditionOf(session.program().language).code).c_str());
    });
    host.TellSchemeBy([&session] { return session.SchemeTold(); },
                      [&session] { return static_cast<int>(session.program().scheme); });
    host.KeepMarksStill(PageStillMarks() != 0);
    session.Run();
    ok::lastLanguage = session.language();
    ok::theSession = nullptr;
    host.Finish(session.machine().surface());
    return 0;
}
