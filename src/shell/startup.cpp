#include "shell/startup.h"

#include "platform/fonts.h"
#include "shell/main_menu.h"

namespace ok {

void ApplyColorScheme(Program& p, SchemeId id) {
    p.scheme = id;
    p.colors = SchemeColors(id);
}

void StartUp(Program& p) {
    Machine& m = p.m;
    // The fonts are parsed on first use; touching them here keeps that cost out of the first
    // screen.
    for (int slot : {31, 32, 34, 35, 2}) (void)FontForSlot(slot);
    for (int key : trap::kAll) m.SetKeyTrap(key, false);
    m.SetScreenMode();
    ApplyColorScheme(p, SchemeId::ColourOnWhite);
    MainMenu(p);
}

}  // namespace ok
