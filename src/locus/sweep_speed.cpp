#include "locus/sweep_speed.h"

#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

namespace {
// The two words of the choice: "' s ' oder <Enter> = schneller" runs fast, "langsamer = ' l '"
// slow; "Lauf" between them is shared at its middle.
constexpr PointerRegion kSpeedRegions[] = {
    {2, 464, 178, 478, "s"},
    {179, 464, 315, 478, "l"},
};
}  // namespace

void ChooseSweepSpeed(Program& p) {
    // The menu-key legend and the version tag right of x 550 stay.
    Erase(p, kStatusLine);
    Text(p, 4, 466, p.colours.promptColor, font::kScreen, 0,
         "' s ' oder        =   schneller....Lauf....langsamer   =   ' l '");
    EnterKeySymbol(p, 61);
    std::string key;
    {
        const PointerOffer offer(p, kSpeedRegions);
        Summarize(p, "Wie schnell die Ortskurve gezeichnet wird: s oder Enter schnell, l langsam.");
        key = BlinkPrompt(p, 330, 466, p.colours.promptColor);
        EndSummary(p);
    }
    if (IsFastKey(p, key) || key == "\r")
        p.sweepDelaySeconds = 0;
    else if (IsSlowKey(p, key))
        p.sweepDelaySeconds = kSlowSweepDelaySeconds;
    // Any other key keeps the speed chosen before; the prompt stays until the locus screen
    // clears the screen.
}

namespace {
// The legend names the key that switches to the other speed; the erase box also takes away the
// part of the locus screens' divider on the status line.
void SwitchLegend(Program& p, const char* text) {
    p.m.FillBox(296, 464, 446, 478, p.colours.backgroundColor);
    Text(p, 300, 466, p.colours.legendColor, font::kScreen, 1, text);
}
}  // namespace

void SlowSweepKey(Program& p) {
    p.sweepDelaySeconds = kSlowSweepDelaySeconds;
    SwitchLegend(p, "schneller Lauf = F12");
}

void FastSweepKey(Program& p) {
    p.sweepDelaySeconds = 0;
    SwitchLegend(p, "langsamer Lauf = F11");
}

}  // namespace ok
