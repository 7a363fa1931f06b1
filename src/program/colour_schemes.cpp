#include "program/colour_schemes.h"

#include "program/program.h"

namespace ok {

namespace {
// One row per scheme, the roles in the order of ColorScheme.
struct SchemeRow {
    SchemeId id;
    const char* name;
    ColorScheme colours;
};

constexpr SchemeRow kSchemes[] = {
    //                          frame bg prompt legend title current marker curve resist triangle
    //                          result box arc boxFill titleBar titleText bottomBar
    {SchemeId::FullColour,
     "FullColour",
     {15, 7, 14, 14, 1, 4, 8, 5, 6, 2, 10, 9, 12, 15, 1, 15, 1}},
    {SchemeId::ColourOnWhite,
     "ColourOnWhite",
     {8, 63, 6, 6, 1, 12, 8, 5, 6, 2, 2, 9, 12, 15, 9, 15, 63}},
    {SchemeId::ColourOnBlack,
     "ColourOnBlack",
     {15, 0, 14, 14, 9, 4, 15, 5, 6, 2, 10, 9, 12, 15, 9, 15, 0}},
    {SchemeId::BlackOnWhite,
     "BlackOnWhite",
     {8, 63, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 15, 15, 8, 63}},
    {SchemeId::WhiteOnBlack,
     "WhiteOnBlack",
     {15, 0, 15, 14, 15, 15, 15, 15, 15, 15, 15, 15, 15, 0, 0, 15, 0}},
};

const SchemeRow& Row(SchemeId id) {
    for (const SchemeRow& row : kSchemes)
        if (row.id == id) return row;
    return kSchemes[1];
}
}  // namespace

const ColorScheme& SchemeColours(SchemeId id) {
    return Row(id).colours;
}
const char* SchemeName(SchemeId id) {
    return Row(id).name;
}

void ApplyColorScheme(Program& p, SchemeId id) {
    p.scheme = id;
    p.colours = SchemeColours(id);
}

}  // namespace ok
