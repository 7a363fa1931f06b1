/*
 * Turns drawing, text, key and tone calls into pixels on one surface and into trace events for the
 * host. A drawing call forgets the remembered filled box before it touches the surface, then ends
 * in a poll, where key handlers may run and draw in their turn. Arriving keys are either held by
 * their trap until RunHeldHandlers runs it, or queued for ReadKey, KeyWaiting and the line editor.
 * An extras key at the front of that queue runs the interlude first, with the screen state saved
 * around it. All of this happens inside the caller's own calls, so state can change at any poll.
 */
#include "platform/machine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/fonts.h"
#include "platform/glyph_codes.h"
#include "platform/number_text.h"

namespace ok {

namespace {
// Counted in glyphs, not bytes. Once a line is this long, further characters are dropped, while
// the editing keys and Enter still work.
constexpr int kMaxLine = 255;
constexpr int kColumns = 80;
constexpr int kRows = 30;

// The scan code of every trappable key, in the order of trap::kAll.
constexpr std::array<int, 16> kTrapScanCodes = {
    scan::F1,     scan::F1 + 1, scan::F1 + 2, scan::F1 + 3, scan::F1 + 4, scan::F1 + 5,
    scan::F1 + 6, scan::F1 + 7, scan::F1 + 8, scan::F1 + 9, scan::Up,     scan::Left,
    scan::Right,  scan::Down,   scan::F11,    scan::F12,
};

// The reverse of TrapForScan, used to write a held trap into the trace as the key that was
// pressed. 0 means the number is not in trap::kAll.
int ScanCodeForTrap(int trapKey) {
    for (size_t i = 0; i < trap::kAll.size(); ++i)
        if (trap::kAll[i] == trapKey) return kTrapScanCodes[i];
    return 0;
}

}  // namespace

// Only a reference is kept, so the host must outlive the machine.
Machine::Machine(Host& host) : host_(host) {}

// ---------------------------------------------------------------------------------------------
// Screen

void Machine::SetScreenMode() {
    Drawn();
    surface_.Clear(0);
    surface_.SetBackgroundValue(0);
    // The turtle and the background value are reset here but not by ClearScreen. The foreground
    // colour survives both.
    turtle_ = TurtleState{};
    cursorX_ = 320;
    cursorY_ = 240;
    textRow_ = textColumn_ = 1;
    Poll();
}

void Machine::ClearScreen() {
    Drawn();
    surface_.Clear(0);
    host_.SetPointerChoices({});  // a new screen offers nothing until it says so
    cursorX_ = 320;
    cursorY_ = 240;
    textRow_ = textColumn_ = 1;
    // Emptied directly, so that Summarize sees a change and traces the sentence even if the new
    // screen has the same one as the last.
    summary_.clear();
    TraceEvent e;
    e.kind = TraceEvent::Kind::Clear;
    host_.Trace(e);
    Poll();
}

void Machine::SetColors(std::optional<int> foreground, std::optional<int> backgroundValue) {
    // Only the low bits count, so a foreground of 17 becomes 1 and a background value of 64
    // becomes 0. An omitted argument leaves its setting alone.
    if (foreground) foreground_ = *foreground & 15;
    if (backgroundValue) surface_.SetBackgroundValue(*backgroundValue & 63);
    Poll();
}

// Every drawing operation converts its coordinates first: a point that is no pixel (beyond the
// int range or no number) draws nothing and leaves the cursor where it is. The cursor ends on
// the last point given; every operation ends with a poll point.
template <class Draw>
void Machine::AtPixels(float x1, float y1, float x2, float y2, Draw draw) {
    int a, b, c, d;
    if (ToPixel(x1, a) && ToPixel(y1, b) && ToPixel(x2, c) && ToPixel(y2, d)) {
        // This must come before draw: FillNewBox records its new filled box inside draw, and
        // forgetting it afterwards would make every repeated FillBox draw again.
        Drawn();
        draw(a, b, c, d);
        cursorX_ = c;
        cursorY_ = d;
    }
    // Polled after the cursor is set, because a handler that runs here may draw and move the
    // cursor itself.
    Poll();
}

template <class Draw>
void Machine::AtPixel(float x, float y, Draw draw) {
    int a, b;
    if (ToPixel(x, a) && ToPixel(y, b)) {
        Drawn();
        draw(a, b);
        cursorX_ = a;
        cursorY_ = b;
    }
    Poll();
}

void Machine::DrawLine(float x1, float y1, float x2, float y2, std::optional<int> colour,
                       std::optional<uint16_t> style) {
    AtPixels(x1, y1, x2, y2, [&](int a, int b, int c, int d) {
        RasterLine(surface_, a, b, c, d, colour.value_or(foreground_), style.value_or(0xFFFF));
    });
}

void Machine::DrawBox(float x1, float y1, float x2, float y2, int colour) {
    AtPixels(x1, y1, x2, y2,
             [&](int a, int b, int c, int d) { RasterBox(surface_, a, b, c, d, colour); });
}

void Machine::FillNewBox(float x1, float y1, float x2, float y2, int colour) {
    AtPixels(x1, y1, x2, y2, [&](int a, int b, int c, int d) {
        RasterFill(surface_, a, b, c, d, colour);
        // The arguments are kept as given, so FillBox can recognise a repeat without converting
        // them. The edges are sorted for the inside test of SetPixelQuietly, while the cursor
        // keeps the second corner: a fill from (10, 20) to (5, 8) stores left 5, top 8, right 10,
        // bottom 20 and cursor (5, 8).
        filled_ = FilledBox{BoxArguments(x1, y1, x2, y2, colour),
                            std::min(a, c),
                            std::min(b, d),
                            std::max(a, c),
                            std::max(b, d),
                            c,
                            d};
    });
}

void Machine::DrawCircle(float xc, float yc, float r, int colour) {
    AtPixel(xc, yc, [&](int a, int b) {
        // A radius that is infinite or no number draws nothing, yet the cursor still moves to the
        // centre.
        if (std::isfinite(r)) RasterCircle(surface_, a, b, r, colour);
    });
}

void Machine::DrawArc(float xc, float yc, float r, int colour, float start, float end) {
    AtPixel(xc, yc, [&](int a, int b) {
        if (std::isfinite(r) && std::isfinite(start) && std::isfinite(end))
            RasterArc(surface_, a, b, r, colour, start, end);
    });
}

void Machine::FloodFill(float x, float y, int fill, int border) {
    AtPixel(x, y, [&](int a, int b) { RasterFlood(surface_, a, b, fill, border); });
}

void Machine::TurtleDraw(std::string_view commands) {
    Drawn();
    RunTurtle(surface_, turtle_, cursorX_, cursorY_, commands);
    Poll();
}

void Machine::SetTurtleColour(int colour) {
    turtle_.colour = colour & 15;
}

// ---------------------------------------------------------------------------------------------
// Text

void Machine::TraceText(int x, int y, int font, int colour, int spacing, std::string_view text) {
    TraceEvent e;
    e.kind = TraceEvent::Kind::Text;
    e.x = x;
    e.y = y;
    e.font = font;
    e.color = colour & 15;
    e.spacing = spacing;
    e.text = std::string(text);
    host_.Trace(e);
}

void Machine::PixelText(float x, float y, int colour, int fontSlot, int spacing,
                        std::string_view text) {
    int px, py;
    if (ToPixel(x, px) && ToPixel(y, py)) {
        // Traced before the font is looked up, so text in a slot without a font still reaches the
        // trace though no pixel is drawn.
        TraceText(px, py, fontSlot, colour, spacing, text);
        Drawn();
        if (const Font* font = FontForSlot(fontSlot)) {
            const std::u16string codes = Utf8ToGlyphs(text);
            // Below slot 30 the caller's spacing is not used as one (slot 2 passes its glyph
            // height there), so 0 and a fixed advance of 8 take its place.
            if (fontSlot < 30)
                DrawFontText(surface_, px, py, colour, *font, 0, codes, 8);
            else
                DrawFontText(surface_, px, py, colour, *font, spacing, codes);
        }
    }
    Poll();
}

void Machine::PrintAt(int row, int column, std::string_view text, bool lineFeed) {
    textRow_ = row;
    textColumn_ = column;
    PrintAt(text, lineFeed);
}

void Machine::PrintAt(std::string_view text, bool lineFeed) {
    if (textColumn_ > kColumns) {  // a cursor beyond the row stands in the next rows
        // Column 85 in row 3 becomes row 4, column 5: 84 / 80 adds one row and 84 % 80 + 1 is the
        // column. Column 80 is still in its own row.
        textRow_ += (textColumn_ - 1) / kColumns;
        textColumn_ = (textColumn_ - 1) % kColumns + 1;
    }
    TraceEvent e;
    e.kind = TraceEvent::Kind::Cell;
    e.row = textRow_;
    e.col = textColumn_;
    e.color = foreground_;
    e.text = std::string(text);
    host_.Trace(e);
    Drawn();
    for (const char16_t code : Utf8ToGlyphs(text)) {
        // The wrap waits for the next character. Text that ends in column 80 leaves the cursor at
        // 81, so a line feed after it moves down one row, not two.
        if (textColumn_ > kColumns) {  // the line wraps like a text screen
            textColumn_ = 1;
            ++textRow_;
        }
        // Cells outside the screen are skipped while the cursor counts on; nothing scrolls. Row 2,
        // column 1 has its corner at pixel (0, 16).
        if (textRow_ >= 1 && textRow_ <= kRows && textColumn_ >= 1)
            DrawCell(surface_, 8 * (textColumn_ - 1), 16 * (textRow_ - 1), foreground_, code);
        ++textColumn_;
    }
    if (lineFeed) {
        textColumn_ = 1;
        ++textRow_;
    }
    Poll();
}

// The line editor of ReadNumber and ReadText; returns the line in glyph codes.
std::u16string Machine::ReadLine() {
    PrintAt("?");
    // Echo and erasing are placed from these two values and not from the text cursor, which a key
    // handler running inside ReadKey may have moved.
    const int row = textRow_;
    const int start = textColumn_;
    std::u16string line;
    auto blankLast = [&] {
        line.pop_back();
        // With the last glyph already removed, the new length is its offset: after "?" in column
        // 1, start is 2, and erasing the c of "abc" blanks column 4.
        const int column = start + static_cast<int>(line.size());
        if (column <= kColumns) PrintAt(row, column, " ");
    };
    for (;;) {
        KeyString k = ReadKey();
        // No key yet. ReadKey polls on each turn, so handlers and the picture keep running during
        // the input.
        if (k.empty()) continue;
        if (k == "\r") break;
        if (k == "\b" || k == ScanKey(scan::Left)) {
            if (!line.empty()) blankLast();
        } else if (k == "\x1b") {
            while (!line.empty()) blankLast();
        } else if (static_cast<int>(line.size()) < kMaxLine) {
            // A key without a character is typed as character 0.
            const std::u16string code = k[0] == '\0' ? std::u16string(1, u'\0') : Utf8ToGlyphs(k);
            line += code;
            // The echo ends at the right edge of the row: the line goes on unseen rather than
            // running over the rows below.
            const int column = start + static_cast<int>(line.size()) - 1;
            if (column <= kColumns) PrintAt(row, column, GlyphsToUtf8(code));
        }
    }
    // Set from the prompt's row, so the next text starts one row down wherever the echo or a
    // handler left the cursor.
    textRow_ = row + 1;
    textColumn_ = 1;
    return line;
}

float Machine::ReadNumber() {
    // Reads as far as the line is a number: "12abc" gives 12, and an empty line gives 0.
    return ParseNumberPrefix(ReadNumberLine()).value_or(0.0f);
}

std::string Machine::ReadNumberLine() {
    return GlyphsToUtf8(ReadLine());
}

// Leading spaces are dropped. A line that then starts with a quote gives the text up to the next
// quote, or to the end if there is none, so "a,b" in quotes keeps its comma. An unquoted line ends
// before its first comma, so a,b gives a.
std::string Machine::ReadText() {
    std::string line = GlyphsToUtf8(ReadLine());
    size_t first = line.find_first_not_of(' ');
    line = first == std::string::npos ? std::string() : line.substr(first);
    if (!line.empty() && line[0] == '"') {
        size_t close = line.find('"', 1);
        return line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    return line.substr(0, line.find(','));
}

// ---------------------------------------------------------------------------------------------
// Keyboard

int Machine::TrapForScan(int scanCode) {
    for (size_t i = 0; i < kTrapScanCodes.size(); ++i)
        if (kTrapScanCodes[i] == scanCode) return trap::kAll[i];
    return 0;
}

void Machine::TakeInArrivedKeys() {
    while (std::optional<KeyString> k = host_.PollKey()) {
        // A key without a character is a zero followed by its scan code. The cast keeps codes
        // above 127 from turning negative where char is signed.
        const int t = k->size() == 2 && (*k)[0] == '\0'
                          ? TrapForScan(static_cast<unsigned char>((*k)[1]))
                          : 0;
        if (t != 0 && traps_[t].on) {
            // A second press while one is still held is absorbed and keeps the first one's place
            // in the order. Counting starts at 1, because 0 means nothing is held.
            if (traps_[t].HasHandler()) {
                // The trap holds the key from now on, even if its handler is running now
                // (a page waiting for its key) and can only run again once it has returned.
                if (!traps_[t].pending) traps_[t].pending = ++pressCount_;
                anyPending_ = true;
                // The trace event is left to RunHeldHandlers, so the trace shows the key where its
                // handler starts, not where the press arrived.
                host_.KeyTaken(*k);
            } else {
                TookKey(*k);  // a trapped key without a handler is swallowed
            }
        } else {
            keyQueue_.push_back(std::move(*k));
        }
    }
}

void Machine::RunHeldHandlers() {
    // A handler never runs inside itself: a press of its own key while it runs waits until it
    // has returned. Another trapped key's handler runs at the poll points inside it, on top.
    // Keys held at the same time run in the order they were pressed.
    while (anyPending_) {
        int next = 0;
        bool held = false;
        // Picks the earliest press whose handler is not already running. If Up was pressed third
        // and F2 fifth, Up goes first; if Up's handler is running, F2 goes now and Up's press
        // stays held.
        for (int t : trap::kAll) {
            const TrapSlot& slot = traps_[t];
            held |= slot.pending != 0;
            if (slot.pending && !slot.running && (next == 0 || slot.pending < traps_[next].pending))
                next = t;
        }
        if (next == 0) {
            // This is where the flag drops to false once nothing is held. It stays true while a
            // press waits for its running handler, so that later polls look again.
            anyPending_ = held;  // only presses waiting for their running handler
            return;
        }
        const int t = next;
        TrapSlot& slot = traps_[t];
        // Cleared before the call, so a press during the handler counts as a new one and is not
        // lost.
        slot.pending = 0;
        // The trap may have been switched off or lost its handler since the press; the press is
        // then dropped without a trace event.
        if (!slot.on || !slot.HasHandler()) continue;
        TraceKey(ScanKey(ScanCodeForTrap(t)));
        // The handler may replace itself.
        std::function<void()> handler = slot.function ? nullptr : slot.handler;
        const KeyHandlerFunction function = slot.function;
        void* const context = slot.context;
        // Resets the flag even when the handler throws. A flag left set would keep this key from
        // being picked again.
        struct Running {
            bool& flag;
            ~Running() { flag = false; }
        } running{slot.running};
        slot.running = true;
        if (function)
            function(context);
        else
            handler();
    }
}

void Machine::Summarize(std::string_view summary) {
    if (summary == summary_) return;
    summary_ = summary;
    TraceEvent e;
    e.kind = TraceEvent::Kind::Summary;
    e.text = summary_;
    host_.Trace(e);
}

void Machine::ReadTogether(int x1, int y1, int x2, int y2, std::string_view caption) {
    TraceEvent e;
    e.kind = TraceEvent::Kind::ReadingBox;
    e.x = x1;
    e.y = y1;
    e.x2 = x2;
    e.y2 = y2;
    e.text = caption;
    host_.Trace(e);
}

void Machine::TraceKey(const KeyString& key) {
    TraceEvent e;
    e.kind = TraceEvent::Kind::Key;
    e.text = KeyNotation(key);
    host_.Trace(e);
}

void Machine::TookKey(const KeyString& key) {
    TraceKey(key);
    host_.KeyTaken(key);
}

void Machine::PollHost() {
    // Keys are taken in first so that their handlers run at this same poll, and the picture is
    // presented last so that it shows what they drew.
    TakeInArrivedKeys();
    RunPendingHandlers();
    host_.Present(surface_);
}

void Machine::RunInterludes() {
    const KeyString extras = ScanKey(scan::Extras);
    while (!keyQueue_.empty() && keyQueue_.front() == extras) {
        // Removed before the interlude runs, or the interlude's own ReadKey would find it at the
        // front of the queue.
        keyQueue_.pop_front();
        TookKey(extras);
        if (!interlude_ || inInterlude_) continue;
        // What the wait's screen is made of, put back when the interlude returns. (One that
        // ends the program leaves its screen as the last picture.)
        const Surface surface = surface_;
        const int foreground = foreground_, cursorX = cursorX_, cursorY = cursorY_;
        const int textRow = textRow_, textColumn = textColumn_;
        const TurtleState turtle = turtle_;
        const std::array<TrapSlot, 32> traps = traps_;
        const std::optional<FilledBox> filled = filled_;
        // Copied out, because the host hands back only a view of its choices and they are replaced
        // before the interlude starts.
        const std::vector<PointerRegion> choices(host_.PointerChoices().begin(),
                                                 host_.PointerChoices().end());
        const std::string hint = hint_;
        const std::string summary = std::exchange(summary_, {});
        inInterlude_ = true;
        TraceEvent e;
        e.kind = TraceEvent::Kind::Interlude;
        e.x = 1;
        host_.Trace(e);
        host_.SetPointerChoices({});
        Hint("");
        try {
            interlude_();
        } catch (...) {
            // Without this the extras key would be ignored from here on, as if the interlude were
            // still running.
            inInterlude_ = false;
            throw;
        }
        inInterlude_ = false;
        surface_ = surface;
        foreground_ = foreground;
        cursorX_ = cursorX;
        cursorY_ = cursorY;
        textRow_ = textRow;
        textColumn_ = textColumn;
        turtle_ = turtle;
        traps_ = traps;
        // The flag sums up traps_, so it is worked out again from the restored slots. A stale
        // false would leave a press held before the interlude waiting.
        anyPending_ = false;
        for (const TrapSlot& slot : traps_) anyPending_ = anyPending_ || slot.pending != 0;
        // Valid again because the surface it describes was put back with it; the next identical
        // FillBox may still skip its drawing.
        filled_ = filled;
        host_.SetPointerChoices(choices);
        Hint(hint);
        // Assigned directly, since Summarize would trace it as a new summary.
        summary_ = summary;  // the reader's text has it back with the screen's
        e.x = 0;
        host_.Trace(e);
    }
}
KeyString Machine::ReadKey() {
    TakeInKeys();
    TakeExtrasKeys();
    KeyString k;
    if (keyQueue_.empty()) {
        host_.FoundNoKey(surface_);
    } else {
        k = std::move(keyQueue_.front());
        keyQueue_.pop_front();
        TookKey(k);
    }
    // The key has already left the queue, so a handler that reads keys during this poll cannot
    // take it.
    Poll();
    return k;
}

bool Machine::KeyWaiting() {
    TakeInKeys();
    TakeExtrasKeys();
    // Settled before the poll. A handler that runs in the poll may read the key, so ReadKey can
    // still come back empty after a true answer.
    const bool waiting = !keyQueue_.empty();
    if (!waiting) host_.FoundNoKey(surface_);
    Poll();
    return waiting;
}

void Machine::SetKeyHandler(int key, std::function<void()> handler) {
    // Slot 0 is refused because 0 stands for no trap key.
    if (key <= 0 || key >= static_cast<int>(traps_.size())) return;
    traps_[key].handler = std::move(handler);
    // A plain function takes precedence over the stored handler, so it has to be cleared for the
    // new one to run.
    traps_[key].function = nullptr;
    traps_[key].context = nullptr;
}

void Machine::AttachKeyHandler(int key, KeyHandlerFunction function, void* context) {
    if (key <= 0 || key >= static_cast<int>(traps_.size())) return;
    TrapSlot& slot = traps_[key];
    slot.handler = nullptr;
    slot.function = function;
    slot.context = context;
}

// ---------------------------------------------------------------------------------------------
// Sound and time

void Machine::PlayTone(int hz, int ticks) {
    // The trace and the host both get the limited values: 20 Hz becomes 37 and a negative length
    // becomes 0.
    hz = hz < 37 ? 37 : hz > 32767 ? 32767 : hz;
    ticks = ticks < 0 ? 0 : ticks;
    TraceEvent e;
    e.kind = TraceEvent::Kind::Tone;
    e.hz = hz;
    e.ticks = ticks;
    host_.Trace(e);
    host_.PlayTone(hz, ticks);
}

void Machine::WaitTicks(float seconds) {
    const float t = seconds * 18.20648f;
    long n = 0;
    // Half a second is 9.1 ticks and waits 9; 0.02 seconds is 0.36 and waits none. The upper limit
    // keeps lrint within the range of a long, and a time that is no number or infinite waits no
    // ticks.
    if (std::isfinite(t) && t > 0.0f) n = t > 1.0e7f ? 10000000L : std::lrint(t);
    for (long i = 0; i < n; ++i) {
        TakeInKeys();
        RunPendingHandlers();
        const uint64_t start = host_.Ticks();
        // A tick ends when the clock's count changes, so the first may be shorter than a full one.
        // Keys are taken in throughout, but their handlers wait for the next turn.
        while (host_.Ticks() == start) {
            host_.WaitTick(start, surface_);
            TakeInKeys();
        }
    }
    // Serves keys that came during the last tick, and is the only poll when the wait rounds to no
    // ticks.
    TakeInKeys();
    RunPendingHandlers();
}

// ---------------------------------------------------------------------------------------------

std::string KeyNotation(const KeyString& key) {
    // Names are tried first, so a key with both a name and a scan code is written by its name.
    for (const NamedKey& named : kNamedKeys)
        if (key == named.key) return "{" + std::string(named.name) + "}";
    if (key.size() == 2 && key[0] == '\0')
        return "{scan:" + std::to_string(static_cast<unsigned char>(key[1])) + "}";
    // Doubled, because a single brace opens a key name in the trace.
    if (key == "{") return "{{";
    return key;
}

}  // namespace ok
