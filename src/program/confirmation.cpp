#include "program/confirmation.h"

#include <string>

#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

void AskRechtSo(Program& p, std::string_view prompt, std::string_view closing,
                void (*beforeAnswer)(Program&)) {
    Erase(p, kStatusLine);
    Text(p, 4, 466, p.colours.promptColor, font::kScreen, 0, prompt);
    EnterKeySymbol(p, 205, closing);
    MenuKeyLegend(p);
    ConfirmOrMenu(p, 250, 466, beforeAnswer);
}

void ConfirmOrMenu(Program& p, float x, float y, void (*beforeAnswer)(Program&)) {
    const std::string key = BlinkPrompt(p, x, y, p.colours.promptColor);
    if (key == "\r") throw BackToMenu{};
    if (beforeAnswer) beforeAnswer(p);
    if (!IsYesKey(p, key)) throw BackToMenu{};  // Enter, "n" and every other key
}

}  // namespace ok
