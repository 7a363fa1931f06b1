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

// A colour role: one of the members of ColorScheme, as the drawing tables name their colours.
using ColourRole = int ColorScheme::*;

// The roles by short names, as the drawing and text tables write them.
namespace role {
inline constexpr ColourRole kFrame = &ColorScheme::frameColor;
inline constexpr ColourRole kBackground = &ColorScheme::backgroundColor;
inline constexpr ColourRole kPrompt = &ColorScheme::promptColor;
inline constexpr ColourRole kLegend = &ColorScheme::legendColor;
inline constexpr ColourRole kTitle = &ColorScheme::titleColor;
inline constexpr ColourRole kCurrent = &ColorScheme::currentColor;
inline constexpr ColourRole kMarker = &ColorScheme::markerColor;
inline constexpr ColourRole kCurve = &ColorScheme::curveColor;
inline constexpr ColourRole kResistance = &ColorScheme::resistanceColor;
inline constexpr ColourRole kTriangle = &ColorScheme::triangleColor;
inline constexpr ColourRole kResult = &ColorScheme::resultColor;
inline constexpr ColourRole kBox = &ColorScheme::boxColor;
inline constexpr ColourRole kArc = &ColorScheme::arcColor;
}  // namespace role

const ColorScheme& SchemeColours(SchemeId id);
const char* SchemeName(SchemeId id);

// Applies one of the five colour schemes to the program's roles (the screen changes when the
// next screen is drawn).
void ApplyColorScheme(Program& p, SchemeId id);

}  // namespace ok
