// libFuzzer target: the input as the text of a table of measured points. A crash, a sanitizer
// report, a hang, or an answer that breaks the reader's promises is a finding: a table it takes
// has 1 to 10000 points, each at a frequency above 0 with finite numbers; one it refuses names a
// line of the text and what is wrong, and keeps no points.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "program/measured_points.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ok::MeasuredRead read = ok::ReadMeasuredPoints(text);
    size_t lines = 1;
    for (const char c : text) lines += c == '\n';
    if (read.ok) {
        const auto& points = read.points.points;
        if (points.empty() || points.size() > ok::kMaxMeasuredPoints) std::abort();
        for (const ok::MeasuredPoint& p : points)
            if (!(p.f > 0) || !std::isfinite(p.f) || !std::isfinite(p.value.real()) ||
                !std::isfinite(p.value.imag()))
                std::abort();
    } else {
        if (!read.points.points.empty() || read.fault.empty() || read.line < 1 ||
            static_cast<size_t>(read.line) > lines + 1)
            std::abort();
    }
    return 0;
}
