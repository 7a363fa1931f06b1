// The SDL2 window host: the screen scaled up with nearest-neighbour pixels, the keyboard and the
// mouse, the square-wave tones and the tick clock of the real machine.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/pointer_readout.h"
#include "host/window/window_capture.h"
#include "host/window/window_speech.h"
#include "platform/host.h"
#include "platform/pointer.h"
#include "platform/screen_text.h"
#include "program/measured_points.h"
#include "program/program.h"

namespace ok {

class WindowHost : public Host {
  public:
    enum class OpenError { None, NoSdl, NoDisplay, NoWindow };  // NoSdl: libSDL2 not loaded

    // Opens the window (`scale` 0: the largest integer scale that fits the desktop; a larger
    // scale than that takes it too, said in one line on stderr) and, unless `mute`, the audio
    // device. Returns null with `error` and `why` set when no window opens; a missing audio
    // device only costs the sound (one line on stderr). Those lines are in `language`.
    static std::unique_ptr<WindowHost> Open(int scale, bool mute, Language language,
                                            OpenError& error, std::string& why);
    ~WindowHost() override;

    uint64_t Ticks() override;
    void WaitTick(uint64_t tick, const Surface& screen) override;
    std::optional<KeyString> PollKey() override;
    void FoundNoKey(const Surface& screen) override;
    void KeyTaken(const KeyString& key) override;
    void Present(const Surface& screen) override;
    void PlayTone(int hz, int ticks) override;
    void Finish(const Surface& screen) override;
    void Hint(std::string_view hint) override;
    void Trace(const TraceEvent& e) override;
    void Describe(std::string_view sentence) override;

    // Runs when the capture key is pressed; the window title shows its answer for a few seconds.
    // The program never sees the key. The answers of captures saved beside the program come from
    // `background` as the window takes its events; while it is busy, the title keeps its answer.
    void OnCapture(std::function<std::string()> capture, WindowCaptures* background = nullptr);
    // Presses `keys` (a lesson's) as if typed, ahead of any the user types.
    void Type(const std::vector<KeyString>& keys);
    // The window's title from now on.
    void SetTitle(const std::string& title);

    // Runs when a file is dropped on the window, with its path; the window title shows the
    // answer for a few seconds.
    void OnDrop(std::function<std::string(const std::string& path)> drop);
    // Runs as the pointer moves over the picture: the line of values the title then shows
    // beside its name, none for none.
    void OnPointerValues(std::function<std::optional<std::string>(PicturePoint at)> values);
    // A step along the curve from the keyboard (Ctrl+arrows): its values for the title, if there
    // is a curve.
    void OnCurveStep(std::function<std::optional<std::string>(CurveStep step)> step);
    // What the title bar says now.
    std::string Title() const;

    // Reads the screen's texts (with `words`) whenever the program waits: the title names the
    // screen and its prompt as `name` says them, after the window's own title.
    void NameScreensBy(ReadingWords words,
                       std::function<std::string(const std::vector<ScreenLine>&)> name);
    // Says what the screen reader of the page is told (host/window/window_speech.h): the
    // screens' titles and prompts and what comes on them, the sentence about a finished curve,
    // the answers of the title, the curve's points stepped through, and the colour scheme as
    // `scheme` tells it when it changes.
    void SpeakWith(std::unique_ptr<WindowSpeech> speech, std::function<std::string()> scheme);
    // The speech, if any, goes on in the language of `code`.
    void SpeakIn(const std::string& code);

    // A line for whoever watches the program from outside, if anyone (host/window/window_events.h).
    void Tell(std::string_view line) const;

    // True once the user has closed the window.
    bool Closed() const;
    // Stops what is spoken (the window was closed).
    void Silence();
    // Whether the pointer is a hand: it stands on a choice of the screen.
    bool ShowsHand() const;
    // Lets the queued tones sound to their end, at most `maxMillis` long.
    void DrainTones(int maxMillis);

  protected:
    void PointerChoicesChanged() override;

  private:
    struct Impl;
    explicit WindowHost(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace ok
