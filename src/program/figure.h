// One vocabulary for every drawing of the program: a schematic, a phasor diagram, a sketch of the
// explanations page and the Wien network are each a table of figure steps, drawn by DrawFigure.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "program/colour_schemes.h"
#include "program/program.h"

namespace ok {

enum class FigureOp {
    Line,    // (x, y)-(x2, y2); style 0 is a solid line
    Fill,    // the box (x, y)-(x2, y2), filled
    Circle,  // centre (x, y), radius; leaves the pen (the turtle's start) at the centre
    Arc,     // centre (x, y), radius, from angle `from` to `to` (radians)
    Coil,    // three such arcs of radius 5, the n-th centred at (x, y) + n·(x2, y2)
    Turtle,  // the turtle string `text`, the turtle colour set to the role first (none: kept)
    Label,   // pixel text `text` with its top-left corner at (x, y) in font `slot`
};

// One step of a figure; every position is an offset from the figure's origin, and `colour` is
// the colour role the step draws in.
struct FigureStep {
    FigureOp op;
    float x = 0, y = 0, x2 = 0, y2 = 0;
    float radius = 0, from = 0, to = 0;
    std::string_view text = {};
    ColourRole colour = role::kFrame;
    int slot = 32, spacing = 0;
    uint16_t style = 0;
};

// Draws the steps in order, offset by `origin`.
void DrawFigure(Program& p, std::span<const FigureStep> steps, Point origin = {});

constexpr FigureStep Line(float x1, float y1, float x2, float y2, ColourRole colour,
                          uint16_t style = 0) {
    return {.op = FigureOp::Line,
            .x = x1,
            .y = y1,
            .x2 = x2,
            .y2 = y2,
            .colour = colour,
            .style = style};
}
constexpr FigureStep Fill(float x1, float y1, float x2, float y2, ColourRole colour) {
    return {.op = FigureOp::Fill, .x = x1, .y = y1, .x2 = x2, .y2 = y2, .colour = colour};
}
constexpr FigureStep Circle(float x, float y, float radius, ColourRole colour = role::kFrame) {
    return {.op = FigureOp::Circle, .x = x, .y = y, .radius = radius, .colour = colour};
}
// A terminal of a schematic: a circle of radius 2 in frameColor.
constexpr FigureStep Terminal(float x, float y) {
    return Circle(x, y, 2);
}
// A marked point: a circle of radius 2.
constexpr FigureStep Dot(float x, float y, ColourRole colour) {
    return Circle(x, y, 2, colour);
}
// Only moves the pen: a circle of radius 0 in backgroundColor.
constexpr FigureStep PenTo(float x, float y) {
    return Circle(x, y, 0, role::kBackground);
}
constexpr FigureStep Arc(float x, float y, float radius, float from, float to, ColourRole colour) {
    return {.op = FigureOp::Arc,
            .x = x,
            .y = y,
            .radius = radius,
            .from = from,
            .to = to,
            .colour = colour};
}
// A coil of three half turns in frameColor, each 10 pixels on from the one before: stacked
// downwards and bulging to the right (the schematics), or side by side bulging up or down (the
// small schematics of the explanations page).
constexpr FigureStep VerticalCoil(float x, float y) {
    return {.op = FigureOp::Coil,
            .x = x,
            .y = y,
            .x2 = 0,
            .y2 = 10,
            .radius = 5,
            .from = 3 * kPi / 2,
            .to = kPi / 2};
}
constexpr FigureStep UpperCoil(float x, float y) {
    return {
        .op = FigureOp::Coil, .x = x, .y = y, .x2 = 10, .y2 = 0, .radius = 5, .from = 0, .to = kPi};
}
constexpr FigureStep LowerCoil(float x, float y) {
    return {
        .op = FigureOp::Coil, .x = x, .y = y, .x2 = 10, .y2 = 0, .radius = 5, .from = kPi, .to = 0};
}
// A turtle string, in the role's colour; with the role nullptr in the turtle colour as it is.
constexpr FigureStep Turtle(std::string_view commands, ColourRole colour = role::kFrame) {
    return {.op = FigureOp::Turtle, .text = commands, .colour = colour};
}
constexpr FigureStep Label(float x, float y, std::string_view text,
                           ColourRole colour = role::kFrame, int slot = 32, int spacing = 0) {
    return {.op = FigureOp::Label,
            .x = x,
            .y = y,
            .text = text,
            .colour = colour,
            .slot = slot,
            .spacing = spacing};
}

}  // namespace ok
