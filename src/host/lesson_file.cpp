/*
 * Turns a lesson's path into a checked lesson and its measured points in three steps: read the
 * bytes, parse them, load the table they name. Each step can stop with a message. Test ok before
 * using the rest, since a failed table leaves the parsed lesson filled in.
 */
#include "host/lesson_file.h"

#include "host/measured_file.h"
#include "host/os.h"
#include "program/languages.h"
#include "program/measured_text.h"

namespace ok {

LessonLoad LoadLessonFile(const std::string& path, Language language) {
    const auto T = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    LessonLoad load;
    // Called only before ok is set, so the copy it returns reports failure.
    auto failed = [&](const std::string& why) {
        load.message = Printable(path) + ": " + why;
        return load;
    };
    using Fault = os::FileRead::Fault;
    const os::FileRead read = os::ReadPlainFile(path, kLessonMaxBytes);
    switch (read.fault) {
        case Fault::Nothing:
            break;
        case Fault::CannotOpen:
            return failed(T("kann nicht geöffnet werden (") + read.error + ")");
        case Fault::Folder:
            return failed(T("ein Ordner, keine Lektion"));
        case Fault::NotPlain:
            return failed(T("keine gewöhnliche Datei"));
        case Fault::TooLarge:
        case Fault::Grew:
            return failed(T("größer als 64 KiB, zu groß für eine Lektion"));
        case Fault::CannotRead:
            return failed(T("kann nicht gelesen werden (") + read.error + ")");
    }
    LessonRead lesson = ParseLesson(read.bytes, Printable(path), language);
    if (!lesson.lesson) {
        // The parser was given the printable path, so no name is put in front here.
        load.message = lesson.message;
        return load;
    }
    load.lesson = std::move(*lesson.lesson);
    if (!load.lesson.measured.empty()) {
        // A name the lesson gives is beside it, unless it is a whole path.
        std::string file = load.lesson.measured;
        // Lesson a/b.ortskurven naming t.csv gives a/t.csv; a lesson path without a slash leaves
        // t.csv relative to the working directory.
        const size_t slash = path.rfind('/');
        if (file.front() != '/' && slash != std::string::npos)
            file = path.substr(0, slash + 1) + file;
        MeasuredLoad measured = LoadMeasuredFile(file);
        if (!measured.ok) {
            load.message = Printable(path) + ": measured: " + measured.message;
            return load;
        }
        load.measured = std::move(measured.points);
    }
    load.ok = true;
    return load;
}

}  // namespace ok
