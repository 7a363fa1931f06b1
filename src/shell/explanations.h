// The page of general explanations with the sketches of the six elementary locus curves.
#pragma once

#include "program/program.h"

namespace ok {

// Shows the explanations page; returns when the menu is to be drawn again.
void ShowExplanations(Program& p);

// A 100 x 100 sketch of the impedance plane with its top-left corner at (ox, oy): frame, real
// axis, dotted grid and axis labels.
void DrawSketchAxes(Program& p, float ox, float oy);

// The small schematics of the page, with example values, their left terminal at (x0, y0).
void DrawMiniRLSeries(Program& p, float x0, float y0);
void DrawMiniRCSeries(Program& p, float x0, float y0);
void DrawMiniRLCSeries(Program& p, float x0, float y0);
void DrawMiniRLParallel(Program& p, float x0, float y0);
void DrawMiniRCParallel(Program& p, float x0, float y0);
void DrawMiniRLCParallel(Program& p, float x0, float y0);

}  // namespace ok
