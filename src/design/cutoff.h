// The cutoff-frequency screens of the two-element circuits.
#pragma once

#include <string>

#include "program/confirmation.h"
#include "program/program.h"

namespace ok {

void ShowCutoffRC(Program& p);
void ShowCutoffRL(Program& p);
// The same screens with `note` drawn after the formula.
void ShowCutoffRCWithNote(Program& p, const DesignNote& note);
void ShowCutoffRLWithNote(Program& p, const DesignNote& note);

// fg = 1 / (2·π·R·C) and fg = R / (2·π·L), in 32-bit float in this order.
float CutoffFrequencyRC(float R, float C);
float CutoffFrequencyRL(float R, float L);
// The fg text of the cutoff screens: "###Hz" below 1 kHz (so 50 Hz is " 50Hz"), kHz pictures up
// to 1 MHz, and from 1 MHz upward the megahertz texts of FormatFrequency.
std::string CutoffFrequencyText(float fg);

}  // namespace ok
