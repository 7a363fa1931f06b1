// What the window saw happen, told line by line to whoever watches the program from outside (the
// window tests): instead of guessing with pauses how long the program needs, a test reads when it
// waits for a key, when it took one, what the title says. OK_EVENTS names the file the lines go to
// (a named pipe whose reader is open already, a plain file, /dev/fd/N for a descriptor the caller
// keeps open); unset, nothing is written and nothing else changes.
//
// The lines, each written whole with one write(2) as it happens:
//   wait            the program looked for a key and found none, for the first time since it took
//                   its last key: it has done all that the keys so far asked of it
//   key K           the program took the key K (in key script notation: "j", "{Enter}", "{F12}")
//   shown W H       the whole picture went to the window, W x H pixels (its first frame, after a
//                   resize or an exposure)
//   pointer X Y     the window took in a pointer move to picture point (X, Y), "pointer none" off
//                   the picture; the title already says what belongs to it there
//   title T         the window's title became T
//   band            a band of a sweep starts: the sweep computes its points from now on
//   quiet           the speaker has played every tone queued (the last of them went to the sound
//                   device)
//   end             the program ended by itself (the farewell still sounds)
#pragma once

#include <string_view>

namespace ok {

class WindowEvents {
  public:
    // Opens the file OK_EVENTS names; if it cannot be opened, says so once on stderr and writes
    // nothing.
    WindowEvents();
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    // Whether anyone listens: the lines are written at all.
    bool On() const { return fd_ >= 0; }

    // The program looked for a key and found none.
    void FoundNoKey();
    // The program took a key, in its script notation.
    void KeyTaken(std::string_view notation);
    // The program ended by itself: "end", and no waits from now on (the window may still take
    // its events while captures are saved).
    void Ended();
    // Any other line: its words, without the newline.
    void Line(std::string_view words) const;

  private:
    int fd_ = -1;
    bool waitTold_ = false;  // since the last key taken
    bool ended_ = false;
};

}  // namespace ok
