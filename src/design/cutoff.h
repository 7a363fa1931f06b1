// The cutoff-frequency screens of the two-element circuits and their "Recht so ?" question.
#pragma once

#include <string>
#include <string_view>

#include "shell/program.h"

namespace ok {

void ShowCutoffRC(Program& p);
void ShowCutoffRL(Program& p);

// The key loop of "Recht so ?" with the blinking mark at (x, y): "j"/"J" goes on to the sweep-speed
// choice and returns; Enter and every other key go back to the menu (throws BackToMenu).
// `beforeAnswer`, if given, runs for every key but Enter before the key is tested (the Wien
// screen announces its pass band there).
void ConfirmOrMenu(Program& p, float x, float y, void (*beforeAnswer)(Program&) = nullptr);

// The "Recht so ?" status line of the design screens: erases it, draws `prompt` with the Enter-key
// symbol (closing piece `closing`) and the menu legend, then runs ConfirmOrMenu.
void AskRechtSo(Program& p, std::string_view prompt, std::string_view closing,
                void (*beforeAnswer)(Program&) = nullptr);

// fg = 1 / (2·π·R·C) and fg = R / (2·π·L), in 32-bit float in this order.
float CutoffFrequencyRC(float R, float C);
float CutoffFrequencyRL(float R, float L);
// The fg text of the cutoff screens: "###Hz" below 1 kHz (so 50 Hz is " 50Hz"), kHz pictures up
// to 1 MHz, and from 1 MHz upward the megahertz texts of FormatFrequency.
std::string CutoffFrequencyText(float fg);

}  // namespace ok
