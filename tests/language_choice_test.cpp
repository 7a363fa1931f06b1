// The extras menu's language line: it lists every row of the language table and switches the
// program to the one chosen, for the rest of the run, telling the host.
#include "shell/language_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "e2e.h"
#include "program/languages.h"
#include "screen_rig.h"
#include "shell/extras_menu.h"

namespace ok {
namespace {

TEST(LanguageChoice, ListsEveryLanguageInItsOwnNameBehindItsKey) {
    // The extras menu's last line opens it.
    ASSERT_FALSE(ExtrasLines().empty());
    EXPECT_EQ(ExtrasLines().back().key, "s");
    const test::Run choice = test::RunKeys("{Extras}s");
    const std::span<const LanguageEdition> rows = Languages();
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string(rows[i].code));
        const int y = 37 + 14 * static_cast<int>(i);
        EXPECT_EQ(choice.TextDrawnAt(38, y), rows[i].name);
        EXPECT_EQ(choice.TextDrawnAt(330, y),
                  "= " + std::string(LanguageChoiceKey(static_cast<int>(i))));
    }
    // Keys for every row, none twice.
    EXPECT_EQ(LanguageChoiceKey(0), "1");
    EXPECT_EQ(LanguageChoiceKey(8), "9");
    EXPECT_EQ(LanguageChoiceKey(9), "a");
    EXPECT_EQ(LanguageChoiceKey(34), "z");
    EXPECT_TRUE(LanguageChoiceKey(35).empty());
    EXPECT_TRUE(LanguageChoiceKey(-1).empty());
}

// Each choice, by its key and by a click on its line: the program speaks the language and the
// host is told once; Esc, Enter and a click on the status line leave it as it was, untold.
TEST(LanguageChoice, SwitchesTheProgramAndTellsTheHost) {
    const std::span<const LanguageEdition> rows = Languages();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int y = 37 + 14 * static_cast<int>(i) + 5;
        for (const std::string& choose : {std::string(LanguageChoiceKey(static_cast<int>(i))),
                                          "{Click:100," + std::to_string(y) + "}"}) {
            SCOPED_TRACE(std::string(rows[i].code) + " by " + choose);
            test::ScreenRig rig("q" + choose);
            rig.p.language = Language::English;
            int told = 0;
            rig.p.languageChosen = [&told] { ++told; };
            EXPECT_EQ(rig.Call(ChooseLanguage), test::ScreenRig::End::Returned);
            EXPECT_EQ(rig.p.language, rows[i].language);
            EXPECT_EQ(told, 1);
        }
    }
    for (const char* leave : {"{Esc}", "{Enter}", "{Click:20,470}"}) {
        SCOPED_TRACE(leave);
        test::ScreenRig rig(leave);
        rig.p.language = Language{2};
        int told = 0;
        rig.p.languageChosen = [&told] { ++told; };
        EXPECT_EQ(rig.Call(ChooseLanguage), test::ScreenRig::End::Returned);
        EXPECT_EQ(rig.p.language, Language{2});
        EXPECT_EQ(told, 0);
    }
}

// From the choice on, the screens are the language's: a locus reached after choosing English in
// a German run is the English edition's locus, pixel for pixel.
TEST(LanguageChoice, TheNextScreensSpeakTheLanguageChosen) {
    const std::string locus = "11{Enter}k{Enter}100{Enter}n{Enter}js";
    for (size_t i = 0; i < Languages().size(); ++i) {
        const LanguageEdition& row = Languages()[i];
        SCOPED_TRACE(std::string(row.code));
        const HeadlessResult direct = RunHeadless(locus, "", {}, {}, row.language);
        const HeadlessResult switched = RunHeadless(
            "{Extras}s" + std::string(LanguageChoiceKey(static_cast<int>(i))) + "{Esc}" + locus, "",
            {}, {}, Language::German);
        ASSERT_EQ(switched.status, 0) << switched.error;
        EXPECT_TRUE(switched.screen.Pixels() == direct.screen.Pixels());
    }
}

}  // namespace
}  // namespace ok
