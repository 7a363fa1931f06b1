// The impedance plane, the shared sweep and the two parallel-circuit locus screens, run on a
// headless machine with the values set by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "e2e.h"
#include "host/headless_host.h"
#include "locus/plot_frame.h"
#include "locus/rc_parallel.h"
#include "locus/rl_parallel.h"
#include "locus/sweep.h"
#include "platform/number_text.h"

namespace ok {
namespace {

// A headless host that can press one key itself the moment a pixel at (or next to) a given place
// turns a given colour:
// a fast sweep takes no virtual time, so a scripted key could never land in the middle of it.
class PressingHost : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;

    // Arms the host for one key. Call it before the sweep starts, since Present compares only the
    // frames it is shown afterwards. An empty key leaves the host unarmed. Nothing here sets
    // state_ back, so once the key has been sent a second call presses nothing.
    void PressWhenPixel(int x, int y, int colour, KeyString key) {
        watchX_ = x;
        watchY_ = y;
        watchColour_ = colour;
        key_ = std::move(key);
    }
    // True once PollKey has handed the key out, not merely when the pixel was seen. A test can
    // thus tell a sweep that really took the key from one that ended before polling again.
    bool Pressed() const { return state_ == State::Sent; }

    // The due key goes ahead of the scripted ones, and state_ moves on before the return, so the
    // key is delivered exactly once. At all other times the script of HeadlessHost decides.
    std::optional<KeyString> PollKey() override {
        if (state_ == State::Due) {
            state_ = State::Sent;
            return key_;
        }
        return HeadlessHost::PollKey();
    }
    // Compares the 3 by 3 pixels around the watched place, because the caller computes the place
    // from the exact impedance while the program plots from floored ohms, which can round to the
    // neighbouring pixel. The key is not sent from here: it falls due and leaves at the next
    // PollKey.
    void Present(const Surface& s) override {
        if (state_ != State::Waiting || key_.empty()) return;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (s.Get(watchX_ + dx, watchY_ + dy) == watchColour_) state_ = State::Due;
    }

  private:
    // The state moves one way, from Waiting through Due to Sent. Present makes the first move and
    // PollKey the second, so a colour that stays on the screen cannot press the key again.
    enum class State { Waiting, Due, Sent };
    State state_ = State::Waiting;
    int watchX_ = 0, watchY_ = 0, watchColour_ = 0;
    KeyString key_;
};

// Holds a whole machine with its program, ready to draw but without running any menu. Tests set p
// by hand, call one drawing function and read back the texts and pixels.
struct Screen {
    explicit Screen(std::vector<ScriptKey> keys = {}) : host(std::move(keys)), m(host), p(m) {
        m.SetScreenMode();
        // A scheme whose roles all differ, so that a pixel's colour tells what drew it.
        p.colours = SchemeColours(SchemeId::FullColour);
    }
    // CircuitKind, R and the scale ChoosePlotScale picks for it.
    void Values(int circuit, float R, int scaleIndex, float ohmsPerPixel) {
        // Nothing here checks that the arguments fit together. With index 3 the axis ends at 1 kΩ,
        // which over its 400 pixels makes 2.5 ohms per pixel; a caller that wants a curve must
        // pass such a pair, while tests of the labels alone pass 0 for the scale.
        p.circuit = static_cast<CircuitKind>(circuit);
        p.values.R = R;
        p.scaleIndex = scaleIndex;
        p.ohmsPerPixel = ohmsPerPixel;
    }
    // Wraps the trace and the screen in a test::Run, so the lookups of the key-driven tests work
    // here too. It reflects what has been drawn up to the call, so take it after drawing and ask
    // again after drawing more.
    test::Run Result() const {
        test::Run r;
        r.result.trace = host.TraceLines();
        r.result.screen = m.surface();
        return r;
    }
    // Every text drawn at (x, y), in order.
    std::vector<std::string> TextsAt(int x, int y) const {
        // Reads the trace, not the pixels, so a text that was later erased or overwritten still
        // counts. Comparing the result with a one-element vector therefore also checks that the
        // text was drawn exactly once at that place.
        std::vector<std::string> out;
        for (const test::TraceText& t : Result().Texts())
            if (t.x == x && t.y == y) out.push_back(t.text);
        return out;
    }
    // Keeps the order of drawing. The tests that take front() and back() as the leftmost and
    // rightmost label rely on the labels being drawn from left to right.
    std::vector<test::TraceText> TextsInRow(int y) const {
        std::vector<test::TraceText> out;
        for (const test::TraceText& t : Result().Texts())
            if (t.y == y) out.push_back(t);
        return out;
    }

    // The order of these three members matters: members are initialised in the order of
    // declaration, m is built from host and p from m.
    PressingHost host;
    Machine m;
    Program p;
};

// --- pixel mapping -------------------------------------------------------------------------

TEST(PlotMapping, FloorsTheOhmsBeforeDividing) {
    struct Case {
        float ohmsPerPixel, re, im;
        Reactance side;
        float x, y;
    };
    // The origin lies at (40, 240); Capacitive goes down from it and Inductive up. In the third
    // row 499.99 floors to 499, so x = 40 + 199.6, and 0.99 floors to 0, which leaves y on the
    // axis. In the fourth row 1.9 floors to 1, and 1 / 0.25 gives 4 pixels.
    const Case cases[] = {
        {2.5f, 500, 500, Reactance::Capacitive, 240, 440},
        {2.5f, 500, 500, Reactance::Inductive, 240, 40},
        {2.5f, 499.99f, 0.99f, Reactance::Capacitive, 40 + 499 / 2.5f, 240},
        {0.25f, 1.9f, 1.9f, Reactance::Inductive, 44, 236},  // not 47.6 / 232.4
        {25000, 10e6f, 5e6f, Reactance::Capacitive, 440, 440},
    };
    Screen s;
    for (const Case& c : cases) {
        s.p.ohmsPerPixel = c.ohmsPerPixel;
        const Point at = PlotPoint(s.p, c.re, c.im, c.side);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.re;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.im;
    }
}

// Passes the results of PlotPoint straight on to the drawing calls, as they come, so it covers
// both the mapping and the clipping of coordinates that fit no pixel.
TEST(PlotMapping, PointsWithoutAPlaceAreNotDrawn) {
    // No scale chosen yet (0 ohms per pixel), NaN and overflowing impedances: nothing is set and
    // nothing breaks.
    Screen s;
    // A copy of all pixels, not a reference, because the comparison at the end needs the state
    // before the drawing.
    const std::array<uint8_t, kScreenWidth* kScreenHeight> before = s.m.surface().Pixels();
    for (float opp : {0.0f, 2.5f}) {
        s.p.ohmsPerPixel = opp;
        // 3e38 is still a finite float, and so is 3e38 / 2.5 = 1.2e38, but it lies far beyond the
        // range of an int. Such values need other care than NaN and infinity, which is why both
        // kinds are in the list.
        for (float v : {NAN, INFINITY, -INFINITY, 3e38f, -3e38f, 1e30f}) {
            // Without a scale the imaginary part is an ordinary 100 ohms, so that the division by
            // zero is met by a normal value as well.
            const Point at = PlotPoint(s.p, v, opp == 0 ? 100.0f : v, Reactance::Capacitive);
            s.m.SetPixel(at.x, at.y, 4);
            s.m.DrawCircle(at.x, at.y, 2, 4);
        }
    }
    EXPECT_EQ(s.m.surface().Pixels(), before);
}

// --- frequency plans ---------------------------------------------------------------------------

TEST(SweepPlan, DecadesOfTheParallelCircuits) {
    // The first two arguments are the powers of ten at which the first and the last decade start:
    // 1 and 5 give bands from 10 Hz up to the one that ends at 1 MHz. The third sets the step of
    // the first band; the other steps are a fiftieth of the start, such as 100 / 50 = 2.
    const SweepPlan rc = DecadePlan(1, 5, 1);
    ASSERT_EQ(rc.size(), 5u);
    const float rcSteps[] = {1, 2, 20, 200, 2000};
    for (size_t i = 0; i < rc.size(); ++i) EXPECT_EQ(rc[i].step, rcSteps[i]);
    // The first band has 90 / 1 + 1 = 91 points and each of the other four 900 / 2 + 1 = 451 in
    // proportion, so 91 + 4 * 451 = 1895.
    EXPECT_EQ(CountSweepPoints(rc), 1895);

    const SweepPlan rl = DecadePlan(2, 6);
    ASSERT_EQ(rl.size(), 5u);
    EXPECT_EQ(rl.front().start, 100);
    EXPECT_EQ(rl.back().end, 10e6f);
    EXPECT_EQ(rl.back().step, 20000);
    // Five bands of 451 points, both ends included: 5 * 451 = 2255.
    EXPECT_EQ(CountSweepPoints(rl), 2255);

    // Each decade ends on its end value, which the next decade plots once more.
    for (const SweepPlan* plan : {&rc, &rl}) {
        for (const SweepBand& band : *plan) {
            float last = NAN;
            int n = 0;
            ForEachFrequency(band, [&](float f) {
                last = f;
                ++n;
            });
            // Exact equality holds although the frequency is a float built up by adding: the steps
            // are whole numbers and 10e6 lies below 2^24, up to which a float holds every whole
            // number exactly.
            EXPECT_EQ(last, band.end) << band.start;
            EXPECT_EQ(n, band.start == 10 ? 91 : 451) << band.start;
        }
    }
}

// A band must end even when adding the step does not raise the frequency; a plain loop up to the
// end value would run forever there. The start is still plotted once if it is not above the end.
TEST(SweepPlan, BandsThatCannotAdvanceEnd) {
    struct Case {
        SweepBand band;
        long points;
    };
    // Around 3e7 neighbouring floats are 2 apart, so adding 0.1 gives the same number again and
    // the band stops after its start. Comparisons with NaN are false, hence no point at all when
    // the start or the end is NaN, and infinity plus 1 stays infinity, hence one point.
    const Case cases[] = {
        {{10, 20, 0}, 1},           // no step
        {{10, 20, -1}, 1},          // backwards
        {{10, 20, NAN}, 1},         // no number
        {{NAN, 20, 1}, 0},          // no start
        {{10, NAN, 1}, 0},          // no end
        {{3e7f, 3.1e7f, 0.1f}, 1},  // too small a step for so high a frequency
        {{INFINITY, INFINITY, 1}, 1},
        {{20, 10, 1}, 0},          // end below start
        {{0.5f, 1.5f, 0.1f}, 10},  // the tenth float addition overshoots 1.5: the end is missed
    };
    for (const Case& c : cases) {
        const SweepBand bands[] = {c.band};
        EXPECT_EQ(CountSweepPoints(bands), c.points) << c.band.start << " " << c.band.step;
    }
}

// --- label sets --------------------------------------------------------------------------------

TEST(PlotFrame, TickLabelsCaptionAndImaginaryLabelsFollowTheSet) {
    struct Case {
        int circuit;
        float R;
        int scaleIndex;
        // Row 229 is above the axis, for circuit 1 with its curve below it; row 242 is below the
        // axis, for circuits 2 and 4.
        int tickRow;
        std::vector<std::pair<int, std::string>> ticks;  // x, text, left to right
        std::string caption;
        int captionX;
        // Counts both ends and the zero: 11 labels are 40 pixels apart, 21 labels 20 pixels.
        int imagCount;
        std::vector<std::pair<int, std::string>> imagEnds;  // first, label 0, last
    };
    const Case cases[] = {
        {1,
         100,
         0,
         229,
         {{73, " 10"}, {113, " 20"}, {433, "100"}},
         "Realteil R in Ω  -\x1a",
         350,
         21,
         {{26, "50"}, {26, "0"}, {20, "-50"}}},
        {1,
         1000,
         3,
         229,
         {{73, "0.1"}, {113, "0.2"}, {433, "1.0"}},
         "Realteil R in kΩ  -\x1a",
         350,
         11,
         {{26, "0.5"}, {26, "0"}, {20, "-0.5"}}},
        {1,
         1500,
         4,
         229,
         {{53, "0.1"}, {73, "0.2"}, {433, "2.0"}},
         "Realteil R in kΩ  -\x1a",
         350,
         21,
         {{31, "1"}, {26, "0"}, {27, "-1"}}},
        {2,
         15000,
         7,
         242,
         {{55, " 1"}, {215, " 9"}, {233, " 10"}, {433, " 20"}},
         "Realteil R in kΩ  -\x1a",
         350,
         21,
         {{27, "10"}, {31, "0"}, {24, "-10"}}},
        {1,
         1e6f,
         12,
         229,
         {{72, " 100"}, {392, " 900"}, {427, "1M"}},
         "Realteil R in kΩ  -\x1a",
         350,
         11,
         {{21, "500"}, {30, "0"}, {16, "-500"}}},
        {1,
         1.5e6f,
         13,
         229,
         {{72, "200k"}, {192, "800k"}, {232, "1.0M"}, {272, "1.2M"}, {432, "2.0M"}},
         "Realteil R in kΩ/MΩ  -\x1a",
         327,
         11,
         {{25, "1M"}, {30, "0"}, {20, "-1M"}}},
        {4,
         1e7f,
         15,
         242,
         {{72, "1.0"}, {392, "9.0"}, {422, "10M"}},
         "Realteil R in MΩ  -\x1a",
         350,
         11,
         {{31, "5"}, {31, "0"}, {25, "-5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scaleIndex));
        Screen s;
        // The scale in ohms per pixel stays 0 on purpose: labels and caption have to follow from
        // the circuit and the scale index alone.
        s.Values(c.circuit, c.R, c.scaleIndex, 0);
        DrawPlotFrame(s.p);

        const std::vector<test::TraceText> ticks = s.TextsInRow(c.tickRow);
        for (const test::TraceText& t : ticks) {
            EXPECT_EQ(t.font, 35);
            EXPECT_EQ(t.spacing, 0);
        }
        for (const auto& [x, text] : c.ticks) {
            const std::vector<std::string> at = s.TextsAt(x, c.tickRow);
            EXPECT_EQ(at, std::vector<std::string>{text}) << "x " << x;
        }
        // Sets 4 and 7 label the axis in steps of 20 pixels, 400 / 20 = 20 labels; the rest use 40
        // pixels and so have 10.
        const int tickCount = c.scaleIndex == 4 || c.scaleIndex == 7 ? 20 : 10;
        EXPECT_EQ(ticks.size(), static_cast<size_t>(tickCount));
        // The other side of the axis stays free for the curve.
        EXPECT_TRUE(s.TextsInRow(c.tickRow == 229 ? 242 : 229).empty());

        // The caption lies on the far side of the tick labels as seen from the axis, above them at
        // 219 or below them at 255, so it too keeps clear of the curve.
        const int captionRow = c.tickRow == 229 ? 218 : 254;
        EXPECT_EQ(s.TextsAt(c.captionX, captionRow + 1), std::vector<std::string>{c.caption});

        // Imaginary labels: one per grid line from y 35 down to 435, label 0 level with the axis.
        const int pitch = 400 / (c.imagCount - 1);
        int found = 0;
        // The unit blocks share the strip left of x 40 with these labels. The row test keeps them
        // out: "+jX" at y 47 is 12 past 35, which is a multiple of neither 20 nor 40.
        for (const test::TraceText& t : s.Result().Texts())
            if (t.font == 35 && t.x < 40 && (t.y - 35) % pitch == 0) ++found;
        EXPECT_EQ(found, c.imagCount);
        EXPECT_EQ(s.TextsAt(c.imagEnds[0].first, 35),
                  std::vector<std::string>{c.imagEnds[0].second});
        // Label rows lie 5 pixels above the line they name: 35 for the top edge at 40, 235 for the
        // axis at 240 and 435 for the bottom edge at 440.
        EXPECT_EQ(s.TextsAt(c.imagEnds[1].first, 235),
                  std::vector<std::string>{c.imagEnds[1].second});
        EXPECT_EQ(s.TextsAt(c.imagEnds[2].first, 435),
                  std::vector<std::string>{c.imagEnds[2].second});

        EXPECT_EQ(s.Result().TextAt(12, 148)->text, "ä");  // the vertical "Imaginärteil"
    }
}

// Every set's blocks and end labels, read off the screen as the student sees them.
TEST(PlotFrame, EverySetHasItsBlocksEndLabelsAndCaption) {
    using Label = std::pair<int, std::string>;  // x, text
    struct Case {
        Label firstTick, lastTick;
        // Left edges of the four pieces, from top to bottom. Their rows are the same in all sets
        // and stand in topY and bottomY below; only the x values differ from set to set.
        std::array<int, 4> top;  // "+jX", "in", unit, ↑
        std::string unit;
        std::array<int, 4> bottom;  // ↓, "-jX", "in", unit
        Label imagTop;
        int imagZeroX;
        Label imagBottom;
        std::string caption;
    };
    const std::string ohm = "Realteil R in Ω  -\x1a", kilo = "Realteil R in kΩ  -\x1a",
                      mega = "Realteil R in MΩ  -\x1a";
    // A row's place in this table is its scale index, so rows must not be reordered. Blanks inside
    // the labels count, since the texts are compared whole: " 10" and "10" are different labels
    // with different left edges.
    const Case sets[16] = {
        {{73, " 10"},
         {433, "100"},
         {7, 13, 13, 16},
         "Ω",
         {15, 7, 12, 12},
         {26, "50"},
         26,
         {20, "-50"},
         ohm},
        {{73, " 20"},
         {433, "200"},
         {7, 13, 13, 16},
         "Ω",
         {15, 7, 12, 12},
         {21, "100"},
         26,
         {16, "-100"},
         ohm},
        {{74, " 50"},
         {434, "500"},
         {3, 8, 8, 12},
         " Ω",
         {12, 3, 8, 8},
         {22, "250"},
         29,
         {17, "-250"},
         ohm},
        {{73, "0.1"},
         {433, "1.0"},
         {7, 13, 13, 16},
         "kΩ",
         {15, 7, 12, 12},
         {26, "0.5"},
         26,
         {20, "-0.5"},
         kilo},
        {{53, "0.1"},
         {433, "2.0"},
         {7, 13, 13, 16},
         "kΩ",
         {15, 7, 12, 12},
         {31, "1"},
         26,
         {27, "-1"},
         kilo},
        {{74, "0.5"},
         {434, "5.0"},
         {7, 13, 13, 16},
         "kΩ",
         {16, 7, 12, 12},
         {26, "2.5"},
         29,
         {21, "-2.5"},
         kilo},
        {{75, " 1"},
         {435, " 10"},
         {9, 15, 15, 18},
         "kΩ",
         {17, 9, 14, 14},
         {31, "5"},
         31,
         {25, "-5"},
         kilo},
        {{55, " 1"},
         {433, " 20"},
         {9, 15, 15, 18},
         "kΩ",
         {17, 9, 14, 14},
         {27, "10"},
         31,
         {24, "-10"},
         kilo},
        {{72, " 5"},
         {432, " 50"},
         {9, 15, 15, 18},
         "kΩ",
         {15, 9, 14, 14},
         {27, "25"},
         29,
         {22, "-25"},
         kilo},
        {{73, " 10"},
         {433, "100"},
         {7, 13, 13, 15},
         "kΩ",
         {15, 7, 12, 12},
         {28, "50"},
         28,
         {22, "-50"},
         kilo},
        {{72, " 20"},
         {432, " 200"},
         {5, 11, 11, 13},
         "kΩ",
         {12, 4, 9, 9},
         {23, "100"},
         29,
         {17, "-100"},
         kilo},
        {{72, " 50"},
         {432, " 500"},
         {5, 11, 11, 13},
         "kΩ",
         {12, 4, 9, 9},
         {22, "250"},
         29,
         {17, "-250"},
         kilo},
        {{72, " 100"},
         {427, "1M"},
         {5, 11, 11, 13},
         "kΩ",
         {12, 4, 9, 9},
         {21, "500"},
         30,
         {16, "-500"},
         kilo},
        {{72, "200k"},
         {432, "2.0M"},
         {5, 11, 11, 13},
         "kΩ",
         {12, 4, 9, 9},
         {25, "1M"},
         30,
         {20, "-1M"},
         "Realteil R in kΩ/MΩ  -\x1a"},
        {{72, "0.5"},
         {432, "5.0"},
         {9, 15, 15, 18},
         "MΩ",
         {17, 9, 14, 14},
         {26, "2.5"},
         29,
         {21, "-2.5"},
         mega},
        {{72, "1.0"},
         {422, "10M"},
         {9, 15, 15, 18},
         "MΩ",
         {17, 9, 14, 14},
         {31, "5"},
         31,
         {25, "-5"},
         mega},
    };
    for (int set = 0; set < 16; ++set) {
        SCOPED_TRACE("scale " + std::to_string(set));
        const Case& c = sets[set];
        // A fresh screen per set, because the trace grows with each drawing and front() and back()
        // would otherwise take in labels of earlier sets.
        Screen s;
        // Circuit 1 throughout, so the tick labels are in row 229 for all sets. R stays 1000 even
        // where it does not suit the set, which shows that the labels depend on the index and not
        // on the value.
        s.Values(1, 1000, set, 0);
        DrawPlotFrame(s.p);
        const std::vector<test::TraceText> ticks = s.TextsInRow(229);
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks.front().x, c.firstTick.first);
        EXPECT_EQ(ticks.front().text, c.firstTick.second);
        EXPECT_EQ(ticks.back().x, c.lastTick.first);
        EXPECT_EQ(ticks.back().text, c.lastTick.second);

        // Each expected value is a list of one text, so a piece that is missing and a piece drawn
        // twice both fail.
        const std::vector<std::string> one[] = {{"+jX"}, {"in"}, {c.unit}, {"\x18"}};
        const int topY[] = {47, 57, 67, 80};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.TextsAt(c.top[i], topY[i]), one[i]) << i;
        const std::vector<std::string> low[] = {{"\x19"}, {"-jX"}, {"in"}, {c.unit}};
        const int bottomY[] = {399, 409, 419, 429};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.TextsAt(c.bottom[i], bottomY[i]), low[i]) << i;

        EXPECT_EQ(s.TextsAt(c.imagTop.first, 35), std::vector<std::string>{c.imagTop.second});
        EXPECT_EQ(s.TextsAt(c.imagZeroX, 235), std::vector<std::string>{"0"});
        EXPECT_EQ(s.TextsAt(c.imagBottom.first, 435),
                  std::vector<std::string>{c.imagBottom.second});
        // The caption of set 13 names two units and is longer, so it starts 23 pixels further
        // left.
        const int captionX = set == 13 ? 327 : 350;
        EXPECT_EQ(s.TextsAt(captionX, 219), std::vector<std::string>{c.caption});
    }
}

// In this set 20 pixels stand for 20 * 500 Ω = 10 kΩ, so there is a label every 10 kΩ. The left
// edge depends on the label, not just on its width: "-10" and "-90" start at 27 but "-20" at 23.
TEST(PlotFrame, ImaginaryLabelsOfSet10AlternateTheirLeftEdges) {
    Screen s;
    s.Values(1, 150e3f, 10, 500);
    DrawPlotFrame(s.p);
    EXPECT_EQ(s.TextsAt(23, 35), std::vector<std::string>{"100"});
    EXPECT_EQ(s.TextsAt(27, 55), std::vector<std::string>{"90"});
    EXPECT_EQ(s.TextsAt(29, 235), std::vector<std::string>{"0"});
    EXPECT_EQ(s.TextsAt(27, 255), std::vector<std::string>{"-10"});
    EXPECT_EQ(s.TextsAt(23, 275), std::vector<std::string>{"-20"});
    EXPECT_EQ(s.TextsAt(27, 415), std::vector<std::string>{"-90"});
    EXPECT_EQ(s.TextsAt(17, 435), std::vector<std::string>{"-100"});
    EXPECT_EQ(s.TextsAt(72, 229), std::vector<std::string>{" 20"});
    EXPECT_EQ(s.TextsAt(432, 229), std::vector<std::string>{" 200"});
    EXPECT_EQ(s.TextsAt(5, 47), std::vector<std::string>{"+jX"});
    EXPECT_EQ(s.TextsAt(9, 429), std::vector<std::string>{"kΩ"});
}

TEST(PlotFrame, FrameAxisAndDottedGrid) {
    Screen s;
    s.Values(1, 1000, 3, 2.5f);
    DrawPlotFrame(s.p);
    const test::Run run = s.Result();
    const int frame = s.p.colours.frameColor;
    EXPECT_EQ(run.Pixel(40, 40), frame);
    EXPECT_EQ(run.Pixel(440, 440), frame);
    // Two neighbouring pixels are needed to tell the solid axis from a dotted line, on which one
    // of them would be blank.
    EXPECT_EQ(run.Pixel(300, 240), frame);  // the solid real axis
    EXPECT_EQ(run.Pixel(301, 240), frame);
    // Dotted grid: every other pixel along a grid line, nothing between the lines.
    const int onLine = (run.Pixel(100, 100) == frame) + (run.Pixel(101, 100) == frame);
    // Exactly one of the two neighbours is set, whichever it is, so the test does not depend on
    // where the dots begin.
    EXPECT_EQ(onLine, 1);
    EXPECT_NE(run.Pixel(110, 110), frame);
    // The tick strip is erased: no grid dots among the tick labels above the axis.
    EXPECT_NE(run.Pixel(100, 231), frame);
    EXPECT_NE(run.Pixel(100, 235), frame);
}

TEST(SpeedLegend, NamesTheKeyToTheOtherSpeed) {
    struct Case {
        float delay;
        const char* text;  // nullptr: none
    };
    // A delay that is neither of the two speeds, here 0.5, gets no speed legend, while the menu
    // key and the dividers must still appear.
    for (const Case& c : {Case{kSlowSweepDelay, "schneller Lauf = F12"},
                          Case{0, "langsamer Lauf = F11"}, Case{0.5f, nullptr}}) {
        Screen s;
        s.p.sweepDelay = c.delay;
        DrawSpeedLegend(s.p);
        // The legend drawn at the start stands at x 310. The one that replaces it after F11 or F12
        // during a sweep is looked for at x 300 in the sweep tests below.
        const std::optional<test::TraceText> t = s.Result().TextAt(310, 466);
        if (c.text) {
            ASSERT_TRUE(t);
            EXPECT_EQ(t->text, c.text);
        } else {
            EXPECT_FALSE(t);
        }
        EXPECT_EQ(s.Result().TextAt(451, 466)->text, "<┘ = zum Menü");
        EXPECT_EQ(s.Result().Pixel(305, 470), s.p.colours.frameColor);
        EXPECT_EQ(s.Result().Pixel(551, 470), s.p.colours.frameColor);
    }
}

// --- the parallel-circuit screens ------------------------------------------------------------

// Where an exact (double) impedance lands on the screen.
Point ExactPoint(std::complex<double> Z, double ohmsPerPixel) {
    // Unlike PlotPoint it does not floor the ohms, so the two may differ by up to 1 / 2.5 = 0.4
    // pixel at this scale; compare with a tolerance. A negative imaginary part lands below the
    // axis: 500 - 500j at 2.5 gives (240, 440).
    return {static_cast<float>(40 + Z.real() / ohmsPerPixel),
            static_cast<float>(240 - Z.imag() / ohmsPerPixel)};
}

// Adds the admittances and inverts the sum. With 1 kΩ and 100 nF at 1591.5 Hz both are 1 mS in
// size, which gives 1000 / (1 + j) = 500 - 500j, the lowest point of the semicircle.
std::complex<double> RcParallel(double R, double C, double f) {
    const std::complex<double> j(0, 1);
    return 1.0 / (1.0 / R + j * 2.0 * M_PI * f * C);
}

// The same sum with the admittance of the coil, so f must not be 0. At 1591.5 Hz 0.1 H has 1000 Ω
// as well, and the result is 500 + 500j, the highest point.
std::complex<double> RlParallel(double R, double L, double f) {
    const std::complex<double> j(0, 1);
    return 1.0 / (1.0 / R + 1.0 / (j * 2.0 * M_PI * f * L));
}

// Searches the square of 2 * reach + 1 pixels a side around the rounded point, 3 by 3 by default.
// The point must be finite, because lround has no usable result for NaN or infinity.
bool ColourNear(const test::Run& run, Point at, int colour, int reach = 1) {
    const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (run.Pixel(x + dx, y + dy) == colour) return true;
    return false;
}

struct Circuit1 : Screen {
    Circuit1() { Setup(); }
    explicit Circuit1(std::vector<ScriptKey> keys) : Screen(std::move(keys)) { Setup(); }
    void Setup() {
        // The semicircle has a diameter of 1000 / 2.5 = 400 pixels and so fills the frame from x
        // 40 to 440; the geometry checks below rest on this.
        Values(1, 1000, 3, 2.5f);
        // Numbers and texts are set separately: the curve is checked against the numbers, the
        // value lines on the right show the texts. Changing one does not change the other.
        p.values.C = 100e-9f;
        p.values.RText = "1kΩ";
        p.values.CText = "100nF";
    }
    void Show() {
        // The screen has to return by itself once it is drawn. If it waits for a key that the
        // script does not have, the run ends with ProgramEnd; catching it here turns that into a
        // failure of this test alone.
        try {
            ShowRcParallelLocus(p);
        } catch (const ProgramEnd&) {
            ADD_FAILURE() << "the screen looked for a key";
        }
    }
};

// R and L are chosen so that R / (2πL) is 1591.5 Hz, the same fg as in Circuit1, so both circuits
// expect the same marker text on opposite sides of the axis.
struct Circuit2 : Screen {
    Circuit2() {
        Values(2, 1000, 3, 2.5f);
        p.values.L = 0.1f;
        p.values.RText = "1kΩ";
        p.values.LText = "100mH";
    }
    void Show() {
        try {
            ShowRlParallelLocus(p);
        } catch (const ProgramEnd&) {
            ADD_FAILURE() << "the screen looked for a key";
        }
    }
};

TEST(RcParallelLocus, SemicircleBelowTheAxisWithItsMarkers) {
    Circuit1 s;
    s.Show();
    const test::Run run = s.Result();
    const ColorScheme& c = s.p.colours;

    // The curve where the impedance puts it, over the whole sweep.
    for (double f : {10.0, 50.0, 300.0, 1591.5, 4000.0, 20000.0, 200000.0})
        EXPECT_TRUE(ColourNear(run, ExactPoint((RcParallel(1000, 100e-9, f)), 2.5), c.curveColor))
            << f << " Hz";
    // Nothing of the curve strays from the semicircle of diameter R below the axis.
    int curvePixels = 0;
    // Scans the plot up to x 445 and leaves out the value panel to the right of it. The centre is
    // (240, 240), as R / 2 = 500 Ω is 200 pixels from the origin at x 40.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 446; ++x)
            if (run.Pixel(x, y) == c.curveColor) {
                ++curvePixels;
                EXPECT_GE(y, 240) << x << "," << y;
                EXPECT_NEAR(std::hypot(x - 240.0, y - 240.0), 200.0, 2.0) << x << "," << y;
            }
    // Without this count the checks in the loop would also pass on an empty plot. The full arc is
    // about π * 200 = 628 pixels long, so 300 leaves room for the markers drawn over it.
    EXPECT_GT(curvePixels, 300);

    // fg at the lowest point, labelled below it; the decade marks on the curve.
    EXPECT_EQ(run.Pixel(238, 440), c.currentColor);
    EXPECT_EQ(run.Pixel(242, 440), c.currentColor);
    // fg = 1 / (2πRC) = 1 / (2π * 1000 * 100e-9) = 1591.5 Hz, shown with two decimals in kHz.
    EXPECT_EQ(run.TextAt(224, 445)->text, "fg = 1.59kHz");
    for (double f : {10.0, 100.0, 1000.0, 10000.0})
        EXPECT_TRUE(
            ColourNear(run, ExactPoint((RcParallel(1000, 100e-9, f)), 2.5), c.markerColor, 2))
            << f << " Hz";
    EXPECT_TRUE(run.Drew("10kHz"));
    // The highest decades crowd the origin; their labels stand at the left edge.
    bool left100k = false, left1M = false;
    // At 100 kHz the impedance is down to about 16 Ω, some 6 pixels from the origin, and at 1 MHz
    // to 1.6 Ω, less than one pixel, so labels beside the points would overlap.
    for (const test::TraceText& t : run.Texts()) {
        left100k |= t.x == 4 && t.text == "100kHz";
        left1M |= t.x == 4 && t.text == "1MHz";
    }
    EXPECT_TRUE(left100k);
    EXPECT_TRUE(left1M);

    // Values, fg and Zg on the right.
    EXPECT_EQ(run.TextAt(572, 105)->text, "R = 1kΩ");
    EXPECT_EQ(run.TextAt(572, 115)->text, "C = 100nF");
    EXPECT_EQ(run.TextAt(490, 385)->text, "fg = 1.59kHz");
    // At fg the magnitude is R / √2 = 707 Ω.
    EXPECT_EQ(run.TextAt(490, 400)->text, "Zg = 0.71kΩ");
    EXPECT_EQ(run.TextAt(457, 415)->text, "bei phi = -45°");
    EXPECT_EQ(run.TextAt(80, 21)->text, "Darstellungsbereich:  10Hz.........1MHz");
    // The R line from the origin to R, labelled above the axis.
    EXPECT_EQ(run.Pixel(300, 240), c.resistanceColor);
    EXPECT_EQ(run.TextAt(240, 228)->text, "R");
}

TEST(RcParallelLocus, FastSweepShowsNothingRunningAndEndsWithTheMenuKeyOnly) {
    Circuit1 s;
    s.Show();
    const test::Run run = s.Result();
    EXPECT_FALSE(run.Drew("laufende Frequenz"));
    for (const test::TraceText& t : run.Texts()) {
        EXPECT_NE(t.text.substr(0, 4), "step");
        EXPECT_FALSE(t.x == 155 && t.y == 466) << t.text;
    }
    // Markers only after the whole curve: the first "10Hz" label comes after the last point's
    // delay, i.e. once in the trace, after the speed legend.
    int fgLabels = 0;
    // The same text also stands in the panel on the right, at (490, 385). The font tells the
    // marker's label from it, so the count covers the marker alone.
    for (const test::TraceText& t : run.Texts())
        fgLabels += t.text == "fg = 1.59kHz" && t.font == 32;
    EXPECT_EQ(fgLabels, 1);
    EXPECT_EQ(s.host.NowMicros(), 0);  // a fast sweep never waits

    // The bottom line keeps only "<┘ = zum Menü", its dividers and the VersionTag.
    const int bg = s.p.colours.backgroundColor & 15;
    // The strip includes the place of the speed legend, which must be gone by the end. ASSERT
    // stops at the first wrong pixel; with EXPECT a legend left standing could report thousands.
    for (int x = 4; x <= 446; ++x)
        for (int y = 464; y <= 478; ++y) ASSERT_EQ(run.Pixel(x, y), bg) << x << "," << y;
    EXPECT_EQ(run.Pixel(447, 470), s.p.colours.frameColor);
}

TEST(RcParallelLocus, SlowSweepShowsReadoutsAndStepsAndWaitsATickPerPoint) {
    Circuit1 s;
    s.p.sweepDelay = kSlowSweepDelay;
    s.Show();
    const test::Run run = s.Result();
    EXPECT_TRUE(run.Drew("laufende Frequenz"));
    EXPECT_EQ(run.TextAt(135, 469)->text, "\x06\x06");
    const std::vector<std::string> readouts = s.TextsAt(155, 466);
    ASSERT_EQ(readouts.size(), 1895u);
    // Readouts are in kHz: the sweep starts at 10 Hz = 0.01 kHz and ends at 1 MHz = 1000 kHz.
    EXPECT_EQ(readouts.front(), FormatNumber(0.01f, "####.###kHz"));
    EXPECT_EQ(readouts.back(), FormatNumber(1000, "####.###kHz"));
    const std::vector<std::string> steps = s.TextsAt(241, 466);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0], "step" + FormatNumber(1, "#####Hz"));
    EXPECT_EQ(steps[4], "step" + FormatNumber(2000, "#####Hz"));
    // One tick per point.
    EXPECT_EQ(static_cast<long>(TicksAt(s.host.NowMicros())), 1895);
    // Markers before the sweep as well as after it.
    int fgLabels = 0;
    for (const test::TraceText& t : run.Texts())
        fgLabels += t.text == "fg = 1.59kHz" && t.font == 32;
    EXPECT_EQ(fgLabels, 2);
}

TEST(RcParallelLocus, F12DuringASlowSweepRunsTheRestFast) {
    // F12 about 3 s into the slow sweep, around the 55th point.
    Circuit1 s({{ScanKey(scan::F12), 3000000}});
    s.p.sweepDelay = kSlowSweepDelay;
    s.Show();
    EXPECT_EQ(s.p.sweepDelay, 0);
    EXPECT_EQ(s.Result().TextAt(300, 466)->text, "langsamer Lauf = F11");
    const std::vector<std::string> readouts = s.TextsAt(155, 466);
    // A slow point takes one tick, so 3 s give 3 * 18.2 = 54.6 readouts before the key takes
    // effect.
    EXPECT_NEAR(static_cast<double>(readouts.size()), 3 * 18.2, 2);
    // The first decade has 91 points, so the key arrives inside it and the later decades start at
    // the fast speed, without a step text.
    EXPECT_EQ(s.TextsAt(241, 466).size(), 1u);  // only the first decade started slow
    // Hardly any time may pass after the key at 3 s: 0.1 s is less than two ticks, so the
    // remaining points cannot have waited.
    EXPECT_LT(s.host.NowMicros(), 3100000);
    // The curve is complete all the same.
    EXPECT_TRUE(ColourNear(s.Result(), ExactPoint((RcParallel(1000, 100e-9, 100000)), 2.5),
                           s.p.colours.curveColor));
}

TEST(RcParallelLocus, F11AtAPointOfAFastSweepSlowsTheFollowingPoints) {
    Circuit1 s;
    // Press F11 the moment the 1 kHz point appears.
    const Point at1k = ExactPoint((RcParallel(1000, 100e-9, 1000)), 2.5);
    // Must be armed before Show, which runs the whole sweep in one call.
    s.host.PressWhenPixel(static_cast<int>(std::lround(at1k.x)),
                          static_cast<int>(std::lround(at1k.y)), s.p.colours.curveColor,
                          ScanKey(scan::F11));
    s.Show();
    ASSERT_TRUE(s.host.Pressed());
    EXPECT_EQ(s.p.sweepDelay, kSlowSweepDelay);
    EXPECT_EQ(s.Result().TextAt(300, 466)->text, "schneller Lauf = F12");
    // From the point after the press on, every point shows its readout, up to the end.
    const std::vector<std::string> readouts = s.TextsAt(155, 466);
    ASSERT_FALSE(readouts.empty());
    // stof skips leading blanks and stops at the unit, so this reads the kHz number; times 1000 it
    // is in Hz.
    const float first = std::stof(readouts.front()) * 1000;
    // Near 1 kHz one pixel of the curve covers about 5.5 Hz, and the host also reacts to
    // neighbouring pixels, so the press can come a few points before 1 kHz itself.
    EXPECT_NEAR(first, 1000, 16);
    EXPECT_EQ(readouts.back(), FormatNumber(1000, "####.###kHz"));
    long after = 0;
    bool seen = false;
    // Walks the same plan as the screen to find how many points remain from the first readout on.
    // seen is updated before it is added, so the matching point counts, and it stays set for all
    // points after it.
    for (const SweepBand& band : DecadePlan(1, 5, 1))
        ForEachFrequency(band, [&](float f) {
            seen |= FormatNumber(f / 1000, "####.###kHz") == readouts.front();
            after += seen;
        });
    EXPECT_EQ(static_cast<long>(readouts.size()), after);
    EXPECT_EQ(static_cast<long>(TicksAt(s.host.NowMicros())), after);
    // Decades that start after the press show their step; "laufende Frequenz" does not appear.
    EXPECT_EQ(s.TextsAt(241, 466).back(), "step" + FormatNumber(2000, "#####Hz"));
    EXPECT_FALSE(s.Result().Drew("laufende Frequenz"));
}

TEST(RlParallelLocus, SemicircleAboveTheAxisWithItsMarkers) {
    Circuit2 s;
    s.Show();
    const test::Run run = s.Result();
    const ColorScheme& c = s.p.colours;
    // Starts at 120 Hz because this sweep begins at 100 Hz, a decade above that of the R/C
    // circuit.
    for (double f : {120.0, 500.0, 1591.5, 5000.0, 30000.0, 300000.0})
        EXPECT_TRUE(ColourNear(run, ExactPoint(RlParallel(1000, 0.1, f), 2.5), c.curveColor))
            << f << " Hz";
    int curvePixels = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 446; ++x)
            if (run.Pixel(x, y) == c.curveColor) {
                ++curvePixels;
                // The mirror image of the R/C check: an inductive impedance has a positive
                // imaginary part, so y may not pass below the axis at 240.
                EXPECT_LE(y, 240) << x << "," << y;
                EXPECT_NEAR(std::hypot(x - 240.0, y - 240.0), 200.0, 2.0) << x << "," << y;
            }
    EXPECT_GT(curvePixels, 300);

    // fg at the highest point, labelled above it.
    EXPECT_EQ(run.Pixel(238, 40), c.currentColor);
    EXPECT_EQ(run.Pixel(242, 40), c.currentColor);
    EXPECT_EQ(run.TextAt(224, 29)->text, "fg = 1.59kHz");
    for (double f : {100.0, 1000.0, 10000.0, 100000.0})
        EXPECT_TRUE(ColourNear(run, ExactPoint(RlParallel(1000, 0.1, f), 2.5), c.markerColor, 2))
            << f << " Hz";
    EXPECT_TRUE(run.Drew("10MHz"));

    EXPECT_EQ(run.TextAt(572, 115)->text, "L = 100mH");
    EXPECT_EQ(run.TextAt(457, 415)->text, "bei phi = +45°");
    EXPECT_EQ(run.TextAt(100, 447)->text, "Darstellungsbereich:  100Hz........10MHz");
    // Tick labels and the R label below the axis.
    EXPECT_EQ(run.TextAt(73, 242)->text, "0.1");
    EXPECT_EQ(run.TextAt(240, 241)->text, "R");
}

TEST(RlParallelLocus, SlowSweepPlots2255PointsOneDecadeHigher) {
    Circuit2 s;
    s.p.sweepDelay = kSlowSweepDelay;
    s.Show();
    const std::vector<std::string> readouts = s.TextsAt(155, 466);
    ASSERT_EQ(readouts.size(), 2255u);
    // 100 Hz is 0.1 kHz and 10 MHz is 10000 kHz. The first step is 2 Hz, as this plan sets no step
    // of its own for the first decade.
    EXPECT_EQ(readouts.front(), FormatNumber(0.1f, "####.###kHz"));
    EXPECT_EQ(readouts.back(), FormatNumber(10000, "####.###kHz"));
    EXPECT_EQ(s.TextsAt(241, 466).front(), "step" + FormatNumber(2, "#####Hz"));
    EXPECT_TRUE(s.Result().Drew("laufende Frequenz"));
}

TEST(ParallelLocus, ExtremeValuesDrawWhatFitsAndNothingBreaks) {
    // Values no entry should give, and a scale never chosen: the screens still run to the end.
    const float values[] = {0, -1, 1e-30f, 3e38f, NAN, INFINITY};
    for (float R : values)
        for (float X : values)
            for (float opp : {0.0f, 2.5f}) {
                // The constructor has already set usable values; Values and the line after it
                // replace the numbers, while the texts for R and C stay as they were. A new screen
                // for each combination keeps one case from affecting the next.
                Circuit1 c1;
                c1.Values(1, R, opp == 0 ? 0 : 3, opp);
                c1.p.values.C = X;
                // There is nothing to compare here: the check is that Show returns, and it reports
                // a failure itself if the screen asks for a key.
                c1.Show();
                Circuit2 c2;
                c2.Values(2, R, opp == 0 ? 0 : 3, opp);
                c2.p.values.L = X;
                c2.Show();
            }
    Screen s;
    // The index is outside the 16 sets, so looking up labels with it must be refused rather than
    // read past the table; the missing "+jX" shows that no block was drawn.
    s.Values(1, 1000, 99, 2.5f);  // a scale index outside the sets: frame without labels
    DrawPlotFrame(s.p);
    EXPECT_FALSE(s.Result().Drew("+jX"));
}

}  // namespace
}  // namespace ok
