// The extras menu's lesson of the values on the screen: the file it keeps runs to the same
// values, and the QR code on the screen reads (with zbarimg, not with the code that drew it) as
// the link that holds the same lesson.
#include "shell/lesson_screen.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/headless/headless_run.h"
#include "host/png_encode.h"
#include "shell/lesson.h"

namespace ok {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What zbarimg reads in the picture, without its "QR-Code:" and line feed.
std::string QrCodeIn(const fs::path& png) {
    const std::string command = "zbarimg -q --raw '" + png.string() + "' 2>/dev/null";
    std::FILE* out = ::popen(command.c_str(), "r");
    std::string text;
    char buffer[512];
    while (out && std::fgets(buffer, sizeof buffer, out)) text += buffer;
    if (out) ::pclose(out);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

class LessonScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ok_lesson_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "kept");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(LessonScreen, TheKeptLessonAndItsQrCodeGiveTheValuesOnTheScreen) {
    struct Case {
        std::string keys;
        Language language;
    };
    for (const Case& c : {
             Case{"11{Enter}k{Enter}100{Enter}n{Enter}js", Language::German},
             Case{"fs54.7{Enter}k{Enter}22{Enter}m{Enter}330{Enter}p{Enter}jl{wait:1}{F12}",
                  Language::English},
             Case{"71{Enter}k{Enter}100{Enter}n{Enter}2.2{Enter}k{Enter}47{Enter}n{Enter}"
                  "12.5{Enter}js",
                  Language::German},
             // Back in the extras menu from one of its loci (an admittance locus, a divider's
             // Bode diagram), whose circuit and values it still holds.
             Case{"{Extras}131{Enter}k{Enter}100{Enter}n{Enter}js{Enter}{Enter}", Language{2}},
             Case{"{Extras}342.2{Enter}k{Enter}10{Enter}m{Enter}js{Enter}", Language::German},
         }) {
        for (const auto& e : fs::directory_iterator(dir_ / "kept")) fs::remove(e.path());
        const HeadlessResult shown =
            RunHeadless(c.keys + "{Extras}4", (dir_ / "kept").string(), {}, {}, c.language);
        ASSERT_EQ(shown.status, 0) << c.keys;
        std::vector<fs::path> kept;
        for (const auto& e : fs::directory_iterator(dir_ / "kept")) kept.push_back(e.path());
        ASSERT_EQ(kept.size(), 1u) << c.keys;
        EXPECT_EQ(kept[0].extension(), ".ortskurven");
        const LessonRead lesson = ParseLesson(Slurp(kept[0]), kept[0].string());
        ASSERT_TRUE(lesson.lesson) << lesson.message;
        EXPECT_EQ(lesson.lesson->language, c.language);

        // The lesson runs to the values the keys entered.
        const HeadlessResult typed = RunHeadless(c.keys, "", {}, {}, c.language);
        const HeadlessResult again =
            RunHeadless(LessonKeys(*lesson.lesson), "", {}, {}, *lesson.lesson->language);
        EXPECT_EQ(again.stateLine, typed.stateLine) << c.keys;

        // The QR code on the screen is the link to the same lesson.
        { std::ofstream(dir_ / "screen.png", std::ios::binary) << EncodePng(shown.screen); }
        const std::string link = QrCodeIn(dir_ / "screen.png");
        ASSERT_EQ(link.rfind(kLessonPage, 0), 0u) << link;
        const LessonRead linked = ParseLessonQuery(link.substr(std::string(kLessonPage).size()));
        ASSERT_TRUE(linked.lesson) << linked.message;
        EXPECT_EQ(LessonKeys(*linked.lesson), LessonKeys(*lesson.lesson));
        EXPECT_NE(Slurp(kept[0]).find("# " + link + "\n"), std::string::npos);
    }
}

TEST_F(LessonScreen, WithoutACircuitNothingIsKept) {
    const HeadlessResult shown = RunHeadless("{Extras}4", (dir_ / "kept").string());
    ASSERT_EQ(shown.status, 0);
    EXPECT_TRUE(fs::is_empty(dir_ / "kept"));
    EXPECT_NE(shown.trace.end(),
              std::find_if(shown.trace.begin(), shown.trace.end(), [](const std::string& line) {
                  return line.find("Noch keine Schaltung") != std::string::npos;
              }));
}

}  // namespace
}  // namespace ok
