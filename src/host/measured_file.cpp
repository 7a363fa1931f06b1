#include "host/measured_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return failed(std::string("cannot open it (") + std::strerror(errno) + ")");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed(S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a plain file");
    }
    if (st.st_size > kMaxMeasuredFileBytes) {
        ::close(fd);
        return failed("larger than " + std::to_string(kMaxMeasuredFileBytes >> 20) +
                      " MiB, too large for a table of at most " +
                      std::to_string(kMaxMeasuredPoints) + " points");
    }
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return failed(std::string("cannot read it (") + std::strerror(error) + ")");
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        if (static_cast<long>(text.size()) > kMaxMeasuredFileBytes) {
            ::close(fd);
            return failed("larger than " + std::to_string(kMaxMeasuredFileBytes >> 20) + " MiB");
        }
    }
    ::close(fd);
    return LoadMeasuredText(path, text);
}

}  // namespace ok
