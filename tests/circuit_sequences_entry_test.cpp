// The entries as the circuit sequences run them: schematic, entries, value texts. The runs end
// where the design screen (or, without one, the closing) first waits for a key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_rig.h"
#include "shell/circuit_sequences.h"

namespace ok {
namespace {

using test::ScreenRig;
using End = ScreenRig::End;

struct ValueText {
    int x, y;
    const char* text;
};

struct CircuitCase {
    int circuit;
    std::vector<std::string> entries;  // the keys of each entry in the sequence's order
    std::vector<ValueText> texts;      // the value texts after each entry
    int scaleIndex;
};

const std::vector<CircuitCase>& Cases() {
    static const std::vector<CircuitCase> cases = {
        {1,
         {"2.2{Enter}k{Enter}", "4.7{Enter}n{Enter}"},
         {{160, 210, "R = 2.2kΩ"}, {160, 222, "C = 4.7nF"}},
         5},
        {2,
         {"1{Enter}k{Enter}", "100{Enter}m{Enter}"},
         {{160, 210, "R = 1.0kΩ"}, {160, 222, "L = 100mH"}},
         3},
        {3,
         {"150{Enter}{Enter}", "1{Enter}u{Enter}"},
         {{160, 210, "R = 150Ω"}, {160, 222, "C = 1.0µF"}},
         1},
        {4,
         {"10{Enter}M{Enter}", "47{Enter}m{Enter}"},
         {{160, 210, "R =  10E6"}, {160, 222, "L = 47mH"}},
         15},
        {5,
         {"10{Enter}k{Enter}", "10{Enter}m{Enter}", "100{Enter}p{Enter}"},
         {{90, 307, "R = 10kΩ"}, {90, 318, "L = 10mH"}, {90, 329, "C = 100pF"}},
         6},
        {6,
         {"47{Enter}{Enter}", "1{Enter}m{Enter}", "2.2{Enter}u{Enter}"},
         {{150, 200, "R = 47Ω"}, {210, 200, "L = 1.0mH"}, {270, 200, "C = 2.2µF"}},
         0},
    };
    return cases;
}

TEST(CircuitEntries, ValuesAndTheirTexts) {
    for (const CircuitCase& c : Cases()) {
        std::string keys;
        for (const std::string& e : c.entries) keys += e;
        ScreenRig run(keys);
        run.p.circuit = static_cast<CircuitKind>(c.circuit);
        EXPECT_EQ(run.Call([&c](Program& p) {
            RunCircuitSequence(p, static_cast<CircuitKind>(c.circuit));
        }),
                  End::OutOfKeys)
            << c.circuit;
        const test::Run r = run.AsRun();
        for (const ValueText& v : c.texts) {
            auto t = r.TextAt(v.x, v.y);
            ASSERT_TRUE(t) << c.circuit << " " << v.text;
            EXPECT_EQ(t->text, v.text);
            EXPECT_EQ(t->font, 32);
            EXPECT_EQ(t->spacing, 0);
            EXPECT_EQ(t->color, run.p.colours.frameColor);
        }
        EXPECT_EQ(run.p.scaleIndex, c.scaleIndex) << c.circuit;
        // The schematic stands at the sequence's origin: its upper-left terminal.
        EXPECT_EQ(run.Pixel(50, static_cast<int>(run.p.schematicOrigin.y) + 2),
                  run.p.colours.frameColor)
            << c.circuit;
    }
}

// 0 at any entry gives the sequence up: none of its later value texts appears.
TEST(CircuitEntries, ZeroAtAnyEntryAbandonsTheSequence) {
    for (const CircuitCase& c : Cases()) {
        for (size_t stop = 0; stop < c.entries.size(); ++stop) {
            for (const char* abandon : {"0{Enter}", "{Enter}"}) {
                std::string keys;
                for (size_t i = 0; i < stop; ++i) keys += c.entries[i];
                keys += abandon;
                ScreenRig run(keys);
                run.p.circuit = static_cast<CircuitKind>(c.circuit);
                EXPECT_EQ(run.Call([&c](Program& p) {
                    RunCircuitSequence(p, static_cast<CircuitKind>(c.circuit));
                }),
                          End::BackToMenu)
                    << c.circuit << " " << keys;
                EXPECT_TRUE(run.ScriptDone());
                const test::Run r = run.AsRun();
                for (size_t i = 0; i < c.texts.size(); ++i)
                    EXPECT_EQ(r.Drew(c.texts[i].text), i < stop) << c.circuit << " " << keys;
                EXPECT_TRUE(r.Ops("tone").empty()) << c.circuit << " " << keys;
            }
        }
    }
}

}  // namespace
}  // namespace ok
