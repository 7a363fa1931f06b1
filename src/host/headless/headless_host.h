// The headless host: virtual clock, scripted keys, trace, screenshot. Same script, same output.
//
// Virtual time starts at 0 and advances only while the program waits: in Delay (to the next tick),
// and by 1 ms each time the program looks for a key and finds none. Each scripted key is pressed
// 0.5 s after the program took the previous one (the first 0.5 s after start), or S seconds after
// it when {wait:S} stands before it. When every key has been pressed and taken, the run ends the
// first time the program looks for a key and finds none.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/capture.h"
#include "platform/host.h"
#include "platform/tick_clock.h"
#include "program/languages.h"

namespace ok {

struct ScriptKey {
    KeyString key;
    int64_t delayMicros = 500000;
    bool capture = false;  // {Print}: the host's capture key, which the program never sees
    // {Click:X,Y}: a press of the pointer at that picture point; the screen shown then decides
    // which key it is, if any (`key` is empty).
    std::optional<PicturePoint> click = std::nullopt;
};

// Parses a key script: characters as typed, {Enter} {Esc} {Backspace} {Left} {Right} {Up} {Down}
// {F1}..{F12}, {Print} (the capture key), {Click:X,Y} (a pointer press at picture point X 0..639,
// Y 0..479), {{ for a literal {, {wait:S} before a key or click; the script is UTF-8. On error
// returns nullopt and sets `error` to a message in `language` naming the offending piece (or the
// position of a byte that is not UTF-8, counted from 0).
std::optional<std::vector<ScriptKey>> ParseKeyScript(std::string_view script, std::string& error,
                                                     Language language = Language::German);

// Takes each trace line (without its newline) as it is made. A day-long sweep makes a trace of
// hundreds of megabytes, so a run that writes a file streams it there instead of keeping it.
using TraceSink = std::function<void(std::string_view line)>;

// A bound a caller may set on a run besides the 24-hour limit, so that a fuzzer can cut short a
// run that is legal but long (a fast sweep of millions of points, a wait of many hours). Reaching
// it ends the run quietly with kBoundStatus. The command line never sets one.
struct HeadlessBound {
    int64_t micros = 0;  // virtual time; 0: none
    uint64_t polls = 0;  // calls of PollKey, one at every poll point (every sweep point has some,
                         // also when fast); 0: none
};
inline constexpr int kBoundStatus = 4;

class HeadlessHost : public Host {
  public:
    static constexpr int64_t kLimitMicros = 24LL * 3600 * 1000000;  // status 3 beyond this

    explicit HeadlessHost(std::vector<ScriptKey> keys, HeadlessBound bound = {});
    // From now on the trace lines go to `sink`; without one they are kept for TraceLines().
    void StreamTrace(TraceSink sink) { sink_ = std::move(sink); }
    // Runs when a {Print} of the script is pressed. It is timed like any key but never reaches
    // the program, so the run goes on exactly as it would without it; the trace gets a line
    // {"t":...,"op":"capture","saved":true,"points":N} (points -1: no sweep on the screen).
    // A {Click:X,Y} is pressed like a key; the key the screen's choices give for it goes to the
    // program as if typed, and a click on no choice is taken by the host, which times the next
    // key from there.
    void OnCapture(std::function<CaptureResult()> capture) { capture_ = std::move(capture); }

    uint64_t Ticks() override;
    void WaitTick(uint64_t tick, const Surface& screen) override;
    std::optional<KeyString> PollKey() override;
    void FoundNoKey(const Surface& screen) override;
    void KeyTaken(const KeyString& key) override;
    void Present(const Surface&) override {}
    void PlayTone(int, int) override {}
    void Finish(const Surface&) override {}
    void Trace(const TraceEvent& e) override;

    int64_t NowMicros() const { return now_; }
    const std::vector<std::string>& TraceLines() const { return trace_; }
    size_t KeysPressed() const { return next_; }
    uint64_t Polls() const { return polls_; }
    // True once every scripted key has been pressed and taken.
    bool ScriptDone() const { return next_ >= keys_.size() && !pressedUntaken_; }

  private:
    int64_t DueMicros() const;
    void TraceLine(std::string line);
    void CheckLimit() const;

    std::vector<ScriptKey> keys_;
    size_t next_ = 0;              // index of the next key to press
    bool pressedUntaken_ = false;  // the last pressed key has not been taken yet
    int64_t lastTaken_ = 0;
    int64_t now_ = 0;
    TraceSink sink_;
    std::function<CaptureResult()> capture_;
    std::vector<std::string> trace_;
    HeadlessBound bound_;
    uint64_t polls_ = 0;
};

// A JSON string, always valid UTF-8: a byte that belongs to no well-formed character becomes
// U+FFFD, control codes are escaped.
std::string JsonString(std::string_view utf8);
// The shortest decimal that reads back to the same 32-bit float (null for NaN and infinities).
std::string JsonFloat(float v);

}  // namespace ok
