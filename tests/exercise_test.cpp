// The exercises: the judgement at the tolerance's edges, and each kind from the extras menu through
// the headless host, with its result on the screen and in the capture.
#include "program/exercise.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include "e2e.h"
#include "host/headless/headless_run.h"
#include "host/session.h"
#include "platform/screen_text.h"
#include "screen_rig.h"
#include "shell/startup.h"

namespace ok {
namespace {

namespace fs = std::filesystem;

TEST(ExerciseJudge, TheToleranceHoldsAtItsEdgesOnBothSides) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float answer, truth, tolerance;
        Verdict verdict;
    };
    for (const Case& c : {
             Case{100, 100, 0.05f, Verdict::Right},
             Case{105, 100, 0.05f, Verdict::Right},  // the edge itself is inside
             Case{95, 100, 0.05f, Verdict::Right},
             Case{105.01f, 100, 0.05f, Verdict::TooLarge},
             Case{94.99f, 100, 0.05f, Verdict::TooSmall},
             Case{1.0499f, 1, 0.05f, Verdict::Right},
             Case{1.0501f, 1, 0.05f, Verdict::TooLarge},
             Case{0.9501f, 1, 0.05f, Verdict::Right},
             Case{0.9499f, 1, 0.05f, Verdict::TooSmall},
             // fg of 1 kΩ and 100 nF, 1591.55 Hz: 1.52 kHz is -4.5 %, 1.51 kHz -5.1 %
             Case{1520, 1591.5494f, 0.05f, Verdict::Right},
             Case{1510, 1591.5494f, 0.05f, Verdict::TooSmall},
             Case{1670, 1591.5494f, 0.05f, Verdict::Right},
             Case{1680, 1591.5494f, 0.05f, Verdict::TooLarge},
             Case{110, 100, 0.1f, Verdict::Right},
             Case{110.1f, 100, 0.1f, Verdict::TooLarge},
             Case{100, 100, 0, Verdict::Right},
             Case{100.01f, 100, 0, Verdict::TooLarge},
             Case{99.99f, 100, 0, Verdict::TooSmall},
             Case{2e-9f, 2.1e-9f, 0.05f, Verdict::Right},  // a capacitance: -4.8 %
             Case{2e-9f, 2.2e-9f, 0.05f, Verdict::TooSmall},
             Case{inf, 100, 0.05f, Verdict::TooLarge},
             Case{nan, 100, 0.05f, Verdict::TooLarge},
         })
        EXPECT_EQ(Judge(c.answer, c.truth, c.tolerance), c.verdict)
            << c.answer << " against " << c.truth << " at " << c.tolerance;
    EXPECT_DOUBLE_EQ(DeviationPercent(105, 100), 5);
    EXPECT_DOUBLE_EQ(DeviationPercent(95, 100), -5);
}

TEST(ExerciseJudge, EachKindFitsItsCircuits) {
    using K = ExerciseKind;
    using C = CircuitKind;
    for (const C c : {C::RcParallel, C::RlParallel, C::RcSeries, C::RlSeries}) {
        EXPECT_TRUE(ExerciseFits(K::Shape, c));
        EXPECT_TRUE(ExerciseFits(K::Cutoff, c));
        EXPECT_FALSE(ExerciseFits(K::Resonance, c));
        EXPECT_TRUE(ExerciseFits(K::Mystery, c));
    }
    for (const C c : {C::RlcParallel, C::RlcSeries}) {
        EXPECT_FALSE(ExerciseFits(K::Cutoff, c));
        EXPECT_TRUE(ExerciseFits(K::Resonance, c));
    }
    for (const K k : {K::Shape, K::Cutoff, K::Resonance, K::Mystery}) {
        EXPECT_FALSE(ExerciseFits(k, C::None));
        EXPECT_FALSE(ExerciseFits(k, C::Wien));
    }
}

// R = 1 kΩ and C = 100 nF in parallel, swept fast; then the extras' exercises.
const std::string kRc = "11{Enter}k{Enter}100{Enter}n{Enter}js{Extras}u";
const std::string kRlcSeries = "61{Enter}k{Enter}10{Enter}m{Enter}100{Enter}n{Enter}js{Extras}u";

// The index of the last trace line holding `piece`; -1 for none.
long LastLine(const test::Run& run, const std::string& piece) {
    long found = -1;
    for (size_t i = 0; i < run.result.trace.size(); ++i)
        if (run.result.trace[i].find(piece) != std::string::npos) found = static_cast<long>(i);
    return found;
}

TEST(ExerciseRun, TheShapeIsChosenBeforeTheSweepAndJudgedAfterIt) {
    struct Case {
        std::string choice, judgement;
    };
    for (const Case& c : {
             Case{"5", "Ihre Wahl: Form 5 - richtig"},
             Case{"{Click:480,280}", "Ihre Wahl: Form 5 - richtig"},  // the panel of form 5
             Case{"{Click:100,150}", "Ihre Wahl: Form 1 - falsch, richtig ist Form 5"},
             Case{"4", "Ihre Wahl: Form 4 - falsch, richtig ist Form 5"},
         }) {
        const test::Run run = test::RunKeys(kRc + "1" + c.choice);
        EXPECT_EQ(run.TextDrawnAt(4, 466), c.judgement) << c.choice;
        // The sketches, then the locus screen with its curve, then the judgement.
        const long sketches = LastLine(run, "Form 1 ... 6 wählen");
        const long title = LastLine(run, "Ortskurve einer Parallelschaltung R - C");
        const long judged = LastLine(run, c.judgement);
        EXPECT_LT(sketches, title) << c.choice;
        EXPECT_LT(title, judged) << c.choice;
    }
    // Esc on the sketches goes back to the extras menu.
    EXPECT_EQ(test::RunKeys(kRc + "1{Esc}").TextDrawnAt(5, 466), "Esc / RETURN = zurück");
}

TEST(ExerciseRun, TheCutoffIsAskedBeforeTheFormulaAndJudgedWithIt) {
    struct Case {
        std::string answer, judgement;
    };
    for (const Case& c : {
             Case{"1.52{Enter}k{Enter}", "fg = 1.52kHz: richtig (-4.5 %)"},
             Case{"1.51{Enter}k{Enter}", "fg = 1.51kHz: zu klein (-5.1 %)"},
             Case{"1.67{Enter}k{Enter}", "fg = 1.67kHz: richtig (+4.9 %)"},
             Case{"1.68{Enter}k{Enter}", "fg = 1.68kHz: zu groß (+5.6 %)"},
             Case{"1591{Enter}{Enter}", "fg = 1.59kHz: richtig (-0.0 %)"},
         }) {
        const test::Run run = test::RunKeys(kRc + "2" + c.answer);
        EXPECT_EQ(run.TextDrawnAt(30, 360), c.judgement) << c.answer;
        EXPECT_EQ(run.TextDrawnAt(30, 378), "Toleranz ± 5.0 %");
        const long asked = LastLine(run, "Grenzfrequenz fg eingeben");
        const long formula = LastLine(run, "Damit wird die Grenzfrequenz:");
        EXPECT_LT(asked, formula) << "the formula after the answer";
        EXPECT_LT(formula, LastLine(run, c.judgement));
        EXPECT_EQ(run.TextDrawnAt(4, 466), "Recht so ?    j  /  n oder ' RETURN");
    }
    // Before the answer the formula is not on the screen: the last one drawn was the classic
    // screen's, before the extras.
    const test::Run asking = test::RunKeys(kRc + "2");
    EXPECT_LT(LastLine(asking, "Damit wird die Grenzfrequenz:"), LastLine(asking, "Übungen"));
    // "j" goes on to the speed choice and the locus as the circuit does.
    const test::Run on = test::RunKeys(kRc + "21.5{Enter}k{Enter}js");
    EXPECT_GT(LastLine(on, "Ortskurve einer Parallelschaltung R - C"),
              LastLine(on, "fg = 1.50kHz"));
}

TEST(ExerciseRun, TheResonanceAsksForFresQAndB) {
    // fres = 5.03 kHz, Q = 0.316, b = 15.9 kHz.
    const test::Run run =
        test::RunKeys(kRlcSeries + "35{Enter}k{Enter}0.3{Enter}16{Enter}k{Enter}");
    EXPECT_EQ(run.TextDrawnAt(30, 352), "fr = 5.00kHz: richtig (-0.7 %)");
    EXPECT_EQ(run.TextDrawnAt(30, 366), "Q =  0.3: zu klein (-5.1 %)");
    EXPECT_EQ(run.TextDrawnAt(30, 380), "b = 16.0kHz: richtig (+0.5 %)");
    EXPECT_LT(LastLine(run, "Bandbreite b eingeben"), LastLine(run, "Die Resonanzfrequenz fr"));
    // Not on a two-element circuit; and the cutoff not on this one.
    EXPECT_EQ(test::RunKeys(kRc + "3").TextDrawnAt(30, 360),
              "Diese Übung passt nicht zu dieser Schaltung.");
    EXPECT_EQ(test::RunKeys(kRlcSeries + "2").TextDrawnAt(30, 360),
              "Diese Übung passt nicht zu dieser Schaltung.");
    EXPECT_EQ(test::RunKeys("{Extras}u1").TextDrawnAt(30, 360),
              "Zuerst eine Schaltung 1 ... 6 mit ihren Werten durchlaufen.");
}

TEST(ExerciseRun, TheHiddenValuesAreGuessedUntilTheyMatchAndTheTriesCounted) {
    const std::string wrong = "2{Enter}k{Enter}100{Enter}n{Enter}";
    const std::string right = "1.04{Enter}k{Enter}96{Enter}n{Enter}";
    const test::Run first = test::RunKeys(kRc + "4" + wrong);
    EXPECT_EQ(first.TextDrawnAt(496, 418), "Versuch 1");
    EXPECT_EQ(first.TextDrawnAt(496, 428), "R: zu groß");
    EXPECT_EQ(first.TextDrawnAt(496, 438), "C: richtig");
    // The values' labels and readings are not drawn on the hidden screen: only the classic
    // screen before the extras had them.
    long labels = 0;
    for (const test::TraceText& t : first.Texts()) labels += t.text == "R = 1.0kΩ" ? 1 : 0;
    EXPECT_EQ(labels, 2) << "the menu's value text and the classic screen's label";

    const test::Run done = test::RunKeys(kRc + "4" + wrong + wrong + right);
    EXPECT_EQ(done.TextDrawnAt(496, 418), "Richtig! Versuche: 3");
    EXPECT_EQ(done.TextDrawnAt(496, 428), "R = 1.0kΩ");
    EXPECT_EQ(done.TextDrawnAt(496, 438), "C = 100nF");
}

// The headless host with the screen's texts read along, as a screen reader gets them (and the
// page's live region, which tells the lines that come).
class ReadingHost : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;
    void Trace(const TraceEvent& e) override {
        HeadlessHost::Trace(e);
        text.Take(e);
    }
    ScreenText text;
};

TEST(ExerciseRun, ReadersGetTheJudgement) {
    struct Case {
        std::string keys;
        std::vector<std::string> lines;
    };
    for (const Case& c : {
             Case{kRc + "15", {"Ihre Wahl: Form 5 - richtig"}},
             Case{kRc + "21.68{Enter}k{Enter}", {"fg = 1.68kHz: zu groß (+5.6 %)"}},
             Case{kRc + "42{Enter}k{Enter}100{Enter}n{Enter}", {"Versuch 1", "R: zu groß"}},
         }) {
        test::BasicScreenRig<ReadingHost> rig(c.keys);
        HeadlessHost other({});
        const HostSession session(other, {Language::German, {}, {}});
        rig.host.text.SetWords(session.ScreenReading());
        rig.Call([](Program& p) { StartUp(p); });
        std::string all;
        for (const ScreenLine& line : rig.host.text.Lines(rig.m.surface())) all += line.text + "\n";
        for (const std::string& line : c.lines)
            EXPECT_NE(all.find(line), std::string::npos) << c.keys << ": " << line << " in\n"
                                                         << all;
    }
}

class ExerciseCapture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ok_exercise_capture_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The names in the folder with the capture's stem cut off ("-exercise.txt", ".png", ...).
    std::set<std::string> Endings() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename();
            names.insert(name.substr(std::string("ortskurven-YYYYMMDD-HHMMSS").size()));
        }
        return names;
    }
    std::string Exercise() const {
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().string().ends_with("-exercise.txt")) {
                std::ifstream in(e.path());
                std::stringstream all;
                all << in.rdbuf();
                return all.str();
            }
        return "<none>";
    }
    void Run(const std::string& keys) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_EQ(RunHeadless(keys, dir_.string()).status, 0) << keys;
    }
    fs::path dir_;
};

TEST_F(ExerciseCapture, TheJudgementsStandBesideThePicture) {
    Run(kRc + "21.52{Enter}k{Enter}{Print}");
    EXPECT_EQ(Endings(), (std::set<std::string>{".png", "-exercise.txt"}));
    EXPECT_EQ(Exercise(), "fg = 1.52kHz: richtig (-4.5 %)\n");

    Run(kRc + "15{Print}");
    EXPECT_EQ(Endings(), (std::set<std::string>{".png", ".csv", "-figure.svg", "-exercise.txt"}));
    EXPECT_EQ(Exercise(), "Ihre Wahl: Form 5 - richtig\n");

    Run(kRc + "42{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}{Print}");
    EXPECT_EQ(Exercise(),
              "Versuch 1\nR: zu groß\nC: richtig\nRichtig! Versuche: 2\nR = 1.0kΩ\nC = 100nF\n");

    // Back in the extras menu and on the screen it came from, the exercise is over.
    Run(kRc + "15xx{Esc}{Print}");
    EXPECT_EQ(Endings(), (std::set<std::string>{".png", ".csv", "-figure.svg"}));
    Run(kRc + "15x{Print}");
    EXPECT_EQ(Endings(), (std::set<std::string>{".png", ".csv", "-figure.svg", "-exercise.txt"}));
}

TEST_F(ExerciseCapture, TheJudgementsAreInTheProgramsLanguage) {
    ASSERT_EQ(
        RunHeadless(kRc + "21.52{Enter}k{Enter}{Print}", dir_.string(), {}, {}, Language::English)
            .status,
        0);
    EXPECT_EQ(Exercise(), "fg = 1.52kHz: right (-4.5 %)\n");
}

}  // namespace
}  // namespace ok
