// The cutoff frequency, its texts and the cutoff screens with their formulae.
#include "design/cutoff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "design/hints.h"
#include "design/resonance.h"
#include "design_screens.h"
#include "e2e.h"
#include "platform/number_text.h"
#include "program/confirmation.h"
#include "program/value_text.h"
#include "screen_rig.h"

namespace ok {
namespace {

// --- cutoff ---

TEST(CutoffFrequency, TextsByBand) {
    // Each fg is either a plain number or the result of a cutoff function, so some rows test
    // calculation and text together.
    struct Case {
        float fg;
        const char* text;
    };
    // The unit and the number of decimals depend on the band. For 1000 Ω and 100 nF, 1 /
    // (2π∙1000∙1e-7) is about 1591.5 Hz, shown as 1.59kHz. 99999 still gets one decimal; it rounds
    // to 100.0, one place too wide, hence the leading percent sign, while 100000 already falls in
    // the band without decimals.
    for (const Case& c : {
             Case{CutoffFrequencyRC(1000, 100e-9f), "1.59kHz"},
             Case{CutoffFrequencyRL(10000, 0.1f), "15.9kHz"},
             Case{CutoffFrequencyRC(100000, 1e-6f), "  2Hz"},
             Case{50, " 50Hz"},  // three places below 100 Hz, unlike FormatFrequency
             Case{999.4f, "999Hz"},
             Case{1000, "1.00kHz"},
             Case{99999, "%100.0kHz"},
             Case{100000, "100kHz"},
             Case{999000, "999kHz"},
             // From 1 MHz on the megahertz texts take over from the overflowing kHz picture.
             Case{CutoffFrequencyRC(100, 1e-9f), "1.59MHz"},
             Case{1e6f, "1.00MHz"},
             Case{2e7f, " 20MHz"},
         }) {
        EXPECT_EQ(CutoffFrequencyText(c.fg), c.text) << c.fg;
    }
}

TEST(CutoffFrequency, ComputedInFloatAsWritten) {
    EXPECT_FLOAT_EQ(CutoffFrequencyRC(1000, 100e-9f), 1591.549f);
    EXPECT_FLOAT_EQ(CutoffFrequencyRL(10000, 0.1f), 15915.49f);
    // Exact equality, unlike the two tolerant checks above: the factors must be multiplied in this
    // order and in float, since another grouping can round the last bit differently.
    EXPECT_EQ(CutoffFrequencyRC(1000, 100e-9f), 1.0f / (((kPi * 2.0f) * 1000.0f) * 100e-9f));
}

TEST(CutoffFrequency, ExtremeValuesGiveTexts) {
    // For these inputs only a non-empty text is required; the two checks below pin exact texts.
    for (float fg : {INFINITY, -INFINITY, NAN, -5.0f, 3e38f, 1e-30f}) {
        EXPECT_FALSE(CutoffFrequencyText(fg).empty()) << fg;
    }
    // A product that underflows to 0 makes fg infinite; it shows as overflow, not as garbage.
    EXPECT_EQ(CutoffFrequencyText(CutoffFrequencyRC(1e-30f, 1e-20f)), "%∞MHz");
    // The opposite case: 2π∙3e38 exceeds the float range of about 3.4e38 and becomes infinite, so
    // its reciprocal is 0, padded to three places.
    EXPECT_EQ(CutoffFrequencyText(CutoffFrequencyRC(3e38f, 1e-12f)), "  0Hz");
}

// Runs the RC screen with fixed values and answers n, which must lead back to the menu. The
// fraction is several separate texts, numerator at y 254, bar at 260 and denominator at 266, so
// each is looked up at its own start position.
TEST(CutoffScreen, RcFormulaWithValues) {
    auto s = RunScreen("n", Values(1000, "1.0kΩ", 0, "", 100e-9f, "100nF"), ShowCutoffRC);
    EXPECT_TRUE(s.backToMenu);
    const int frame = s.colours.frameColor;
    struct Line {
        int x, y;
        const char* text;
    };
    for (const Line& l : {
             Line{160, 240, "Damit wird die Grenzfrequenz:"},
             Line{204, 254, "1                   1"},
             Line{160, 260, "fg = -------- = ---------------- = 1.59kHz"},
             Line{187, 266, "2∙π∙R∙C"},
             Line{250, 266, "2∙π∙1.0kΩ∙100nF"},
             Line{160, 283, "Die Grenzfrequenz ist die Frequenz, bei der R = Xc ist."},
         }) {
        const TraceText t = s.At(l.x, l.y);
        EXPECT_EQ(t.text, l.text);
        EXPECT_EQ(t.font, 32);
        EXPECT_EQ(t.color, frame);
        EXPECT_EQ(t.spacing, 0);
    }
    // The prompt is drawn in two pieces, and the return sign with the closing quote starts at x
    // 215; searching for the whole sentence as one text would fail.
    const TraceText prompt = s.At(4, 466);
    EXPECT_EQ(prompt.text, "Recht so ?    j  /  n oder ' RETURN");
    EXPECT_EQ(prompt.font, 31);
    EXPECT_EQ(prompt.color, s.colours.promptColor);
    EXPECT_EQ(s.At(215, 466).text, "┘ '");
    EXPECT_TRUE(s.run.Drew("= zum Menü"));
}

// The RL fraction has R above the bar, so both numerators differ from the RC screen: 10000 /
// (2π∙0.1) is about 15915 Hz, shown as 15.9kHz. The capital J is accepted like j and goes on.
TEST(CutoffScreen, RlFormulaWithValues) {
    auto s = RunScreen("J", Values(10000, "10kΩ", 0.1f, "100mH", 0, ""), ShowCutoffRL);
    EXPECT_FALSE(s.backToMenu);
    EXPECT_EQ(s.At(198, 254).text, "R");
    EXPECT_EQ(s.At(253, 254).text, "10kΩ");
    EXPECT_EQ(s.At(160, 260).text, "fg = ------ = ----------- = 15.9kHz");
    EXPECT_EQ(s.At(187, 266).text, "2∙π∙L");
    EXPECT_EQ(s.At(240, 266).text, "2∙π∙100mH");
    EXPECT_EQ(s.At(160, 283).text, "Die Grenzfrequenz ist die Frequenz, bei der R = XL ist.");
}

// Two pixels of colour 4 are planted before the screen is drawn, one in the hint area and one in
// the prompt line. They must be set first, as only then can their disappearance show that the
// screen erases what was there.
TEST(CutoffScreen, ErasesTheHintOfTheEntry) {
    auto s = RunScreen("n", Values(1000, "1.0kΩ", 0, "", 100e-9f, "100nF"), [](Program& p) {
        p.m.SetPixel(600, 400, 4);  // a stand-in for the hint text
        p.m.SetPixel(500, 470, 4);  // and for the entry's prompt
        ShowCutoffRC(p);
    });
    // Only the loss of colour 4 is checked, not which colour replaces it, so the test does not
    // depend on the scheme's background number.
    EXPECT_NE(s.run.Pixel(600, 400), 4);
    EXPECT_NE(s.run.Pixel(500, 470), 4);
}

}  // namespace
}  // namespace ok
