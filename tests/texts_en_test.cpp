// The English edition: every screen run in English shows no German, keeps every line of the
// German screen and fits its texts where the German ones stand.
#include "program/texts_en.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_run.h"
#include "host/language.h"
#include "platform/fonts.h"
#include "platform/glyph_codes.h"
#include "program/colour_schemes.h"

namespace ok {
namespace {

test::Run RunIn(Language language, std::string_view keys) {
    return test::Run{RunHeadless(keys, "", {}, {}, language)};
}

// The keys that lead to each screen, from the menu on.
constexpr std::string_view kR = "1{Enter}k{Enter}";
const std::vector<std::string> kScreens = [] {
    const std::string r(kR),
        rlc = "51{Enter}k{Enter}10{Enter}m{Enter}",
        rlcSeries = "61{Enter}k{Enter}10{Enter}m{Enter}",
        wien = "71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}";
    std::vector<std::string> s = {"", "w", "a", "{F1}", "{F2}", "f", "{Enter}", "8"};
    for (const char* c : {"1", "3"}) {
        s.push_back(c);
        s.push_back(std::string(c) + "1{Enter}");
        s.push_back(c + r);
        s.push_back(c + r + "100{Enter}");
        s.push_back(c + r + "100{Enter}n{Enter}");
        s.push_back(c + r + "100{Enter}n{Enter}j");
        s.push_back(c + r + "100{Enter}n{Enter}js");
        s.push_back(c + r + "100{Enter}n{Enter}jl{wait:1}");
    }
    for (const char* c : {"2", "4"}) {
        s.push_back(c + r);
        s.push_back(c + r + "10{Enter}");
        s.push_back(c + r + "10{Enter}m{Enter}");
        s.push_back(c + r + "10{Enter}m{Enter}js");
    }
    s.push_back(rlc);
    s.push_back(rlc + "1{Enter}u{Enter}");
    s.push_back(rlc + "1{Enter}u{Enter}js");
    s.push_back("51{Enter}{Enter}10{Enter}m{Enter}10{Enter}p{Enter}");  // the warnings
    s.push_back(rlcSeries);
    s.push_back(rlcSeries + "1{Enter}u{Enter}");
    s.push_back(rlcSeries + "1{Enter}u{Enter}js");
    s.push_back("61{Enter}M{Enter}10{Enter}m{Enter}10{Enter}p{Enter}");  // the warnings
    s.push_back("7");
    s.push_back("71{Enter}k{Enter}");
    s.push_back("71{Enter}k{Enter}100{Enter}n{Enter}");
    s.push_back(wien);
    s.push_back(wien + "10");
    s.push_back(wien + "10{Enter}");
    s.push_back(wien + "10{Enter}j");
    s.push_back(wien + "10{Enter}js");
    s.push_back(wien + "10{Enter}jsjs");
    s.push_back(wien + "10{Enter}jl{wait:1}");
    // The extras menu, its choice of circuit and the admittance screens.
    s.push_back("{Extras}1");
    for (const char* c : {"1", "3"})
        s.push_back(std::string("{Extras}1") + c + r + "100{Enter}n{Enter}js");
    for (const char* c : {"2", "4"})
        s.push_back(std::string("{Extras}1") + c + r + "10{Enter}m{Enter}js");
    s.push_back("{Extras}1" + rlc + "1{Enter}u{Enter}js");
    s.push_back("{Extras}1" + rlcSeries + "1{Enter}u{Enter}js");
    // The locus over R, L or C: its choices, entries, refusals, hints and both loci.
    const std::string over = "{Extras}26l1{Enter}k{Enter}1{Enter}u{Enter}";
    for (const std::string& keys :
         {std::string("{Extras}"), std::string("{Extras}2"), std::string("{Extras}26"),
          std::string("{Extras}26l"), over, over + "0{Enter}", over + "10{Enter}k{Enter}",
          over + "10{Enter}k{Enter}5{Enter}m{Enter}1{Enter}m{Enter}",
          over + "10{Enter}k{Enter}1{Enter}m{Enter}100{Enter}m{Enter}",
          over + "10{Enter}k{Enter}1{Enter}m{Enter}100{Enter}m{Enter}s",
          over + "10{Enter}k{Enter}1{Enter}m{Enter}100{Enter}m{Enter}sy",
          over + "10{Enter}k{Enter}1{Enter}m{Enter}100{Enter}m{Enter}l{wait:1}"})
        s.push_back(keys);
    // The voltage dividers, behind the extras menu.
    s.push_back("{Extras}3");
    for (const char* d : {"1", "2"}) {
        const std::string rc = std::string("{Extras}3") + d + "1{Enter}k{Enter}100{Enter}n{Enter}";
        s.push_back(rc);
        s.push_back(rc + "js");
        s.push_back(rc + "jsj");
    }
    for (const char* d : {"3", "4"}) {
        const std::string rl = std::string("{Extras}3") + d + "1{Enter}k{Enter}10{Enter}m{Enter}";
        s.push_back(rl);
        s.push_back(rl + "js");
        s.push_back(rl + "jsj");
    }
    return s;
}();

// Words of the program's German that no English screen may show.
const std::regex kGermanWord(
    "[äöüÄÖÜß]|\\b(und|oder|der|die|das|den|dem|ist|wird|bei|für|mit|nicht|zum|zur|einer?|"
    "Sie|Wert|Frequenz|Ortskurve|Realteil|Imaginärteil|Güte|Schaltung|Hinweise?|Reihe|dann|"
    "eingeben|weiter|Lauf|laufende|Auswahl|Dreieck|teil|Zeigerbilder|Wienglied|Bereich|"
    "Darstellungsbereich|Taste|Recht|wählen|Bandbreite|Grenzfrequenz|Programm)\\b");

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
    for (const auto& [rgb, n] : count)
        if (n > mostCount) most = rgb, mostCount = n;
    return most;
}

TEST(EnglishTexts, EachGermanTextOnceAndNoEnglishReadsAsAGermanKey) {
    std::set<std::string_view> german;
    for (const TextPair& pair : EnglishTexts())
        EXPECT_TRUE(german.insert(pair.german).second) << "twice: " << pair.german;
    for (const TextPair& pair : EnglishTexts()) {
        EXPECT_NE(pair.german, pair.translation) << "a pair that changes nothing";
        // An English text is drawn through the same lookup; it must come out as it is.
        EXPECT_EQ(EnglishText(pair.translation), pair.translation) << pair.translation;
        EXPECT_FALSE(std::regex_search(std::string(pair.translation), kGermanWord))
            << pair.translation;
    }
    EXPECT_EQ(EnglishText("fg = 1.59kHz"), "fg = 1.59kHz");  // values stay as they are
}

TEST(EnglishScreens, ShowNoGerman) {
    std::set<std::string_view> germanKeys;
    for (const TextPair& pair : EnglishTexts()) germanKeys.insert(pair.german);
    for (const std::string& keys : kScreens) {
        const test::Run en = RunIn(Language::English, keys);
        for (const test::TraceText& t : en.Texts()) {
            EXPECT_FALSE(germanKeys.contains(t.text)) << keys << ": " << t.text;
            EXPECT_FALSE(std::regex_search(t.text, kGermanWord)) << keys << ": " << t.text;
        }
        for (const std::string& line : en.Ops("cell")) {
            const std::string text = test::JsonField(line, "text").value_or("");
            EXPECT_FALSE(germanKeys.contains(text)) << keys << ": " << text;
            EXPECT_FALSE(std::regex_search(text, kGermanWord)) << keys << ": " << text;
        }
    }
}

TEST(EnglishScreens, KeepTheFrameAndFitTheirTexts) {
    const ColorScheme colours = SchemeColours(SchemeId::ColourOnWhite);
    for (const std::string& keys : kScreens) {
        const test::Run de = RunIn(Language::German, keys);
        const test::Run en = RunIn(Language::English, keys);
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

TEST(EnglishScreens, YAnswersYesLikeJ) {
    const std::string design = std::string("1") + std::string(kR) + "100{Enter}n{Enter}";
    struct Case {
        std::string withJ, withY;
    };
    const Case cases[] = {
        {design + "js", design + "ys"},  // "All right ?"
        {design + "Js", design + "Ys"},
        {"{Enter}j", "{Enter}y"},  // the end question
        {"71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}jsjs",
         "71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}10{Enter}ysys"},
    };
    for (const Case& c : cases) {
        const test::Run j = RunIn(Language::English, c.withJ);
        const test::Run y = RunIn(Language::English, c.withY);
        EXPECT_EQ(y.result.status, j.result.status) << c.withY;
        EXPECT_EQ(y.result.stateLine, j.result.stateLine) << c.withY;
        EXPECT_EQ(y.Ops("tone"), j.Ops("tone")) << c.withY;
        EXPECT_EQ(y.Ops("text"), j.Ops("text")) << c.withY;
    }
    // German keeps its keys: "y" is no answer there, it does what any other key does.
    EXPECT_EQ(RunIn(Language::German, design + "ys").Ops("text"),
              RunIn(Language::German, design + "xs").Ops("text"));
    EXPECT_EQ(RunIn(Language::German, "{Enter}y").Ops("tone"),
              RunIn(Language::German, "{Enter}x").Ops("tone"));
    EXPECT_NE(RunIn(Language::German, "{Enter}y").Ops("tone"),
              RunIn(Language::German, "{Enter}j").Ops("tone"));
}

TEST(EnglishScreens, GermanRunIsTheDefault) {
    for (const char* keys : {"", "w", "11{Enter}k{Enter}100{Enter}n{Enter}js"}) {
        EXPECT_EQ(RunIn(Language::German, keys).result.trace, RunHeadless(keys).trace) << keys;
    }
}

TEST(LanguageChoice, FromTheOptionAndTheLocale) {
    EXPECT_EQ(ParseLanguage("de"), Language::German);
    EXPECT_EQ(ParseLanguage("en"), Language::English);
    for (const char* bad : {"", "EN", "english", "fr", "en_GB"})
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
        {nullptr, nullptr, nullptr, "fr_FR", Language::German},
        // LANGUAGE comes first, its first entry of ours decides.
        {"en", nullptr, nullptr, "de_DE.UTF-8", Language::English},
        {"de", "en_US.UTF-8", nullptr, nullptr, Language::German},
        {"fr:en_GB:de", nullptr, nullptr, "fr_FR.UTF-8", Language::English},
        {"sv:de", nullptr, nullptr, "en_US.UTF-8", Language::German},
        {"fr:it", nullptr, nullptr, "en_US.UTF-8", Language::English},  // none of ours: locale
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
