// The emulated machine every screen draws on: the surface with its graphics cursor, the turtle,
// pixel text and text cells with their line input, the keyboard queue with its traps, the tone
// queue and the tick clock. It reaches the outside only through a Host.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/raster.h"
#include "platform/surface.h"

namespace ok {

// Key numbers of SetKeyTrap / SetKeyHandler.
namespace trap {
inline constexpr int F1 = 1;  // F1..F10 are 1..10
inline constexpr int F2 = 2;
inline constexpr int Up = 11;
inline constexpr int Left = 12;
inline constexpr int Right = 13;
inline constexpr int Down = 14;
inline constexpr int F11 = 30;
inline constexpr int F12 = 31;
// All trappable keys, in the order F1..F10, the four cursor keys, F11, F12.
inline constexpr std::array<int, 16> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 30, 31};
}  // namespace trap

class Machine {
  public:
    explicit Machine(Host& host);

    Host& host() { return host_; }
    Surface& surface() {  // drawing through it is drawing anywhere
        Drawn();
        return surface_;
    }
    const Surface& surface() const { return surface_; }

    // --- screen ---
    void SetScreenMode();
    void ClearScreen();
    // Foreground colour and/or background value (0..63).
    void SetColors(std::optional<int> foreground, std::optional<int> backgroundValue = {});
    int Foreground() const { return foreground_; }

    void DrawLine(float x1, float y1, float x2, float y2, std::optional<int> colour = {},
                  std::optional<uint16_t> style = {});
    void DrawBox(float x1, float y1, float x2, float y2, int colour);
    void FillBox(float x1, float y1, float x2, float y2, int colour) {
        // A box cleared again and again, with nothing drawn into it since (a readout box): the
        // same box again is a comparison of its arguments.
        if (LastFillIntact(x1, y1, x2, y2, colour)) {
            RefillQuietly();
            Poll();
            return;
        }
        FillNewBox(x1, y1, x2, y2, colour);
    }
    void DrawCircle(float xc, float yc, float r, int colour);
    void DrawArc(float xc, float yc, float r, int colour, float start, float end);
    void SetPixel(float x, float y, int colour) {
        SetPixelQuietly(x, y, colour);
        Poll();
    }
    void FloodFill(float x, float y, int fill, int border);
    void TurtleDraw(std::string_view commands);
    // The turtle colour ("C" command), as the schematics set it before drawing.
    void SetTurtleColour(int colour);
    // Cursor position in pixels (the GraphicsCursor).
    int CursorX() const { return cursorX_; }
    int CursorY() const { return cursorY_; }

    // --- text ---
    // Pixel text (UTF-8) with the top-left of the first character at (x, y). For slot 2 the
    // spacing argument is the glyph height 14 and every character advances 8 pixels.
    void PixelText(float x, float y, int colour, int fontSlot, int spacing, std::string_view text);
    // Cell text at row, column (both from 1), in the current foreground, opaque.
    void PrintAt(int row, int column, std::string_view text, bool lineFeed = false);
    void PrintAt(std::string_view text, bool lineFeed = false);  // at the text cursor
    int TextRow() const { return textRow_; }
    int TextColumn() const { return textColumn_; }
    // Line inputs at the text cursor: prompt "?", line editing, Enter ends.
    float ReadNumber();
    // ReadNumber's line as typed (UTF-8), for an entry that needs the typed digits
    // themselves; ReadNumber() is ParseNumberPrefix of it, 0 for no number.
    std::string ReadNumberLine();
    std::string ReadText();

    // A sentence for readers who cannot see the screen (Host::Describe).
    void Describe(std::string_view sentence) { host_.Describe(sentence); }
    // What a reader hears first of the screen while its wait runs: which screen it is and what
    // to press (a Summary event of Host::Trace; empty: none). A new screen has none until it
    // says so, and an interlude has its own.
    void Summarize(std::string_view summary);
    const std::string& Summary() const { return summary_; }
    // The texts whose top-left corner lies in the box (corners included) are read one after the
    // other, their short labels in one line after `caption`, after the rest of the screen, box
    // by box in the order they were given (a ReadingBox event); until the screen is cleared.
    void ReadTogether(int x1, int y1, int x2, int y2, std::string_view caption);
    // A host key worth knowing while the screen waits (Host::Hint).
    void Hint(std::string_view hint) {
        hint_ = hint;
        host_.Hint(hint);
    }

    // --- keyboard ---
    // "" if no key is waiting; else the next key (see KeyString). Never waits.
    KeyString ReadKey();
    bool KeyWaiting();
    void SetKeyTrap(int key, bool on) {
        if (key > 0 && key < static_cast<int>(traps_.size())) traps_[key].on = on;
    }
    void SetKeyHandler(int key, std::function<void()> handler);
    // A handler that is a plain function of a context. Attaching the function and context the
    // key already has costs nothing, so a loop may attach its handlers at every turn.
    using KeyHandlerFunction = void (*)(void* context);
    void SetKeyHandler(int key, KeyHandlerFunction function, void* context) {
        if (key > 0 && key < static_cast<int>(traps_.size()) && function &&
            traps_[key].function == function && traps_[key].context == context)
            return;
        AttachKeyHandler(key, function, context);
    }

    // --- interludes ---
    // What the extras key (scan::Extras) opens from a key wait: ReadKey and KeyWaiting run it
    // when the key comes, and afterwards the wait goes on exactly as before: the picture with its
    // palette, the cursors, the turtle, the key traps and their handlers and the pointer's
    // choices are put back. Without one, and inside one, the key is taken and does nothing.
    void SetInterlude(std::function<void()> interlude) { interlude_ = std::move(interlude); }
    bool InInterlude() const { return inInterlude_; }

    // --- pointer ---
    // The choices the screen shown now offers the pointer (platform/pointer.h): a press in one
    // is its key, taken in like a typed one. ClearScreen takes them away. Setting them draws
    // nothing and writes nothing to the trace.
    void SetPointerChoices(std::span<const PointerRegion> regions) {
        host_.SetPointerChoices(regions);
    }
    std::span<const PointerRegion> PointerChoices() const { return host_.PointerChoices(); }

    // --- sound and time ---
    void PlayTone(int hz, int ticks);
    void Delay(float seconds) {
        if (seconds > 0) {
            WaitTicks(seconds);
        } else {  // no ticks: only the keys and handlers of the poll point (a pause of no length)
            TakeInKeys();
            RunPendingHandlers();
        }
    }
    uint64_t Ticks() { return host_.Ticks(); }

    // A poll point: takes in the keys that have arrived, runs pending trap handlers (a handler
    // never inside itself; another key's handler may run inside it), lets the host show the
    // screen. Every drawing operation ends with one.
    void Poll() {
        if (host_.PollWanted())
            PollHost();
        else
            RunPendingHandlers();
    }

    // --- quiet drawing: a drawing operation without its poll point ---
    // A loop that draws the same few things over and over (a readout box cleared and a pixel
    // set, thousands of times) may leave out the poll points of its repetitions while none of
    // them would do anything, and so draw at the speed of the surface alone. QuietAllowed() is
    // true while that is so: no key has arrived that is not taken in, no trap handler is held,
    // the host wants no frame. In a headless run it stays true until the host is called (a
    // wait, a key read); the window host may end it at any moment, and the loop's next check
    // sees it. The quiet operations leave the picture, the cursor and the last filled box
    // exactly as their ordinary twins would.
    bool QuietAllowed() const { return !host_.PollWanted() && !anyPending_; }
    // Whether the box FillBox filled last with exactly these arguments is untouched since, so
    // that filling it again leaves the same picture.
    bool LastFillIntact(float x1, float y1, float x2, float y2, int colour) const {
        return filled_ && filled_->arguments.Same(BoxArguments(x1, y1, x2, y2, colour));
    }
    // Whether the box FillBox filled last, whichever it was, is untouched since.
    bool LastFillIntact() const { return filled_.has_value(); }
    // FillBox of the box that is LastFillIntact, without its poll point: only the cursor moves.
    void RefillQuietly() {
        if (!filled_) return;
        cursorX_ = filled_->cursorX;
        cursorY_ = filled_->cursorY;
    }
    // SetPixel without its poll point.
    void SetPixelQuietly(float x, float y, int colour) {
        // Not through AtPixel: a pixel outside the filled box leaves it filled.
        int a, b;
        if (ToPixel(x, a) && ToPixel(y, b)) {
            if (filled_ && a >= filled_->left && a <= filled_->right && b >= filled_->top &&
                b <= filled_->bottom)
                filled_.reset();
            surface_.Set(a, b, colour);
            cursorX_ = a;
            cursorY_ = b;
        }
    }

  private:
    struct TrapSlot {
        bool on = false;
        uint64_t pending = 0;  // order of the press that holds it (0: none)
        bool running = false;  // its handler is running (perhaps under another one)
        std::function<void()> handler;
        KeyHandlerFunction function = nullptr;  // instead of `handler`
        void* context = nullptr;
        bool HasHandler() const { return function || handler; }
    };
    // The box FillBox drew last, as long as nothing has been drawn into it since: filling it
    // again in the same colour would leave the same picture.
    // FillBox's arguments as bits. Equal bits are equal arguments; the arguments of a filled
    // box are never NaN, and a zero of the other sign only fills the box once more.
    struct BoxArguments {
        uint32_t bits[5];
        BoxArguments(float x1, float y1, float x2, float y2, int colour) {
            const float corners[4] = {x1, y1, x2, y2};
            std::memcpy(bits, corners, sizeof corners);
            bits[4] = static_cast<uint32_t>(colour);
        }
        bool Same(const BoxArguments& other) const {
            return std::memcmp(bits, other.bits, sizeof bits) == 0;
        }
    };
    struct FilledBox {
        BoxArguments arguments;
        int left, top, right, bottom;  // its pixels
        int cursorX, cursorY;          // where the fill left the cursor
    };
    void Drawn() { filled_.reset(); }
    void FillNewBox(float x1, float y1, float x2, float y2, int colour);
    static int TrapForScan(int scanCode);  // trap key number of a key without character, or 0
    void TakeInKeys() {
        if (host_.PollWanted()) TakeInArrivedKeys();
    }
    void TakeInArrivedKeys();
    void WaitTicks(float seconds);
    void PollHost();
    void RunPendingHandlers() {
        if (anyPending_) RunHeldHandlers();
    }
    void RunHeldHandlers();
    void AttachKeyHandler(int key, KeyHandlerFunction function, void* context);
    void TookKey(const KeyString& key);
    // Takes the extras keys at the front of the queue, running the interlude for each.
    void TakeExtrasKeys() {
        if (!keyQueue_.empty() && keyQueue_.front() == ScanKey(scan::Extras)) RunInterludes();
    }
    void RunInterludes();
    void TraceKey(const KeyString& key);
    std::u16string ReadLine();
    void TraceText(int x, int y, int font, int colour, int spacing, std::string_view text);
    // Runs draw(a, b, c, d) / draw(a, b) on the pixels of the points, moves the cursor to the
    // last one, polls.
    template <class Draw>
    void AtPixels(float x1, float y1, float x2, float y2, Draw draw);
    template <class Draw>
    void AtPixel(float x, float y, Draw draw);

    Host& host_;
    Surface surface_;
    int foreground_ = 15;
    int cursorX_ = 320, cursorY_ = 240;
    TurtleState turtle_;
    int textRow_ = 1, textColumn_ = 1;
    std::array<TrapSlot, 32> traps_{};
    bool anyPending_ = false;  // some trap holds a press (most poll points find none)
    uint64_t pressCount_ = 0;
    std::optional<FilledBox> filled_;
    std::deque<KeyString> keyQueue_;
    std::function<void()> interlude_;
    std::string hint_;
    std::string summary_;
    bool inInterlude_ = false;
};

// Trace notation of a key ("a", "{Enter}", "{F1}", "{{").
std::string KeyNotation(const KeyString& key);

}  // namespace ok
