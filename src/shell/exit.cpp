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

// The answers of the question: "j", the Enter symbol (which says yes too) and "n".
constexpr PointerRegion kAnswerRegions[] = {
    {426, 438, 450, 452, "j"},
    {470, 438, 500, 452, "\r"},
    {502, 438, 530, 452, "n"},
};
// The same where the English question stands: its "y" a few pixels to the left.
constexpr PointerRegion kEnglishAnswerRegions[] = {
    {414, 438, 450, 452, "j"},
    {470, 438, 500, 452, "\r"},
    {502, 438, 530, 452, "n"},
};

void Play(Program& p, const Note (&tones)[3]) {
    for (const Note& n : tones) PlayNote(p, n.hz, n.ticks);
}

}  // namespace

void ConfirmExit(Program& p) {
    const int c = p.colours.currentColor;
    Play(p, kAskTones);
    Text(p, 100, 440, c, font::kScreen, 1,
         "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n");
    DrawEnterSymbol(p, 475, 440, c, 1);  // in the gap after "oder"

    std::string key;
    {
        const PointerOffer offer(
            p, p.language == Language::English ? kEnglishAnswerRegions : kAnswerRegions);
        key = BlinkPrompt(p, 540, 440, c);
    }
    if (key == "\r" || IsYesKey(p, key)) {
        Play(p, kFarewellTones);
        throw ProgramEnd{0};
    }
    if (key == "n" || key == "N") return;  // the menu is drawn afresh
    throw ProgramEnd{0};                   // any other key leaves at once, silently
}

}  // namespace ok
