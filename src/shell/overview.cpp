#include "shell/overview.h"

#include <string_view>

#include "locus/schematics.h"
#include "platform/table_check.h"
#include "program/figure.h"
#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "shell/circuit_sequences.h"
#include "wien/wien_schematic.h"

namespace ok {

namespace {

// One cell of the grid: its number box, the number inside it and the schematic drawn at its
// SchematicOrigin. The eighth cell has no circuit and stays empty.
struct Cell {
    Point box;
    Point number;
    std::string_view label;
    Point origin;
    void (*draw)(Program&);
};

constexpr Cell kCells[] = {
    {{1, 191}, {5, 193}, "1", {50, 210}, DrawRcParallelSchematic},
    {{161, 191}, {165, 193}, "2", {215, 210}, DrawRlParallelSchematic},
    {{321, 191}, {325, 193}, "3", {385, 210}, DrawRcSeriesSchematic},
    {{481, 191}, {485, 193}, "4", {545, 210}, DrawRlSeriesSchematic},
    {{1, 321}, {5, 323}, "5", {40, 345}, DrawRlcParallelSchematic},
    {{161, 321}, {165, 323}, "6", {225, 330}, DrawRlcSeriesSchematic},
    {{321, 321}, {325, 323}, "7", {340, 335}, DrawWienSchematic},
    {{481, 321}, {485, 323}, "8", {}, nullptr},
};

// The seven circuits' cells for the pointer (the empty eighth offers nothing), and the menu
// legend of the status line.
constexpr PointerRegion kCellRegions[] = {
    {1, 191, 159, 319, "1"},   {161, 191, 319, 319, "2"},  {321, 191, 479, 319, "3"},
    {481, 191, 638, 319, "4"}, {1, 321, 159, 462, "5"},    {161, 321, 319, 462, "6"},
    {321, 321, 479, 462, "7"}, {448, 464, 550, 478, "\r"},
};
OK_TABLE_CHECK(OffersEveryCircuit(kCellRegions), "a circuit without its cell's region");

// Every circuit has its cell, numbered with its key, and a schematic drawn in it.
consteval bool EveryCircuitHasItsCell() {
    for (const CircuitKind c : kCircuits) {
        bool drawn = false;
        for (const Cell& cell : kCells)
            drawn =
                drawn || (cell.label.size() == 1 && cell.label[0] == CircuitKey(c) && cell.draw);
        if (!drawn) return false;
    }
    return true;
}
OK_TABLE_CHECK(EveryCircuitHasItsCell(), "a circuit without its cell in the overview");

constexpr FigureStep kGridLines[] = {
    Line(1, 190, 638, 190, role::kFrame),   Line(1, 320, 638, 320, role::kFrame),
    Line(160, 190, 160, 462, role::kFrame), Line(320, 190, 320, 462, role::kFrame),
    Line(480, 190, 480, 462, role::kFrame),
};

void DrawGrid(Program& p) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    Erase(p, kOverviewGrid);
    DrawFigure(p, kGridLines);
    for (const Cell& cell : kCells) {
        m.DrawBox(cell.box.x, cell.box.y, cell.box.x + 14, cell.box.y + 14, c.boxColor);
        m.FloodFill(cell.box.x + 1, cell.box.y + 1, c.boxFillColor, c.boxColor);
        Text(p, cell.number.x, cell.number.y, c.boxColor, font::kScreen, 0, cell.label);
    }
    for (const Cell& cell : kCells) {
        if (!cell.draw) continue;
        p.schematicOrigin = cell.origin;
        cell.draw(p);
    }
}

void DrawBottomLine(Program& p) {
    Erase(p, kWholeStatusLine);
    Text(p, 5, 466, p.colours.frameColor, font::kScreen, 1, "Wählen Sie eine Schaltung 1 .... 7");
    DrawVersionTag(p);
    MenuKeyTextLegend(p);
}

}  // namespace

void ShowOverview(Program& p) {
    // The menu's upper part stays; the grid takes the place of its lower entries.
    DrawGrid(p);
    DrawBottomLine(p);
    // The menu echoed the "a" next to "Auswahl"; the chosen number takes its place.
    p.m.FillBox(265, 98, 275, 108, p.colours.backgroundColor);
    KeyString key;
    {
        const PointerOffer offer(p, kCellRegions);
        Summarize(p,
                  "Alle Schaltungen. Ziffer 1 bis 7 wählt eine Schaltung, Enter führt zurück zum "
                  "Hauptmenü.");
        key = BlinkPrompt(p, 265, 466, p.colours.promptColor);
        EndSummary(p);
    }
    Text(p, 265, 98, p.colours.promptColor, font::kScreen, 0, KeyEchoText(key));
    if (key == "\r") return;

    p.circuit = CircuitForKey(key);
    Erase(p, kOverviewGrid);
    // The menu's divider went with the grid.
    p.m.DrawLine(0, 341, 639, 341, p.colours.frameColor);
    if (IsCircuit(p.circuit)) {
        RunCircuitSequence(p, p.circuit);
        return;
    }
    // The empty cell and every other key close like a finished sequence, without the jingle.
    CloseWaits(p);
}

}  // namespace ok
