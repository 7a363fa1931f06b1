// "Recht so ?": the question that ends every design screen.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/pointer.h"
#include "program/program.h"

namespace ok {

// The key loop of "Recht so ?" with the blinking mark at (x, y): "j"/"J" returns (the sequence
// goes on with its next step, the sweep-speed choice); Enter and every other key go back to the
// menu (throws BackToMenu). `beforeAnswer`, if given, runs for every key but Enter before the
// key is tested (the Wien screen announces its pass band there).
void ConfirmOrMenu(Program& p, float x, float y, void (*beforeAnswer)(Program&) = nullptr);

// The end of a design screen's summary (Summarize) after its result: the answers.
inline constexpr std::string_view kGoOnOrMenu = ". j: weiter, n oder Enter: zurück zum Hauptmenü.";

// The "Recht so ?" status line of the design screens: erases it, draws `prompt` with the Enter-key
// symbol (closing piece `closing`) and the menu legend, then runs ConfirmOrMenu.
void AskRechtSo(Program& p, std::string_view prompt, std::string_view closing,
                void (*beforeAnswer)(Program&) = nullptr);
// What a design screen draws after its formula, before "Recht so ?" (an exercise's judgement);
// empty: nothing, as on the classic screens.
using DesignNote = std::function<void(Program&)>;

// Its answers as the pointer takes them: "j", "n" and "oder ' RETURN" with the Enter symbol
// where the line draws them in the program's language, and the menu legend.
std::vector<PointerRegion> RechtSoAnswerRegions(const Program& p, std::string_view prompt,
                                                std::string_view closing);

}  // namespace ok
