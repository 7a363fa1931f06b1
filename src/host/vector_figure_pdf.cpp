// The figure as PDF, drawn by cairo: its paths placed on the page in double precision, its texts
// as text in DejaVu Sans (what fontconfig finds for it). Cairo is loaded when a PDF is first
// written, not linked: it brings Xlib along, which the program loads only for a window. The
// page's build has no cairo: there the figure is its SVG, and a PDF comes from the browser's
// print.
#include <string>

#include "host/vector_figure.h"

#if OK_HAVE_CAIRO
#include <cairo-pdf.h>
#include <cairo.h>

#include "host/os.h"
#endif

namespace ok {

#if OK_HAVE_CAIRO

namespace {

constexpr const char* kCairoLibrary = "libcairo.so.2";

// The functions of cairo the drawing calls, each a pointer of its own type.
// clang-format off
#define OK_CAIRO_FUNCTIONS(X) \
    X(cairo_pdf_surface_create_for_stream) \
    X(cairo_pdf_surface_set_metadata) \
    X(cairo_create) \
    X(cairo_set_source_rgb) \
    X(cairo_paint) \
    X(cairo_set_line_join) \
    X(cairo_save) \
    X(cairo_rectangle) \
    X(cairo_clip) \
    X(cairo_move_to) \
    X(cairo_line_to) \
    X(cairo_set_line_width) \
    X(cairo_set_dash) \
    X(cairo_stroke) \
    X(cairo_restore) \
    X(cairo_new_sub_path) \
    X(cairo_arc) \
    X(cairo_fill) \
    X(cairo_select_font_face) \
    X(cairo_set_font_size) \
    X(cairo_text_extents) \
    X(cairo_translate) \
    X(cairo_rotate) \
    X(cairo_show_text) \
    X(cairo_show_page) \
    X(cairo_status) \
    X(cairo_destroy) \
    X(cairo_surface_finish) \
    X(cairo_surface_status) \
    X(cairo_surface_destroy) \
    X(cairo_status_to_string)
// clang-format on

struct Cairo {
// decltype takes each pointer's type from cairo's own header without calling the function, so the
// signatures match the header and no link to cairo is needed.
#define OK_CAIRO_POINTER(name) \
    decltype(&::name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
    OK_CAIRO_FUNCTIONS(OK_CAIRO_POINTER)
#undef OK_CAIRO_POINTER
    std::string error;  // why there is none
};

// Cairo, loaded once; all of its functions or none.
const Cairo& LoadedCairo() {
    // The static is initialised on the first call, and a failure is kept as well: later calls
    // return the same error without trying again. The library stays open because the pointers are
    // used for the rest of the run.
    static const Cairo cairo = [] {
        Cairo c;
        void* library = os::LoadLibrary(kCairoLibrary);
        if (!library) {
            const std::string why = os::LibraryError();
            c.error = "cannot load cairo (" + (why.empty() ? kCairoLibrary : why) + ")";
            return c;
        }
// The return leaves the lambda at the first missing symbol. Pointers loaded before it stay set, so
// a caller must test error, not a pointer, before calling anything.
#define OK_CAIRO_LOAD(name)                                                          \
    c.name = reinterpret_cast<decltype(&::name)>(os::LibrarySymbol(library, #name)); \
    if (!c.name) {                                                                   \
        c.error = std::string(kCairoLibrary) + " has no " #name;                     \
        return c;                                                                    \
    }
        OK_CAIRO_FUNCTIONS(OK_CAIRO_LOAD)
#undef OK_CAIRO_LOAD
        return c;
    }();
    return cairo;
}

// Cairo hands over the PDF in pieces. The closure is the string they are appended to, so it must
// outlive the last write to the surface.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The save and restore pair keeps this path's clip, line width and dash from reaching whatever is
// drawn next.
void DrawPath(const Cairo& c, cairo_t* cr, const FigurePath& path) {
    c.cairo_save(cr);
    const std::array<double, 4>& box = path.clip;
    // The clip holds two corners while cairo wants a corner and a size: {60, 40, 600, 400} becomes
    // a rectangle at (60, 40), 540 wide and 360 high. Clipping also uses up the rectangle, so it
    // is not stroked with the curve.
    c.cairo_rectangle(cr, box[0], box[1], box[2] - box[0], box[3] - box[1]);
    c.cairo_clip(cr);
    for (const auto& stroke : path.strokes) {
        bool first = true;
        for (const std::array<double, 2>& xy : stroke) {
            const double x = path.sx * xy[0] + path.tx, y = path.sy * xy[1] + path.ty;
            // Moving to the first point starts a new subpath, which keeps the gap between two
            // strokes open.
            if (first)
                c.cairo_move_to(cr, x, y);
            else
                c.cairo_line_to(cr, x, y);
            first = false;
        }
    }
    c.cairo_set_line_width(cr, path.width);
    const double dash[] = {2, 2};
    // A count of 0 turns dashing off, so the pattern is ignored for solid lines.
    c.cairo_set_dash(cr, dash, path.dashed ? 2 : 0, 0);
    c.cairo_stroke(cr);
    c.cairo_restore(cr);
}

void DrawText(const Cairo& c, cairo_t* cr, const FigureText& text) {
    c.cairo_save(cr);
    c.cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                             text.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    c.cairo_set_font_size(cr, text.size);
    cairo_text_extents_t extents;
    // The extents depend on the selected font and size, so both are set before measuring.
    c.cairo_text_extents(cr, text.text.c_str(), &extents);
    // The shift is how far the text starts before its anchor: with an advance of 40 points it is
    // 20 for Middle, 40 for End and 0 for Start.
    const double shift = text.anchor == TextAnchor::Middle ? extents.x_advance / 2
                         : text.anchor == TextAnchor::End  ? extents.x_advance
                                                           : 0;
    // Moving the origin to the anchor first makes the rotation turn about it. With y growing
    // downwards, the negative quarter turn reads upwards, and the shift then runs along the turned
    // baseline.
    c.cairo_translate(cr, text.x, text.y);
    if (text.vertical) c.cairo_rotate(cr, -1.5707963267948966);
    c.cairo_move_to(cr, -shift, 0);
    c.cairo_show_text(cr, text.text.c_str());
    c.cairo_restore(cr);
}

}  // namespace

std::string PagesPdf(const std::vector<VectorFigure>& pages, double width, double height,
                     std::string& error) {
    const Cairo& c = LoadedCairo();
    if (!c.error.empty()) {
        error = c.error;
        return "";
    }
    std::string pdf;
    cairo_surface_t* surface = c.cairo_pdf_surface_create_for_stream(Append, &pdf, width, height);
    // The document takes its title from the first page; front() needs the check for an empty list.
    if (!pages.empty())
        c.cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                         pages.front().title.c_str());
    c.cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "ortskurven");
    cairo_t* cr = c.cairo_create(surface);
    for (const VectorFigure& figure : pages) {
        // The white of the background would remain the source colour, so black is set again on
        // each page before drawing.
        c.cairo_set_source_rgb(cr, 1, 1, 1);
        c.cairo_paint(cr);
        c.cairo_set_source_rgb(cr, 0, 0, 0);
        c.cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (const FigurePath& path : figure.paths) DrawPath(c, cr, path);
        for (const FigureCircle& circle : figure.circles) {
            // Without a new subpath, cairo would join an existing current point to the start of
            // the arc with a line.
            c.cairo_new_sub_path(cr);
            c.cairo_arc(cr, circle.x, circle.y, circle.r, 0, 6.283185307179586);
            if (circle.filled)
                c.cairo_fill(cr);
            else
                c.cairo_stroke(cr);
        }
        for (const FigureText& text : figure.texts) DrawText(c, cr, text);
        c.cairo_show_page(cr);
    }
    // An error in cairo sticks to the context, so one check after all drawing is enough, but it
    // has to be read before the context is destroyed.
    const cairo_status_t drawn = c.cairo_status(cr);
    c.cairo_destroy(cr);
    // Finishing writes out the rest of the document through Append; until then the string is
    // incomplete. The surface's status is read afterwards to catch a failure in that step too.
    c.cairo_surface_finish(surface);
    const cairo_status_t finished = c.cairo_surface_status(surface);
    c.cairo_surface_destroy(surface);
    // An error while drawing takes precedence over one from finishing.
    const cairo_status_t status = drawn != CAIRO_STATUS_SUCCESS ? drawn : finished;
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cairo: ") + c.cairo_status_to_string(status);
        return "";
    }
    return pdf;
}

#else

std::string PagesPdf(const std::vector<VectorFigure>&, double, double, std::string& error) {
    error = "this build writes no PDF (print the SVG from the browser)";
    return "";
}

#endif

std::string FigurePdf(const VectorFigure& figure, std::string& error) {
    return PagesPdf({figure}, kFigureWidth, kFigureHeight, error);
}

}  // namespace ok
