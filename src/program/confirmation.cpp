#include "program/confirmation.h"

#include <string>

#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

namespace {

// The answers on the status line: "j", "n", "RETURN" with its symbol, and the menu legend.
constexpr PointerRegion kAnswerRegions[] = {
    {72, 464, 94, 478, "j"},
    {95, 464, 118, 478, "n"},
    {119, 464, 228, 478, "\r"},
    {448, 464, 550, 478, "\r"},
};
// The same where the English question stands: "y", "n", "or ' RETURN".
constexpr PointerRegion kEnglishAnswerRegions[] = {
    {78, 464, 105, 478, "j"},
    {106, 464, 126, 478, "n"},
    {127, 464, 228, 478, "\r"},
    {448, 464, 550, 478, "\r"},
};

}  // namespace

void AskRechtSo(Program& p, std::string_view prompt, std::string_view closing,
                void (*beforeAnswer)(Program&)) {
    Erase(p, kStatusLine);
    Text(p, 4, 466, p.colours.promptColor, font::kScreen, 0, prompt);
    EnterKeySymbol(p, 205, closing);
    MenuKeyLegend(p);
    const PointerOffer offer(
        p, p.language == Language::English ? kEnglishAnswerRegions : kAnswerRegions);
    ConfirmOrMenu(p, 250, 466, beforeAnswer);
}

void ConfirmOrMenu(Program& p, float x, float y, void (*beforeAnswer)(Program&)) {
    const std::string key = BlinkPrompt(p, x, y, p.colours.promptColor);
    if (key == "\r") throw BackToMenu{};
    if (beforeAnswer) beforeAnswer(p);
    if (!IsYesKey(p, key)) throw BackToMenu{};  // Enter, "n" and every other key
}

}  // namespace ok
