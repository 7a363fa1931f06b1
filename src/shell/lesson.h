// A lesson: a few named settings a teacher hands to a class, as a small text file (*.ortskurven,
// `name = value` lines) or as the page's link (?circuit=1&R=1k&C=100n&speed=slow). The program
// runs it by typing the keys a student would type: the colour choice in the menu, the circuit's
// key, each value with its unit letter, the answers up to where the lesson stops. So a lesson
// goes through exactly the screens a student's keys go through, and nothing else.
//
//   # circuit 1 with a slow sweep
//   circuit = 1
//   R = 1k
//   C = 100n
//   speed = slow
//   stop = end
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/colour_schemes.h"
#include "program/exercise.h"
#include "program/program.h"

namespace ok {

// Where the lesson leaves the student: at the design screen, before the sweep (its speed to
// choose), or after the sweep.
enum class LessonStop { Design, Sweep, End };

struct Lesson {
    // The circuit as the lesson names it ("1" ... "7", "Y1" ... "Y6" for the extras' admittance
    // loci, "divider1" ... "divider4"), and whose values its entries take (none: a divider).
    std::string circuitName;
    CircuitKind circuit = CircuitKind::None;
    // The values as the lesson writes them ("1k", "100n", "4.7"), by name: R, L, C, or R1, C1,
    // R2, C2, U1 for the Wien network; each circuit's own, all of them.
    std::vector<std::pair<std::string, std::string>> values;
    bool slow = false;
    std::optional<SchemeId> colours;
    std::optional<Language> language;
    std::string measured;  // a file beside the lesson; empty: none
    // The exercise the lesson starts once its values are in (`exercise = cutoff`), with its
    // tolerance (`tolerance = 10%`); none: the lesson ends where `stop` says.
    std::optional<ExerciseKind> exercise;
    float tolerance = kDefaultTolerance;
    LessonStop stop = LessonStop::End;
};

// The largest lesson file: a lesson is a few lines.
inline constexpr size_t kLessonMaxBytes = size_t{64} * 1024;

struct LessonRead {
    std::optional<Lesson> lesson;
    // Why there is none: one line that names `name` and the line ("a.ortskurven:3: ...").
    std::string message;
};

// Reads a lesson file's text, named `name` in the message. UTF-8, `#` starts a comment, blank
// lines count as nothing; every other line is `name = value` with a setting's name, each name
// once. Nothing of a bad lesson is used.
// The message is in `language`.
LessonRead ParseLesson(std::string_view text, std::string_view name,
                       Language language = Language::German);

// The same settings from a link's query ("circuit=1&R=1k&C=100n"), `%xx` and `+` decoded; the
// message names the setting rather than a line.
LessonRead ParseLessonQuery(std::string_view query, Language language = Language::German);

// What a lesson sets in the program before its keys: an exercise's tolerance, and for the hidden
// values (`mystery`) the circuit and its values as their entries would store them, which the
// lesson does not type so that no entry screen shows them.
void StartLesson(Program& p, const Lesson& lesson);

// The keys a student presses for the lesson from the main menu, each as the program reads it
// ("\r" for Enter), and the same as a key script (as --keys takes it: "{Enter}"). With an exercise:
// the circuit's keys to the sweep's end, then the extras menu's exercise line and the kind's key;
// for the hidden values only the extras' keys (StartLesson has put the values in).
std::vector<std::string> LessonKeyPresses(const Lesson& lesson);
std::string LessonKeys(const Lesson& lesson);

// The lesson of the circuit and values `p` holds now (its colours, language and speed too),
// stopping after the sweep; none before a circuit's values were entered.
std::optional<Lesson> LessonOf(const Program& p);
// The lesson as a file's text, and as the page's query ("circuit=1&R=1k&C=100n&speed=fast").
std::string LessonText(const Lesson& lesson);
std::string LessonQuery(const Lesson& lesson);

}  // namespace ok
