#include "shell/main_menu.h"

#include "shell/common.h"

namespace ok {

void MainMenu(Program& p) {
    for (;;) {
        try {
            DrawScreenFrame(p);
            BlinkPrompt(p, 265, 98, p.colors.promptColor);
        } catch (const BackToMenu&) {
        }
    }
}

}  // namespace ok
