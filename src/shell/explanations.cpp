#include "shell/explanations.h"

namespace ok {

// The page is not drawn yet; the key leads straight back to the menu.
void ShowExplanations(Program& p) {
    (void)p;
}

}  // namespace ok
