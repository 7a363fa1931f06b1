#include "program/confirmation.h"

#include <string>
#include <vector>

#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"

namespace ok {

namespace {

// Where the question stands on the status line: its text, the Enter symbol after it and the
// blinking mark.
constexpr float kPromptX = 4, kPromptY = 466, kSymbolX = 205, kMarkX = 250;

// The menu legend on the status line, between its dividers.
constexpr PointerRegion kMenuLegendRegion = {448, 464, 550, 478, "\r"};

}  // namespace

// The Enter symbol and the mark follow the question's own length in each language.
float Shift(const Program& p, std::string_view prompt) {
    return LayoutShift(p, font::kScreen, 0, prompt, "'");
}

std::vector<PointerRegion> RechtSoAnswerRegions(const Program& p, std::string_view prompt,
                                                std::string_view closing) {
    const float shift = Shift(p, prompt);
    const std::vector<DrawnWord> words = WordsOf(kPromptX, font::kScreen, 0, InLanguage(p, prompt));
    const size_t yes = FindWord(words, YesLetter(p));
    const size_t no = FindWord(words, NoLetter(p));
    if (yes == 0 || yes >= no || no + 1 >= words.size()) return {kMenuLegendRegion};
    const Answer answers[] = {
        {"j", words[yes].at},
        {"n", words[no].at},
        {"\r", {words[no + 1].at.first, EnterSymbolColumns(kSymbolX + shift, 0, closing).last}},
    };
    std::vector<PointerRegion> regions = ShareLine(
        answers, words[yes - 1].at.last, static_cast<int>(kMarkX + shift), kPromptY, font::kScreen);
    regions.push_back(kMenuLegendRegion);
    return regions;
}

void AskRechtSo(Program& p, std::string_view prompt, std::string_view closing,
                void (*beforeAnswer)(Program&)) {
    Erase(p, kStatusLine);
    Text(p, kPromptX, kPromptY, p.colours.promptColor, font::kScreen, 0, prompt);
    const float shift = Shift(p, prompt);
    EnterKeySymbol(p, kSymbolX + shift, closing);
    MenuKeyLegend(p);
    const PointerOffer offer(p, RechtSoAnswerRegions(p, prompt, closing));
    ConfirmOrMenu(p, kMarkX + shift, kPromptY, beforeAnswer);
}

void ConfirmOrMenu(Program& p, float x, float y, void (*beforeAnswer)(Program&)) {
    const std::string key = BlinkPrompt(p, x, y, p.colours.promptColor);
    EndSummary(p);
    if (key == "\r") throw BackToMenu{};
    if (beforeAnswer) beforeAnswer(p);
    if (!IsYesKey(p, key)) throw BackToMenu{};  // Enter, "n" and every other key
}

}  // namespace ok
