/*
 * Replays a key script against a clock that is a plain counter of microseconds, so keys fall due
 * by virtual time and not by real time. ParseKeyScript turns the text into keys with delays,
 * PollKey hands a key out once `now_` has reached its due time, and KeyTaken starts the delay of
 * the next one. WaitTick and FoundNoKey move the clock and then check the limits, which end the
 * run by throwing ProgramEnd. Trace turns events into JSON lines that go to the sink or pile up in
 * memory.
 */
#include "host/headless/headless_host.h"

#include <cmath>
#include <cstdio>

#include "platform/float_text.h"
#include "platform/glyph_codes.h"

namespace ok {

namespace {
// Works in integers to avoid rounding: "1.25" gives whole 1 and frac 200000 + 50000, so 1250000.
// `micros` is left untouched on failure.
bool ParseSeconds(std::string_view text, int64_t& micros) {
    // Plain decimal: digits with at most one point, nothing else.
    if (text.empty() || text.size() > 12) return false;
    int64_t whole = 0, frac = 0, scale = 1000000;
    bool point = false, digit = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
            if (!point) {
                whole = whole * 10 + (c - '0');
            } else if (scale > 1) {
                // The scale reaches 1 at the sixth decimal; later digits are accepted but dropped,
                // not rounded.
                scale /= 10;
                frac += (c - '0') * scale;
            }
        } else {
            return false;
        }
    }
    // A lone "." has no digit and fails here, while "5." and ".5" pass.
    if (!digit || whole > 100000000) return false;
    micros = whole * 1000000 + frac;
    return true;
}

// A whole number from 0 to `max` as a pixel's number is written: plain digits, no sign, no leading
// zero ("0" itself, "7", "639"; not "07" nor "0639").
bool ParseCoordinate(std::string_view text, int max, int& out) {
    if (text.empty() || (text.size() > 1 && text.front() == '0')) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Tested after each digit, so a long run of digits is refused before `v` can grow far
        // beyond `max`.
        if (v > max) return false;
    }
    out = v;
    return true;
}

// "X,Y" of a {Click:X,Y}: a point of the picture.
std::optional<PicturePoint> ParseClick(std::string_view text) {
    // Splits at the first comma; a second one lands in the Y part and is refused there as a
    // non-digit.
    const size_t comma = text.find(',');
    PicturePoint at;
    if (comma == std::string_view::npos ||
        !ParseCoordinate(text.substr(0, comma), kPictureRight, at.x) ||
        !ParseCoordinate(text.substr(comma + 1), kPictureBottom, at.y))
        return std::nullopt;
    return at;
}
}  // namespace

// After the UTF-8 pass one walk builds the list. Each key uses up the pending wait, or gets 500000
// microseconds without one, and sets it back to -1: "a{wait:2}b" gives delays of 500000 and
// 2000000.
std::optional<std::vector<ScriptKey>> ParseKeyScript(std::string_view script, std::string& error,
                                                     Language language) {
    auto tr = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    // UTF-8 first, also inside braces: a message never repeats bytes that are no text.
    for (size_t i = 0, n = 0; i < script.size(); i += n) {
        n = Utf8CharLength(script.substr(i));
        // Must return here: with a length of 0 the loop would never advance.
        if (n == 0) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02x",
                          static_cast<unsigned>(static_cast<unsigned char>(script[i])));
            error = tr("Tastenskript: Byte ") + byte + tr(" an Stelle ") + std::to_string(i) +
                    tr(" ist kein UTF-8");
            return std::nullopt;
        }
    }
    std::vector<ScriptKey> keys;
    int64_t wait = -1;  // from a {wait:S} before the next key
    for (size_t i = 0; i < script.size();) {
        if (script[i] != '{') {
            const size_t n = Utf8CharLength(script.substr(i));
            const std::string ch(script.substr(i, n));
            if (!HasGlyphCode(ch)) {
                error = tr("Tastenskript: zum Zeichen '") + ch + tr("' gibt es keine Taste");
                return std::nullopt;
            }
            keys.push_back({ch, (wait >= 0 ? wait : 500000)});
            wait = -1;
            i += n;
            continue;
        }
        // Has to come before the search for '}', which would otherwise take the second brace as
        // the start of a name.
        if (i + 1 < script.size() && script[i + 1] == '{') {
            keys.push_back({"{", (wait >= 0 ? wait : 500000)});
            wait = -1;
            i += 2;
            continue;
        }
        const size_t close = script.find('}', i);
        if (close == std::string_view::npos) {
            error = tr("Tastenskript: '{' ohne '}' an Stelle ") + std::to_string(i);
            return std::nullopt;
        }
        const std::string_view name = script.substr(i + 1, close - i - 1);
        const std::string piece(script.substr(i, close - i + 1));
        i = close + 1;
        if (name.substr(0, 5) == "wait:") {
            int64_t micros = 0;
            // A second wait before the same key is an error, not a sum. Since {wait:0} is a valid
            // wait of 0, only a negative value can mean that none is pending.
            if (wait >= 0 || !ParseSeconds(name.substr(5), micros)) {
                error = tr("Tastenskript: fehlerhaftes ") + piece;
                return std::nullopt;
            }
            wait = micros;
            continue;
        }
        if (name == "Print") {
            keys.push_back({"", (wait >= 0 ? wait : 500000), true});
            wait = -1;
            continue;
        }
        if (name.substr(0, 6) == "Click:") {
            const std::optional<PicturePoint> at = ParseClick(name.substr(6));
            if (!at) {
                error = tr("Tastenskript: fehlerhaftes ") + piece +
                        tr(" (X 0..639, Y 0..479, ohne führende Null)");
                return std::nullopt;
            }
            keys.push_back({"", (wait >= 0 ? wait : 500000), false, at});
            wait = -1;
            continue;
        }
        bool found = false;
        for (const NamedKey& k : kNamedKeys) {
            if (k.name == name) {
                keys.push_back({k.key, (wait >= 0 ? wait : 500000)});
                wait = -1;
                found = true;
                break;
            }
        }
        if (!found) {
            error = tr("Tastenskript: unbekannte Taste ") + piece;
            return std::nullopt;
        }
    }
    if (wait >= 0) {
        error = tr("Tastenskript: {wait:...} am Ende steht vor keiner Taste");
        return std::nullopt;
    }
    return keys;
}

HeadlessHost::HeadlessHost(std::vector<ScriptKey> keys, HeadlessBound bound)
    : keys_(std::move(keys)), bound_(bound) {}

uint64_t HeadlessHost::Ticks() {
    return TicksAt(now_);
}

// Gives -1 when nothing is scheduled: the script is used up, or the last key is still untaken and
// the next delay has no starting point yet. A key taken at 2000000 with 500000 to follow makes the
// next one due at 2500000.
int64_t HeadlessHost::DueMicros() const {
    return next_ < keys_.size() && !pressedUntaken_ ? lastTaken_ + keys_[next_].delayMicros : -1;
}

void HeadlessHost::CheckLimit() const {
    // Tested before the caller's bound, so a run past both ends with status 3. Both comparisons
    // are strict: a clock standing exactly on a limit goes on.
    if (now_ > kLimitMicros) {
        std::fprintf(stderr, "ortskurven: virtual time passed 24 hours; run stopped\n");
        throw ProgramEnd{3};
    }
    if (bound_.micros > 0 && now_ > bound_.micros) throw ProgramEnd{kBoundStatus};
}

// Moves the clock to the start of the tick after `tick`, or to the next key's due time if that
// comes first. The clock never runs backwards, even when the tick asked for has already passed.
void HeadlessHost::WaitTick(uint64_t tick, const Surface&) {
    int64_t until = TickStartMicros(tick + 1);
    const int64_t due = DueMicros();
    // A key that is already due does not shorten the wait; only one falling due inside it does.
    if (due > now_ && due < until) until = due;  // a key press interrupts the wait
    if (until > now_) now_ = until;
    // Takes back the WantPoll(false) of PollKey, since the new time may have made a key due.
    WantPoll(true);
    CheckLimit();
}

// Returns a key at most once and then nothing until KeyTaken. The loop goes on past captures and
// clicks on no choice, which the host consumes itself, so a following key with delay 0 is still
// delivered in the same call.
std::optional<KeyString> HeadlessHost::PollKey() {
    // Counts before comparing: a bound of 5 lets five calls through and ends the run on the sixth.
    // The count is kept without a bound too, because Polls() reports it.
    if (++polls_ > bound_.polls && bound_.polls > 0) throw ProgramEnd{kBoundStatus};
    for (;;) {
        const int64_t due = DueMicros();
        if (due < 0 || now_ < due) {
            // Nothing comes before the clock moves (a wait) or this key is taken. A bound on
            // the polls wants every poll point, to count them: a fast sweep makes no other call.
            if (bound_.polls == 0) WantPoll(false);
            return std::nullopt;
        }
        // The index moves on at the press, not when the key is taken, which is why ScriptDone also
        // looks at `pressedUntaken_`.
        const ScriptKey& key = keys_[next_++];
        if (key.click) {
            if (std::optional<KeyString> chosen = KeyAtPointer(*key.click)) {
                pressedUntaken_ = true;
                return chosen;
            }
            lastTaken_ = now_;  // a click on no choice: the next key is timed from here
            continue;
        }
        if (!key.capture) {
            pressedUntaken_ = true;
            return key.key;
        }
        lastTaken_ = now_;  // the host takes it itself; the next key is timed from here
        // Without a callback the capture key still uses up its time but leaves no trace line.
        if (!capture_) continue;
        const CaptureResult r = capture_();
        TraceLine("{\"t\":" + std::to_string(Ticks()) + ",\"op\":\"capture\",\"saved\":" +
                  (r.saved ? "true" : "false") + ",\"points\":" + std::to_string(r.points) + "}");
    }
}

// Ends the run with status 0 once the script is done. Otherwise it adds 1 ms, without which a
// program that only polls would never reach the next key's due time.
void HeadlessHost::FoundNoKey(const Surface&) {
    if (ScriptDone()) throw ProgramEnd{0};
    now_ += 1000;
    WantPoll(true);
    CheckLimit();
}

// The next delay counts from this moment, so a program slow to take a key pushes back the rest of
// the script.
void HeadlessHost::KeyTaken(const KeyString&) {
    pressedUntaken_ = false;
    lastTaken_ = now_;
    WantPoll(true);
}

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x80) {
            // A trace stays UTF-8 whatever reaches it: a malformed byte becomes U+FFFD.
            const size_t n = Utf8CharLength(utf8.substr(i));
            // Replaces one byte and resumes at the next, so each malformed byte gets its own
            // U+FFFD.
            if (n == 0) {
                out += "\\ufffd";
            } else {
                out += utf8.substr(i, n);
                // The loop's own ++i supplies the last step past the character.
                i += n - 1;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string JsonFloat(float v) {
    if (!std::isfinite(v)) return "null";
    return ShortestFloatText(v);
}

// The line is opened up to the value of "op", so a case must append that value before calling
// `num`, which puts a comma in front of its field.
void HeadlessHost::Trace(const TraceEvent& e) {
    std::string line = "{\"t\":" + std::to_string(Ticks()) + ",\"op\":";
    auto num = [&line](const char* name, long v) {
        line += ",\"";
        line += name;
        line += "\":" + std::to_string(v);
    };
    switch (e.kind) {
        case TraceEvent::Kind::Text:
            line += "\"text\"";
            num("x", e.x);
            num("y", e.y);
            num("font", e.font);
            num("color", e.color);
            num("spacing", e.spacing);
            line += ",\"text\":" + JsonString(e.text);
            break;
        case TraceEvent::Kind::Cell:
            line += "\"cell\"";
            num("row", e.row);
            num("col", e.col);
            num("color", e.color);
            line += ",\"text\":" + JsonString(e.text);
            break;
        case TraceEvent::Kind::Tone:
            line += "\"tone\"";
            num("hz", e.hz);
            num("ticks", e.ticks);
            break;
        case TraceEvent::Kind::Key:
            line += "\"key\",\"key\":" + JsonString(e.text);
            break;
        case TraceEvent::Kind::Clear:
            line += "\"clear\"";
            break;
        case TraceEvent::Kind::Interlude:
            // Two events share this kind: a nonzero `x` is traced as "interlude", zero as "back".
            line += e.x ? "\"interlude\"" : "\"back\"";
            break;
        case TraceEvent::Kind::Summary:
        case TraceEvent::Kind::ReadingBox:
            return;  // for a reader, not the program's output: the trace stays the classic's
    }
    line += '}';
    TraceLine(std::move(line));
}

// A line goes to one place only, so TraceLines() lacks whatever was streamed to a sink.
void HeadlessHost::TraceLine(std::string line) {
    if (sink_)
        sink_(line);
    else
        trace_.push_back(std::move(line));
}

}  // namespace ok
