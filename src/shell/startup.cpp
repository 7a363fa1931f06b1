#include "shell/startup.h"

#include "platform/fonts.h"
#include "program/key_wait.h"
#include "program/text.h"
#include "shell/extras_menu.h"
#include "shell/main_menu.h"

namespace ok {

namespace {

// The pixel-text slots the screens draw with.
constexpr int kFontSlots[] = {31, 32, 34, 35, 2};

// Shown in text cells when the built-in fonts cannot be prepared; without them no screen can
// be drawn, so the program ends.
constexpr const char* kFontFailure[] = {
    "Ortskurven: Die eingebauten Schriften konnten nicht vorbereitet werden.",
    "Das Programm endet nach einem beliebigen Tastendruck.",
};

[[noreturn]] void EndForMissingFonts(Program& p) {
    Machine& m = p.m;
    CellText(p, 1, 1, kFontFailure[0], true);
    m.PrintAt(InLanguage(p, kFontFailure[1]), true);
    const PointerOffer offer(p, kAnyKeyRegions);
    while (m.ReadKey().empty()) {
    }
    throw ProgramEnd{1};
}

}  // namespace

std::span<const char* const> FontFailureTexts() {
    return kFontFailure;
}

void StartUp(Program& p) {
    Machine& m = p.m;
    // pi, the tone table and the VersionTag are constants of the program (program.h).
    // The fonts are parsed on first use; preparing them here keeps that cost out of the first
    // screen and finds a broken font before anything is drawn.
    for (int slot : kFontSlots)
        if (FontForSlot(slot) == nullptr) EndForMissingFonts(p);
    // All keys start as ordinary keys.
    for (int key : trap::kAll) m.SetKeyTrap(key, false);
    m.SetScreenMode();
    ApplyColorScheme(p, p.startScheme);
    // The extras key opens the extras menu from any key wait.
    m.SetInterlude([&p] { OpenExtras(p); });
    MainMenu(p);
}

}  // namespace ok
