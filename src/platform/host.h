// What the emulated machine needs of the outside world. The window host (SDL2), the headless
// host and the page's host (the browser) implement it; nothing in the platform or the screens
// knows which one runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/pointer.h"
#include "platform/surface.h"

namespace ok {

// The PC timer: 18.20648 ticks per second.
inline constexpr double kTicksPerSecond = 18.20648;

// One key as ReadKey returns it: a character (UTF-8 of its code page 437 character, Enter "\r",
// Backspace "\b", Esc "\x1b"), or for keys without a character two bytes: 0 and the scan code.
using KeyString = std::string;

// Scan codes of the keys without a character.
namespace scan {
inline constexpr int F1 = 59;  // F1..F10 are 59..68
inline constexpr int F11 = 133;
inline constexpr int F12 = 134;
inline constexpr int Up = 72;
inline constexpr int Left = 75;
inline constexpr int Right = 77;
inline constexpr int Down = 80;
// No key of the keyboard has this code: the hosts give it for their extras key (Ctrl+E, a right
// click, a long press, the page's button), which opens the program's additions from a key wait.
inline constexpr int Extras = 250;
}  // namespace scan

inline KeyString ScanKey(int code) {
    return KeyString{'\0', static_cast<char>(code)};
}

// The keys that have a name: a key script writes them "{Enter}", "{F1}", ..., and the trace
// writes the keys taken the same way.
struct NamedKey {
    std::string_view name;
    KeyString key;
};

inline const NamedKey kNamedKeys[] = {
    {"Enter", "\r"},
    {"Esc", "\x1b"},
    {"Backspace", "\b"},
    {"Left", ScanKey(scan::Left)},
    {"Right", ScanKey(scan::Right)},
    {"Up", ScanKey(scan::Up)},
    {"Down", ScanKey(scan::Down)},
    {"F1", ScanKey(59)},
    {"F2", ScanKey(60)},
    {"F3", ScanKey(61)},
    {"F4", ScanKey(62)},
    {"F5", ScanKey(63)},
    {"F6", ScanKey(64)},
    {"F7", ScanKey(65)},
    {"F8", ScanKey(66)},
    {"F9", ScanKey(67)},
    {"F10", ScanKey(68)},
    {"F11", ScanKey(scan::F11)},
    {"F12", ScanKey(scan::F12)},
    {"Extras", ScanKey(scan::Extras)},
};

// What the program does, as Host::Trace hears it: the headless host writes it to its trace (and
// adds `t`), the page's host reads the texts from it.
struct TraceEvent {
    // Interlude: a screen opened from a key wait begins (`x` 1) or ends and the screen it came
    // from is back as it was (`x` 0). Summary: what a reader hears first of the screen while its
    // wait runs (`text`, in the program's language; empty when the wait is over), neither drawn
    // nor written to the headless trace. ReadingBox: the texts whose top-left corner lies in the
    // box from (x, y) to (x2, y2) are read together, their labels after `text` (for a reader
    // too, and not in the headless trace).
    enum class Kind { Text, Cell, Tone, Key, Clear, Interlude, Summary, ReadingBox };
    Kind kind = Kind::Text;
    int x = 0, y = 0, font = 0, color = 0, spacing = 0;  // Text
    int x2 = 0, y2 = 0;                                  // ReadingBox
    int row = 0, col = 0;                                // Cell (color too)
    int hz = 0, ticks = 0;                               // Tone
    std::string text;  // Text, Cell, Summary: UTF-8; Key: script notation
};

// Thrown from a host call when the program must end at once (window closed, headless script done).
struct ProgramEnd {
    int status = 0;
};

class Host {
  public:
    virtual ~Host() = default;

    // Current tick count (time since start in ticks, rounded down).
    virtual uint64_t Ticks() = 0;
    // Blocks until Ticks() differs from `tick` or a key press may have arrived; shows `screen`
    // first if it changed. Never busy-waits.
    virtual void WaitTick(uint64_t tick, const Surface& screen) = 0;
    // The next key the user has pressed, if one has arrived by now.
    virtual std::optional<KeyString> PollKey() = 0;
    // The program looked for a key (ReadKey, KeyWaiting) and found none. The window host presents
    // the frame and sleeps briefly; the headless host advances its clock by 1 ms and may end the
    // run by throwing ProgramEnd; the page's host hands the page back to the browser.
    virtual void FoundNoKey(const Surface& screen) = 0;
    // The program took a key from the queue, or a trap handled it.
    virtual void KeyTaken(const KeyString& key) = 0;
    // A poll point: the host may show the screen (rate-limited, at most about 60 per second).
    // Hosts present the screen anyway before every wait (WaitTick, FoundNoKey).
    virtual void Present(const Surface& screen) = 0;
    // Appends a square-wave tone to the host's tone queue and returns at once.
    virtual void PlayTone(int hz, int ticks) = 0;
    // The program ends by itself; `screen` is what it shows last.
    virtual void Finish(const Surface& screen) = 0;
    // Each text, cell, tone, key and clearing as it happens: the headless host writes them to
    // its trace, the page's and the window's hosts keep the screen's texts for a reader (and the
    // window's title).
    virtual void Trace(const TraceEvent&) {}
    // A sentence about the screen for a reader who cannot see it (what a finished curve looks
    // like): neither drawn nor traced; the page puts it beside the picture and announces it,
    // the window says it when it speaks.
    virtual void Describe(std::string_view) {}
    // A key of the host's worth knowing on the screen that waits now (the main menu: the extras
    // key), empty when that wait is over: neither drawn nor traced; the window's title shows it.
    virtual void Hint(std::string_view) {}

    // Whether the next poll point should look for keys and offer the screen. While it is false
    // a poll point costs a flag test: PollKey would find nothing and Present would show nothing
    // new. Hosts start out wanting every poll point; one may clear the flag when a PollKey finds
    // nothing and set it again (from any thread) when a key may have come or a frame is due.
    bool PollWanted() const {
        if (pollWanted_.load(std::memory_order_relaxed)) return true;
        if (looksLeft_ == 0 || --looksLeft_ != 0) return false;
        pollWanted_.store(true, std::memory_order_relaxed);
        return true;
    }
    void WantPoll(bool wanted) { pollWanted_.store(wanted, std::memory_order_relaxed); }
    // For a host with no other thread to set the flag again (the page: nothing else runs while
    // the program does): clears it until it has been looked at `looks` times (at least 1), then
    // it is set by itself.
    void WantPollAfter(uint32_t looks) {
        looksLeft_ = looks > 0 ? looks : 1;
        WantPoll(false);
    }

    // --- the pointer ---
    // The choices the screen shown now offers the pointer (platform/pointer.h), as the machine
    // sets them.
    void SetPointerChoices(std::span<const PointerRegion> regions) {
        if (regions.empty() && pointer_.All().empty()) return;
        pointer_.Set(regions);
        PointerChoicesChanged();
    }
    std::span<const PointerRegion> PointerChoices() const { return pointer_.All(); }
    // The key a press of the pointer at `at` gives; the host queues it as if it were typed.
    // None outside every choice: that press does nothing.
    std::optional<KeyString> KeyAtPointer(PicturePoint at) const {
        if (std::optional<std::string_view> key = pointer_.KeyAt(at)) return KeyString(*key);
        return std::nullopt;
    }
    // Whether the pointer at `at` is over a choice: the hosts show a hand there.
    bool OverChoice(PicturePoint at) const { return pointer_.KeyAt(at).has_value(); }

  protected:
    // The choices changed: a host that shows a hand over them looks again where the pointer is.
    virtual void PointerChoicesChanged() {}

  private:
    mutable std::atomic<bool> pollWanted_{true};
    mutable uint32_t looksLeft_ = 0;  // 0: only WantPoll sets the flag
    PointerRegions pointer_;
};

}  // namespace ok
