// Captures in the window: small ones saved at the key, large tables beside the program, in the
// order of the keys, and nothing left behind of what is not saved when the window goes.
#include "host/window/window_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <complex>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "host/capture.h"

namespace ok {
namespace {

namespace fs = std::filesystem;

class WindowCapture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ok_window_capture_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<fs::path> Files(const std::string& ending) const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().string().ends_with(ending)) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::string Get(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The next answer of a capture saved beside the program (waits for it).
    static std::string NextAnswer(WindowCaptures& captures) {
        for (;;) {
            if (std::optional<std::string> answer = captures.Finished()) return *answer;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    fs::path dir_;
};

SweptPoints Sweep(long points) {
    SweptPoints s;
    s.valueAt = [](double f) { return std::complex<double>(1000, -1e6 / f); };
    s.bands = {{10, 1, points}};
    return s;
}

TEST_F(WindowCapture, ASmallTableAtTheKeyALargeOneBesideTheProgramInTheOrderOfTheKeys) {
    const Surface screen;
    WindowCaptures captures(dir_.string());
    const SweptPoints small = Sweep(WindowCaptures::kAtOnceMaxPoints);
    const std::string saved = captures.Take(screen, small, {}, Language::English);
    EXPECT_TRUE(saved.starts_with("saved ")) << saved;
    EXPECT_FALSE(captures.Busy());
    ASSERT_EQ(Files(".csv").size(), 1u);
    EXPECT_EQ(Get(Files(".csv")[0]), SweptTable(small));
    fs::remove(Files(".csv")[0]);
    fs::remove(Files(".png")[0]);

    // Two large ones, and a small one behind them that waits its turn.
    const SweptPoints large = Sweep(300000), larger = Sweep(400000);
    for (const SweptPoints* s : {&large, &larger, &small}) {
        const std::string answer = captures.Take(screen, *s, {}, Language::English);
        EXPECT_EQ(answer, "saving the picture and the table of " + std::to_string(s->Points()) +
                              " points in " + dir_.string() + " ...");
    }
    EXPECT_TRUE(captures.Busy());
    for (const std::string points :
         {"(300000 points, 21 MB)", "(400000 points, 28 MB)", "(50000 points, 3.4 MB)"}) {
        const std::string answer = NextAnswer(captures);
        EXPECT_TRUE(answer.starts_with("saved ")) << answer;
        EXPECT_NE(answer.find(points), std::string::npos) << answer;
    }
    EXPECT_FALSE(captures.Busy());
    // Named in the order taken: the same second gives "-2", "-3".
    const std::vector<fs::path> tables = Files(".csv");
    ASSERT_EQ(tables.size(), 3u);
    ASSERT_EQ(Files(".png").size(), 3u);
    std::vector<std::string> bodies;
    for (const fs::path& t : tables) bodies.push_back(Get(t));
    std::sort(bodies.begin(), bodies.end(),
              [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    EXPECT_EQ(bodies,
              (std::vector<std::string>{SweptTable(small), SweptTable(large), SweptTable(larger)}));
}

TEST_F(WindowCapture, WhatIsNotSavedWhenTheWindowGoesLeavesNothingBehind) {
    const Surface screen;
    const auto begin = std::chrono::steady_clock::now();
    {
        WindowCaptures captures(dir_.string());
        // Seconds of writing each, and the second not even begun.
        captures.Take(screen, Sweep(5000000));
        captures.Take(screen, Sweep(5000000));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_TRUE(fs::is_empty(dir_));
    // Ended within a piece of the table, not after the tables: a generous bound.
    EXPECT_LT(took, std::chrono::seconds(2));
}

}  // namespace
}  // namespace ok
