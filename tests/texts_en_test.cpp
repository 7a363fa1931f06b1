// The translated editions (English, French): every screen run in a language shows no German,
// keeps every line of the German screen and fits its texts where the German ones stand; the
// language's yes and speed keys answer as the German ones do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_run.h"
#include "host/language.h"
#include "platform/fonts.h"
#include "platform/glyph_codes.h"
#include "program/catalogs.h"
#include "program/colour_schemes.h"
#include "screen_scripts.h"

namespace ok {
namespace {

test::Run RunIn(Language language, std::string_view keys,
                const MeasuredPoints& measured = MeasuredPoints{}) {
    return test::Run{RunHeadless(keys, "", {}, {}, language, measured)};
}

// A screen's run: the script must be one the program takes (status 0), else the checks below
// would judge an empty screen.
test::Run ScreenIn(Language language, const test::ScreenScript& script) {
    test::Run run = RunIn(language, script.keys, script.measured);
    EXPECT_EQ(run.result.status, 0) << script.keys << ": " << run.result.error;
    return run;
}

// Every language but German, each a run of the tests below ("TranslatedScreens/.../en").
std::vector<Language> Translated() {
    std::vector<Language> all;
    for (const LanguageEdition& row : Languages())
        if (row.language != Language::German) all.push_back(row.language);
    return all;
}

class TranslatedScreens : public ::testing::TestWithParam<Language> {
  protected:
    Language language() const { return GetParam(); }
    std::span<const TextPair> texts() const { return EditionOf(GetParam()).texts(); }
};

// The keys that lead to each screen, from the menu on.
constexpr std::string_view kR = "1{Enter}k{Enter}";

// Words of the program's German that no translated screen may show. A word is a run of letters,
// the letters beyond ASCII among them: "dem" inside the Polish "względem" is no German word, nor
// the ending "den" of the Turkish "1'den".
const std::set<std::string, std::less<>> kGermanWords = {
    "und",       "oder",         "der",          "die",        "das",
    "den",       "dem",          "ist",          "wird",       "bei",
    "für",       "mit",          "nicht",        "zum",        "zur",
    "eine",      "einer",        "Sie",          "Wert",       "Frequenz",
    "Ortskurve", "Realteil",     "Imaginärteil", "Güte",       "Schaltung",
    "Hinweis",   "Hinweise",     "Reihe",        "dann",       "eingeben",
    "weiter",    "Lauf",         "laufende",     "Auswahl",    "Dreieck",
    "teil",      "Zeigerbilder", "Wienglied",    "Bereich",    "Darstellungsbereich",
    "Taste",     "Recht",        "wählen",       "Bandbreite", "Grenzfrequenz",
    "Programm"};
// German's own letters, which no translation shows unless they are its language's as well.
constexpr std::string_view kGermanLetters[] = {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"};
struct OwnLetters {
    std::string_view code, letters;
};
constexpr OwnLetters kOwnLetters[] = {{"tr", "öüÖÜ"}};

bool ReadsAsGerman(std::string_view text, Language language) {
    std::string_view own;
    for (const OwnLetters& o : kOwnLetters)
        if (o.code == EditionOf(language).code) own = o.letters;
    for (const std::string_view letter : kGermanLetters)
        if (text.find(letter) != std::string_view::npos &&
            own.find(letter) == std::string_view::npos)
            return true;
    const auto isLetter = [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c));
    };
    for (size_t i = 0; i < text.size();) {
        if (!isLetter(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && isLetter(text[end])) ++end;
        // After a letter or digit and an apostrophe it is the word's ending (Turkish "1'den").
        const bool ending =
            i >= 2 && text[i - 1] == '\'' &&
            (isLetter(text[i - 2]) || std::isdigit(static_cast<unsigned char>(text[i - 2])));
        if (!ending && kGermanWords.contains(text.substr(i, end - i))) return true;
        i = end;
    }
    return false;
}

struct Box {
    int x0, y0, x1, y1;  // inclusive
};

// Where each text and text cell of a run stands, from the font metrics.
std::vector<Box> TextBoxes(const test::Run& run) {
    std::vector<Box> boxes;
    for (const test::TraceText& t : run.Texts()) {
        const Font* font = FontForSlot(t.font);
        if (!font) continue;
        const std::u16string glyphs = Utf8ToGlyphs(t.text);
        const int width = FontTextWidth(*font, t.spacing, glyphs, t.font == 2 ? 8 : 0);
        const int height = t.font == 2 ? 14 : font->lineHeight;
        if (width > 0) boxes.push_back({t.x, t.y, t.x + width - 1, t.y + height - 1});
    }
    for (const std::string& line : run.Ops("cell")) {
        const int row = std::stoi(test::JsonField(line, "row").value_or("1"));
        const int column = std::stoi(test::JsonField(line, "col").value_or("1"));
        const int count =
            static_cast<int>(Utf8ToGlyphs(test::JsonField(line, "text").value_or("")).size());
        if (count > 0)
            boxes.push_back(
                {(column - 1) * 8, (row - 1) * 16, (column - 1 + count) * 8 - 1, row * 16 - 1});
    }
    return boxes;
}

// Turns the boxes into one flag per pixel, indexed y * kScreenWidth + x. Boxes are clipped to the
// screen first, as a text may start or end outside it and would otherwise write past the vector.
std::vector<bool> Covered(const std::vector<Box>& boxes) {
    std::vector<bool> in(kScreenWidth * kScreenHeight, false);
    for (const Box& b : boxes)
        for (int y = std::max(b.y0, 0); y <= std::min(b.y1, kScreenHeight - 1); ++y)
            for (int x = std::max(b.x0, 0); x <= std::min(b.x1, kScreenWidth - 1); ++x)
                in[y * kScreenWidth + x] = true;
    return in;
}

// The colour most pixels of a screen have, as shown (two colour numbers may show alike).
uint32_t Background(const test::Run& run) {
    std::map<uint32_t, int> count;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) ++count[run.Rgb(x, y)];
    uint32_t most = 0;
    int mostCount = -1;
    // With equal counts the smaller colour value wins, since the map is walked in ascending order
    // and only a larger count replaces the choice.
    for (const auto& [rgb, n] : count)
        if (n > mostCount) most = rgb, mostCount = n;
    return most;
}

// The German words are whole words, and the umlauts are German unless the language has them.
TEST(TranslatedTexts, GermanWordsAndLettersAreFound) {
    const Language polish = *LanguageForCode("pl"), turkish = *LanguageForCode("tr");
    struct Case {
        std::string_view text;
        Language language;
        bool german;
    };
    const Case cases[] = {
        {"Hodograf względem R", polish, false},
        {"Prosta w R, dem", polish, true},
        {"R = Xc ist.", polish, true},
        {"R/C-Tiefpass", polish, false},
        {"Grenzfrequenz fg", turkish, true},
        {"çıkış gerilimi görülür", turkish, false},
        {"görülür", polish, true},
        {"Größe", turkish, true},
        {"1'den 0'a", turkish, false},
        {"'den' Wert", turkish, true},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadsAsGerman(c.text, c.language), c.german) << c.text;
}

TEST_P(TranslatedScreens, EachGermanTextOnceAndNoTranslationReadsAsAGermanKey) {
    std::set<std::string_view> german;
    for (const TextPair& pair : texts())
        EXPECT_TRUE(german.insert(pair.german).second) << "twice: " << pair.german;
    for (const TextPair& pair : texts()) {
        EXPECT_NE(pair.german, pair.translation) << "a pair that changes nothing";
        // A translation is drawn through the same lookup; it must come out as it is.
        EXPECT_EQ(Translate(language(), pair.translation), pair.translation) << pair.translation;
        EXPECT_FALSE(ReadsAsGerman(pair.translation, language())) << pair.translation;
        // Every letter is one the screens' fonts have (a letter they lack comes out as "?").
        const std::u16string glyphs = Utf8ToGlyphs(pair.translation);
        EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), u'?'),
                  std::count(pair.translation.begin(), pair.translation.end(), '?'))
            << "a letter the fonts lack: " << pair.translation;
    }
    EXPECT_EQ(Translate(language(), "fg = 1.59kHz"), "fg = 1.59kHz");  // values stay as they are
}

TEST_P(TranslatedScreens, ShowNoGerman) {
    std::set<std::string_view> germanKeys;
    for (const TextPair& pair : texts()) germanKeys.insert(pair.german);
    // The list of languages names each in its own words, whatever the screen's language.
    std::set<std::string_view> ownNames;
    for (const LanguageEdition& e : Languages()) ownNames.insert(e.name);
    for (const test::ScreenScript& script : test::ScreenScripts()) {
        const std::string& keys = script.keys;
        const test::Run en = ScreenIn(language(), script);
        for (const test::TraceText& t : en.Texts()) {
            if (ownNames.contains(t.text)) continue;
            EXPECT_FALSE(germanKeys.contains(t.text)) << keys << ": " << t.text;
            EXPECT_FALSE(ReadsAsGerman(t.text, language())) << keys << ": " << t.text;
        }
        for (const std::string& line : en.Ops("cell")) {
            const std::string text = test::JsonField(line, "text").value_or("");
            EXPECT_FALSE(germanKeys.contains(text)) << keys << ": " << text;
            EXPECT_FALSE(ReadsAsGerman(text, language())) << keys << ": " << text;
        }
    }
}

TEST_P(TranslatedScreens, KeepTheFrameAndFitTheirTexts) {
    const ColorScheme colours = SchemeColours(SchemeId::ColourOnWhite);
    for (const test::ScreenScript& script : test::ScreenScripts()) {
        const std::string& keys = script.keys;
        const test::Run de = ScreenIn(Language::German, script);
        const test::Run en = ScreenIn(language(), script);
        const std::vector<bool> germanText = Covered(TextBoxes(de));
        const uint32_t background = Background(de);
        int changed = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (!germanText[y * kScreenWidth + x] && de.Pixel(x, y) == colours.frameColor &&
                    en.Pixel(x, y) != colours.frameColor && changed++ == 0)
                    firstX = x, firstY = y;
        EXPECT_EQ(changed, 0) << keys << ": frame pixels lost, the first at " << firstX << ","
                              << firstY;

        std::set<std::tuple<int, int, std::string>> germanTexts;
        for (const test::TraceText& t : de.Texts()) germanTexts.insert({t.x, t.y, t.text});
        for (const test::TraceText& t : en.Texts()) {
            // A text as the German screen has it, in the same place, is the screen's own.
            if (germanTexts.contains({t.x, t.y, t.text})) continue;
            const Font* font = FontForSlot(t.font);
            ASSERT_TRUE(font);
            const std::u16string glyphs = Utf8ToGlyphs(t.text);
            const int width = FontTextWidth(*font, t.spacing, glyphs, t.font == 2 ? 8 : 0);
            // Its inked pixels; a text the screen has since drawn over or erased is not judged.
            Surface ink;
            DrawFontText(ink, t.x, t.y, 1, *font, t.spacing, glyphs, t.font == 2 ? 8 : 0);
            bool shown = true;
            int over = 0, overX = -1, overY = -1;
            for (int y = 0; y < kScreenHeight; ++y)
                for (int x = 0; x < kScreenWidth; ++x) {
                    if (ink.Get(x, y) != 1) continue;
                    shown = shown && en.Pixel(x, y) == t.color;
                    if (!germanText[y * kScreenWidth + x] && de.Rgb(x, y) != background &&
                        over++ == 0)
                        overX = x, overY = y;
                }
            if (!shown) continue;
            EXPECT_LT(t.x + width, kScreenWidth) << keys << ": \"" << t.text << "\" is cut off";
            EXPECT_EQ(over, 0) << keys << ": \"" << t.text << "\" at " << t.x << "," << t.y
                               << " lies over the drawing, the first pixel at " << overX << ","
                               << overY;
        }
    }
}

struct Span {
    int x0, x1, y;  // the pixels x0 .. x1 - 1 of a text line from y
    std::string text;
    size_t order;           // the how-manieth text of the run
    std::vector<bool> ink;  // whether column x0 + i has ink (a gap of blanks has none)
};

// Whether `a` has ink in a column `b` covers.
bool InkOver(const Span& a, const Span& b) {
    for (int x = std::max(a.x0, b.x0); x < std::min(a.x1, b.x1); ++x)
        if (a.ink[x - a.x0]) return true;
    return false;
}

// The texts a run still shows at its end (four fifths of their inked pixels in the text's colour
// at least), each with the columns it covers.
std::vector<Span> ShownTexts(const test::Run& run) {
    std::vector<Span> shown;
    size_t order = 0;
    for (const test::TraceText& t : run.Texts()) {
        ++order;
        const Font* font = FontForSlot(t.font);
        if (!font) continue;
        const std::u16string glyphs = Utf8ToGlyphs(t.text);
        const int fixed = t.font == 2 ? 8 : 0;
        const int width = FontTextWidth(*font, t.spacing, glyphs, fixed);
        if (width <= 0) continue;
        Surface ink;
        DrawFontText(ink, t.x, t.y, 1, *font, t.spacing, glyphs, fixed);
        int inked = 0, showing = 0;
        std::vector<bool> columns(width, false);
        for (int y = std::max(t.y - font->lineHeight, 0);
             y < std::min(t.y + 2 * font->lineHeight, kScreenHeight); ++y)
            for (int x = std::max(t.x, 0); x < std::min(t.x + width, kScreenWidth); ++x) {
                if (ink.Get(x, y) != 1) continue;
                columns[x - t.x] = true;
                ++inked;
                showing += run.Pixel(x, y) == t.color;
            }
        // Shown: erased or drawn over by a text of another colour it would be mostly gone; a
        // text that runs into the next keeps most of its pixels.
        if (inked > 0 && showing * 5 >= inked * 4)
            shown.push_back({t.x, t.x + width, t.y, t.text, order, std::move(columns)});
    }
    return shown;
}

// Two texts on one line run into each other ("NOTEPAD.ex=>"): the translated line must end before
// the next text begins, unless the German ones at the same places touch as well. A text drawn
// later from further left writes the line anew (a new question over the last one's mark).
TEST_P(TranslatedScreens, TextsOnALineDoNotRunIntoEachOther) {
    for (const test::ScreenScript& script : test::ScreenScripts()) {
        const std::vector<Span> de = ShownTexts(ScreenIn(Language::German, script));
        const std::vector<Span> en = ShownTexts(ScreenIn(language(), script));
        const auto germanAt = [&](const Span& s) -> const Span* {
            for (const Span& g : de)
                if (g.x0 == s.x0 && g.y == s.y) return &g;
            return nullptr;
        };
        for (const Span& a : en)
            for (const Span& b : en) {
                if (a.y != b.y || a.x0 >= b.x0 || a.order > b.order || !InkOver(a, b)) continue;
                const Span *ga = germanAt(a), *gb = germanAt(b);
                if (ga && gb && InkOver(*ga, *gb)) continue;  // the German screen's own
                ADD_FAILURE() << script.keys << ": \"" << a.text << "\" runs into \"" << b.text
                              << "\" at " << b.x0 << "," << b.y;
            }
    }
}

// The language's yes letter answers as "j" does, in both cases, and its speed letters as "s"
// and "l" do.
TEST_P(TranslatedScreens, ItsYesAndSpeedKeysAnswerLikeTheGermanOnes) {
    const LanguageEdition& row = EditionOf(language());
    // Every row's yes keys begin with the letter and its capital.
    std::string_view yesKeys = row.yesKeys;
    const std::string y(NextKey(yesKeys)), Y(NextKey(yesKeys));
    const std::string fast(FirstKey(row.fastKeys)), slow(FirstKey(row.slowKeys));
    const std::string design = std::string("1") + std::string(kR) + "100{Enter}n{Enter}";
    const std::string wien =
        "71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}";
    struct Case {
        std::string withJ, withY;
    };
    const Case cases[] = {
        {design + "js", design + y + "s"},  // "Correct?"
        {design + "Js", design + Y + "s"},
        {"{Enter}j", "{Enter}" + y},  // the end question
        {wien + "jsjs", wien + y + "s" + y + "s"},
        {design + "js", design + "j" + fast},  // the sweep's speed
        {design + "jl", design + "j" + slow},
    };
    for (const Case& c : cases) {
        const test::Run j = RunIn(language(), c.withJ);
        const test::Run y = RunIn(language(), c.withY);
        EXPECT_EQ(y.result.status, j.result.status) << c.withY;
        EXPECT_EQ(y.result.stateLine, j.result.stateLine) << c.withY;
        EXPECT_EQ(y.Ops("tone"), j.Ops("tone")) << c.withY;
        EXPECT_EQ(y.Ops("text"), j.Ops("text")) << c.withY;
    }
}

TEST(TranslatedKeys, GermanKeepsItsOwn) {
    const std::string design = std::string("1") + std::string(kR) + "100{Enter}n{Enter}";
    // German keeps its keys: "y" is no answer there, it does what any other key does.
    EXPECT_EQ(RunIn(Language::German, design + "ys").Ops("text"),
              RunIn(Language::German, design + "xs").Ops("text"));
    EXPECT_EQ(RunIn(Language::German, "{Enter}y").Ops("tone"),
              RunIn(Language::German, "{Enter}x").Ops("tone"));
    EXPECT_NE(RunIn(Language::German, "{Enter}y").Ops("tone"),
              RunIn(Language::German, "{Enter}j").Ops("tone"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreens, ::testing::ValuesIn(Translated()),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(EditionOf(info.param).code);
                         });

TEST(LanguageChoice, GermanRunIsTheDefault) {
    for (const char* keys : {"", "w", "11{Enter}k{Enter}100{Enter}n{Enter}js"}) {
        EXPECT_EQ(RunIn(Language::German, keys).result.trace, RunHeadless(keys).trace) << keys;
    }
}

TEST(LanguageChoice, FromTheOptionAndTheLocale) {
    EXPECT_EQ(ParseLanguage("de"), Language::German);
    EXPECT_EQ(ParseLanguage("en"), Language::English);
    EXPECT_EQ(ParseLanguage("fr"), LanguageForCode("fr"));
    ASSERT_TRUE(ParseLanguage("fr"));
    for (const char* bad : {"", "EN", "english", "sv", "en_GB"})
        EXPECT_EQ(ParseLanguage(bad), std::nullopt) << bad;

    struct Case {
        const char *language, *lcAll, *lcMessages, *lang;
        Language expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, Language::German},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", Language::English},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", Language::German},
        {nullptr, nullptr, "en_GB.UTF-8", "de_DE.UTF-8", Language::English},
        {nullptr, "de_AT.UTF-8", "en_GB.UTF-8", "en_US", Language::German},  // LC_ALL first
        {nullptr, "", "", "en", Language::English},                          // empty is unset
        {nullptr, "C", nullptr, "en_US", Language::German},                  // C is not English
        {nullptr, "fr_FR", nullptr, nullptr, *LanguageForCode("fr")},
        {nullptr, "sv_SE", nullptr, nullptr, Language::German},  // a language without a row
        {nullptr, nullptr, nullptr, "uk_UA.UTF-8", *LanguageForCode("uk")},
        {"tr:de", nullptr, nullptr, "en_US.UTF-8", *LanguageForCode("tr")},
        // LANGUAGE comes first, its first entry of ours decides.
        {"en", nullptr, nullptr, "de_DE.UTF-8", Language::English},
        {"de", "en_US.UTF-8", nullptr, nullptr, Language::German},
        {"sv:en_GB:de", nullptr, nullptr, "fr_FR.UTF-8", Language::English},
        {"sv:de", nullptr, nullptr, "en_US.UTF-8", Language::German},
        {"sv:da", nullptr, nullptr, "en_US.UTF-8", Language::English},  // none of ours: locale
        {"it:en", nullptr, nullptr, "en_US.UTF-8", *LanguageForCode("it")},
        {"", nullptr, nullptr, "en_US.UTF-8", Language::English},
        // In the C locale gettext passes LANGUAGE by: the program's own German.
        {"en", nullptr, nullptr, "C.UTF-8", Language::German},
        {"en", "POSIX", nullptr, "en_US.UTF-8", Language::German},
        {"en", nullptr, nullptr, nullptr, Language::German},
        {nullptr, nullptr, nullptr, "C.UTF-8", Language::German},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageFromLocale(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");

    // The process's own variables, LANGUAGE among them (put back as they were afterwards).
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    ::setenv("LANG", "de_DE.UTF-8", 1);
    ::setenv("LANGUAGE", "en", 1);
    EXPECT_EQ(LanguageFromEnvironment(), Language::English);
    ::setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(LanguageFromEnvironment(), Language::German);
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i])
            ::setenv(names[i], saved[i]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

}  // namespace
}  // namespace ok
