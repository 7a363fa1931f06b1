// The desktop's speech service for the window: Speech Dispatcher through libspeechd, loaded at
// run time like SDL, so that the program starts and runs the same without it. What the window
// says goes to a thread of its own, which connects (starting the service if need be) and talks
// to it: the program never waits for the service, nor hangs with it.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "program/languages.h"

namespace ok {

class WindowSpeech {
  public:
    // How a text stands to what comes after it.
    enum class Kind {
        Kept,      // spoken to its end, in turn (a result, an answer): never cut by what follows
        Replaced,  // cut by whatever comes next (a screen's title and prompt, a curve's point)
    };

    // Loads libspeechd and starts connecting in the background, in `language`. Null when the
    // library is not there, with the reason in `why`. A service that cannot be reached is said
    // once on stderr, in `language`, and the window goes on silently.
    static std::unique_ptr<WindowSpeech> Start(Language language, std::string& why);
    ~WindowSpeech();
    WindowSpeech(const WindowSpeech&) = delete;
    WindowSpeech& operator=(const WindowSpeech&) = delete;

    void Say(const std::string& text, Kind kind);
    // What is said from now on is said in the language of `code` (the user chose another).
    void SpeakIn(const std::string& code);
    // Stops what is spoken and what waits (the window was closed).
    void Silence();

  private:
    struct Impl;
    WindowSpeech() = default;
    std::shared_ptr<Impl> impl_;  // shared with the speaking thread
    std::thread thread_;
};

// Whether the window speaks without being asked to: a screen reader runs for this user (Orca,
// the desktop's screen reader, found among the user's processes).
bool ScreenReaderRuns();

}  // namespace ok
