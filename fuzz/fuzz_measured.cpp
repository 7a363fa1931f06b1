// libFuzzer target: the input as the text of a file of measured points, read as a CSV table and
// as a Touchstone file. A crash, a sanitizer report, a hang, or an answer that breaks the
// readers' promises is a finding: a table they take has 1 to 10000 points, each at a frequency
// they read with finite numbers; one they refuse names a line of the text and what is wrong,
// without a control byte, and keeps no points.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "program/measured_points.h"

namespace {

bool HasControl(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xA0)
            return true;
    }
    return false;
}

void Check(std::string_view text, std::string_view name) {
    const ok::MeasuredRead read = ok::ReadMeasuredPoints(text, name);
    // A line ends at LF, CRLF, CR or CR CR LF; UTF-16 has at most as many lines as bytes.
    const size_t lines = text.size() + 1;
    if (read.ok) {
        const auto& points = read.points.points;
        if (points.empty() || points.size() > ok::kMaxMeasuredPoints) std::abort();
        for (const ok::MeasuredPoint& p : points)
            if (!(p.f >= ok::kLeastMeasuredHz && p.f <= ok::kMostMeasuredHz) ||
                !std::isfinite(p.value.real()) || !std::isfinite(p.value.imag()))
                std::abort();
    } else {
        if (!read.points.points.empty() || read.fault.empty() || read.line < 1 ||
            static_cast<size_t>(read.line) > lines || HasControl(read.fault) ||
            HasControl(ok::MeasuredFaultLine(text.substr(0, 16), read)))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, "bench.csv");
    Check(text, "bench.s1p");
    return 0;
}
