// The extras menu: what the program offers beyond the classic one, behind a key the classic
// program never receives. The hosts' extras key (Ctrl+E, a right click, a long press, the page's
// button, {Extras} in a key script) opens it from any key wait; Esc or Enter goes back to that
// wait exactly as it was: its picture, its key wait and everything the screens hand on.
#pragma once

#include <span>
#include <string_view>

#include "program/program.h"

namespace ok {

// A line of the extras menu: its key, its text (German; the English edition looks it up) and
// what it opens. A line's screens may end with the return to the menu: that is this menu.
struct ExtrasLine {
    std::string_view key;
    std::string_view text;
    void (*run)(Program&);
    // For a line that switches something on or off: whether it is on (shown beside the key).
    bool (*on)(const Program&) = nullptr;
};

// The lines the menu shows, in order.
std::span<const ExtrasLine> ExtrasLines();

// The extras menu, opened from a key wait (the machine's interlude, which StartUp attaches).
void OpenExtras(Program& p);

}  // namespace ok
