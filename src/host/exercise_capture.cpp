#include "host/exercise_capture.h"

#include "host/atomic_file.h"

namespace ok {

std::string ExerciseText(const SweptPoints& swept) {
    std::string text;
    for (const std::string& line : swept.exercise) text += line + "\n";
    return text;
}

void SaveExerciseText(const SweptPoints& swept, CaptureResult& saved) {
    if (!saved.saved || swept.exercise.empty()) return;
    const std::string stem = saved.png.substr(0, saved.png.size() - 4);  // without ".png"
    const std::string path = stem + "-exercise.txt";
    AtomicFile file(path, AtomicFile::Mode::New);
    file.Write(ExerciseText(swept));
    if (!file.CommitNew(path)) {
        saved.message += "; the exercise not saved (" +
                         (file.NameTaken() ? std::string("the name is taken") : file.Error()) + ")";
        return;
    }
    saved.exerciseTxt = path;
    saved.message += " and " + path.substr(path.rfind('/') + 1);
}

}  // namespace ok
