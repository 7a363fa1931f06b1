#include "program/confirmation.h"

#include <string>

#include "program/screen.h"

namespace ok {

void AskRechtSo(Program& p, std::string_view prompt, std::string_view closing,
                void (*beforeAnswer)(Program&)) {
    p.m.FillBox(1, 464, 550, 478, p.colors.backgroundColor);
    Text(p, 4, 466, p.colors.promptColor, 31, 0, prompt);
    EnterKeySymbol(p, 205, closing);
    MenuKeyLegend(p);
    ConfirmOrMenu(p, 250, 466, beforeAnswer);
}

void ConfirmOrMenu(Program& p, float x, float y, void (*beforeAnswer)(Program&)) {
    const std::string key = BlinkPrompt(p, x, y, p.colors.promptColor);
    if (key == "\r") throw BackToMenu{};
    if (beforeAnswer) beforeAnswer(p);
    if (key != "j" && key != "J") throw BackToMenu{};  // Enter, "n" and every other key
}

}  // namespace ok
