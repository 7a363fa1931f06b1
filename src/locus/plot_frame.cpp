#include "locus/plot_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/fonts.h"
#include "platform/glyph_codes.h"
#include "platform/number_text.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

namespace {

// The values serve as indices into kCaptions, so both must keep the same order.
enum class Caption { Ohm, KiloOhm, KiloMegaOhm, MegaOhm };

// One row of kAxisScales, filled by position: moving a field here means moving it in all sixteen
// rows.
struct AxisScale {
    // A scale with a single run leaves the second at its defaults, whose count of 0 draws nothing.
    // Scale 7 needs both: nine one-digit labels from x = 55 in steps of 20 would continue at 235,
    // but the two-digit ones start at 233.
    std::array<TickRun, 2> ticks;
    float dx;
    // The tenths are counted up by adding 0.1 to a running value, label by label.
    bool accumulate;
    // A last tick label with a unit letter in place of the run's next value.
    std::string_view lastTick;
    // Read only when lastTick is not empty. In scale 12 nine labels run from x = 72 to 392; the
    // tenth would stand at 432, and the "1M" in its place is set at 427.
    float lastTickX;
    Caption caption;
    // The plane is 400 pixels high, so a pitch of 20 gives 20 steps and 21 labels. The runs in
    // imag must hold exactly that many, or the "0" no longer meets the real axis.
    int imagPitch;  // 20: 21 labels, 40: 11 labels
    // Thirteen is what scale 10 needs, where the left edge changes most often. Entries left over
    // have empty labels and are passed over without moving y.
    std::array<ImagRun, 13> imag;
    std::array<float, 4> top;  // x of "+jX", "in", the unit, ↑
    // Written at both ends of the axis. It applies to labels without a letter of their own: in
    // scale 13 "800" is in kΩ, while "1M" carries its unit itself.
    std::string_view unit;
    std::array<float, 4> bottom;  // x of ↓, "-jX", "in", the unit
};

// The number in each name is the lowest scaleIndex that uses the set; later scales share it where
// their labels leave the same room.
constexpr std::array<float, 4> kTop0 = {7, 13, 13, 16}, kBottom0 = {15, 7, 12, 12};
constexpr std::array<float, 4> kTop6 = {9, 15, 15, 18}, kBottom6 = {17, 9, 14, 14};
constexpr std::array<float, 4> kTop10 = {5, 11, 11, 13}, kBottom10 = {12, 4, 9, 9};

// The sixteen label sets, one per scaleIndex.
const AxisScale kAxisScales[16] = {
    // 0: R up to 100 Ω
    {{{{10, 10, 10, 1, "###", 73}}},
     40,
     false,
     "",
     0,
     Caption::Ohm,
     20,
     {{{26, "50|45|40|35|30|25|20|15|10| 5|0"}, {20, " -5|-10|-15|-20|-25|-30|-35|-40|-45|-50"}}},
     kTop0,
     "Ω",
     kBottom0},
    // 1: up to 200 Ω
    {{{{10, 20, 20, 1, "###", 73}}},
     40,
     false,
     "",
     0,
     Caption::Ohm,
     20,
     {{{21, "100"},
       {26, "90|80|70|60|50|40|30|20|10|0"},
       {20, "-10|-20|-30|-40|-50|-60|-70|-80|-90"},
       {16, "-100"}}},
     kTop0,
     "Ω",
     kBottom0},
    // 2: up to 500 Ω
    {{{{10, 50, 50, 1, "###", 74}}},
     40,
     false,
     "",
     0,
     Caption::Ohm,
     40,
     {{{22, "250|200"}, {23, "150|100| 50"}, {29, "0"}, {18, " -50|-100|-150"}, {17, "-200|-250"}}},
     {3, 8, 8, 12},
     " Ω",
     {12, 3, 8, 8}},
    // 3: up to 1 kΩ
    {{{{10, 0.1f, 0.1f, 1, "#.#", 73}}},
     40,
     true,
     "",
     0,
     Caption::KiloOhm,
     40,
     {{{26, "0.5|0.4|0.3|0.2|0.1|0"}, {20, "-0.1|-0.2|-0.3|-0.4|-0.5"}}},
     kTop0,
     "kΩ",
     kBottom0},
    // 4: up to 2 kΩ
    {{{{20, 0.1f, 0.1f, 1, "#.#", 53}}},
     20,
     true,
     "",
     0,
     Caption::KiloOhm,
     20,
     {{{31, "1"},
       {26, "0.9|0.8|0.7|0.6|0.5|0.4|0.3|0.2|0.1|0"},
       {20, "-0.1|-0.2|-0.3|-0.4|-0.5|-0.6|-0.7|-0.8|-0.9"},
       {27, "-1"}}},
     kTop0,
     "kΩ",
     kBottom0},
    // 5: up to 5 kΩ
    {{{{10, 0.5f, 0.5f, 1, "#.#", 74}}},
     40,
     false,
     "",
     0,
     Caption::KiloOhm,
     40,
     {{{26, "2.5|2.0|1.5|1.0|0.5"}, {29, "0"}, {21, "-0.5|-1.0|-1.5|-2.0|-2.5"}}},
     kTop0,
     "kΩ",
     {16, 7, 12, 12}},
    // 6: up to 10 kΩ
    {{{{10, 1, 1, 1, "", 75}}},
     40,
     false,
     "",
     0,
     Caption::KiloOhm,
     40,
     {{{31, "5|4|3|2|1|0"}, {25, "-1|-2|-3|-4|-5"}}},
     kTop6,
     "kΩ",
     kBottom6},
    // 7: up to 20 kΩ
    {{{{9, 1, 1, 1, "", 55}, {11, 10, 1, 1, "", 233}}},
     20,
     false,
     "",
     0,
     Caption::KiloOhm,
     20,
     {{{27, "10"}, {31, "9|8|7|6|5|4|3|2|1|0"}, {25, "-1|-2|-3|-4|-5|-6|-7|-8|-9"}, {24, "-10"}}},
     kTop6,
     "kΩ",
     kBottom6},
    // 8: up to 50 kΩ
    {{{{10, 5, 5, 1, "", 72}}},
     40,
     false,
     "",
     0,
     Caption::KiloOhm,
     40,
     {{{27, "25|20"}, {29, "15|10"}, {31, "5"}, {29, "0"}, {27, "-5"}, {22, "-10|-15|-20|-25"}}},
     kTop6,
     "kΩ",
     {15, 9, 14, 14}},
    // 9: up to 100 kΩ
    {{{{10, 10, 10, 1, "###", 73}}},
     40,
     false,
     "",
     0,
     Caption::KiloOhm,
     40,
     {{{28, "50|40|30|20|10|0"}, {22, "-10|-20|-30|-40|-50"}}},
     {7, 13, 13, 15},
     "kΩ",
     kBottom0},
    // 10: up to 200 kΩ
    {{{{10, 20, 20, 1, "", 72}}},
     40,
     false,
     "",
     0,
     Caption::KiloOhm,
     20,
     {{{23, "100"},
       {27, "90|80|70|60|50|40|30|20|10"},
       {29, "0"},
       {27, "-10"},
       {23, "-20"},
       {27, "-30"},
       {23, "-40"},
       {27, "-50"},
       {23, "-60"},
       {27, "-70"},
       {23, "-80"},
       {27, "-90"},
       {17, "-100"}}},
     kTop10,
     "kΩ",
     kBottom10},
    // 11: up to 500 kΩ
    {{{{10, 50, 50, 1, "", 72}}},
     40,
     false,
     "",
     0,
     Caption::KiloOhm,
     40,
     {{{22, "250|200"},
       {24, "150|100"},
       {27, "50"},
       {29, "0"},
       {23, "-50"},
       {18, "-100|-150"},
       {17, "-200|-250"}}},
     kTop10,
     "kΩ",
     kBottom10},
    // 12: up to 1 MΩ
    {{{{9, 100, 100, 1, "", 72}}},
     40,
     false,
     "1M",
     427,
     Caption::KiloOhm,
     40,
     {{{21, "500|400|300|200"}, {23, "100"}, {30, "0"}, {18, "-100"}, {16, "-200|-300|-400|-500"}}},
     kTop10,
     "kΩ",
     kBottom10},
    // 13: up to 2 MΩ
    {{{{4, 200, 200, 1, "###k", 72}, {6, 1000, 200, 1000, "#.#M", 232}}},
     40,
     false,
     "",
     0,
     Caption::KiloMegaOhm,
     40,
     {{{25, "1M"}, {21, "800|600|400|200"}, {30, "0"}, {16, "-200|-400|-600|-800"}, {20, "-1M"}}},
     kTop10,
     "kΩ",
     kBottom10},
    // 14: up to 5 MΩ
    {{{{10, 0.5f, 0.5f, 1, "#.#", 72}}},
     40,
     false,
     "",
     0,
     Caption::MegaOhm,
     40,
     {{{26, "2.5|2.0|1.5|1.0|0.5"}, {29, "0"}, {21, "-0.5|-1.0|-1.5|-2.0|-2.5"}}},
     kTop6,
     "MΩ",
     kBottom6},
    // 15: up to 10 MΩ
    {{{{9, 1, 1, 1, "#.#", 72}}},
     40,
     false,
     "10M",
     422,
     Caption::MegaOhm,
     40,
     {{{31, "5|4|3|2|1|0"}, {25, "-1|-2|-3|-4|-5"}}},
     kTop6,
     "MΩ",
     kBottom6},
};

// The caption under the real axis, erased from `eraseX` to x 439 first; its line is placed
// from the caption row.
struct RealCaption {
    // Lies a little left of the text, so the longer kΩ/MΩ caption needs a smaller value.
    float eraseX;
    TextLine line;
};

// Indexed by Caption; each ends in "  -" and the right arrow (code 26).
constexpr RealCaption kCaptions[] = {
    {345, {350, 1, "Realteil R in Ω  -\x1a"}},
    {345, {350, 1, "Realteil R in kΩ  -\x1a"}},
    {325, {327, 1, "Realteil R in kΩ/MΩ  -\x1a"}},
    {345, {350, 1, "Realteil R in MΩ  -\x1a"}},
};

void DrawLabelSet(Program& p, const AxisScale& set, float tickRow, float captionRow) {
    const int frame = p.colours.frameColor;
    const int background = p.colours.backgroundColor;

    DrawTickLabels(p, set.ticks, set.dx, set.accumulate, tickRow);
    if (!set.lastTick.empty())
        Text(p, set.lastTickX, tickRow, frame, font::kNotes, 0, set.lastTick);

    const RealCaption& caption = kCaptions[static_cast<int>(set.caption)];
    p.m.FillBox(caption.eraseX, captionRow, 439, captionRow + 10, background);
    DrawTextLines(p, {&caption.line, 1}, {32, 0, role::kFrame}, Point{0, captionRow});

    Text(p, set.top[0], 47, frame, font::kSmall, 0, "+jX");
    Text(p, set.top[1], 57, frame, font::kSmall, 0, "in");
    Text(p, set.top[2], 67, frame, font::kSmall, 0, set.unit);
    Text(p, set.top[3], 80, frame, font::kSmall, 0, "\x18");

    DrawImagLabels(p, set.imag, set.imagPitch);

    Text(p, set.bottom[0], 399, frame, font::kSmall, 0, "\x19");
    Text(p, set.bottom[1], 409, frame, font::kSmall, 0, "-jX");
    Text(p, set.bottom[2], 419, frame, font::kSmall, 0, "in");
    Text(p, set.bottom[3], 429, frame, font::kSmall, 0, set.unit);
}

}  // namespace

void DrawTickLabels(Program& p, std::span<const TickRun> runs, float dx, bool accumulate,
                    float row) {
    const int frame = p.colours.frameColor;
    // The tick labels go where the grid dots would run through them.
    p.m.FillBox(50, row, 430, row + 10, p.colours.backgroundColor);
    for (const TickRun& run : runs) {
        float value = run.first;
        for (int i = 0; i < run.count; ++i) {
            if (!accumulate) value = run.first + static_cast<float>(i) * run.step;
            const float shown = value / run.divisor;
            const std::string text =
                run.mask.empty() ? NumberToText(shown) : FormatNumber(shown, run.mask);
            Text(p, run.x0 + static_cast<float>(i) * dx, row, frame, font::kNotes, 0, text);
            if (accumulate) value += run.step;
        }
    }
}

void DrawImagLabels(Program& p, std::span<const ImagRun> runs, int pitch) {
    // Each label's top edge stands 5 pixels above its grid line.
    float y = 35;
    for (const ImagRun& run : runs) {
        std::string_view rest = run.labels;
        while (!rest.empty()) {
            const size_t bar = rest.find('|');
            Text(p, run.x, y, p.colours.frameColor, font::kNotes, 0, rest.substr(0, bar));
            y += static_cast<float>(pitch);
            rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        }
    }
}

void DrawPlotGrid(Program& p) {
    Machine& m = p.m;
    const int frame = p.colours.frameColor;
    m.DrawBox(40, 40, 440, 440, frame);
    m.DrawLine(40, 240, 440, 240, frame);
    // The dots sit on multiples of 20 in frameColor, and EmptyPixel in the measured marks
    // recognises them by just that. With another pitch or colour there, the grid would count as
    // occupied and labels would find no room.
    for (float y = 60; y <= 420; y += 20) m.DrawLine(40, y, 440, y, frame, 0xAAAA);
    for (float x = 60; x <= 420; x += 20) m.DrawLine(x, 40, x, 440, frame, 0xAAAA);
}

// "Imaginärteil" in the program's language, written down the left edge one letter at a time:
// each letter centred on a column 6 pixels wide from x 12, a row every 8 pixels from y 100, the
// fifth letter one pixel lower (as the classic screen has it).
void DrawImaginaryCaption(Program& p) {
    const Font* font = FontForSlot(font::kSmall);
    std::string_view rest = InLanguage(p, "Imaginärteil");
    for (int i = 0; !rest.empty(); ++i) {
        const size_t length = std::max<size_t>(1, Utf8CharLength(rest));
        const std::string_view letter = rest.substr(0, length);
        rest.remove_prefix(std::min(length, rest.size()));
        const int width = font ? FontTextWidth(*font, 0, Utf8ToGlyphs(letter)) : 6;
        const int column = 12 + std::max(0, 6 - width) / 2;
        const int row = 100 + 8 * i + (i == 4 ? 1 : 0);
        const float x = static_cast<float>(column), y = static_cast<float>(row);
        p.m.PixelText(x, y, p.colours.frameColor, font::kSmall, 0, letter);
    }
}

void DrawPlotFrame(Program& p, AxisLabelSide labels) {
    DrawPlotGrid(p);

    const bool below = labels == AxisLabelSide::BelowAxis;
    // Each cleared strip covers row to row + 10. Below the axis these are 242 to 252 and 254 to
    // 264, above it 229 to 239 and 218 to 228, so neither touches the axis at 240 nor the other
    // strip.
    const float tickRow = below ? 242 : 229;
    const float captionRow = below ? 254 : 218;
    // An index outside the table leaves a plane with grid and vertical caption but no scale texts,
    // instead of reading past the sixteen rows.
    if (p.scaleIndex >= 0 && p.scaleIndex < 16)
        DrawLabelSet(p, kAxisScales[p.scaleIndex], tickRow, captionRow);
    DrawImaginaryCaption(p);
}

void DrawSpeedLegend(Program& p) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    Erase(p, kStatusLine);
    Summarize(p,
              "Die Ortskurve wird gezeichnet. F11: langsamer, F12: schneller, Enter: zurück zum "
              "Hauptmenü.");
    m.DrawLine(305, 463, 305, 479, c.frameColor);
    if (p.sweepDelaySeconds == kSlowSweepDelaySeconds)
        Text(p, 310, 466, c.legendColor, font::kScreen, 1, "schneller Lauf = F12");
    else if (p.sweepDelaySeconds == 0)
        Text(p, 310, 466, c.legendColor, font::kScreen, 1, "langsamer Lauf = F11");
    MenuKeyTextLegend(p);
}

}  // namespace ok
