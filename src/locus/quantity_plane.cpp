#include "locus/quantity_plane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/fonts.h"
#include "platform/glyph_codes.h"
#include "platform/number_text.h"
#include "program/languages.h"
#include "program/text.h"

namespace ok {

namespace {

// A label value: `count` steps of m·10^s in the prefix's unit (s from -1 to 1), written with
// one decimal when s is -1; exact, as the labels count in whole steps.
std::string StepText(int count, int mantissa, int s) {
    if (s < 0) {
        const int tenths = count * mantissa;
        const int whole = std::abs(tenths) / 10, tenth = std::abs(tenths) % 10;
        if (tenths == 0) return "0";
        return std::string(tenths < 0 ? "-" : "") + std::to_string(whole) + "." +
               std::to_string(tenth);
    }
    return std::to_string(count * mantissa * (s > 0 ? 10 : 1));
}

// The 1-2-5 step of a scale: the mantissa m and the power k of the 400 pixels, u = m·10^k.
struct Step125 {
    int mantissa = 1, power = 0;
};

Step125 StepOf(const PlaneScale& scale) {
    const double u = static_cast<double>(scale.unitsPerPixel) * 400;
    Step125 best;
    double bestError = INFINITY;
    for (int k = -18; k <= 18; ++k)
        for (int m : {1, 2, 5}) {
            const double error = std::fabs(m * std::pow(10.0, k) / u - 1);
            if (error < bestError) best = {m, k}, bestError = error;
        }
    return best;
}

int TextWidth(int slot, std::string_view text) {
    const Font* font = FontForSlot(slot);
    return font ? FontTextWidth(*font, 0, Utf8ToGlyphs(text)) : 0;
}

}  // namespace

PlaneScale ChoosePlaneScale(double extent) {
    if (!(extent > 0) || !std::isfinite(extent)) extent = 1;
    for (int k = -18; k <= 18; ++k)
        for (int m : {1, 2, 5}) {
            const double u = m * std::pow(10.0, k);
            // A hair of tolerance: 1/R of R = 1 kΩ is 1 mS, not a little above it.
            if (u * (1 + 1e-6) >= extent) {
                const int power = static_cast<int>(std::floor(k / 3.0)) * 3;
                return {static_cast<float>(u / 400), power};
            }
        }
    return {static_cast<float>(1e18 / 400), 18};
}

std::string_view PrefixOf(int power) {
    switch (power) {
        case -12:
            return "p";
        case -9:
            return "n";
        case -6:
            return "µ";
        case -3:
            return "m";
        case 3:
            return "k";
        case 6:
            return "M";
        default:
            return "";
    }
}

std::string PrefixedText(double value, std::string_view unit) {
    const double magnitude = std::fabs(value);
    int power = 0;
    if (magnitude > 0 && std::isfinite(magnitude)) {
        power = static_cast<int>(std::floor(std::log10(magnitude) / 3)) * 3;
        if (power < -12) power = -12;
        if (power > 6) power = 6;
    }
    // 999.7 µS is written 1.00mS, as its three digits round.
    if (std::fabs(value / std::pow(10.0, power)) >= 999.5 && power < 6) power += 3;
    const float shown = static_cast<float>(value / std::pow(10.0, power));
    const float size = std::fabs(shown);
    const char* mask = size < 10 ? "#.##" : size < 100 ? "##.#" : "###";
    std::string text = FormatNumber(shown, mask);
    const size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? text : text.substr(first);
    return text + std::string(PrefixOf(power)) + std::string(unit);
}

void DrawQuantityPlane(Program& p, const PlaneScale& scale, std::string_view unit,
                       std::string_view real, std::string_view imag, AxisLabelSide labels) {
    DrawPlotGrid(p);
    const int frame = p.colours.frameColor;
    const Step125 step = StepOf(scale);
    // The labels count in tenths of the width: m·10^(k-1), in the prefix's unit.
    const int s = step.power - 1 - scale.prefixPower;
    const bool below = labels == AxisLabelSide::BelowAxis;
    const float tickRow = below ? 242 : 229;
    const float captionRow = below ? 254 : 218;
    p.m.FillBox(50, tickRow, 430, tickRow + 10, p.colours.backgroundColor);
    for (int i = 1; i <= 10; ++i) {
        const std::string text = StepText(i, step.mantissa, s);
        const float x =
            40 + 40 * static_cast<float>(i) - static_cast<float>(TextWidth(font::kNotes, text)) / 2;
        Text(p, std::floor(x), tickRow, frame, font::kNotes, 0, text);
    }
    for (int j = 0; j <= 10; ++j) {
        const std::string text = StepText(5 - j, step.mantissa, s);
        const float x = static_cast<float>(37 - TextWidth(font::kNotes, text));
        Text(p, x, 35 + 40 * static_cast<float>(j), frame, font::kNotes, 0, text);
    }
    const std::string units = std::string(PrefixOf(scale.prefixPower)) + std::string(unit);
    const std::string caption = Tr(p, real) + Tr(p, " in ") + units + "  -\x1a";
    const float captionX = static_cast<float>(437 - TextWidth(font::kSmall, caption));
    // The same box in every language, so that a longer caption takes no more of the grid.
    p.m.FillBox(std::min(300.0f, captionX - 3), captionRow, 439, captionRow + 10,
                p.colours.backgroundColor);
    Text(p, captionX, captionRow, frame, font::kSmall, 0, caption);

    const std::string up = "+j" + std::string(imag), down = "-j" + std::string(imag);
    Text(p, 7, 47, frame, font::kSmall, 0, up);
    Text(p, 13, 57, frame, font::kSmall, 0, "in");
    Text(p, 10, 67, frame, font::kSmall, 0, units);
    Text(p, 16, 80, frame, font::kSmall, 0, "\x18");
    Text(p, 15, 399, frame, font::kSmall, 0, "\x19");
    Text(p, 7, 409, frame, font::kSmall, 0, down);
    Text(p, 12, 419, frame, font::kSmall, 0, "in");
    Text(p, 10, 429, frame, font::kSmall, 0, units);
    DrawImaginaryCaption(p);
}

}  // namespace ok
