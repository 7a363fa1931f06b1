// The five colour schemes: which palette entry each colour role of the screens takes.
#pragma once

namespace ok {

struct Program;

enum class SchemeId { FullColour, ColourOnWhite, ColourOnBlack, BlackOnWhite, WhiteOnBlack };

// Colour roles; backgroundColor and bottomBarColor hold a 0..63 background value (as a drawing
// colour only its low four bits count).
struct ColorScheme {
    int frameColor, backgroundColor, promptColor, legendColor, titleColor, currentColor,
        markerColor, curveColor, resistanceColor, triangleColor, resultColor, boxColor, arcColor,
        boxFillColor, titleBarColor, titleTextColor, bottomBarColor;
};

const ColorScheme& SchemeColors(SchemeId id);
const char* SchemeName(SchemeId id);

// Applies one of the five colour schemes to the program's roles (the screen changes when the
// next screen is drawn).
void ApplyColorScheme(Program& p, SchemeId id);

}  // namespace ok
