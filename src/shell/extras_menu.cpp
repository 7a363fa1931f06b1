#include "shell/extras_menu.h"

#include <string>
#include <vector>

#include "platform/pointer.h"
#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "shell/admittance_extra.h"
#include "shell/component_locus_sequence.h"
#include "shell/divider_extra.h"
#include "shell/exercise.h"
#include "shell/language_choice.h"
#include "shell/lesson_screen.h"

namespace ok {

namespace {

// The lines of the menu, each a key beyond the classic program's additions; new kinds of locus,
// lessons and settings add theirs here.
// The curve of the values fitted to the measured points, over them: on or off from the next
// locus on.
void ToggleFittedCurve(Program& p) {
    p.showFittedCurve = !p.showFittedCurve;
}

constexpr ExtrasLine kExtrasLines[] = {
    {"1", "Admittanz-Ortskurve Y", RunAdmittanceExtra},
    {"2", "Ortskurve über R, L oder C", RunComponentLocus},
    {"3", "Spannungsteiler", RunDividerExtra},
    {"4", "Lektion speichern", ShowSavedLesson},
    {"5", "Arbeitsblatt speichern", ShowSavedWorksheet},
    {"m", "Messpunkte: angepasste Kurve", ToggleFittedCurve,
     [](const Program& p) { return p.showFittedCurve; }},
    {"u", "Übung: vorhersagen, dann prüfen", RunExerciseExtra},
    {"s", "Sprache", ChooseLanguage},
};

constexpr float kLineX = 38, kKeyX = 330, kFirstLineY = 37, kLinePitch = 14;
constexpr float kPromptX = 480, kPromptY = 37, kMarkX = 500, kMarkY = 51;

std::span<const ExtrasLine> Lines() {
    return kExtrasLines;
}

void DrawExtras(Program& p) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    m.ClearScreen();
    m.SetColors(c.frameColor, c.backgroundColor);
    m.FillBox(0, 0, 639, 16, c.titleBarColor);
    m.FillBox(0, 463, 639, 479, c.bottomBarColor);
    Text(p, 70, 0, c.titleTextColor, font::kMenuTitle, 1,
         ">>>>>                    Extras                     <<<<< ");
    m.DrawBox(0, 0, 639, 479, c.frameColor);
    m.DrawBox(0, 16, 639, 16, c.frameColor);
    m.DrawLine(0, 463, 639, 463, c.frameColor);
    Text(p, kLineX, 21, c.frameColor, font::kScreen, 1, "Zusätzliche Ortskurven und Hilfen:");
    float y = kFirstLineY;
    for (const ExtrasLine& line : Lines()) {
        Text(p, kLineX, y, c.frameColor, font::kScreen, 1, line.text);
        Text(p, kKeyX, y, c.frameColor, font::kScreen, 1, "= " + std::string(line.key));
        if (line.on)
            Text(p, kKeyX + 30, y, c.promptColor, font::kScreen, 1, line.on(p) ? "(ein)" : "(aus)");
        y += kLinePitch;
    }
    Text(p, kPromptX, kPromptY, c.promptColor, font::kScreen, 1, "Auswahl");
    Text(p, 5, 466, c.frameColor, font::kScreen, 1, "Esc / RETURN = zurück");
    DrawVersionTag(p);
}

// The lines for the pointer, from their text to their key; and Esc on the status line.
std::vector<PointerRegion> Regions() {
    std::vector<PointerRegion> regions;
    float y = kFirstLineY;
    for (const ExtrasLine& line : Lines()) {
        regions.push_back({static_cast<int>(kLineX) - 8, static_cast<int>(y) - 1,
                           static_cast<int>(kKeyX) + 40, static_cast<int>(y) + 12, line.key});
        y += kLinePitch;
    }
    regions.push_back({1, 464, 160, 478, "\x1b"});
    return regions;
}

}  // namespace

std::span<const ExtrasLine> ExtrasLines() {
    return Lines();
}

void OpenExtras(Program& p) {
    // What the screens hand on, put back when the menu returns; the sweep record keeps the
    // screen the menu came from meanwhile.
    const ScreenState kept = p;
    ReportInterlude(p, true);
    for (;;) {
        try {
            DrawExtras(p);
            const std::vector<PointerRegion> regions = Regions();
            KeyString key;
            {
                const PointerOffer offer(p, regions);
                key = BlinkPrompt(p, kMarkX, kMarkY, p.colours.promptColor);
            }
            if (key == "\x1b" || key == "\r") break;
            for (const ExtrasLine& line : Lines())
                if (key == line.key) line.run(p);
        } catch (const BackToMenu&) {
            // The screens of a line end here, in the extras menu, drawn anew.
        }
    }
    static_cast<ScreenState&>(p) = kept;
    ReportInterlude(p, false);
}

}  // namespace ok
