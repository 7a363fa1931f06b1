// The frame every screen stands in and its named regions: the outline with the title and status
// lines, the version tag and the brand line, the Enter-key symbol and the "zum Menü" legends of the
// status line.
#pragma once

#include <string_view>

#include "program/answer_regions.h"
#include "program/program.h"

namespace ok {

// A box of the screen, corners included.
struct Box {
    float x1, y1, x2, y2;
};

// The status line left of the version tag: prompts, readouts and legends.
inline constexpr Box kStatusLine = {1, 464, 550, 478};
// The whole status line, the version tag's part included.
inline constexpr Box kWholeStatusLine = {1, 464, 638, 478};
// The menu's lower panel, from right under its divider at y 341: pages and hints.
inline constexpr Box kLowerPanel = {1, 342, 638, 462};
// The lower panel without its top row: the colour choice and the cutoff hints, erased again by
// the cutoff screen.
inline constexpr Box kLowerPanelText = {1, 343, 638, 462};
// The lower panel with its divider at y 341: the Wien curve hint takes the divider too.
inline constexpr Box kLowerPanelAndDivider = {1, 341, 638, 462};
// The lower panel with its divider and the row above: the lower part of the pass band diagram.
inline constexpr Box kPassBandPanel = {1, 340, 638, 462};
// The menu rows under the upper panel that a circuit's schematic takes.
inline constexpr Box kSchematicArea = {1, 190, 638, 250};
// The schematic area, the divider and the lower panel: the overview's grid of circuits.
inline constexpr Box kOverviewGrid = {1, 190, 638, 462};

// Fills the box with backgroundColor.
void Erase(Program& p, const Box& box);

// A screen that starts from scratch: ClearScreen, frameColor on backgroundColor, the outline,
// the lines at y 16 and y 463 and the VersionTag at (555, 466).
void DrawScreenFrame(Program& p);
void DrawVersionTag(Program& p);
// The brand line as drawn (before its translation).
inline constexpr const char* kBrandLine = "ein »Zeigerfix\x0d« -Programm";
// "ein »Zeigerfix« -Programm" on the status line.
void DrawBrandLine(Program& p);

// The Enter-key symbol drawn in three pieces of font 31: character 7 (the arrow head) at
// (x, y+3), "─" at (x+4, y), `closing` at (x+10, y-1).
void DrawEnterSymbol(Program& p, float x, float y, int colour, int spacing,
                     std::string_view closing = "┘");
// The Enter-key symbol at base x on the status line, promptColor, spacing 0: character 7 at
// (x, 470), "─" at (x+4, 467), `closing` ("┘", or "┘ '" inside a quoted key name) at (x+10, 466).
void EnterKeySymbol(Program& p, float x, std::string_view closing = "┘");
// The columns the Enter-key symbol drawn at base x covers, its arrow head to the last glyph of
// `closing`.
Columns EnterSymbolColumns(float x, int spacing, std::string_view closing = "┘");
// The "= zum Menü" box of the status line.
void MenuKeyLegend(Program& p);
// The same box as one text, "<┘ = zum Menü" at (451, 466) between its dividers, as the pages
// and the locus screens show it.
void MenuKeyTextLegend(Program& p);

}  // namespace ok
