/*
 * Runs the extras screen that plots the locus of a circuit while one of its components is swept at
 * a fixed frequency. The steps fill the shared Program one after the other: circuit, varying
 * component, values of the other components, frequency and range. Later steps read what earlier
 * ones stored, so their order matters. The last step draws the Z or the Y locus as often as asked
 * and has no normal return. Leaving a choice or a finished locus throws BackToMenu, which unwinds
 * the whole sequence.
 */
#include "shell/component_locus_sequence.h"

#include <string>
#include <string_view>
#include <vector>

#include "entry/component_sweep_input.h"
#include "entry/value_input.h"
#include "locus/component_locus.h"
#include "locus/locus_descriptor.h"
#include "locus/sweep_speed.h"
#include "platform/pointer.h"
#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "program/tones.h"
#include "shell/main_menu.h"

namespace ok {

namespace {

constexpr float kLineX = 38, kKeyX = 200, kFirstLineY = 37, kLinePitch = 14;

// The circuits, each with where the menu's sequence draws its schematic.
struct CircuitLine {
    CircuitKind circuit;
    std::string_view text;
    Point schematicOrigin;
};
constexpr CircuitLine kCircuitLines[] = {
    {CircuitKind::RcParallel, "R/C   parallel", {50, 210}},
    {CircuitKind::RlParallel, "R/L   parallel", {50, 210}},
    {CircuitKind::RcSeries, "R/C   in Reihe", {50, 210}},
    {CircuitKind::RlSeries, "R/L   in Reihe", {50, 210}},
    {CircuitKind::RlcParallel, "R/L/C parallel", {50, 205}},
    {CircuitKind::RlcSeries, "R/L/C in Reihe", {50, 200}},
};

constexpr std::string_view kValuePanel[] = {
    "R  =         Ω  (100Ω ... 10MΩ)",
    "L  =         H  (0.1mH ... 1H)",
    "C  =         F  (100p ... 1µF)",
};

// The click areas follow the printed rows and must move with them. Row n, counted from 0, is drawn
// at y 37 + 14n and its area spans 36 + 14n to 49 + 14n, so the third circuit, at y 65, has the
// area from 64 to 77. Each area carries the key of its row, so ChooseCircuit needs no separate
// case for the pointer.
constexpr PointerRegion kCircuitRegions[] = {
    {30, 36, 240, 49, "1"},     {30, 50, 240, 63, "2"},  {30, 64, 240, 77, "3"},
    {30, 78, 240, 91, "4"},     {30, 92, 240, 105, "5"}, {30, 106, 240, 119, "6"},
    {1, 464, 160, 478, "\x1b"},
};

// The component choice's lines in the lower panel, one per component the circuit has.
struct ComponentLine {
    Component component;
    std::string_view key, text;
};
constexpr ComponentLine kComponentLines[] = {
    {Component::Resistance, "r", "r = der Widerstand R ändert sich"},
    {Component::Inductance, "l", "l = die Induktivität L ändert sich"},
    {Component::Capacitance, "c", "c = die Kapazität C ändert sich"},
};
constexpr float kComponentLineY = 355;

void DrawScreen(Program& p) {
    const ColorScheme& c = p.colours;
    DrawMenuFrame(p, ">>>>>         Ortskurve über R, L oder C         <<<<< ");
    float y = kFirstLineY;
    for (const CircuitLine& line : kCircuitLines) {
        Text(p, kLineX, y, c.frameColor, font::kScreen, 1, line.text);
        Text(p, kKeyX, y, c.frameColor, font::kScreen, 1,
             "= " + std::string(1, CircuitKey(line.circuit)));
        y += kLinePitch;
    }
    Text(p, 385, 23, c.frameColor, font::kScreen, 1, "Wert  Dimension: M - k - m - u - n - p");
    for (size_t i = 0; i < std::size(kValuePanel); ++i)
        CellText(p, 4 + 2 * static_cast<int>(i), 44, kValuePanel[i]);
    Text(p, 245, 84, c.promptColor, font::kScreen, 1, "Auswahl");
    Text(p, 4, 466, c.frameColor, font::kScreen, 1, "Esc = zurück   Schaltung 1 ... 6 wählen");
}

// Back to the extras menu: no sweep screen is shown any more.
[[noreturn]] void Leave(Program& p) {
    // The report has to come before the throw, which ends the sequence at once.
    ReportNoSweepScreen(p);
    throw BackToMenu{};
}

// Asks until a key names one of the listed circuits; any other key just prompts again. The
// reference returned points into kCircuitLines, which has static storage, so the caller may keep
// it.
const CircuitLine& ChooseCircuit(Program& p) {
    for (;;) {
        KeyString key;
        {
            // The inner block ends the offer's life as soon as a key is in, before the sequence
            // leaves or a later choice offers regions of its own.
            const PointerOffer offer(p, kCircuitRegions);
            key = BlinkPrompt(p, 265, 98, p.colours.promptColor);
        }
        if (key == "\x1b" || key == "\r") Leave(p);
        for (const CircuitLine& line : kCircuitLines)
            if (CircuitForKey(key) == line.circuit) {
                Text(p, 265, 98, p.colours.promptColor, font::kScreen, 0, key);
                return line;
            }
    }
}

// Offers just the components that p.circuit has, so the circuit must be stored before the call.
// The lines close up where a component is missing: for R/C in series, R stands at y 371 and C at
// 387, with click areas beginning at 370 and 386.
Component ChooseComponent(Program& p) {
    std::vector<PointerRegion> regions;
    float y = kComponentLineY;
    Erase(p, kLowerPanelText);
    Text(p, 30, y, p.colours.promptColor, font::kScreen, 1, "Welches Bauteil ändert sich?");
    for (const ComponentLine& line : kComponentLines) {
        if (!CircuitHas(p.circuit, line.component)) continue;
        y += 16;
        Text(p, 50, y, p.colours.frameColor, font::kScreen, 1, line.text);
        regions.push_back({40, static_cast<int>(y) - 1, 400, static_cast<int>(y) + 13, line.key});
    }
    regions.push_back({1, 464, 160, 478, "\x1b"});
    for (;;) {
        KeyString key;
        {
            const PointerOffer offer(p, regions);
            key = BlinkPrompt(p, 330, 355, p.colours.promptColor);
        }
        if (key == "\x1b" || key == "\r") Leave(p);
        // The circuit is checked again here, so typing l for an R/C circuit prompts again instead
        // of choosing a component that has no line. Subtracting 32 turns a lower-case ASCII letter
        // into its capital (r is 114, R is 82), so both are taken.
        for (const ComponentLine& line : kComponentLines)
            if (CircuitHas(p.circuit, line.component) &&
                (key == line.key || key == std::string(1, static_cast<char>(line.key[0] - 32)))) {
                Erase(p, kLowerPanelText);
                return line.component;
            }
    }
}

// The fixed values by the component entries; a negative one is refused and asked again.
void EnterFixedValues(Program& p) {
    using Entry = void (*)(Program&);
    // Pairs each entry with the member it fills, so the loop can check the result without a case
    // per component.
    struct Fixed {
        Component component;
        Entry enter;
        float ComponentValues::*value;
    };
    constexpr Fixed kFixed[] = {
        {Component::Resistance, EnterResistance, &ComponentValues::R},
        {Component::Inductance, EnterInductance, &ComponentValues::L},
        {Component::Capacitance, EnterCapacitance, &ComponentValues::C},
    };
    for (const Fixed& f : kFixed) {
        // The swept component gets its values from the range entry later. With C varying in an
        // R/L/C circuit, R and then L are asked here.
        if (f.component == p.componentSweep.varying || !CircuitHas(p.circuit, f.component))
            continue;
        for (;;) {
            f.enter(p);  // 0 or no number: the entry leaves for the extras menu itself
            // Only a value above 0 ends the loop; -5 clears the panel, shows the message and runs
            // the same entry again.
            if (p.values.*f.value > 0) break;
            Erase(p, kLowerPanelText);
            Text(p, 30, 370, p.colours.promptColor, font::kScreen, 1,
                 "Der Wert muß größer als 0 sein.");
        }
        Erase(p, kLowerPanelText);
    }
    Erase(p, kStatusLine);
}

// How much of the curve the plane will show, before the speed is chosen.
void ShowRangeHint(Program& p) {
    // The scale is chosen before the coverage is asked for, and both are for the impedance, the
    // quantity ShowLoci draws first. The hint therefore says nothing about the admittance locus,
    // which gets a scale of its own.
    ChooseComponentLocusScale(p, SweptQuantity::Impedance);
    const ComponentLocusValues v = ComputeComponentLocusValues(p, SweptQuantity::Impedance);
    std::string_view hint;
    switch (ComponentLocusCoverage(p, v)) {
        case PlaneCoverage::Whole:
            hint = "* Bei diesem Bereich liegt die ganze Kurve in der Ebene.";
            break;
        case PlaneCoverage::Partly:
            hint = "* Bei diesem Bereich verläßt ein Teil der Kurve die Ebene.";
            break;
        case PlaneCoverage::None:
            hint = "* Bei diesem Bereich bleibt die Kurve außerhalb der Ebene!";
            break;
        case PlaneCoverage::OnePoint:
            hint = "* Bei diesem Bereich schrumpft die Kurve auf einen Punkt!";
            break;
    }
    Erase(p, kLowerPanelText);
    Text(p, 30, 355, p.colours.promptColor, font::kScreen, 1, hint);
}

constexpr PointerRegion kLocusRegions[] = {
    {1, 464, 240, 478, "y"},
    {296, 464, 550, 478, "\r"},
};
constexpr PointerRegion kAdmittanceRegions[] = {
    {1, 464, 240, 478, "z"},
    {296, 464, 550, 478, "\r"},
};

// The Z locus, and on "y" the Y locus ("z" back), until RETURN or Esc.
void ShowLoci(Program& p) {
    SweptQuantity quantity = SweptQuantity::Impedance;
    for (;;) {
        // Chosen anew on each pass, because Z and Y are different quantities and the scale of one
        // does not carry over to the other.
        ChooseComponentLocusScale(p, quantity);
        ShowLocus(p, ComponentLocusDescriptor(p.componentSweep.varying, quantity));
        const bool onZ = quantity == SweptQuantity::Impedance;
        Text(p, 4, 466, p.colours.promptColor, font::kScreen, 1,
             onZ ? "y = Ortskurve von Y" : "z = Ortskurve von Z");
        PlayEndJingle(p);
        // This loop waits without redrawing. Setting the other quantity and breaking out of it
        // makes the outer loop choose a scale and draw again.
        for (;;) {
            KeyString key;
            {
                const PointerOffer offer(p,
                                         onZ ? std::span<const PointerRegion>(kLocusRegions)
                                             : std::span<const PointerRegion>(kAdmittanceRegions));
                key = BlinkPrompt(p, 230, 466, p.colours.promptColor);
            }
            ResetKeyHandlers(p);
            if (key == "\x1b" || key == "\r") Leave(p);
            // Only the key of the locus not on the screen is taken, as the legend says; y while Y
            // is shown just prompts again.
            if (onZ && (key == "y" || key == "Y")) {
                quantity = SweptQuantity::Admittance;
                break;
            }
            if (!onZ && (key == "z" || key == "Z")) {
                quantity = SweptQuantity::Impedance;
                break;
            }
        }
    }
}

}  // namespace

// The circuit must be stored before ChooseComponent, which filters by it, and the varying
// component before EnterFixedValues, which skips it. Frequency and range have to be in before
// ShowRangeHint computes the curve. ShowLoci ends by throwing, so nothing placed after it would
// run.
void RunComponentLocus(Program& p) {
    DrawScreen(p);
    const CircuitLine& line = ChooseCircuit(p);
    p.circuit = line.circuit;
    p.schematicOrigin = line.schematicOrigin;
    LocusDescriptorFor(line.circuit)->drawSchematic(p);
    p.componentSweep.varying = ChooseComponent(p);
    EnterFixedValues(p);
    EnterSweepFrequency(p);
    EnterComponentRange(p);
    ShowRangeHint(p);
    ChooseSweepSpeed(p);
    ShowLoci(p);
}

}  // namespace ok
