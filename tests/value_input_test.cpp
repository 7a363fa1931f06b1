#include "entry/value_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "locus/plot_scale.h"
#include "platform/number_text.h"
#include "screen_rig.h"

namespace ok {
namespace {

using test::ScreenRig;
using End = ScreenRig::End;

// The R entry as the sequences run it: the entry, then the scale of the impedance plots.
void EnterResistanceAndScale(Program& p) {
    EnterResistance(p);
    ChoosePlotScale(p);
}

// --- the typed number and the unit letter -------------------------------------------------

TEST(UnitPower, OnlyTheListedLettersChangeThePower) {
    struct Case {
        Component c;
        const char* text;
        std::optional<int> previous;
        std::optional<int> power;
    };
    constexpr auto R = Component::Resistance;
    constexpr auto L = Component::Inductance;
    constexpr auto C = Component::Capacitance;
    constexpr std::optional<int> none;
    const Case cases[] = {
        {R, "", 3, 0},           {R, "k", none, 3},    {R, "M", 0, 6},    {R, "K", 6, 6},
        {R, "kilo", none, none}, {R, "m", 3, 3},       {R, " k", 0, 0},   {L, "m", none, -3},
        {L, "u", -3, -6},        {L, "", -6, -6},      {L, "µ", -3, -3},  {L, "M", none, none},
        {C, "u", none, -6},      {C, "n", -6, -9},     {C, "p", -9, -12}, {C, "P", -9, -9},
        {C, "", -12, -12},       {C, "k", none, none},
    };
    for (const Case& c : cases) EXPECT_EQ(UnitPower(c.c, c.text, c.previous), c.power) << c.text;
}

// What the number field accepts, read once by the line input's grammar and then given the unit's
// power: the value stored, its text, or back to the menu (nullptr).
TEST(Entries, TypedNumberAndUnitThroughTheOneGrammar) {
    using Entry = void (*)(Program&);
    struct Case {
        Entry entry;
        const char* number;
        const char* unit;
        float value;
        const char* text;
    };
    const Case cases[] = {
        {EnterResistance, "2.2", "k", 2200.0f, "2.2kΩ"},
        {EnterResistance, "1.5", "", 1.5f, " 2Ω"},
        {EnterResistance, "2.2E3", "", 2200.0f, "2.2kΩ"},
        {EnterResistance, "2.2E3", "k", 2.2e6f, "2.2MΩ"},  // the unit counts beside the exponent
        {EnterResistance, "47e-3", "M", 47000.0f, "47kΩ"},
        {EnterResistance, "  +1.5e+1", "k", 15000.0f, "15kΩ"},
        {EnterResistance, "12abc", "", 12.0f, "12Ω"},  // the rest of the line is ignored
        {EnterResistance, "12k", "M", 1.2e7f, " 12E6"},
        {EnterResistance, "2E", "k", 2000.0f, "2.0kΩ"},  // "E" without digits is no exponent
        {EnterResistance, "10000000", "k", 1e10f, " 1E+10"},
        {EnterResistance, "12345678", "", 12345678.0f, " 1.234568E+07"},
        {EnterCapacitance, "4.7e-9", "", 4.7e-9f, "4.7nF"},  // no unit before: farad
        {EnterCapacitance, "100", "p", 1e-10f, "100pF"},
        {EnterCapacitance, "1e-30", "p", 1e-42f, " 1E-42"},
        {EnterCapacitance, "5", "", 5.0f, " 5"},  // no unit letter ever: the echo alone
        {EnterCapacitance, "5", "F", 5.0f, " 5"},
        {EnterInductance, ".1", "", 0.1f, "100mH"},
        {EnterInductance, "20", "m", 0.02f, "20mH"},
        {EnterInductance, "-20", "m", -0.02f, "-20E-3"},
        {EnterInductance, "1e3", "u", 0.001f, "1.0mH"},
    };
    for (const Case& c : cases) {
        ScreenRig run(std::string(c.number) + "{Enter}" + c.unit + "{Enter}");
        ASSERT_EQ(run.Call(c.entry), End::Returned) << c.number << " " << c.unit;
        const ComponentValues& v = run.p.values;
        const bool isR = c.entry == EnterResistance;
        const bool isL = c.entry == EnterInductance;
        EXPECT_EQ(isR ? v.R : isL ? v.L : v.C, c.value) << c.number << " " << c.unit;
        EXPECT_EQ(isR ? v.RText : isL ? v.LText : v.CText, c.text) << c.number << " " << c.unit;
    }
}

// --- the entries on the screen ------------------------------------------------------------

TEST(EnterResistance, TwoPointTwoKiloOhm) {
    ScreenRig run("2.2{Enter}k{Enter}");
    ASSERT_EQ(run.Call(EnterResistanceAndScale), End::Returned);
    EXPECT_EQ(run.p.values.R, 2200.0f);
    EXPECT_EQ(run.p.values.RText, "2.2kΩ");
    EXPECT_EQ(run.p.scaleIndex, 5);
    EXPECT_EQ(run.p.ohmsPerPixel, 12.5f);
    EXPECT_EQ(run.p.rUnitPower, 3);

    const auto cells = run.Cells();
    EXPECT_EQ(test::VisibleRow(cells, 4, 49, 56), " 2.2   k");
    // The echoes are written over the fields in the frame colour.
    bool echoed = false, letter = false;
    for (const auto& c : cells) {
        if (c.row == 4 && c.col == 49 && c.text == " 2.2")
            echoed = c.color == run.p.colours.frameColor;
        if (c.row == 4 && c.col == 55 && c.text == " k")
            letter = c.color == run.p.colours.frameColor;
    }
    EXPECT_TRUE(echoed);
    EXPECT_TRUE(letter);

    const test::Run r = run.AsRun();
    const int prompt = run.p.colours.promptColor;
    struct Piece {
        int x, y;
        const char* text;
    };
    for (const Piece& piece :
         {Piece{4, 466, "R-Dimension eingeben =>  k - M  =>  dann ' RETURN"},
          Piece{305, 470, "\x07"}, Piece{309, 467, "─"}, Piece{315, 466, "┘ '"},
          Piece{340, 470, "\x07"}, Piece{344, 467, "─"}, Piece{350, 466, "┘ '"},
          Piece{393, 39, "\x16"}, Piece{441, 39, "\x16"}}) {
        auto t = r.TextAt(piece.x, piece.y);
        ASSERT_TRUE(t) << piece.text;
        EXPECT_EQ(t->text, piece.text);
        EXPECT_EQ(t->font, 31);
        EXPECT_EQ(t->color, prompt);
        EXPECT_EQ(t->spacing, 0);
    }
    EXPECT_TRUE(r.Drew("R-Wert eingeben (z.B. 2.2 => nicht 2,2)  =>  dann ' RETURN"));
    EXPECT_TRUE(r.Drew("= zum Menü"));
    auto tag = r.TextAt(555, 466);
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->text, kVersionTag);
    // Both markers are gone again.
    for (int x : {393, 403, 441, 451})
        for (int y : {39, 44, 48}) EXPECT_EQ(run.Pixel(x, y), run.p.colours.backgroundColor & 15);
}

TEST(EnterResistance, LeavesThePlotScaleToTheSequence) {
    ScreenRig run("2.2{Enter}k{Enter}");
    ASSERT_EQ(run.Call(EnterResistance), End::Returned);
    EXPECT_EQ(run.p.values.R, 2200.0f);
    EXPECT_EQ(run.p.scaleIndex, 0);
    EXPECT_EQ(run.p.ohmsPerPixel, 0.0f);
}

TEST(EnterResistance, EdgeCasesOfTheValueAndTheScale) {
    struct Case {
        const char* keys;
        float R;
        const char* text;
        int scaleIndex;
        float ohmsPerPixel;
    };
    const Case cases[] = {
        {"150{Enter}{Enter}", 150.0f, "150Ω", 1, 0.5f},
        {"10{Enter}M{Enter}", 1e7f, " 10E6", 15, 25000.0f},
        // Above 10 MΩ the scale stays; with none chosen before, the coarsest one.
        {"20{Enter}M{Enter}", 2e7f, " 20E6", 15, 25000.0f},
        {"10000000{Enter}k{Enter}", 1e10f, " 1E+10", 15, 25000.0f},
        {"100{Enter}{Enter}", 100.0f, "100Ω", 0, 0.25f},
        {"100.5{Enter}{Enter}", 100.5f, "101Ω", 1, 0.5f},
        {"4.7{Enter}{Enter}", 4.7f, " 5Ω", 0, 0.25f},
        {"1e-30{Enter}{Enter}", 1e-30f, " 0Ω", 0, 0.25f},
        {"3e38{Enter}{Enter}", 3e38f, " 3E+38", 15, 25000.0f},
        // Negative values are taken as typed; the scale stays a sound one.
        {"-4.7{Enter}k{Enter}", -4700.0f, nullptr, 0, 0.25f},
        // An unknown unit text keeps the previous suffix, the base unit at the first entry.
        {"33{Enter}K{Enter}", 33.0f, "33Ω", 0, 0.25f},
        {"2{F5}{Enter}{Enter}", 2.0f, " 2Ω", 0, 0.25f},
        {"{Backspace}{Esc}2.3{Left}2{Enter}{Esc}k{Enter}", 2200.0f, "2.2kΩ", 5, 12.5f},
    };
    for (const Case& c : cases) {
        ScreenRig run(c.keys);
        ASSERT_EQ(run.Call(EnterResistanceAndScale), End::Returned) << c.keys;
        EXPECT_EQ(run.p.values.R, c.R) << c.keys;
        if (c.text) {
            EXPECT_EQ(run.p.values.RText, c.text) << c.keys;
        }
        EXPECT_EQ(run.p.scaleIndex, c.scaleIndex) << c.keys;
        EXPECT_EQ(run.p.ohmsPerPixel, c.ohmsPerPixel) << c.keys;
        EXPECT_TRUE(run.ScriptDone()) << c.keys;
    }
}

TEST(EnterResistance, AboveTenMegaohmKeepsTheScaleChosenBefore) {
    ScreenRig run("2.2{Enter}k{Enter}20{Enter}M{Enter}");
    ASSERT_EQ(run.Call(EnterResistanceAndScale), End::Returned);
    ASSERT_EQ(run.Call(EnterResistanceAndScale), End::Returned);
    EXPECT_EQ(run.p.values.R, 2e7f);
    EXPECT_EQ(run.p.values.RText, " 20E6");
    EXPECT_EQ(run.p.scaleIndex, 5);
    EXPECT_EQ(run.p.ohmsPerPixel, 12.5f);
}

TEST(EnterResistance, UnknownUnitTextKeepsThePreviousSuffix) {
    ScreenRig run("4.7{Enter}k{Enter}3.3{Enter}K{Enter}");
    ASSERT_EQ(run.Call(EnterResistance), End::Returned);
    ASSERT_EQ(run.Call(EnterResistance), End::Returned);
    EXPECT_EQ(run.p.values.R, 3300.0f);
    EXPECT_EQ(run.p.values.RText, "3.3kΩ");
    // The typed text is echoed as typed, one column right of the letter cell.
    EXPECT_EQ(test::VisibleRow(run.Cells(), 4, 55, 56), " K");
}

TEST(EnterResistance, DecimalCommaEchoLeavesTheRestVisible) {
    ScreenRig run("2,2{Enter}{Enter}");
    ASSERT_EQ(run.Call(EnterResistance), End::Returned);
    EXPECT_EQ(run.p.values.R, 2.0f);
    EXPECT_EQ(run.p.values.RText, " 2Ω");
    EXPECT_EQ(test::VisibleRow(run.Cells(), 4, 49, 52), " 2,2");
}

TEST(EnterResistance, LongLinesAreCutAndNeverCrash) {
    // 300 digits: the line input takes 255 of them, a number far beyond any float, so no number.
    ScreenRig big(std::string(300, '1') + "{Enter}");
    EXPECT_EQ(big.Call(EnterResistance), End::BackToMenu);
    // 300 letters: no listed unit, so the base unit of the first entry.
    ScreenRig letters("47{Enter}" + std::string(300, 'k') + "{Enter}");
    ASSERT_EQ(letters.Call(EnterResistance), End::Returned);
    EXPECT_EQ(letters.p.values.R, 47.0f);
    EXPECT_EQ(letters.p.values.RText, "47Ω");
    // The echo stops at the end of its row instead of running over the panel rows below.
    const std::string echo = test::VisibleRow(letters.Cells(), 4, 55, 80);
    EXPECT_EQ(echo, " " + std::string(25, 'k'));
    int drawnBelow = 0;
    for (int y = 96; y < 128; ++y)
        for (int x = 0; x < 640; ++x) drawnBelow += letters.Pixel(x, y) != 0;
    EXPECT_EQ(drawnBelow, 0);
}

// 0, an empty line, no number, a number beyond the largest float, or a value that overflows with
// its unit: back to the menu, the number 0 and its text as it was.
TEST(Entries, AbandonToTheMenu) {
    using Entry = void (*)(Program&);
    struct Quantity {
        Entry entry;
        float ComponentValues::*value;
        std::string ComponentValues::*text;
        const char* overflowingUnit;  // a unit letter that takes 3e38 beyond the largest float
    };
    const Quantity quantities[] = {
        {EnterResistance, &ComponentValues::R, &ComponentValues::RText, "k"},
        {EnterInductance, &ComponentValues::L, &ComponentValues::LText, nullptr},
        {EnterCapacitance, &ComponentValues::C, &ComponentValues::CText, nullptr},
        {EnterVoltageU1, &ComponentValues::U1, &ComponentValues::U1Text, nullptr},
    };
    for (const Quantity& q : quantities) {
        std::vector<std::string> scripts = {"0{Enter}",  "{Enter}",      "0.000{Enter}",
                                            "-0{Enter}", "abc{Enter}",   "1e39{Enter}",
                                            ",5{Enter}", "{F1}3{Enter}", "{Esc}{Enter}"};
        if (q.entry == EnterCapacitance) scripts.push_back("1e-40{Enter}p{Enter}");  // 1e-52
        if (q.overflowingUnit)
            scripts.push_back(std::string("3e38{Enter}") + q.overflowingUnit + "{Enter}");
        for (const std::string& keys : scripts) {
            ScreenRig run(keys);
            run.p.values.*q.value = 7;
            run.p.values.*q.text = "before";
            EXPECT_EQ(run.Call(q.entry), End::BackToMenu) << keys;
            EXPECT_EQ(run.p.values.*q.value, 0.0f) << keys;
            EXPECT_EQ(run.p.values.*q.text, "before") << keys;
            EXPECT_TRUE(run.ScriptDone()) << keys;
        }
    }
}

TEST(Entries, AbandonLeavesThePlotScaleAlone) {
    ScreenRig run("2.2{Enter}k{Enter}0{Enter}");
    ASSERT_EQ(run.Call(EnterResistanceAndScale), End::Returned);
    ASSERT_EQ(run.Call(EnterResistanceAndScale), End::BackToMenu);
    EXPECT_EQ(run.p.scaleIndex, 5);
    EXPECT_EQ(run.p.ohmsPerPixel, 12.5f);
    EXPECT_EQ(run.p.rUnitPower, 3);
}

TEST(EnterCapacitance, HundredPicofaradTakesTheHundredsBand) {
    ScreenRig run("100{Enter}p{Enter}");
    ASSERT_EQ(run.Call(EnterCapacitance), End::Returned);
    EXPECT_EQ(run.p.values.C, 1e-10f);
    EXPECT_EQ(run.p.values.CText, "100pF");
    EXPECT_EQ(run.p.cUnitPower, -12);
    const auto cells = run.Cells();
    EXPECT_EQ(test::VisibleRow(cells, 8, 49, 56), " 100   p");
    const test::Run r = run.AsRun();
    EXPECT_TRUE(r.Drew("C-Wert eingeben => dann ' RETURN"));
    EXPECT_TRUE(r.Drew("C-Dimension eingeben =>  p - n - u  =>  dann ' RETURN"));
    for (auto [x, y] : {std::pair{208, 470}, {320, 470}, {393, 103}, {441, 103}})
        EXPECT_TRUE(r.TextAt(x, y)) << x << "," << y;
    // The status line is cleared up to the menu-key box at the end.
    auto last = r.Texts().back();
    EXPECT_EQ(last.text, "\x16");  // the last text drawn is the letter marker, erased since
    EXPECT_EQ(run.Pixel(100, 470), run.p.colours.backgroundColor & 15);
}

TEST(EnterCapacitance, ExtremeValues) {
    struct Case {
        const char* keys;
        float C;
        const char* text;
    };
    const Case cases[] = {
        {"4.7{Enter}n{Enter}", 4.7e-9f, "4.7nF"},
        {"1{Enter}u{Enter}", 1e-6f, "1.0µF"},
        {"1e-30{Enter}p{Enter}", 1e-42f, " 1E-42"},
        {"-47{Enter}n{Enter}", -4.7e-8f, "-47E-9"},
        {"5{Enter}{Enter}", 5.0f, " 5"},  // no letter and no suffix before: farad
    };
    for (const Case& c : cases) {
        ScreenRig run(c.keys);
        ASSERT_EQ(run.Call(EnterCapacitance), End::Returned) << c.keys;
        EXPECT_EQ(run.p.values.C, c.C) << c.keys;
        EXPECT_EQ(run.p.values.CText, c.text) << c.keys;
    }
}

TEST(EnterInductance, UnitLettersAndThePreviousSuffix) {
    ScreenRig run("100{Enter}m{Enter}47{Enter}{Enter}220{Enter}u{Enter}");
    ASSERT_EQ(run.Call(EnterInductance), End::Returned);
    EXPECT_EQ(run.p.values.L, 0.1f);
    EXPECT_EQ(run.p.values.LText, "100mH");
    ASSERT_EQ(run.Call(EnterInductance), End::Returned);  // Enter alone: milli as before
    EXPECT_EQ(run.p.values.L, 0.047f);
    EXPECT_EQ(run.p.values.LText, "47mH");
    ASSERT_EQ(run.Call(EnterInductance), End::Returned);
    EXPECT_EQ(run.p.values.L, 2.2e-4f);
    EXPECT_EQ(run.p.values.LText, "220µH");
    const test::Run r = run.AsRun();
    EXPECT_TRUE(r.Drew("L-Wert eingeben  =>  dann ' RETURN"));
    EXPECT_TRUE(r.Drew("L-Dimension eingeben =>  m  =>  dann ' RETURN"));
    for (auto [x, y] : {std::pair{215, 470}, {280, 470}, {393, 72}, {441, 72}})
        EXPECT_TRUE(r.TextAt(x, y)) << x << "," << y;
}

TEST(EnterVoltageU1, MaskedText) {
    struct Case {
        const char* keys;
        float U1;
        const char* text;
    };
    for (const Case& c : {Case{"6.5{Enter}", 6.5f, " 6.5Vss"}, Case{"12{Enter}", 12.0f, "12.0Vss"},
                          Case{"2,5{Enter}", 2.0f, " 2.0Vss"}, Case{"-3{Enter}", -3.0f, nullptr},
                          Case{"3e38{Enter}", 3e38f, nullptr}}) {
        ScreenRig run(c.keys);
        ASSERT_EQ(run.Call(EnterVoltageU1), End::Returned) << c.keys;
        EXPECT_EQ(run.p.values.U1, c.U1) << c.keys;
        if (c.text) {
            EXPECT_EQ(run.p.values.U1Text, c.text);
            // "Vss" of the text falls exactly on the "Vss" of the label (columns 53 to 55).
            EXPECT_EQ(test::VisibleRow(run.Cells(), 10, 44, 55), std::string("U1 = ") + c.text);
        }
    }
    // A value far beyond the picture keeps its overflow form, cut at the end of the row.
    ScreenRig huge("3e38{Enter}");
    ASSERT_EQ(huge.Call(EnterVoltageU1), End::Returned);
    EXPECT_EQ(huge.p.values.U1Text.substr(0, 4), "%300");
    int drawnBelow = 0;
    for (int y = 160; y < 176; ++y)
        for (int x = 0; x < 640; ++x) drawnBelow += huge.Pixel(x, y) != 0;
    EXPECT_EQ(drawnBelow, 0);

    ScreenRig run("6.5{Enter}");
    ASSERT_EQ(run.Call(EnterVoltageU1), End::Returned);
    const test::Run r = run.AsRun();
    EXPECT_TRUE(r.Drew("Spannung U1 eingeben (z.B. 6.5 => nicht 6,5) => dann ' RETURN"));
    EXPECT_TRUE(r.TextAt(365, 470));
    EXPECT_TRUE(r.TextAt(393, 136));
    EXPECT_EQ(test::VisibleRow(run.Cells(), 10, 44, 75), "U1 =  6.5Vss (ca.3Vss...200Vss) ");
}

}  // namespace
}  // namespace ok
