// The browser-free pieces of the web host: what a browser key types, what a page button types,
// the canvas picture brought up to the surface, and the wait to the next tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "host/headless/headless_host.h"
#include "host/web/web_keys.h"
#include "host/web/web_screen.h"
#include "platform/host.h"
#include "platform/surface.h"

namespace ok {
namespace {

// Makes a key printable for failure messages: no key is "(none)", and bytes outside printable
// ASCII appear as a backslash and their decimal value, so "\r" reads \13. The loop variable is
// unsigned because a signed byte of a UTF-8 letter would be negative.
std::string Shown(const std::optional<KeyString>& k) {
    if (!k) return "(none)";
    std::string out;
    for (unsigned char c : *k)
        out += c < 0x20 || c >= 0x7f ? "\\" + std::to_string(c) : std::string(1, c);
    return out;
}

TEST(WebKeys, BrowserKeysTypeTheProgramsKeys) {
    struct Case {
        // The flags that follow the key's name in the braces are, in order, Alt, Ctrl, the command
        // key and repeat, each false when left out.
        BrowserKey event;
        std::optional<KeyString> key;
        // False leaves the event to the browser. It is separate from having a key: in this table
        // the two agree, but a held shortcut in the tests below is handled and types nothing.
        bool handled;
    };
    // F1 to F10 have consecutive scan codes, so F10 is F1 + 9, while F11 and F12 have constants of
    // their own. Names of several characters count only if they are known keys: "ab" and "Tab"
    // type nothing.
    const Case cases[] = {
        // Characters as typed, umlauts and ß included (code page 437 has them).
        {{"a"}, "a", true},
        {{"M"}, "M", true},
        {{"7"}, "7", true},
        {{"."}, ".", true},
        {{" "}, " ", true},
        {{"?"}, "?", true},
        {{"ä"}, "ä", true},
        {{"Ö"}, "Ö", true},
        {{"ß"}, "ß", true},
        {{"µ"}, "µ", true},
        // The letters beyond code page 437 the fonts have: a Polish, a Turkish, a Ukrainian key.
        {{"ś"}, "ś", true},
        {{"ı"}, "ı", true},
        {{"т"}, "т", true},
        // AltGr arrives as Ctrl+Alt: it types.
        {{"@", true, true}, "@", true},
        // Keys without a character, whatever the modifiers.
        {{"Enter"}, "\r", true},
        {{"Backspace"}, "\b", true},
        {{"Escape"}, "\x1b", true},
        {{"ArrowLeft"}, ScanKey(scan::Left), true},
        {{"ArrowRight"}, ScanKey(scan::Right), true},
        {{"ArrowUp"}, ScanKey(scan::Up), true},
        {{"ArrowDown"}, ScanKey(scan::Down), true},
        {{"F1"}, ScanKey(scan::F1), true},
        {{"F2"}, ScanKey(scan::F1 + 1), true},
        {{"F10"}, ScanKey(scan::F1 + 9), true},
        {{"F11"}, ScanKey(scan::F11), true},
        {{"F12"}, ScanKey(scan::F12), true},
        {{"F12", false, true}, ScanKey(scan::F12), true},
        {{"Enter", false, false, false, true}, "\r", true},  // held: repeats
        // The browser's own: Ctrl or the command key with a character.
        {{"c", false, true}, std::nullopt, false},
        {{"r", false, false, true}, std::nullopt, false},
        // Nothing the program can type.
        {{"Dead"}, std::nullopt, false},
        {{"Shift"}, std::nullopt, false},
        {{"Tab"}, std::nullopt, false},
        {{"Unidentified"}, std::nullopt, false},
        {{"€"}, std::nullopt, false},  // no glyph code
        {{"\x7f"}, std::nullopt, false},
        {{"\x01"}, std::nullopt, false},
        {{""}, std::nullopt, false},
        {{"\xc3"}, std::nullopt, false},  // a broken UTF-8 sequence
        {{"ab"}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const WebKey k = KeyOfBrowserKey(c.event);
        // Both sides go through Shown, so that a mismatch prints readable text and a missing key
        // compares like any other value.
        EXPECT_EQ(Shown(k.key), Shown(c.key)) << c.event.key;
        EXPECT_EQ(k.handled, c.handled) << c.event.key;
        // Holds for the whole table: neither plain typing nor the browser's own shortcuts may
        // switch the screen mode or save a capture.
        EXPECT_FALSE(k.toggleFullScreen) << c.event.key;
        EXPECT_FALSE(k.capture) << c.event.key;
    }
}

TEST(WebKeys, PrintAndCtrlSCaptureOncePerPressAndReachNeitherProgramNorBrowser) {
    struct Case {
        BrowserKey event;
        // The only result that differs between the cases. A held key saves nothing more, but it is
        // still handled and still types nothing.
        bool capture;
    };
    const Case cases[] = {
        {{"PrintScreen"}, true},
        {{"PrintScreen", false, true}, true},
        {{"s", false, true}, true},
        {{"S", false, true}, true},                           // with Shift
        {{"PrintScreen", false, false, false, true}, false},  // held: saved once
        {{"s", false, true, false, true}, false},
    };
    for (const Case& c : cases) {
        const WebKey k = KeyOfBrowserKey(c.event);
        EXPECT_EQ(k.capture, c.capture) << c.event.key << " ctrl " << c.event.ctrl;
        // Must hold for repeats as well, or holding Ctrl+S would bring up the browser's own save
        // command after the first capture.
        EXPECT_TRUE(k.handled) << c.event.key;
        EXPECT_FALSE(k.key) << c.event.key;
    }
    // AltGr (Ctrl+Alt) with s, and s alone, type it.
    EXPECT_EQ(Shown(KeyOfBrowserKey({"s", true, true}).key), "s");
    // Ctrl+S with Alt added is a typed character, so Alt has to be considered before the capture
    // shortcut is.
    EXPECT_FALSE(KeyOfBrowserKey({"s", true, true}).capture);
    EXPECT_EQ(Shown(KeyOfBrowserKey({"s"}).key), "s");
    EXPECT_FALSE(KeyOfBrowserKey({"s"}).capture);
}

TEST(WebKeys, CtrlEIsTheExtrasKeyOncePerPressAndNotTheBrowsers) {
    // Both cases of the letter, since the browser reports "E" when Shift or Caps Lock is on.
    for (const char* key : {"e", "E"}) {
        const WebKey press = KeyOfBrowserKey({key, false, true});
        EXPECT_TRUE(press.handled);
        EXPECT_EQ(Shown(press.key), Shown(ScanKey(scan::Extras)));
        // The repeat is swallowed: it gives the program no second key, yet stays handled so that
        // the browser doesn't act on it.
        const WebKey held = KeyOfBrowserKey({key, false, true, false, true});
        EXPECT_TRUE(held.handled);
        EXPECT_FALSE(held.key);
    }
    EXPECT_EQ(Shown(KeyOfBrowserKey({"e", true, true}).key), "e");  // AltGr
    // The page's button has to give the same key as the shortcut.
    EXPECT_EQ(Shown(KeyOfButton("Extras")), Shown(ScanKey(scan::Extras)));
}

TEST(WebKeys, AltEnterSwitchesFullScreenOncePerPress) {
    const WebKey press = KeyOfBrowserKey({"Enter", true});
    EXPECT_TRUE(press.toggleFullScreen);
    EXPECT_TRUE(press.handled);
    EXPECT_FALSE(press.key);
    // Plain Enter types again while it is held, but with Alt a repeat does nothing; otherwise the
    // mode would flip back and forth until the key is released.
    const WebKey held = KeyOfBrowserKey({"Enter", true, false, false, true});
    EXPECT_FALSE(held.toggleFullScreen);
    EXPECT_TRUE(held.handled);
    EXPECT_FALSE(held.key);
}

TEST(WebKeys, PageButtonsTypeByScriptNameOrCharacter) {
    struct Case {
        const char* name;
        std::optional<KeyString> key;
    };
    // Button names aren't browser names: "Esc" is the button and "Escape" is refused, the reverse
    // of what a key event carries. Any other name must be a single character the program can type,
    // so a raw control character gives no key.
    const Case cases[] = {
        {"F1", ScanKey(scan::F1)},
        {"F2", ScanKey(scan::F1 + 1)},
        {"F11", ScanKey(scan::F11)},
        {"F12", ScanKey(scan::F12)},
        {"Enter", "\r"},
        {"Backspace", "\b"},
        {"Esc", "\x1b"},
        {"0", "0"},
        {".", "."},
        {"j", "j"},
        {"ä", "ä"},
        {"", std::nullopt},
        {"F13", std::nullopt},
        {"Escape", std::nullopt},  // the page uses the script's names
        {"\x1b", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Shown(KeyOfButton(c.name)), Shown(c.key)) << c.name;
}

uint32_t RgbaAt(const CanvasPicture& p, int x, int y) {
    // Four bytes a pixel, row after row without gaps, so pixel (x, y) starts at (y · width + x) ·
    // 4. The product is formed in size_t.
    const uint8_t* q = p.Rgba() + (size_t{static_cast<size_t>(y)} * kScreenWidth + x) * 4;
    EXPECT_EQ(q[3], 255) << x << "," << y;
    // Leaves out the alpha byte checked above and packs the colour as 0xRRGGBB, the form
    // Surface::Rgb is compared in.
    return uint32_t{q[0]} << 16 | uint32_t{q[1]} << 8 | q[2];
}

// Compares the whole screen, not just the reported box, so a change the box missed shows up too.
// Wrong colours are counted and reported once instead of once a pixel.
void ExpectPictureIs(const CanvasPicture& p, const Surface& s) {
    int wrong = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) wrong += RgbaAt(p, x, y) != s.Rgb(x, y);
    EXPECT_EQ(wrong, 0);
}

TEST(CanvasPicture, PaintsTheBoxOfWhatChanged) {
    Surface s;
    s.Clear(1);
    CanvasPicture p;
    // The first update has no earlier picture to compare with, so it reports the full screen.
    PixelBox b = p.Update(s);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 0);
    EXPECT_EQ(b.w, kScreenWidth);
    EXPECT_EQ(b.h, kScreenHeight);
    ExpectPictureIs(p, s);

    // A width of 0 is the sign that there is nothing to paint.
    EXPECT_EQ(p.Update(s).w, 0);  // nothing changed

    // One box has to span all four pixels: x from 0 to 639 and y from 7 to 479, both ends
    // included. That is the full width and a height of 480 - 7 = 473.
    s.Set(10, 20, 14);
    s.Set(300, 7, 4);
    s.Set(639, 479, 15);
    s.Set(0, 100, 2);
    b = p.Update(s);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 7);
    EXPECT_EQ(b.w, kScreenWidth);
    EXPECT_EQ(b.h, kScreenHeight - 7);
    ExpectPictureIs(p, s);

    // Columns 50 to 52 and rows 60 to 61 give 3 by 2. The box is this small only if the pixels of
    // the previous update are no longer counted as changed.
    s.Set(50, 60, 3);
    s.Set(52, 61, 3);
    b = p.Update(s);
    EXPECT_EQ(b.x, 50);
    EXPECT_EQ(b.y, 60);
    EXPECT_EQ(b.w, 3);
    EXPECT_EQ(b.h, 2);
    ExpectPictureIs(p, s);
}

TEST(CanvasPicture, ABackgroundChangeRepaintsEverything) {
    Surface s;
    CanvasPicture p;
    // Gets the full first paint out of the way, so the full box below can only come from the
    // background change.
    p.Update(s);
    // No pixel is set here, only the colour the background shows, so comparing pixel values alone
    // would miss the change.
    s.SetBackgroundValue(1);
    const PixelBox b = p.Update(s);
    EXPECT_EQ(b.w, kScreenWidth);
    EXPECT_EQ(b.h, kScreenHeight);
    ExpectPictureIs(p, s);
}

TEST(MillisUntilTick, RoundsUpToTheTicksFirstMoment) {
    for (uint64_t tick :
         {uint64_t{1}, uint64_t{2}, uint64_t{18}, uint64_t{1000}, uint64_t{1} << 20}) {
        // The first microsecond that belongs to the tick: the two checks below pin it from both
        // sides, as one microsecond earlier still counts as the tick before.
        const int64_t start = TickStartMicros(tick);
        EXPECT_EQ(TicksAt(start), tick);
        EXPECT_EQ(TicksAt(start - 1), tick - 1);
        EXPECT_EQ(MillisUntilTick(start, tick), 0);
        EXPECT_EQ(MillisUntilTick(start + 5000, tick), 0);  // already begun
        // Any remainder of a millisecond counts as a whole one: 1 and 1000 microseconds both wait
        // 1 ms, and 1001 wait 2.
        EXPECT_EQ(MillisUntilTick(start - 1, tick), 1);
        EXPECT_EQ(MillisUntilTick(start - 1000, tick), 1);
        EXPECT_EQ(MillisUntilTick(start - 1001, tick), 2);
        // Waiting what it says never wakes before the tick.
        const int64_t from = TickStartMicros(tick - 1) + 123;
        // Starts 123 microseconds into the previous tick, so the time left is in general no whole
        // number of milliseconds. Rounded down, the wait would end early and the caller would wake
        // still inside the old tick.
        EXPECT_GE(TicksAt(from + int64_t{MillisUntilTick(from, tick)} * 1000), tick);
    }
    // A tick lasts about 55 ms.
    EXPECT_EQ(MillisUntilTick(TickStartMicros(10), 11),
              (TickStartMicros(11) - TickStartMicros(10) + 999) / 1000);
    // Together the two bounds hold the length of this tick between 53001 and 55000 microseconds,
    // since the wait is rounded up.
    EXPECT_GE(MillisUntilTick(TickStartMicros(10), 11), 54);
    EXPECT_LE(MillisUntilTick(TickStartMicros(10), 11), 55);
}

}  // namespace
}  // namespace ok
