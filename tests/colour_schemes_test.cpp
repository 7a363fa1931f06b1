// The five colour schemes, role by role.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "program/key_wait.h"
#include "program/tones.h"
#include "screen_rig.h"
#include "shell/explanations.h"
#include "shell/main_menu.h"
#include "shell/startup.h"

namespace ok {
namespace {

// Checks a table of expected colour numbers against what SchemeColours returns, one row per role
// and one column per scheme. Rows, scheme ids and scheme names are tied together only by position,
// so a scheme's index must be the same in all three. The checks are non-fatal, so one run reports
// each wrong role together with its scheme.
TEST(ColourSchemes, EveryRoleOfTheFiveSchemes) {
    // One row per role, the schemes in the order FullColour, ColourOnWhite, ColourOnBlack,
    // BlackOnWhite, WhiteOnBlack.
    struct RoleRow {
        // A pointer to member lets one loop read a different field for each row; a field without a
        // row here goes unchecked.
        int ColorScheme::*role;
        const char* name;
        // Indexed like schemes below; a row given fewer than five numbers would silently expect 0
        // for the rest.
        int values[5];
    };
    const RoleRow rows[] = {
        {&ColorScheme::frameColor, "frameColor", {15, 8, 15, 8, 15}},
        {&ColorScheme::backgroundColor, "backgroundColor", {7, 63, 0, 63, 0}},
        {&ColorScheme::promptColor, "promptColor", {14, 6, 14, 8, 15}},
        {&ColorScheme::legendColor, "legendColor", {14, 6, 14, 8, 14}},
        {&ColorScheme::titleColor, "titleColor", {1, 1, 9, 8, 15}},
        {&ColorScheme::currentColor, "currentColor", {4, 12, 4, 8, 15}},
        {&ColorScheme::markerColor, "markerColor", {8, 8, 15, 8, 15}},
        {&ColorScheme::curveColor, "curveColor", {5, 5, 5, 8, 15}},
        {&ColorScheme::resistanceColor, "resistanceColor", {6, 6, 6, 8, 15}},
        {&ColorScheme::triangleColor, "triangleColor", {2, 2, 2, 8, 15}},
        {&ColorScheme::resultColor, "resultColor", {10, 2, 10, 8, 15}},
        {&ColorScheme::boxColor, "boxColor", {9, 9, 9, 8, 15}},
        {&ColorScheme::arcColor, "arcColor", {12, 12, 12, 8, 15}},
        {&ColorScheme::boxFillColor, "boxFillColor", {15, 15, 15, 15, 0}},
        {&ColorScheme::titleBarColor, "titleBarColor", {1, 9, 9, 15, 0}},
        {&ColorScheme::titleTextColor, "titleTextColor", {15, 15, 15, 8, 15}},
        {&ColorScheme::bottomBarColor, "bottomBarColor", {1, 63, 0, 63, 0}},
    };
    // Column order of the table: index 2 is ColourOnBlack, so titleColor is expected to be 9
    // there.
    const SchemeId schemes[] = {SchemeId::FullColour, SchemeId::ColourOnWhite,
                                SchemeId::ColourOnBlack, SchemeId::BlackOnWhite,
                                SchemeId::WhiteOnBlack};
    const char* names[] = {"FullColour", "ColourOnWhite", "ColourOnBlack", "BlackOnWhite",
                           "WhiteOnBlack"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(SchemeName(schemes[i]), names[i]);
        // The role and scheme name are streamed out because the bare numbers of a mismatch would
        // not tell which cell failed.
        for (const RoleRow& row : rows)
            EXPECT_EQ(SchemeColours(schemes[i]).*row.role, row.values[i])
                << names[i] << " " << row.name;
    }
}

}  // namespace
}  // namespace ok
