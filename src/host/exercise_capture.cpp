/*
 * Writes the judgement lines of a sweep to a text file beside an already saved picture and appends
 * the outcome to the capture's message.
 */
#include "host/exercise_capture.h"

#include <string_view>

#include "host/atomic_file.h"

namespace ok {

std::string ExerciseText(const SweptPoints& swept) {
    std::string text;
    for (const std::string& line : swept.exercise) text += line + "\n";
    return text;
}

void SaveExerciseText(const SweptPoints& swept, CaptureResult& saved, Language language) {
    if (!saved.saved || swept.exercise.empty()) return;
    auto tr = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    // Cuts four characters, so "a/b.png" leads to "a/b-exercise.txt"; this relies on a saved
    // capture naming a .png file.
    const std::string stem = saved.png.substr(0, saved.png.size() - 4);  // without ".png"
    const std::string path = stem + "-exercise.txt";
    AtomicFile file(path, AtomicFile::Mode::New);
    file.Write(ExerciseText(swept));
    // On failure `exerciseTxt` stays unset, while the capture itself still counts as saved.
    if (!file.CommitNew(path)) {
        saved.message += tr("; die Übung nicht gespeichert (") +
                         (file.NameTaken() ? tr("der Name ist vergeben") : file.Error()) + ")";
        return;
    }
    saved.exerciseTxt = path;
    saved.message += tr(" und ") + path.substr(path.rfind('/') + 1);
}

}  // namespace ok
