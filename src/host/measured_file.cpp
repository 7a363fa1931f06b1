#include "host/measured_file.h"

#include "host/os.h"
#include "program/measured_text.h"

namespace ok {

MeasuredLoad LoadMeasuredText(const std::string& name, std::string_view text) {
    MeasuredLoad load;
    if (static_cast<long>(text.size()) > kMaxMeasuredFileBytes) {
        load.message = Printable(name) + ": larger than " +
                       std::to_string(kMaxMeasuredFileBytes >> 20) + " MiB";
        return load;
    }
    MeasuredRead read = ReadMeasuredPoints(text, name);
    load.empty = read.empty;
    if (!read.ok) {
        load.message = MeasuredFaultLine(name, read);
        return load;
    }
    load.ok = true;
    load.points = std::move(read.points);
    load.points.file = name;
    const size_t n = load.points.points.size();
    load.message = "measured points from " + Printable(name) + " (" + std::to_string(n) +
                   (n == 1 ? " point" : " points");
    if (read.thinnedFrom > 0)
        load.message += ", taken evenly from its " + std::to_string(read.thinnedFrom);
    load.message += ")";
    load.thinned = read.thinnedFrom > 0;
    return load;
}

MeasuredLoad LoadMeasuredFile(const std::string& path) {
    MeasuredLoad load;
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
            return failed("cannot open it (" + read.error + ")");
        case Fault::Folder:
            return failed("a folder, not a file");
        case Fault::NotPlain:
            return failed("not a plain file");
        case Fault::TooLarge:
            return failed("larger than " + std::to_string(kMaxMeasuredFileBytes >> 20) +
                          " MiB, too large for a table of at most " +
                          std::to_string(kMaxMeasuredPoints) + " points");
        case Fault::Grew:
            return failed("larger than " + std::to_string(kMaxMeasuredFileBytes >> 20) + " MiB");
        case Fault::CannotRead:
            return failed("cannot read it (" + read.error + ")");
    }
    const std::string& text = read.bytes;
    return LoadMeasuredText(path, text);
}

}  // namespace ok
