// Lessons: a file's lines and a link's query become the keys a student types, and run through
// exactly the screens those keys go through; a bad lesson is one message that names its line.
#include "shell/lesson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "host/headless/headless_run.h"
#include "host/session.h"

namespace ok {
namespace {

// Reads lessons from file text and from link queries, turns each into a key script, and runs that
// script headless beside the same keys typed by hand. ParseLesson and ParseLessonQuery return
// either a lesson or a message, so a test asserts the lesson before using it. LessonKeys gives the
// script, and LessonQuery and LessonText write a lesson back out for round trips. An exercise run
// also gets the lesson itself, since the keys do not carry its hidden values. The rejected lessons
// are compared by their exact message text, and the last test goes the other way, from a finished
// session back to a lesson.
const std::string kRc = "1{Enter}k{Enter}100{Enter}n{Enter}";
// The tail of the message for an unknown circuit, parentheses included, so that it can be appended
// straight after the quoted name.
const std::string kCircuits = "(1 ... 7, Y1 ... Y6, divider1 ... divider4)";

// Each case gives one lesson in two spellings with the keys expected of it. The key strings are
// checked first and the screens second, so a failure tells whether the translation or the run went
// wrong.
TEST(Lesson, EachFormGivesTheScreensOfTheKeys) {
    struct Case {
        // In `keys` the circuit's own menu key comes first without a separator:
        // "24.7{Enter}k{Enter}" is circuit 2, then 4.7, then the prefix k. An empty prefix is a
        // bare {Enter}, as after 0.5 for R = 500m.
        std::string file, query, keys;
        // Takes a run past the point where the lesson stops. For circuit 7, "js" goes on from the
        // pass band to the locus and answers its speed; for the slow case, F12 after two seconds
        // makes the rest of the sweep fast.
        std::string after = "";  // keys after the lesson's, the same in both runs
    };
    // The spelling and the order of the lines must not reach the keys. "4,7 kΩ" and "4.7k%CE%A9"
    // both become 4.7 and k; circuit 6 lists C, L, R in its file but is typed R, L, C; its colour
    // setting stands last in the file, yet its keys "fs" come before the menu key. Windows line
    // ends, a byte order mark and a comment after a value are read over as well.
    for (const Case& c : {
             // With neither speed nor stop given, the lesson confirms the values with j and picks
             // the fast sweep with s. `stop = sweep` ends after the j, with the speed still to be
             // chosen, and `stop = design` ends before it.
             Case{"circuit = 1\nR = 1k\nC = 100n\n", "circuit=1&R=1k&C=100n", "1" + kRc + "js"},
             Case{"# slow, then fast\ncircuit=1\nR=1k\nC=100n\nspeed = slow\n",
                  "circuit=1&R=1k&C=100n&speed=slow", "1" + kRc + "jl", "{wait:2}{F12}"},
             Case{"circuit = 2\nR = 4,7 kΩ\nL = 100 mH\nstop = sweep\n",
                  "circuit=2&R=4.7k%CE%A9&L=100m&stop=sweep",
                  "24.7{Enter}k{Enter}100{Enter}m{Enter}j"},
             // A value without the entry's letter is typed in one it has: 1 H as 1000 mH, 0.5 Ω
             // as it is, 2.2 µF as u.
             Case{"circuit = 5\nR = 500m\nL = 1\nC = 2.2µF\nstop = design\n",
                  "circuit=5&R=500m&L=1&C=2.2%C2%B5F&stop=design",
                  "50.5{Enter}{Enter}1000{Enter}m{Enter}2.2{Enter}u{Enter}"},
             Case{"circuit = 6\nC = 100p\nL = 10u\nR = 1M\ncolours = BlackOnWhite\n",
                  "colours=blackonwhite&circuit=6&R=1M&L=10u&C=100p",
                  "fs61{Enter}M{Enter}10{Enter}u{Enter}100{Enter}p{Enter}js"},
             Case{"circuit = 7\r\nR1 = 1k\r\nC1 = 100n\r\nR2 = 1k\r\nC2 = 100n\r\nU1 = 10 V\r\n",
                  "circuit=7&R1=1k&C1=100n&R2=1k&C2=100n&U1=10",
                  "71{Enter}k{Enter}100{Enter}n{Enter}1{Enter}k{Enter}100{Enter}n{Enter}"
                  "10{Enter}js",
                  "js"},
             // The extras' loci: an admittance locus, a divider's Bode diagram and its locus.
             Case{"circuit = Y1\nR = 1k\nC = 100n\nlang = fr\n", "circuit=Y1&R=1k&C=100n&lang=fr",
                  "{Extras}11" + kRc + "js"},
             Case{"circuit = divider3\nR = 1k\nL = 10m\n", "circuit=divider3&R=1k&L=10m",
                  "{Extras}331{Enter}k{Enter}10{Enter}m{Enter}js", "j"},
             Case{"\xEF\xBB\xBF"
                  "circuit = 3  # R and C in series\nR=10\nC=1u\ncolours=FullColour\n",
                  "circuit=3&R=10&C=1u&colours=FullColour",
                  "f{Enter}310{Enter}{Enter}1{Enter}u{Enter}js"},
         }) {
        // The second argument is only the name that messages start with; no file of that name is
        // opened. The ASSERT below is needed because the lesson is dereferenced from here on, and
        // it prints the message that explains a refusal.
        const LessonRead file = ParseLesson(c.file, "a.ortskurven");
        ASSERT_TRUE(file.lesson) << file.message;
        const LessonRead link = ParseLessonQuery(c.query);
        ASSERT_TRUE(link.lesson) << link.message;
        // Compared with the literal keys, not with those of the link, so that the same mistake in
        // both readers would still show.
        EXPECT_EQ(LessonKeys(*file.lesson), c.keys) << c.file;
        EXPECT_EQ(LessonKeys(*link.lesson), c.keys) << c.query;
        // The file's own link (the page opens it for a file picked there) is the same lesson.
        const LessonRead linked = ParseLessonQuery(LessonQuery(*file.lesson));
        // Asserted separately, since a lesson that reads well from its file could still be written
        // as a query that the link's reader refuses.
        ASSERT_TRUE(linked.lesson) << linked.message;
        EXPECT_EQ(LessonKeys(*linked.lesson), c.keys) << LessonQuery(*file.lesson);
        // The key string comes from the lesson here and from the case below; `after` is appended
        // to both so that the two runs cover the same stretch of the program.
        const HeadlessResult lesson = RunHeadless(LessonKeys(*file.lesson) + c.after);
        const HeadlessResult typed = RunHeadless(c.keys + c.after);
        // A run that failed would leave a partial trace and screen, so the status has to hold
        // before either is compared.
        ASSERT_EQ(lesson.status, 0) << c.keys;
        // The trace covers the way to the last screen, the pixels below only the last screen
        // itself. A detour that ended on the same picture would show in the trace alone.
        EXPECT_EQ(lesson.trace, typed.trace) << c.keys;
        EXPECT_EQ(lesson.screen.Pixels(), typed.screen.Pixels()) << c.keys;
        // Every key was taken: the lesson went as far as it says, to the sweep's end, the speed
        // choice or the design screen.
        std::string error;
        // Fewer keys pressed than the script holds would mean that a prompt came too early or not
        // at all and left the rest of the script unread.
        EXPECT_EQ(lesson.keysPressed, ParseKeyScript(c.keys + c.after, error)->size()) << c.keys;
    }
}

// A fault that sits on a line is reported as name:line: text. One that concerns the whole lesson,
// such as a missing circuit, a missing C or too large a text, has no line to point at and gives
// the name alone.
TEST(Lesson, ABadLessonIsOneMessageNamingItsLine) {
    struct Case {
        std::string text, message;
    };
    for (const Case& c : {
             Case{"circuit = 1\nR = 1k\nC = 100n\nX = 3\n",
                  "a.ortskurven:4: unknown setting \"X\" (circuit, R, L, C, R1, C1, R2, C2, U1, "
                  "speed, colours, lang, measured, exercise, tolerance, stop)"},
             Case{"circuit = 9\n",
                  "a.ortskurven:1: there is no circuit \"9\" (1 ... 7, Y1 ... Y6, divider1 ... "
                  "divider4)"},
             Case{"circuit = 0\n",
                  "a.ortskurven:1: there is no circuit \"0\" (1 ... 7, Y1 ... Y6, divider1 ... "
                  "divider4)"},
             Case{"circuit = 12\n",
                  "a.ortskurven:1: there is no circuit \"12\" (1 ... 7, Y1 ... Y6, divider1 ... "
                  "divider4)"},
             Case{"R = 1k\n",
                  "a.ortskurven: no circuit (circuit = 1 ... 7, Y1 ... Y6, divider1 ... divider4)"},
             Case{"circuit = 1\nR = 1k\n", "a.ortskurven: Circuit 1 needs R, C; C is missing"},
             Case{"circuit = 1\nR = 1k\nC = 1n\nL = 1m\n",
                  "a.ortskurven:4: Circuit 1 takes R, C, not L"},
             Case{"circuit = 1\nR = 1k\nR = 2k\nC = 1n\n", "a.ortskurven:3: R given twice"},
             Case{"circuit = 1\nR = 0\nC = 1n\n",
                  "a.ortskurven:2: R = \"0\": out of the entry's range (more than 0, less than "
                  "3.4e38 in its unit)"},
             Case{"circuit = 1\nR = 1e3\nC = 1n\n",
                  "a.ortskurven:2: R = \"1e3\": \"e3\" is no unit prefix (p, n, u, m, k, M)"},
             Case{"circuit = 1\nR = 999999999999999999999999999999999999999M\nC = 1n\n",
                  "a.ortskurven:2: R = \"999999999999999999999999...\": out of the entry's range "
                  "(more than 0, less than 3.4e38 in its unit)"},
             Case{"circuit = 1\nR = -5\nC = 1n\n",
                  "a.ortskurven:2: R = \"-5\": not a value like 4.7k or 100n"},
             Case{"circuit = 1\nR = 1k\nC = 1n\nspeed = medium\n",
                  "a.ortskurven:4: speed is fast or slow, not \"medium\""},
             Case{"circuit = 1\nR = 1k\nC = 1n\nstop = never\n",
                  "a.ortskurven:4: stop is design, sweep or end, not \"never\""},
             Case{"circuit = 1\nR = 1k\nC = 1n\nlang = xx\n",
                  "a.ortskurven:4: no language \"xx\" (de, en, fr, es, it, pl, tr, uk)"},
             Case{"circuit = Y7\n", "a.ortskurven:1: there is no circuit \"Y7\" " + kCircuits},
             Case{"circuit = divider2\nR = 1k\nL = 1m\n",
                  "a.ortskurven:3: Circuit divider2 takes R, C, not L"},
             Case{"circuit = 1\nR = 1k\nC = 1n\ncolours = pink\n",
                  "a.ortskurven:4: no colour scheme \"pink\" (FullColour, ColourOnWhite, "
                  "ColourOnBlack, BlackOnWhite, WhiteOnBlack)"},
             Case{"circuit = 1\nR 1k\n", "a.ortskurven:2: not a \"name = value\" line: \"R 1k\""},
             Case{"circuit = 1\nR = 1k\xff\n", "a.ortskurven:2: not UTF-8 text"},
             Case{std::string(kLessonMaxBytes + 1, '#'), "a.ortskurven: larger than 64 KiB"},
             Case{"circuit = 1\nR = 1k\nC = 1n\nexercise = fg\n",
                  "a.ortskurven:4: no exercise \"fg\" (shape, cutoff, resonance, mystery)"},
             Case{"circuit = 1\nR = 1k\nC = 1n\nexercise = resonance\n",
                  "a.ortskurven:4: the exercise resonance does not fit circuit 1"},
             Case{"circuit = 6\nR = 1k\nL = 1m\nC = 1n\nexercise = Cutoff\n",
                  "a.ortskurven:5: the exercise Cutoff does not fit circuit 6"},
             Case{"circuit = 7\nR1 = 1k\nC1 = 1n\nR2 = 1k\nC2 = 1n\nU1 = 1\nexercise = shape\n",
                  "a.ortskurven:7: the exercise shape does not fit circuit 7"},
             Case{"circuit = Y1\nR = 1k\nC = 1n\nexercise = mystery\n",
                  "a.ortskurven:4: the exercise mystery does not fit circuit Y1"},
             Case{"circuit = divider1\nR = 1k\nC = 1n\nexercise = shape\n",
                  "a.ortskurven:4: the exercise shape does not fit circuit divider1"},
             Case{"circuit = 1\nR = 1k\nC = 1n\nexercise = cutoff\ntolerance = 100%\n",
                  "a.ortskurven:5: tolerance is a number from 0 to below 100 %, not \"100%\""},
             Case{"circuit = 1\nR = 1k\nC = 1n\nexercise = cutoff\ntolerance = -5\n",
                  "a.ortskurven:5: tolerance is a number from 0 to below 100 %, not \"-5\""},
             Case{"circuit = 1\nR = 1k\nC = 1n\nexercise = cutoff\ntolerance = 5 %%\n",
                  "a.ortskurven:5: tolerance is a number from 0 to below 100 %, not \"5 %%\""},
             Case{"circuit = 1\nR = 1k\nC = 1n\nexercise = cutoff\ntolerance = ten\n",
                  "a.ortskurven:5: tolerance is a number from 0 to below 100 %, not \"ten\""},
             Case{"circuit = 1\nR = 1k\nC = 1n\ntolerance = 10%\n",
                  "a.ortskurven:4: tolerance without exercise"},
             Case{"circuit = 1\nstop = sweep\nR = 1k\nC = 1n\nexercise = shape\n",
                  "a.ortskurven:2: with exercise only stop = end"},
         }) {
        // The language is passed because the expected texts are English; left out, the messages
        // come in German, as the checks further down show.
        const LessonRead read = ParseLesson(c.text, "a.ortskurven", Language::English);
        // A refused lesson must not come back half filled: callers tell success by whether
        // `lesson` is set.
        EXPECT_FALSE(read.lesson) << c.text;
        EXPECT_EQ(read.message, c.message) << c.text;
    }
    // "zz" is not a pair of hexadecimal digits, so the value cannot be decoded. The message quotes
    // the raw pair from the query, as there is no decoded text to show.
    const LessonRead link = ParseLessonQuery("circuit=1&R=1k&C=%zz", Language::English);
    EXPECT_FALSE(link.lesson);
    EXPECT_EQ(link.message, "the link: a broken %-escape in \"C=%zz\"");
    // A query has no lines, so the place of the fault is given by the setting's key, here Q.
    EXPECT_EQ(ParseLessonQuery("circuit=1&R=1k&C=1n&Q=2", Language::English).message,
              "the link's Q: unknown setting \"Q\" (circuit, R, L, C, R1, C1, R2, C2, U1, speed, "
              "colours, lang, measured, exercise, tolerance, stop)");
    // In the program's language, German its own.
    EXPECT_EQ(ParseLesson("circuit = 1\nR = 1k\n", "a.ortskurven").message,
              "a.ortskurven: Schaltung 1 braucht R, C; C fehlt");
    // The numbers follow the order of the language list in the message above, counted from 0: de,
    // en, fr, so 2 is French, and 4 below is Italian.
    EXPECT_EQ(ParseLesson("circuit = 1\nR = 1k\n", "a.ortskurven", Language{2}).message,
              "a.ortskurven: Circuit 1 demande R, C; C manque");
    // Both halves are translated, the place of the fault and the reason. The limit 3.4e38 keeps
    // its decimal point in Italian too.
    EXPECT_EQ(ParseLessonQuery("circuit=1&R=0&C=1n", Language{4}).message,
              "impostazione del link R: R = \"0\": fuori dall'intervallo dell'immissione (più di "
              "0, meno di 3.4e38 nella sua unità)");
}

// R = 1 kΩ and C = 100 nF in parallel, and R = 1 kΩ, L = 10 mH, C = 100 nF in series, typed
// and swept fast; then the extras' exercise line, as a student chooses an exercise.
const std::string kRcSwept = "1" + kRc + "js{Extras}u";
// The leading 6 is the menu key, so "61{Enter}" is circuit 6 and then the 1 of 1 kΩ. Both strings
// end where the kind of exercise is asked: 1 is the shape, 2 the cutoff, 3 the resonance and 4 the
// hidden values, which is why the cases append a single digit.
const std::string kRlcSwept = "61{Enter}k{Enter}10{Enter}m{Enter}100{Enter}n{Enter}js{Extras}u";

// Each exercise is run twice per case, once up to its question and once with the student's answer,
// and must look the same as if it had been chosen by hand.
TEST(LessonExercise, EachKindReachesTheScreensOfChoosingItByKeys) {
    struct Case {
        // `keys` is what the lesson should produce and `typed` what a student would press to get
        // to the same screen. They differ only for the mystery exercise, whose keys must not
        // contain the values.
        std::string file, query, keys, typed, answer;
        std::string judged = "";  // where the judgement stands, its text
        int x = 0, y = 0;
    };
    // The percentages follow from the circuits. For 1 kΩ and 100 nF, fg is 1.5915 kHz, so 1.52 is
    // 4.5 % low; for 10 mH and 100 nF, fr is 5.033 kHz, so 5.00 is 0.7 % low. In the mystery case,
    // 1.04 kΩ and 96 nF are each 4 % off and still count as found at the first attempt.
    for (const Case& c : {
             Case{"circuit = 1\nR = 1k\nC = 100n\nexercise = shape\n",
                  "circuit=1&R=1k&C=100n&exercise=shape", kRcSwept + "1", kRcSwept + "1", "5",
                  "Ihre Wahl: Form 5 - richtig", 4, 466},
             Case{"circuit = 1\nR = 1k\nC = 100n\nexercise = cutoff\n",
                  "circuit=1&R=1k&C=100n&exercise=cutoff", kRcSwept + "2", kRcSwept + "2",
                  "1.52{Enter}k{Enter}", "fg = 1.52kHz: richtig (-4.5 %)", 30, 360},
             Case{"circuit = 6\nR = 1k\nL = 10m\nC = 100n\nexercise = resonance\n",
                  "circuit=6&R=1k&L=10m&C=100n&exercise=resonance", kRlcSwept + "3",
                  kRlcSwept + "3", "5{Enter}k{Enter}0.3{Enter}16{Enter}k{Enter}",
                  "fr = 5.00kHz: richtig (-0.7 %)", 30, 352},
             // Swept slowly first, and `stop = end` is what an exercise does anyway.
             Case{"circuit = 3\nR = 1k\nC = 100n\nspeed = slow\nexercise = cutoff\nstop = end\n",
                  "circuit=3&R=1k&C=100n&speed=slow&exercise=cutoff&stop=end",
                  "3" + kRc + "jl{Extras}u2", "3" + kRc + "jl{Extras}u2", "1.52{Enter}k{Enter}",
                  "fg = 1.52kHz: richtig (-4.5 %)", 30, 360},
             // The hidden values are put in, not typed: only the extras' keys.
             Case{"circuit = 1\nR = 1k\nC = 100n\nexercise = mystery\n",
                  "circuit=1&R=1k&C=100n&exercise=mystery", "{Extras}u4", kRcSwept + "4",
                  "1.04{Enter}k{Enter}96{Enter}n{Enter}", "Richtig! Versuche: 1", 496, 418},
         }) {
        const LessonRead file = ParseLesson(c.file, "a.ortskurven");
        ASSERT_TRUE(file.lesson) << file.message;
        const LessonRead link = ParseLessonQuery(c.query);
        ASSERT_TRUE(link.lesson) << link.message;
        const LessonRead linked = ParseLessonQuery(LessonQuery(*file.lesson));
        ASSERT_TRUE(linked.lesson) << linked.message;
        // File, link and the link written from the file have to agree. The exercise is compared
        // besides the keys, because it is a field of the lesson that the run reads too.
        for (const LessonRead* read : {&file, &link, &linked}) {
            EXPECT_EQ(LessonKeys(*read->lesson), c.keys) << c.file;
            EXPECT_EQ(read->lesson->exercise, file.lesson->exercise);
        }
        // Asked, and answered: the same screens as the student's keys.
        for (const std::string& after : {std::string(), c.answer}) {
            // The lesson goes in as the last argument because its keys may not be enough:
            // "{Extras}u4" says nothing of 1 kΩ and 100 nF, which have to be put into the program
            // directly.
            const test::Run lesson{RunHeadless(LessonKeys(*link.lesson) + after, "", {}, {},
                                               Language::German, {}, link.lesson)};
            const test::Run typed{RunHeadless(c.typed + after)};
            ASSERT_EQ(lesson.result.status, 0) << c.keys;
            // Only the pixels are compared here, not the traces as for plain lessons. A mystery
            // lesson skips the screens on which the student entered the values, so its trace is
            // bound to differ.
            EXPECT_EQ(lesson.result.screen.Pixels(), typed.result.screen.Pixels())
                << c.keys << after;
            // Before the answer there is no judgement to look for. Checking its text at a fixed
            // place also rules out two runs that agree on the same wrong verdict.
            if (!after.empty()) {
                EXPECT_EQ(lesson.TextDrawnAt(c.x, c.y), c.judged) << c.keys;
            }
            // Checked for the unanswered run only, since once the student has found the values the
            // program may show them.
            if (file.lesson->exercise == ExerciseKind::Mystery && after.empty()) {
                // No screen showed the hidden values before they were found, as the student's
                // own entries did: neither their echo nor their texts.
                const auto shown = [](const test::Run& run) {
                    long lines = 0;
                    // The last trace entry is left out of the search. Writing the bound as i + 1 <
                    // size() also keeps an empty trace from wrapping around, as size() - 1 would.
                    for (size_t i = 0; i + 1 < run.result.trace.size(); ++i)
                        for (const char* value : {"\" 100\"", "1.0kΩ", "100nF"})
                            lines += run.result.trace[i].find(value) != std::string::npos;
                    return lines;
                };
                EXPECT_EQ(shown(lesson), 0);
                // Proves that the strings searched for do occur when the values are typed; without
                // it, the zero above could come from a misspelt text.
                EXPECT_GT(shown(typed), 0);
            }
        }
    }
}

// The one answer is judged under tolerances on both sides of its error: 7.5 and 10 % let it pass,
// 6.5 % and the 5 % that holds when the setting is absent do not.
TEST(LessonExercise, TheLessonsToleranceJudgesTheAnswer) {
    // fg = 1.59 kHz; 1.48 kHz is 7 % below it.
    struct Case {
        // The tolerance as it stands in the file: with or without the percent sign, with a decimal
        // comma or a point. Empty means that the line is left out altogether.
        std::string tolerance, judged, shown;
    };
    for (const Case& c : {
             Case{"", "fg = 1.48kHz: zu klein (-7.0 %)", "Toleranz ± 5.0 %"},
             Case{"10%", "fg = 1.48kHz: richtig (-7.0 %)", "Toleranz ± 10.0 %"},
             Case{"10", "fg = 1.48kHz: richtig (-7.0 %)", "Toleranz ± 10.0 %"},
             Case{"7,5 %", "fg = 1.48kHz: richtig (-7.0 %)", "Toleranz ± 7.5 %"},
             Case{"6.5", "fg = 1.48kHz: zu klein (-7.0 %)", "Toleranz ± 6.5 %"},
         }) {
        // An empty tolerance must not become "tolerance = ", which would test an empty value
        // instead of the default.
        const std::string file = "circuit = 1\nR = 1k\nC = 100n\nexercise = cutoff\n" +
                                 (c.tolerance.empty() ? "" : "tolerance = " + c.tolerance + "\n");
        const LessonRead read = ParseLesson(file, "a.ortskurven");
        ASSERT_TRUE(read.lesson) << read.message;
        // The link says the same, through the same reading.
        const LessonRead link = ParseLessonQuery(LessonQuery(*read.lesson));
        ASSERT_TRUE(link.lesson) << link.message;
        EXPECT_EQ(link.lesson->tolerance, read.lesson->tolerance) << LessonQuery(*read.lesson);
        // The third way round, through the file's text. The other name has no effect on the
        // values, as it serves only for messages.
        EXPECT_EQ(ParseLesson(LessonText(*read.lesson), "b.ortskurven").lesson->tolerance,
                  read.lesson->tolerance);
        // Both readings are run, so a tolerance that survived as a field but did not reach the
        // exercise from a link would be noticed.
        for (const LessonRead* lesson : {&read, &link}) {
            // The answer is typed after the lesson's own keys, and the lesson is handed over
            // beside them so that the exercise can judge by its tolerance.
            const test::Run run{RunHeadless(LessonKeys(*lesson->lesson) + "1.48{Enter}k{Enter}", "",
                                            {}, {}, Language::German, {}, lesson->lesson)};
            EXPECT_EQ(run.TextDrawnAt(30, 360), c.judged) << file;
            EXPECT_EQ(run.TextDrawnAt(30, 378), c.shown) << file;
            // The extras' exercise line said it before.
            EXPECT_EQ(run.TextDrawnAt(30, 388), c.shown) << file;
        }
    }
}

// What the extras menu writes of the values on the screen runs to the same values again.
TEST(Lesson, TheLessonOfTheValuesEnteredEntersThemAgain) {
    // The scripts cover two and three component values, circuit 7 with its voltage, a chosen
    // colour scheme, a slow sweep, and one circuit each from the extras' admittance and divider
    // groups.
    for (const std::string& keys : {
             "1" + kRc + "jl{wait:1}{F12}",
             std::string("fw24.7{Enter}k{Enter}33{Enter}u{Enter}js"),
             std::string("63.3{Enter}M{Enter}0.5{Enter}m{Enter}1.5{Enter}p{Enter}js"),
             std::string("71{Enter}k{Enter}100{Enter}n{Enter}2.2{Enter}k{Enter}47{Enter}n{Enter}"
                         "12.5{Enter}js"),
             "{Extras}13" + kRc + "js",
             "{Extras}32" + kRc + "js",
         }) {
        std::string error;
        // The session is built by hand because LessonOf needs the program as it stands after the
        // last key, and a headless result holds only its traces and screen.
        HeadlessHost host(*ParseKeyScript(keys, error));
        HostSession session(host, {Language::English, {}, {}});
        session.Run();
        // Has to follow Run(): the lesson is made from the values the program holds at that
        // moment.
        const std::optional<Lesson> lesson = LessonOf(session.program());
        ASSERT_TRUE(lesson) << keys;
        const LessonRead again = ParseLesson(LessonText(*lesson), "saved.ortskurven");
        ASSERT_TRUE(again.lesson) << again.message << "\n" << LessonText(*lesson);
        // The session ran in English, so the language must be part of the saved text; a lesson
        // without it would fall back on something else.
        EXPECT_EQ(again.lesson->language, Language::English);
        // Reading a query and writing it again must give the same query, so that a link passed on
        // repeatedly does not drift.
        EXPECT_EQ(LessonQuery(*ParseLessonQuery(LessonQuery(*lesson)).lesson),
                  LessonQuery(*lesson));
        const HeadlessResult first = RunHeadless(keys, "", {}, {}, Language::English);
        // LessonKeys ends with the speed letter, so a slow lesson needs the wait and the F12 to
        // finish its sweep, as the first script has them. They are appended in the other cases
        // too.
        const HeadlessResult second =
            RunHeadless(LessonKeys(*again.lesson) + "{wait:1}{F12}", "", {}, {}, Language::English);
        // The state is compared and not the keys, because the lesson is free to spell a value with
        // another prefix as long as the program ends with the same one.
        EXPECT_EQ(second.stateLine, first.stateLine) << keys << "\n" << LessonText(*lesson);
    }
}

}  // namespace
}  // namespace ok
