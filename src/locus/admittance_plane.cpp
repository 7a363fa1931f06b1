/*
 * Draws the plane for Y and maps values onto it. AdmittanceScaleFor yields siemens per pixel; the
 * tick labels and ComponentAdmittancePoint both read p.siemensPerPixel, so it must be set and
 * nonzero before either runs, and stay unchanged between them, or points and labels disagree.
 */
#include "locus/admittance_plane.h"

#include <cmath>
#include <string>

#include "locus/plot_frame.h"
#include "platform/fonts.h"
#include "platform/glyph_codes.h"
#include "program/languages.h"
#include "program/text.h"
#include "program/value_text.h"

namespace ok {

namespace {

// A tick label: the value with its prefix, negative ones with their sign.
std::string SiemensText(float siemens) {
    if (siemens < 0) return "-" + FormatWithPrefix(-siemens, "S");
    return FormatWithPrefix(siemens, "S");
}

// How wide a text of a small font is drawn, in pixels.
int NotesWidth(std::string_view text) {
    const Font* font = FontForSlot(font::kNotes);
    return font ? FontTextWidth(*font, 0, Utf8ToGlyphs(text)) : 0;
}

}  // namespace

// Fits `siemens` into the 400 pixels right of the origin, rounding up to 1, 2.5 or 5 times a power
// of ten: 0.03 S gives 0.05 / 400 = 0.000125 S per pixel, a tick every 12.5 mS. Zero, negative or
// non-finite input gets 1e-6.
float AdmittanceScaleFor(float siemens) {
    constexpr double kSteps[] = {1, 2.5, 5};
    if (!(siemens > 0) || !std::isfinite(siemens)) return 1e-6f;
    const double decade = std::pow(10.0, std::floor(std::log10(static_cast<double>(siemens))));
    // Starts a decade low, so a logarithm rounded up cannot skip the smallest fitting step.
    for (double d = decade / 10;; d *= 10)
        for (const double step : kSteps)
            if (static_cast<float>(step * d) >= siemens) return static_cast<float>(step * d / 400);
}

Point ComponentAdmittancePoint(const Program& p, std::complex<double> y) {
    const double spp = p.siemensPerPixel;
    // Screen y grows downwards, so a positive imaginary part is subtracted.
    return {static_cast<float>(kPlotOriginX + y.real() / spp),
            static_cast<float>(kPlotOriginY - y.imag() / spp)};
}

void DrawAdmittancePlane(Program& p, bool labelsBelowAxis) {
    DrawPlotGrid(p);
    const int colour = p.colours.frameColor;
    const float spp = p.siemensPerPixel;
    const float row = labelsBelowAxis ? kPlotOriginY + 4 : kPlotOriginY - 12;
    for (int i = 1; i <= 4; ++i) {
        const float x = kPlotOriginX + 100.0f * static_cast<float>(i);
        Text(p, x - 14, row, colour, font::kNotes, 0,
             SiemensText(100.0f * static_cast<float>(i) * spp));
    }
    for (int i = -2; i <= 2; ++i) {
        if (i == 0) continue;
        const float y = kPlotOriginY - 100.0f * static_cast<float>(i);
        Text(p, kPlotOriginX + 3, y + 2, colour, font::kNotes, 0,
             SiemensText(100.0f * static_cast<float>(i) * spp));
    }
    // The real axis's name ends where the German one does, however long it is in the language.
    const std::string real = Tr(p, "Re Y");
    // A longer translation starts further left; without the font both widths are 0 and it starts
    // at 400.
    const float realX = static_cast<float>(400 + NotesWidth("Re Y") - NotesWidth(real));
    Text(p, realX, labelsBelowAxis ? kPlotOriginY - 12 : kPlotOriginY + 4, colour, font::kNotes, 0,
         real);
    Text(p, kPlotOriginX + 60, 44, colour, font::kNotes, 0, "Im Y");
}

}  // namespace ok
