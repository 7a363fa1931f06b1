#include "shell/overview.h"

namespace ok {

// The overview is not drawn yet; the key leads straight back to the menu.
void ShowOverview(Program& p) {
    (void)p;
}

}  // namespace ok
