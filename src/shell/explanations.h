// The page of general explanations with the sketches of the six elementary locus curves.
#pragma once

#include <span>

#include "program/curve_description.h"
#include "program/program.h"

namespace ok {

// One of the page's six sketches: the shape it shows and its panel (picture pixels, corners
// included).
struct ShapeSketch {
    CurveShape shape;
    int x1, y1, x2, y2;
};

// The six sketches in the order of the page's panels (the left column from the top, then the
// right one).
std::span<const ShapeSketch> LocusShapes();

// The sketches alone on a framed screen, as the page draws them: its panel grid and the six
// planes, without the captions and schematics that would name each shape's circuit.
void DrawLocusShapeSketches(Program& p);

}  // namespace ok

namespace ok {

// Shows the explanations page; returns when the menu is to be drawn again.
void ShowExplanations(Program& p);

}  // namespace ok
