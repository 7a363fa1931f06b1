#include "wien/wien_sequence.h"

#include <string>
#include <string_view>

#include "design/hints.h"
#include "entry/value_input.h"
#include "locus/sweep_speed.h"
#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "wien/pass_band.h"
#include "wien/wien_design.h"
#include "wien/wien_locus.h"

namespace ok {

namespace {

enum class Op {
    Circle,  // circle in frameColor; leaves the turtle at its centre
    Turtle,  // turtle string in frameColor
    Label,   // font 35 text in frameColor
};

// One step of the schematic; (dx, dy) are offsets from the SchematicOrigin.
struct Step {
    Op op;
    float dx = 0, dy = 0, radius = 0;
    std::string_view text = {};
};

constexpr Step Circle(float dx, float dy, float radius) {
    return {Op::Circle, dx, dy, radius};
}
constexpr Step Turtle(std::string_view commands) {
    return {Op::Turtle, 0, 0, 0, commands};
}
constexpr Step Label(float dx, float dy, std::string_view text) {
    return {Op::Label, dx, dy, 0, text};
}

constexpr Step kWienSchematic[] = {
    // Upper input terminal, top wire, C1 as two short plates at x0 + 62.
    Circle(0, 0, 2),
    Turtle("TA0BR2R60D15L8D1R16U1L8BD4L8D1R16U1L8"),
    // R1 below C1, the wire to the parallel branch, then R2 at x0 + 77.
    Turtle("D15L5D20R10U20L5BD20D15R15"),
    Turtle("D15L5D20R10U20L5BD20D15"),
    // Junction of the parallel branch, and C2 at x0 + 47.
    Circle(62, 69, 1),
    Turtle("U1L1D2R2U2L1D1"),
    Turtle("L15D23L8D1R16U1L8BD4L8D1R16U1L8D23"),
    // The other junction and the wire to the upper output terminal.
    Circle(77, 69, 1),
    Turtle("U1L1D2R2U2L1D1R44"),
    // The bottom wire back to the input side and on to the lower output terminal.
    Circle(77, 120, 1),
    Turtle("U1L1D2R2U2L1D1NL75R44"),
    Circle(47, 120, 1),
    Turtle("U1L1D2R2U2L1D1"),
    // Lower input terminal and the two output terminals.
    Circle(0, 120, 2),
    Circle(123, 69, 2),
    Circle(123, 120, 2),
    Label(41, 12, "C1"),
    Label(43, 37, "R1"),
    Label(24, 85, "C2"),
    Label(86, 85, "R2"),
    Label(35, -13, "Wien-Glied"),
};

// A voltage arrow down from (x, top) to (x, bottom) with its head just above the lower end, and
// its name at (x + nameDx, nameY), all in titleColor.
struct VoltageArrow {
    float dx, top, bottom;
    std::string_view name;
    float nameDx, nameY;
};

constexpr VoltageArrow kVoltageArrows[] = {
    {0, 5, 115, "U1", 3, 50},
    {123, 73, 115, "U2", 126, 85},
};

void DrawVoltageArrow(Program& p, const VoltageArrow& a) {
    const Point o = p.schematicOrigin;
    const int title = p.colours.titleColor;
    const float x = o.x + a.dx;
    p.m.DrawLine(x, o.y + a.top, x, o.y + a.bottom);  // in the foreground colour
    p.m.FillBox(x - 1, o.y + 113, x + 1, o.y + 108, title);
    p.m.FillBox(x - 2, o.y + 109, x + 2, o.y + 108, title);
    Text(p, o.x + a.nameDx, o.y + a.nameY, title, 32, 0, a.name);
}

// One entry of R1, C1 or R2, C2: its row of the value panel is renamed first, the value is
// copied into the Wien values and shown on the value line.
void EnterComponent(Program& p, int row, std::string_view name, float WienValues::*value,
                    std::string WienValues::*text, float lineX) {
    p.m.PrintAt(row, 44, name, true);
    const bool resistance = name[0] == 'R';
    if (resistance)
        EnterResistance(p);
    else
        EnterCapacitance(p);
    p.wien.*value = resistance ? p.values.R : p.values.C;
    p.wien.*text = resistance ? p.values.RText : p.values.CText;
    Text(p, lineX, 180, p.colours.frameColor, 32, 0, std::string(name) + " = " + p.wien.*text);
}

// "weiter zur Ortskurve": "j"/"J" goes on, Enter and every other key back to the menu.
void AskForLocus(Program& p) {
    const ColorScheme& c = p.colours;
    Erase(p, kStatusLine);
    Text(p, 4, 466, c.promptColor, 31, 1, "weiter zur Ortskurve = j / n oder 'RETURN");
    // The Enter symbol stands one pixel higher here than on the other prompts.
    DrawEnterSymbol(p, 285, 466, c.promptColor, 0, "┘ '");
    MenuKeyLegend(p);
    const std::string key = BlinkPrompt(p, 320, 466, c.promptColor);
    if (key != "j" && key != "J") throw BackToMenu{};
}

}  // namespace

void DrawWienSchematic(Program& p) {
    Machine& m = p.m;
    const Point o = p.schematicOrigin;
    const int frame = p.colours.frameColor;
    m.SetTurtleColor(frame);
    for (const Step& s : kWienSchematic) {
        switch (s.op) {
            case Op::Circle:
                m.DrawCircle(o.x + s.dx, o.y + s.dy, s.radius, frame);
                break;
            case Op::Turtle:
                m.TurtleDraw(s.text);
                break;
            case Op::Label:
                Text(p, o.x + s.dx, o.y + s.dy, frame, 35, 0, s.text);
                break;
        }
    }
    m.SetColors(p.colours.titleColor);
    for (const VoltageArrow& a : kVoltageArrows) DrawVoltageArrow(p, a);
    m.SetColors(frame);
}

void RunWienSequence(Program& p) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    // The sweeps of the pass band and the locus switch the speed with these.
    m.SetKeyTrap(trap::F11, true);
    m.SetKeyTrap(trap::F12, true);

    Erase(p, kSchematicArea);
    p.schematicOrigin = {20, 180};
    DrawWienSchematic(p);
    ShowWienChoiceHint(p);

    EnterComponent(p, 4, "R1", &WienValues::R1, &WienValues::R1Text, 190);
    DrawWienValueLabel(p, WienLabel::R1);
    Erase(p, kLowerPanel);
    ShowCHintCutoff(p);

    EnterComponent(p, 8, "C1", &WienValues::C1, &WienValues::C1Text, 270);
    DrawWienValueLabel(p, WienLabel::C1);
    Erase(p, kLowerPanel);
    ShowWienFgHint(p);

    // The second pair is typed over the echoes of the first.
    m.FillBox(385, 48, 447, 63, c.backgroundColor);
    EnterComponent(p, 4, "R2", &WienValues::R2, &WienValues::R2Text, 350);
    DrawWienValueLabel(p, WienLabel::R2);
    m.FillBox(385, 112, 447, 127, c.backgroundColor);
    EnterComponent(p, 8, "C2", &WienValues::C2, &WienValues::C2Text, 430);
    DrawWienValueLabel(p, WienLabel::C2);

    ShowWienFo(p);

    EnterVoltageU1(p);
    Text(p, 510, 180, c.frameColor, 32, 0, "U1 = " + p.values.U1Text);
    DrawWienValueLabel(p, WienLabel::U1);

    ShowWienOutputAtFo(p);
    ChooseSweepSpeed(p);
    ShowWienPassBand(p);
    AskForLocus(p);
    ShowWienLocus(p);
    CloseSequence(p);
}

}  // namespace ok
