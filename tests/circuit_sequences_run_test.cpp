// Circuits 1 to 6 run whole from the menu: the state the program is left in after the speed
// choice, every entry given up with 0 or an empty line, and the colours of the entry and design
// screens in every colour scheme.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e.h"
#include "program/program.h"

namespace ok {
namespace {

using test::RunKeys;

float StateFloat(const test::Run& run, const char* name) {
    return std::stof(run.State(name));
}

// --- the state line after the speed choice -----------------------------------------------------

TEST(CircuitRun, StateLineAfterTheSpeedChoice) {
    struct Case {
        const char* keys;  // menu key, entries, "Recht so ?" answer and speed key
        float R, L, C;
        const char *RText, *LText, *CText;
        int scaleIndex;
        float ohmsPerPixel;
        float sweepDelaySeconds;
    };
    const Case cases[] = {
        {"1"
         "2.2{Enter}k{Enter}4.7{Enter}n{Enter}js",
         2200, 0, 4.7e-9f, "2.2kΩ", "", "4.7nF", 5, 12.5f, 0},
        {"2"
         "150{Enter}{Enter}47{Enter}m{Enter}jl",
         150, 0.047f, 0, "150Ω", "47mH", "", 1, 0.5f, kSlowSweepDelaySeconds},
        {"3"
         "1.5{Enter}M{Enter}100{Enter}p{Enter}J{Enter}",
         1.5e6f, 0, 1e-10f, "1.5MΩ", "", "100pF", 13, 5000, 0},
        {"4"
         "10{Enter}M{Enter}220{Enter}u{Enter}jL",
         1e7f, 2.2e-4f, 0, " 10E6", "220µH", "", 15, 25000, kSlowSweepDelaySeconds},
        {"5"
         "15{Enter}k{Enter}100{Enter}m{Enter}100{Enter}n{Enter}jl",
         15000, 0.1f, 1e-7f, "15kΩ", "100mH", "100nF", 7, 50, kSlowSweepDelaySeconds},
        // "S" is no speed key: the fast speed the menu set stays.
        {"6"
         "470{Enter}{Enter}10{Enter}m{Enter}2.2{Enter}u{Enter}jS",
         470, 0.01f, 2.2e-6f, "470Ω", "10mH", "2.2µF", 2, 1.25f, 0},
    };
    for (const Case& c : cases) {
        const test::Run run = RunKeys(c.keys);
        ASSERT_EQ(run.result.status, 0) << c.keys;
        // The run went through the locus screen to the closing: the end jingle sounded.
        EXPECT_EQ(run.Ops("tone").size(), 4u) << c.keys;
        EXPECT_EQ(run.State("circuit"), std::string(1, c.keys[0])) << c.keys;
        EXPECT_EQ(StateFloat(run, "R"), c.R) << c.keys;
        EXPECT_EQ(StateFloat(run, "L"), c.L) << c.keys;
        EXPECT_EQ(StateFloat(run, "C"), c.C) << c.keys;
        EXPECT_EQ(run.State("RText"), c.RText) << c.keys;
        EXPECT_EQ(run.State("LText"), c.LText) << c.keys;
        EXPECT_EQ(run.State("CText"), c.CText) << c.keys;
        EXPECT_EQ(run.State("scaleIndex"), std::to_string(c.scaleIndex)) << c.keys;
        EXPECT_EQ(StateFloat(run, "ohmsPerPixel"), c.ohmsPerPixel) << c.keys;
        EXPECT_EQ(StateFloat(run, "sweepDelay"), c.sweepDelaySeconds) << c.keys;
    }
}

// --- giving up at every entry --------------------------------------------------------------

struct Entry {
    const char* keys;  // a complete entry: number and unit letter
    const char* field;
};

struct CircuitEntries {
    const char* menuKey;
    std::vector<Entry> entries;
};

const std::vector<CircuitEntries>& AllCircuits() {
    static const std::vector<CircuitEntries> circuits = {
        {"1", {{"1{Enter}k{Enter}", "R"}, {"100{Enter}n{Enter}", "C"}}},
        {"2", {{"1{Enter}k{Enter}", "R"}, {"100{Enter}m{Enter}", "L"}}},
        {"3", {{"1{Enter}k{Enter}", "R"}, {"100{Enter}n{Enter}", "C"}}},
        {"4", {{"1{Enter}k{Enter}", "R"}, {"100{Enter}m{Enter}", "L"}}},
        {"5",
         {{"1{Enter}k{Enter}", "R"}, {"100{Enter}m{Enter}", "L"}, {"100{Enter}n{Enter}", "C"}}},
        {"6",
         {{"1{Enter}k{Enter}", "R"}, {"100{Enter}m{Enter}", "L"}, {"100{Enter}n{Enter}", "C"}}},
    };
    return circuits;
}

// Index of the last trace line that contains `piece`, or -1.
int FindLast(const test::Run& run, const std::string& piece) {
    const auto& trace = run.result.trace;
    for (int i = static_cast<int>(trace.size()) - 1; i >= 0; --i)
        if (trace[static_cast<size_t>(i)].find(piece) != std::string::npos) return i;
    return -1;
}

TEST(CircuitRun, ZeroOrEmptyLineAtEveryEntryOfEveryCircuit) {
    for (const CircuitEntries& circuit : AllCircuits()) {
        for (size_t stop = 0; stop < circuit.entries.size(); ++stop) {
            for (const char* abandon : {"0{Enter}", "{Enter}"}) {
                std::string keys = circuit.menuKey;
                for (size_t i = 0; i < stop; ++i) keys += circuit.entries[i].keys;
                keys += abandon;
                const test::Run run = RunKeys(keys);
                ASSERT_EQ(run.result.status, 0) << keys;
                EXPECT_EQ(run.Ops("clear").size(), 2u) << keys;
                EXPECT_TRUE(run.Ops("tone").empty()) << keys;
                EXPECT_EQ(run.State(circuit.entries[stop].field), "0") << keys;
                // What was entered before stays, numbers and texts.
                for (size_t i = 0; i < stop; ++i)
                    EXPECT_NE(run.State(circuit.entries[i].field), "0") << keys;
                EXPECT_EQ(run.State("RText"), stop > 0 ? "1.0kΩ" : "") << keys;
                // The menu is drawn afresh after the second clear: its title, its lower entries
                // and its value panel, and nothing of the sequence after it.
                const int clear = FindLast(run, "\"op\":\"clear\"");
                EXPECT_GT(FindLast(run, "Ortskurven"), clear) << keys;
                EXPECT_GT(FindLast(run, "Farbauswahl"), clear) << keys;
                EXPECT_GT(FindLast(run, "R  =         Ω  (100Ω ... 10MΩ)"), clear) << keys;
                EXPECT_LT(FindLast(run, "eingeben"), clear) << keys;
                EXPECT_LT(FindLast(run, "R = "), clear) << keys;
                EXPECT_EQ(run.State("sweepDelay"), "0") << keys;
            }
        }
    }
}

// --- colours of the entry and design screens in every scheme ------------------------------

using Role = int ColorScheme::*;

struct Coloured {
    int x, y;
    const char* text;
    Role role;
    int font;
};

struct SchemeCase {
    const char* selection;  // the colour selection keys in the menu
    SchemeId id;
};

constexpr SchemeCase kSchemes[] = {
    {"f{Enter}", SchemeId::FullColour}, {"fc", SchemeId::ColourOnWhite},
    {"ff", SchemeId::ColourOnBlack},    {"fs", SchemeId::BlackOnWhite},
    {"fw", SchemeId::WhiteOnBlack},
};

void ExpectColours(const test::Run& run, const ColorScheme& colours,
                   const std::vector<Coloured>& shown, const std::string& name) {
    for (const Coloured& s : shown) {
        auto t = run.TextAt(s.x, s.y);
        ASSERT_TRUE(t) << name << ": nothing at " << s.x << ", " << s.y;
        EXPECT_EQ(t->text, s.text) << name;
        EXPECT_EQ(t->font, s.font) << name << " " << s.text;
        EXPECT_EQ(t->color, colours.*s.role) << name << " " << s.text;
    }
}

TEST(CircuitRun, EntryAndDesignColoursFollowTheScheme) {
    constexpr Role F = &ColorScheme::frameColor;
    constexpr Role P = &ColorScheme::promptColor;
    constexpr Role G = &ColorScheme::legendColor;
    constexpr Role T = &ColorScheme::titleColor;
    constexpr Role I = &ColorScheme::currentColor;
    struct Run {
        const char* keys;
        std::vector<Coloured> shown;
    };
    const Run runs[] = {
        // CircuitKind 1 up to the speed choice.
        {"1"
         "1{Enter}k{Enter}100{Enter}n{Enter}j",
         {
             {54, 249, "U", T, 32},
             {73, 229, "IR", I, 32},
             {57, 197, "Iges", I, 32},
             {78, 250, "R", F, 35},
             {393, 103, "\x16", P, 31},
             {441, 103, "\x16", P, 31},
             {208, 470, "\x07", P, 31},
             {473, 466, "= zum Menü", G, 31},
             {555, 466, kVersionTag, F, 31},
             {30, 360, "* Hinweis zur Wahl der Kapazität für R = 1.0kΩ :", P, 32},
             {160, 210, "R = 1.0kΩ", F, 32},
             {160, 222, "C = 100nF", F, 32},
             {250, 266, "2∙π∙1.0kΩ∙100nF", F, 32},
             {4, 466, "' s ' oder        =   schneller....Lauf....langsamer   =   ' l '", P, 31},
             {61, 470, "\x07", P, 31},
         }},
        // CircuitKind 5 with a high Q, up to "Recht so ?".
        {"5"
         "1{Enter}M{Enter}100{Enter}m{Enter}100{Enter}n{Enter}",
         {
             {54, 250, "U", T, 32},
             {123, 230, "Ic", I, 32},
             {154, 250, "C", F, 35},
             {30, 360, "* Hinweis zur Wahl des Widerstandes R:", P, 32},
             {30, 436, "  für fres ≈ 5MHz  =>  L ca. 10µH ... 50µH", P, 32},
             {30, 355, "* Sie haben L = 100mH gewählt.", P, 32},
             {90, 329, "C = 100nF", F, 32},
             {170, 295, "Bandbreite b = fres/Q  =  2Hz", F, 32},
             {415, 305, "L liegenen Verlustwiderstand Rvp von L vermindert.", P, 32},
             {4, 466, "Recht so ?    j  /  n oder ' RETURN '", P, 31},
             {215, 466, "┘", P, 31},
             {473, 466, "= zum Menü", G, 31},
         }},
    };
    for (const SchemeCase& scheme : kSchemes) {
        const ColorScheme& colours = SchemeColours(scheme.id);
        for (const Run& r : runs) {
            const test::Run run = RunKeys(std::string(scheme.selection) + r.keys);
            const std::string name = std::string(SchemeName(scheme.id)) + " " + r.keys;
            ASSERT_EQ(run.State("scheme"), SchemeName(scheme.id)) << name;
            ExpectColours(run, colours, r.shown, name);
            // The echo of R on the value panel is cell text in the frame colour.
            int echoes = 0;
            for (const std::string& cell : run.Ops("cell")) {
                if (cell.find("\"row\":4,\"col\":49") == std::string::npos ||
                    cell.find("\"text\":\" 1\"") == std::string::npos)
                    continue;
                ++echoes;
                EXPECT_NE(cell.find("\"color\":" + std::to_string(colours.frameColor & 15) + ","),
                          std::string::npos)
                    << name << " " << cell;
            }
            EXPECT_EQ(echoes, 1) << name;
        }
    }
}

}  // namespace
}  // namespace ok
