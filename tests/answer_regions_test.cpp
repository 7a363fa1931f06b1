// The answers of the three questions as the pointer takes them, worked out from where the line
// draws their glyphs in each language.
#include "program/answer_regions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "program/confirmation.h"
#include "screen_rig.h"
#include "shell/exit.h"
#include "wien/wien_sequence.h"

namespace ok {
namespace {

std::string Describe(const std::vector<PointerRegion>& regions) {
    std::string s;
    for (const PointerRegion& r : regions)
        s += "{" + std::to_string(r.x1) + "," + std::to_string(r.y1) + "," + std::to_string(r.x2) +
             "," + std::to_string(r.y2) + "," + (r.key == "\r" ? "Enter" : std::string(r.key)) +
             "} ";
    return s;
}

TEST(AnswerRegions, ShareTheSpaceBetweenAnswersHalfEach) {
    // 10..12 and 20..22: the seven columns between go 3 to the left, 4 to the right; 5 before
    // the first (columns 6..9) halves to 8..; 30 after the last (23..29) to ..25.
    const Answer answers[] = {{"a", {10, 12}}, {"b", {20, 22}}};
    const std::vector<PointerRegion> r = ShareLine(answers, 5, 30, 466, font::kScreen);
    EXPECT_EQ(Describe(r), "{8,464,15,478,a} {16,464,25,478,b} ");
    // Answers that touch share nothing; one that stands right at `before` starts where it does.
    const Answer touching[] = {{"a", {10, 12}}, {"b", {13, 15}}};
    EXPECT_EQ(Describe(ShareLine(touching, 9, 16, 440, font::kScreen)),
              "{10,438,12,452,a} {13,438,15,452,b} ");
}

TEST(AnswerRegions, WordsStandWhereTheFontPutsThem) {
    const std::vector<DrawnWord> words = WordsOf(4, font::kScreen, 1, "ab  c");
    ASSERT_EQ(words.size(), 2u);
    const Font& font = *FontForSlot(font::kScreen);
    const int a = font.Find('a')->width, b = font.Find('b')->width, blank = font.Find(' ')->width;
    EXPECT_EQ(words[0].at.first, 4);
    EXPECT_EQ(words[0].at.last, 4 + a + 1 + b - 1);  // the spacing after "b" is no column of it
    EXPECT_EQ(words[1].at.first, 4 + a + 1 + b + 1 + 2 * (blank + 1));
    EXPECT_EQ(FindWord(words, "c"), 1u);
    EXPECT_EQ(FindWord(words, "x"), 2u);
    EXPECT_TRUE(WordsOf(4, 99, 0, "ab").empty());  // no such font
}

// Each question in each language: its answer boxes reach halfway to the neighbouring glyphs
// ("j" from halfway after "?", "n" around the "n", the Enter answer from "oder" over its symbol
// to halfway to the blinking mark); the clicks of tests/pointer_choices_test.cpp lie in them.
TEST(AnswerRegions, OfTheThreeQuestionsInBothLanguages) {
    const auto rechtSo = [](const Program& p) {
        return RechtSoAnswerRegions(p, "Recht so ?    j  /  n oder ' RETURN", "┘ '");
    };
    const auto rechtSoQuoted = [](const Program& p) {
        return RechtSoAnswerRegions(p, "Recht so ?    j  /  n oder ' RETURN '", "┘");
    };
    const char* legend = "{448,464,550,478,Enter} ";
    const std::string g = std::string("{73,464,94,478,j} {95,464,114,478,n} ");
    // English lays its questions out on their own: shorter, the symbol and the mark follow.
    const std::string e = std::string("{54,464,68,478,j} {69,464,84,478,n} ");
    const std::string cases[][2] = {
        {g + "{115,464,239,478,Enter} " + legend, e + "{85,464,195,478,Enter} " + legend},
        {g + "{115,464,235,478,Enter} " + legend, e + "{85,464,191,478,Enter} " + legend},
        {std::string("{2,464,166,478,j} {167,464,185,478,n} {186,464,314,478,Enter} ") + legend,
         std::string("{2,464,173,478,j} {174,464,192,478,n} {193,464,305,478,Enter} ") + legend},
        {"{426,438,454,452,j} {455,438,501,452,Enter} {502,438,528,452,n} ",
         "{315,438,335,452,j} {336,438,374,452,Enter} {375,438,401,452,n} "},
    };
    const std::function<std::vector<PointerRegion>(const Program&)> questions[] = {
        rechtSo, rechtSoQuoted, LocusQuestionAnswerRegions, ExitAnswerRegions};
    for (size_t q = 0; q < std::size(questions); ++q) {
        for (int l = 0; l < 2; ++l) {
            test::ScreenRig rig;
            rig.p.language = l == 0 ? Language::German : Language::English;
            EXPECT_EQ(Describe(questions[q](rig.p)), cases[q][l]) << "question " << q;
        }
    }
}

}  // namespace
}  // namespace ok
