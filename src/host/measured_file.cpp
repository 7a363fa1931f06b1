/*
 * Loads a table of measured points, from a path or from text already in memory, and reports the
 * result as one message line. LoadMeasuredFile words the read faults and hands the bytes to
 * LoadMeasuredText, which does the parsing for both. Both apply the same size limit, since text
 * can also be passed in directly.
 */
#include "host/measured_file.h"

#include "host/os.h"
#include "program/languages.h"
#include "program/measured_text.h"

namespace ok {

MeasuredLoad LoadMeasuredText(const std::string& name, std::string_view text, Language language) {
    auto tr = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    MeasuredLoad load;
    if (static_cast<long>(text.size()) > kMaxMeasuredFileBytes) {
        // Shifting by 20 divides by 1048576, which turns bytes into whole MiB: 3145728 would show
        // as 3.
        load.message = Printable(name) + ": " + tr("größer als ") +
                       std::to_string(kMaxMeasuredFileBytes >> 20) + " MiB";
        return load;
    }
    MeasuredRead read = ReadMeasuredPoints(text, name);
    // Copied before the ok test, so the caller gets it for a refused table too.
    load.empty = read.empty;
    if (!read.ok) {
        load.message = MeasuredFaultLine(name, read);
        return load;
    }
    load.ok = true;
    load.points = std::move(read.points);
    // Must follow the move, which would overwrite the name.
    load.points.file = name;
    const size_t n = load.points.points.size();
    // The bracket stays open for the optional part: 500 points kept of 9000 read "(500 Punkte,
    // gleichmäßig aus allen 9000)" in German.
    load.message = tr("Messpunkte aus ") + Printable(name) + " (" + std::to_string(n) +
                   (n == 1 ? tr(" Punkt") : tr(" Punkte"));
    if (read.thinnedFrom > 0)
        load.message += tr(", gleichmäßig aus allen ") + std::to_string(read.thinnedFrom);
    load.message += ")";
    load.thinned = read.thinnedFrom > 0;
    return load;
}

MeasuredLoad LoadMeasuredFile(const std::string& path, Language language) {
    auto tr = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    MeasuredLoad load;
    // Called only while ok is still false, so the copy it returns is a failure.
    auto failed = [&](const std::string& why) {
        load.message = Printable(path) + ": " + why;
        return load;
    };
    using Fault = os::FileRead::Fault;
    const os::FileRead read = os::ReadPlainFile(path, kMaxMeasuredFileBytes);
    switch (read.fault) {
        case Fault::Nothing:
            break;
        case Fault::CannotOpen:
            return failed(tr("kann nicht geöffnet werden (") + read.error + ")");
        case Fault::Folder:
            return failed(tr("ein Ordner, keine Datei"));
        case Fault::NotPlain:
            return failed(tr("keine gewöhnliche Datei"));
        case Fault::TooLarge:
            return failed(tr("größer als ") + std::to_string(kMaxMeasuredFileBytes >> 20) +
                          tr(" MiB, zu groß für eine Tabelle von höchstens ") +
                          std::to_string(kMaxMeasuredPoints) + tr(" Punkten"));
        case Fault::Grew:
            return failed(tr("größer als ") + std::to_string(kMaxMeasuredFileBytes >> 20) + " MiB");
        case Fault::CannotRead:
            return failed(tr("kann nicht gelesen werden (") + read.error + ")");
    }
    const std::string& text = read.bytes;
    // The path goes in as it is: it is made printable for messages but kept unchanged in
    // points.file.
    return LoadMeasuredText(path, text, language);
}

}  // namespace ok
