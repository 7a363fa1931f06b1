#include "shell/exit.h"

#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "program/tones.h"

namespace ok {

namespace {

struct Note {
    float hz;
    int ticks;
};

// Rising to ask, falling to say goodbye.
constexpr Note kAskTones[] = {{note::F5, 3}, {note::A4, 3}, {note::C6, 5}};
constexpr Note kFarewellTones[] = {{note::C6, 3}, {note::A4, 3}, {note::F5, 5}};

// Where the question stands: its text, the Enter symbol in the gap after "oder" and the
// blinking mark.
constexpr float kQuestionX = 100, kQuestionY = 440, kSymbolX = 475, kMarkX = 540;
constexpr std::string_view kQuestion =
    "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n";

// The symbol and the mark follow the question's own length in each language: the symbol
// stands in the gap before "/ n".
float Shift(const Program& p) {
    return LayoutShift(p, font::kScreen, 1, kQuestion, "/");
}

void Play(Program& p, const Note (&tones)[3]) {
    for (const Note& n : tones) PlayNote(p, n.hz, n.ticks);
}

}  // namespace

std::vector<PointerRegion> ExitAnswerRegions(const Program& p) {
    const std::vector<DrawnWord> words =
        WordsOf(kQuestionX, font::kScreen, 1, InLanguage(p, kQuestion));
    const size_t yes = FindWord(words, YesLetter(p));
    const size_t no = FindWord(words, NoLetter(p));
    if (yes == 0 || yes >= no || no >= words.size()) return {};
    const Answer answers[] = {
        {"j", words[yes].at},
        {"\r", EnterSymbolColumns(kSymbolX + Shift(p), 1)},
        {"n", words[no].at},
    };
    return ShareLine(answers, words[yes - 1].at.last, static_cast<int>(kMarkX + Shift(p)),
                     kQuestionY, font::kScreen);
}

void ConfirmExit(Program& p) {
    const int c = p.colours.currentColor;
    Play(p, kAskTones);
    Text(p, kQuestionX, kQuestionY, c, font::kScreen, 1, kQuestion);
    DrawEnterSymbol(p, kSymbolX + Shift(p), kQuestionY, c, 1);

    std::string key;
    {
        const PointerOffer offer(p, ExitAnswerRegions(p));
        Summarize(p, "Programmende? j oder Enter: beenden, n: zurück zum Hauptmenü.");
        key = BlinkPrompt(p, kMarkX + Shift(p), kQuestionY, c);
        EndSummary(p);
    }
    if (key == "\r" || IsYesKey(p, key)) {
        Play(p, kFarewellTones);
        throw ProgramEnd{0};
    }
    if (IsNoKey(p, key)) return;  // the menu is drawn afresh
    throw ProgramEnd{0};          // any other key leaves at once, silently
}

}  // namespace ok
