// The screen's curve as a vector figure for documents: the plane with its axes, scale, units and
// grid, the curve as a path drawn from the double-precision values the capture table writes,
// the decade marks with their labels, the measured points, the title, circuit and values; black
// on white, the texts as text. One drawing builds a VectorFigure; SVG (written here, in every
// build) and PDF (drawn by cairo, natively) are two ways of writing it out.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/capture.h"
#include "program/program.h"

namespace ok {

// The page in points (1/72 inch), with the screen's proportions.
inline constexpr double kFigureWidth = 640, kFigureHeight = 480;

// A run of points in the data's own units (ohms, volts, log10 of hertz, degrees) placed on the
// page by page = (sx·x + tx, sy·y + ty), and clipped to a box of the page. The SVG writes a
// curve's points as (sx·x, sy·y), moved by a translation, and its scales beside it: a product
// keeps every digit of a value, so a reader of the figure gets back the numbers it was drawn from
// (a value is the point's coordinate over its scale). A non-finite point or one far off the page
// ends one stroke and the next point starts another.
struct FigurePath {
    std::vector<std::vector<std::array<double, 2>>> strokes;
    double sx = 1, sy = 1, tx = 0, ty = 0;
    std::array<double, 4> clip{0, 0, kFigureWidth, kFigureHeight};  // left, top, right, bottom
    double width = 1;                                               // points on the page
    bool dashed = false;
    bool curve = false;  // the swept curve (as opposed to axes, grid and marks)
    // What a student works out: the curve, its marks and readings (a worksheet's first page
    // leaves them out).
    bool solution = false;
};

struct FigureCircle {
    double x, y, r;  // page points
    bool filled;
    bool solution = false;
};

enum class TextAnchor { Start, Middle, End };

struct FigureText {
    double x, y;  // the baseline's start, middle or end on the page
    double size;  // points
    TextAnchor anchor;
    std::string text;  // UTF-8
    bool bold = false;
    bool vertical = false;  // read upwards
    bool solution = false;
};

struct VectorFigure {
    std::string title;
    std::vector<FigurePath> paths;
    std::vector<FigureCircle> circles;
    std::vector<FigureText> texts;
};

// The figure of the sweep screen `swept` records (p: the screen's plane and values); none when
// the screen has no sweep. At most kFigureMostPoints points of the curve: a denser sweep gives
// every n-th.
inline constexpr long kFigureMostPoints = 20000;
std::optional<VectorFigure> BuildFigure(const Program& p, const SweptPoints& swept);

// The figure as an SVG document (UTF-8) of `width` x `height` points (a worksheet's page: A4),
// numbers as their shortest texts.
std::string FigureSvg(const VectorFigure& figure, double width = kFigureWidth,
                      double height = kFigureHeight);

// The figure as a PDF document drawn by cairo, its texts as text; empty when this build has no
// PDF (the page) or cairo failed, `error` then says why.
std::string FigurePdf(const VectorFigure& figure, std::string& error);
// Pages of `width` x `height` points as one PDF document, the same way.
std::string PagesPdf(const std::vector<VectorFigure>& pages, double width, double height,
                     std::string& error);

// A worksheet of the figure's circuit on two A4 pages: the first with the circuit's values, the
// empty scaled plane with its grid and a table of frequencies (the decade marks' and the cutoff
// or resonance frequency) with empty columns for the values; the second the solution, the curve
// drawn and the table filled in from the same double-precision formula. None without a sweep.
inline constexpr double kA4Width = 595.276, kA4Height = 841.89;
std::optional<std::vector<VectorFigure>> BuildWorksheet(const Program& p, const SweptPoints& swept);

// The texts the figures, the worksheets and the session's answers look up in the program's
// language beyond the screens' own (for the catalogs' template).
std::span<const std::string_view> HostTexts();

// The capture's figure beside its picture: stem-figure.svg from the picture's name in `saved`,
// its name and a word added to the message; nothing without a figure or when the capture was
// not saved.
void SaveFigure(const std::optional<VectorFigure>& figure, CaptureResult& saved,
                Language language = Language::German);

}  // namespace ok
