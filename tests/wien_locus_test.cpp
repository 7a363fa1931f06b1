// The locus of the Wien network: the circle through the origin, its marks and sweeps.
#include "wien/wien_locus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e.h"
#include "platform/number_text.h"
#include "screen_rig.h"
#include "wien/pass_band.h"
#include "wien/wien_design.h"
#include "wien/wien_network.h"
#include "wien_run.h"

namespace ok {
namespace {

// --- the output-voltage locus ---------------------------------------------------------------

TEST(WienLocus, CircleThroughTheOriginWithItsMarksForU1Of9Volts) {
    const Trace run = RunKeys(Equal10k10n("9") + "jsjs");
    const WienValues w = Network(10000, 1e-8f, 10000, 1e-8f);
    // Set B: 80 pixels per volt, real axis 0.5 … 5.0.
    EXPECT_EQ(run.TextDrawnAt(74, 229), "0.5");
    EXPECT_EQ(run.TextDrawnAt(434, 229), "5.0");
    EXPECT_EQ(run.TextDrawnAt(347, 219), "Realteil U2 in V  -\x1a");
    EXPECT_EQ(run.TextDrawnAt(26, 35), "2.5");
    EXPECT_EQ(run.TextDrawnAt(4, 47), "+jU2");
    EXPECT_EQ(run.TextDrawnAt(12, 67), " V");
    // The fo mark at U2o = 3 V on the real axis.
    EXPECT_EQ(run.Pixel(282, 240), kPrompt);
    EXPECT_EQ(run.TextDrawnAt(284, 243), "fo =1.59kHz");
    // The curve: a circle of diameter 240 from (40, 240) to (280, 240), above the axis below fo.
    for (float f : {10.0f, 300.0f, 1000.0f, 1600.0f, 4000.0f, 20000.0f, 600000.0f}) {
        const WienResponse r = WienAt(w, 9, f);
        const float x = 40 + 80 * std::cos(r.psi) * r.U2;
        const float y = 240 - 80 * std::sin(r.psi) * r.U2;
        EXPECT_NEAR(std::hypot(x - 160, y - 240), 120, 0.5f) << f;
        EXPECT_EQ(run.Pixel(Round(x), Round(y)), kTitle) << f;
        EXPECT_EQ(y < 240, f < w.fo) << f;
    }
    // Decade points with their labels: fo lies between 1 kHz and 10 kHz.
    const Point at1k = WienLocusPoint(w, 9, 80, 1000);
    EXPECT_EQ(run.TextDrawnAt(Round(at1k.x + 5), Round(at1k.y - 4)), "1kHz");
    const Point at10k = WienLocusPoint(w, 9, 80, 10000);
    EXPECT_EQ(run.TextDrawnAt(Round(at10k.x + 5), Round(at10k.y - 2)), "10kHz");
    EXPECT_EQ(run.TextDrawnAt(4, 237), "1MHz");
    EXPECT_EQ(run.TextDrawnAt(12, Round(WienLocusPoint(w, 9, 80, 10).y - 5)), "10Hz");
    // The schematic with its values at (470, 40) and the phasor notes.
    EXPECT_EQ(run.TextDrawnAt(542, 80), "10kΩ");
    EXPECT_EQ(run.TextDrawnAt(473, 102), " 9.0Vss");
    EXPECT_EQ(run.TextDrawnAt(597, 134), "3.00Vss");
    EXPECT_TRUE(run.Drew("Imaginärteil ±jU2  = U2∙sin(phiU2U1)"));
    // The sequence closed: the jingle, and the bottom line keeps only the menu key.
    EXPECT_EQ(run.Ops("tone").size(), 4u);
    EXPECT_EQ(run.Pixel(200, 470), kBackground);
}

TEST(WienLocus, SetAAtExactly2VoltsPutsTheFoLabelLeftOfTheMark) {
    // 1 kΩ and 10 nF with 6 V give exactly 2 V at fo in 32-bit float.
    const Trace run = RunKeys(
        "f{Enter}7"
        "1{Enter}k{Enter}10{Enter}n{Enter}1{Enter}k{Enter}10{Enter}n{Enter}6{Enter}jsjs");
    EXPECT_EQ(run.State("U2o"), "2");
    EXPECT_EQ(run.TextDrawnAt(53, 229), "0.1");
    EXPECT_EQ(run.TextDrawnAt(433, 229), "2.0");
    EXPECT_EQ(run.Pixel(442, 240), kPrompt);
    EXPECT_EQ(run.TextDrawnAt(380, 243), "fo =15.9kHz");
    // fo above 10 kHz: the 100 Hz, 1 kHz and 10 kHz labels sit above their points.
    const WienValues w = Network(1000, 1e-8f, 1000, 1e-8f);
    for (float f : {100.0f, 1000.0f, 10000.0f}) {
        const Point at = WienLocusPoint(w, 6, 200, f);
        EXPECT_TRUE(run.TextAt(Round(at.x + 5), Round(at.y - 4))) << f;
    }
}

TEST(WienLocus, FoBelow100HzPutsTheLowLabelsBelowTheirPoints) {
    // 100 kΩ and 100 nF: fo ≈ 16 Hz.
    const Trace run = RunKeys(
        "f{Enter}7"
        "100{Enter}k{Enter}100{Enter}n{Enter}100{Enter}k{Enter}100{Enter}n{Enter}6{Enter}jsjs");
    const WienValues w = Network(100000, 1e-7f, 100000, 1e-7f);
    const float scale = LocusVoltsScale(WienOutputAtFo(w, 6));
    for (float f : {100.0f, 1000.0f}) {
        const Point at = WienLocusPoint(w, 6, scale, f);
        EXPECT_TRUE(run.TextAt(Round(at.x + 5), Round(at.y + 4))) << f;
    }
}

TEST(WienLocus, DecadeLabelsFollowTheSideOfFoAndVanishAtFo) {
    // fo is set to the decade frequencies themselves: that point's label is left out, the labels
    // of the decades below fo sit above their points, those above fo below (10 kHz: y - 2).
    struct Case {
        float fo;
        const char* missing;
    } cases[] = {{100, "100Hz"}, {1000, "1kHz"}, {10000, "10kHz"}};
    for (const Case& c : cases) {
        test::ScreenRig screen("");
        WienValues& w = screen.p.wien;
        w = Network(10000, 1e-8f, 10000, 1e-8f);
        w.fo = c.fo;
        w.U2o = 3;
        screen.p.values.U1 = 9;
        screen.Call(DrawWienLocusMarkers);
        const Trace run = screen.AsRun();
        EXPECT_FALSE(run.Drew(c.missing)) << c.fo;
        struct Mark {
            float f;
            const char* label;
            float dyBelowFo, dyAboveFo;  // fo below the point / fo above it
        } marks[] = {{100, "100Hz", 4, -4}, {1000, "1kHz", 4, -4}, {10000, "10kHz", -2, -4}};
        for (const Mark& m : marks) {
            if (m.f == c.fo) continue;
            const Point at = WienLocusPoint(w, 9, 80, m.f);
            const float dy = c.fo < m.f ? m.dyBelowFo : m.dyAboveFo;
            const auto t = run.TextAt(Round(at.x + 5), Round(at.y + dy));
            ASSERT_TRUE(t) << c.fo << " " << m.label;
            EXPECT_EQ(t->text, m.label) << c.fo;
        }
        // Every decade point keeps its circle, labelled or not.
        const Point at = WienLocusPoint(w, 9, 80, c.fo);
        EXPECT_EQ(screen.Pixel(Round(at.x) + 2, Round(at.y)), screen.p.colours.markerColor) << c.fo;
    }
}

TEST(WienLocus, SlowSweepOf1895PointsAndF12SwitchesToFast) {
    const Trace slow = RunKeys(Equal10k10n("9") + "jsjl");
    const std::vector<std::string> readouts = TextsAt(slow, 155, 466);
    ASSERT_EQ(readouts.size(), 1895u);
    EXPECT_EQ(readouts.back(), FormatNumber(1000, "####.###kHz"));
    EXPECT_EQ(TextsAt(slow, 241, 466).size(), 5u);
    EXPECT_TRUE(slow.Drew("schneller Lauf = F12"));

    const Trace switched = RunKeys(Equal10k10n("9") + "jsjl{wait:2}{F12}");
    EXPECT_EQ(switched.State("sweepDelay"), "0");
    EXPECT_LT(TextsAt(switched, 155, 466).size(), 60u);
    EXPECT_EQ(switched.Ops("tone").size(), 4u);
}

}  // namespace
}  // namespace ok
