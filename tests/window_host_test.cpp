/*
 * Checks how SDL events turn into the program's input, first without a window and then through a
 * real one. The first half feeds hand-built events to KeysOfEvent and window pixels to
 * PicturePointAt and compares the plain results. The second half opens a WindowHost on SDL's
 * offscreen driver, puts events into SDL's queue and lets a host call such as FoundNoKey work
 * through them. Keys are then collected with PollKey, while the pointer shape, title and closed
 * state are asked of the host. Events have to be queued before the host call that is to see them.
 */
#include "host/window/window_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/window/window_keys.h"
#include "platform/machine.h"

namespace ok {
namespace {

// Only scancode, modifiers and repeat are filled in; keysym.sym stays zero. Tests of shortcuts
// that go by the letter, such as Ctrl+E and Ctrl+S, therefore set sym themselves.
SDL_Event KeyDown(SDL_Scancode code, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// The event holds its text in a fixed array, so the copy is bounded by that array's size and
// always ends in a zero byte.
SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    return e;
}

TEST(WindowKeys, KeyPressesWithoutCharacter) {
    struct Case {
        SDL_Scancode code;
        KeyString key;
    };
    // Both Enter keys must give the same "\r", so the program cannot tell the keypad from the main
    // block. F11 and F12 have codes 133 and 134, which do not follow on from F10's 68.
    for (const Case& c :
         {Case{SDL_SCANCODE_RETURN, "\r"}, Case{SDL_SCANCODE_KP_ENTER, "\r"},
          Case{SDL_SCANCODE_BACKSPACE, "\b"}, Case{SDL_SCANCODE_ESCAPE, "\x1b"},
          Case{SDL_SCANCODE_F1, ScanKey(59)}, Case{SDL_SCANCODE_F2, ScanKey(60)},
          Case{SDL_SCANCODE_F10, ScanKey(68)}, Case{SDL_SCANCODE_F11, ScanKey(133)},
          Case{SDL_SCANCODE_F12, ScanKey(134)}, Case{SDL_SCANCODE_UP, ScanKey(72)},
          Case{SDL_SCANCODE_LEFT, ScanKey(75)}, Case{SDL_SCANCODE_RIGHT, ScanKey(77)},
          Case{SDL_SCANCODE_DOWN, ScanKey(80)}}) {
        const WindowKeys k = KeysOfEvent(KeyDown(c.code));
        ASSERT_EQ(k.keys.size(), 1u) << SDL_GetScancodeName(c.code);
        EXPECT_EQ(k.keys[0], c.key) << SDL_GetScancodeName(c.code);
        EXPECT_FALSE(k.toggleFullScreen);
    }
}

TEST(WindowKeys, CharactersComeOnlyAsText) {
    // The press of a letter or digit key types nothing itself: its text event does.
    for (SDL_Scancode code : {SDL_SCANCODE_J, SDL_SCANCODE_1, SDL_SCANCODE_KP_1, SDL_SCANCODE_SPACE,
                              SDL_SCANCODE_LSHIFT, SDL_SCANCODE_TAB})
        EXPECT_TRUE(KeysOfEvent(KeyDown(code)).keys.empty()) << SDL_GetScancodeName(code);

    struct Case {
        const char* text;
        std::vector<KeyString> keys;
    };
    // One text event may carry several characters, and each becomes its own key: "µΩ" gives two. A
    // character the program has no key for is dropped alone, so "a€b" still yields "a" and "b".
    // The delete character and the byte ff, which is not valid UTF-8, yield nothing.
    for (const Case& c : {Case{"j", {"j"}}, Case{"ä", {"ä"}}, Case{"µΩ", {"µ", "Ω"}},
                          Case{"?", {"?"}}, Case{"ęşнї", {"ę", "ş", "н", "ї"}}, Case{"€", {}},
                          Case{"a€b", {"a", "b"}}, Case{"\x7f", {}}, Case{"\xff", {}}}) {
        EXPECT_EQ(KeysOfEvent(Text(c.text)).keys, c.keys) << c.text;
    }
}

TEST(WindowKeys, AltEnterSwitchesFullScreenAndTypesNothing) {
    for (SDL_Scancode code : {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}) {
        for (Uint16 mod : {KMOD_LALT, KMOD_RALT}) {
            const WindowKeys k = KeysOfEvent(KeyDown(code, mod));
            EXPECT_TRUE(k.keys.empty());
            EXPECT_TRUE(k.toggleFullScreen);
            // Held down, it switches once.
            EXPECT_FALSE(KeysOfEvent(KeyDown(code, mod, true)).toggleFullScreen);
        }
    }
}

TEST(WindowKeys, CtrlEIsTheExtrasKeyOncePerPress) {
    SDL_Event e = KeyDown(SDL_SCANCODE_E, KMOD_LCTRL);
    e.key.keysym.sym = SDLK_e;
    EXPECT_EQ(KeysOfEvent(e).keys, (std::vector<KeyString>{ScanKey(scan::Extras)}));
    e.key.repeat = 1;
    EXPECT_TRUE(KeysOfEvent(e).keys.empty());
    // AltGr (Ctrl+Alt) with e, and e alone, are no extras key; Ctrl+E as text is no key.
    e = KeyDown(SDL_SCANCODE_E, KMOD_LCTRL | KMOD_LALT);
    // Building the event anew cleared sym and repeat. Without setting sym again, the empty result
    // could come from the missing letter instead of from the added Alt.
    e.key.keysym.sym = SDLK_e;
    EXPECT_TRUE(KeysOfEvent(e).keys.empty());
    EXPECT_TRUE(KeysOfEvent(Text("\x05")).keys.empty());
}

// Ctrl with the arrows, Page Up/Down, Home and End steps along the curve and types nothing (the
// classic program never takes them); without Ctrl they are the program's keys as before.
TEST(WindowKeys, CtrlArrowsStepAlongTheCurve) {
    // Right and Up both go forward, Left and Down both go back, so either pair of arrows works
    // along the curve.
    const std::pair<SDL_Scancode, CurveStep> cases[] = {
        {SDL_SCANCODE_RIGHT, CurveStep::Next},      {SDL_SCANCODE_UP, CurveStep::Next},
        {SDL_SCANCODE_LEFT, CurveStep::Previous},   {SDL_SCANCODE_DOWN, CurveStep::Previous},
        {SDL_SCANCODE_PAGEUP, CurveStep::DecadeUp}, {SDL_SCANCODE_PAGEDOWN, CurveStep::DecadeDown},
        {SDL_SCANCODE_HOME, CurveStep::First},      {SDL_SCANCODE_END, CurveStep::Last},
    };
    for (const auto& [code, step] : cases) {
        const WindowKeys k = KeysOfEvent(KeyDown(code, KMOD_LCTRL));
        EXPECT_EQ(k.curveStep, step) << SDL_GetScancodeName(code);
        EXPECT_TRUE(k.keys.empty()) << SDL_GetScancodeName(code);
        // Without Ctrl no step is set, and with Ctrl+Alt none either, since AltGr can arrive as
        // that pair.
        EXPECT_FALSE(KeysOfEvent(KeyDown(code)).curveStep) << SDL_GetScancodeName(code);
        EXPECT_FALSE(KeysOfEvent(KeyDown(code, KMOD_LCTRL | KMOD_LALT)).curveStep);
    }
    EXPECT_EQ(KeysOfEvent(KeyDown(SDL_SCANCODE_RIGHT)).keys,
              (std::vector<KeyString>{ScanKey(scan::Right)}));
}

TEST(WindowKeys, PrintAndCtrlSCaptureAndTypeNothing) {
    struct Case {
        SDL_Scancode code;
        SDL_Keycode sym;
        Uint16 mod;
        bool capture;
    };
    for (const Case& c : {
             Case{SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_NONE, true},
             Case{SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, KMOD_LSHIFT, true},
             Case{SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL, true},
             Case{SDL_SCANCODE_S, SDLK_s, KMOD_RCTRL | KMOD_LSHIFT, true},
             // Where the key labelled S types another letter, Ctrl with that letter saves.
             Case{SDL_SCANCODE_O, SDLK_s, KMOD_LCTRL, true},
             Case{SDL_SCANCODE_S, SDLK_s, KMOD_NONE, false},
             Case{SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL | KMOD_LALT, false},
             Case{SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, false},
         }) {
        SDL_Event e = KeyDown(c.code, c.mod);
        // The letter is set apart from the scancode so that the two can disagree: scancode O with
        // sym s must capture, as on a layout where that key types s.
        e.key.keysym.sym = c.sym;
        const WindowKeys k = KeysOfEvent(e);
        EXPECT_EQ(k.capture, c.capture) << SDL_GetScancodeName(c.code) << " mod " << c.mod;
        EXPECT_TRUE(k.keys.empty()) << SDL_GetScancodeName(c.code);
        // Held down, it saves once.
        e.key.repeat = 1;
        EXPECT_FALSE(KeysOfEvent(e).capture);
    }
    // Ctrl+S as text is a control character, which never reaches the program.
    EXPECT_TRUE(KeysOfEvent(Text("\x13")).keys.empty());
}

// The scale is the largest whole number that fits 640 x 480 into the window, and at least 1. For
// 1920 x 1080 it is 2, with bars of (1920 - 1280) / 2 = 320 and (1080 - 960) / 2 = 60. Pixel
// (1599, 1019) is then point (1279 / 2, 959 / 2) = (639, 479), rounded down. In a 100 x 100 window
// the origin is negative, (-270, -190), so pixel (5, 5) shows point (275, 195).
TEST(WindowPicture, PointerPositionsArePicturePoints) {
    // The picture as the window shows it: the largest whole scale, centred in black bars.
    struct Case {
        int width, height;  // the window
        int x, y;           // a window pixel
        int px, py;         // the picture point, -1: in the bars
    };
    for (const Case& c : {
             Case{640, 480, 0, 0, 0, 0}, Case{640, 480, 639, 479, 639, 479},
             Case{640, 480, 640, 10, -1, -1}, Case{1280, 960, 1, 1, 0, 0},
             Case{1280, 960, 2, 959, 1, 479},
             Case{1000, 700, 179, 110, -1, -1},  // scale 1, picture at (180, 110)
             Case{1000, 700, 180, 110, 0, 0}, Case{1000, 700, 819, 589, 639, 479},
             Case{1000, 700, 820, 300, -1, -1},
             Case{1920, 1080, 320, 60, 0, 0},  // scale 2, picture at (320, 60)
             Case{1920, 1080, 1599, 1019, 639, 479}, Case{1920, 1080, 319, 500, -1, -1},
             Case{100, 100, 5, 5, 275, 195},  // smaller than the picture: its middle shows
         }) {
        const std::optional<PicturePoint> at =
            PicturePointAt(PlacePicture(c.width, c.height), c.x, c.y);
        if (c.px < 0) {
            EXPECT_FALSE(at) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
        } else {
            // Must be the stopping kind of check, because the next lines read through the
            // optional.
            ASSERT_TRUE(at) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
            EXPECT_EQ(at->x, c.px) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
            EXPECT_EQ(at->y, c.py) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
        }
    }
}

// The real window host, drawing into memory instead of a display.
class OffscreenWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to come before Open, since SDL picks its video driver from the environment when
        // video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowHost::OpenError error{};
        std::string why;
        host = WindowHost::Open(1, true, Language::German, error, why);
        ASSERT_TRUE(host) << why;
    }
    // SDL_PushEvent wants a pointer to a non-const event and copies it into the queue, so a local
    // copy lets callers pass temporaries. A result of 1 means the event was queued; 0 would mean
    // it was filtered out.
    void Push(const SDL_Event& e) {
        SDL_Event copy = e;
        ASSERT_EQ(SDL_PushEvent(&copy), 1);
    }
    // Only queues the request. The window counts as closed once a host call has read it.
    void Close() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        Push(e);
    }
    std::unique_ptr<WindowHost> host;
    Surface screen;
};

// Alt+Enter stands between two keys to show that it switches the screen without leaving a gap or
// an extra key in the order.
TEST_F(OffscreenWindow, TypedKeysArriveOnceInOrder) {
    Push(Text("ä"));
    Push(KeyDown(SDL_SCANCODE_F11));
    Push(KeyDown(SDL_SCANCODE_RETURN, KMOD_LALT));
    Push(Text("j"));
    host->FoundNoKey(screen);
    std::vector<KeyString> got;
    while (auto k = host->PollKey()) got.push_back(*k);
    EXPECT_EQ(got, (std::vector<KeyString>{"ä", ScanKey(scan::F11), "j"}));
    EXPECT_FALSE(host->PollKey());
}

// SDL_Event is a union, so the member that belongs to the type is the one filled. For a motion the
// button argument is ignored.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Each region is two corners and the key it types. The far corner belongs to it: the tests hit the
// second choice at (40, 20) and (40, 10). Columns 21 to 29 belong to neither.
constexpr PointerRegion kChoices[] = {{10, 10, 20, 20, "j"}, {30, 10, 40, 20, "\r"}};

// The five mouse presses leave three keys: (15, 15) gives "j", (40, 20) gives "\r" and the right
// button gives the extras key. They must land between the typed "a" and "b", so clicks and typing
// share one order.
TEST_F(OffscreenWindow, ALeftClickOnAChoiceTypesItsKeyInOrderWithTheKeyboard) {
    Machine m(*host);
    m.SetPointerChoices(kChoices);
    Push(Text("a"));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 15, 15));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 25, 15));                     // between the choices
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 35, 15, SDL_BUTTON_MIDDLE));  // not the left button
    Push(Mouse(SDL_MOUSEBUTTONUP, 35, 15));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 40, 20));
    // The right button is the extras key, on a choice or not.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 35, 15, SDL_BUTTON_RIGHT));
    Push(Text("b"));
    host->FoundNoKey(screen);
    std::vector<KeyString> got;
    while (auto k = host->PollKey()) got.push_back(*k);
    EXPECT_EQ(got, (std::vector<KeyString>{"a", "j", "\r", ScanKey(scan::Extras), "b"}));
}

TEST_F(OffscreenWindow, OverAChoiceThePointerIsAHand) {
    Machine m(*host);
    m.SetPointerChoices(kChoices);
    // The motion takes effect only when the host works through its queue, hence the FoundNoKey
    // call after each push.
    auto moveTo = [&](int x, int y) {
        Push(Mouse(SDL_MOUSEMOTION, x, y));
        host->FoundNoKey(screen);
    };
    moveTo(12, 12);
    EXPECT_TRUE(host->ShowsHand());
    moveTo(25, 12);
    EXPECT_FALSE(host->ShowsHand());
    moveTo(40, 10);
    EXPECT_TRUE(host->ShowsHand());
    // The screen changes under the resting pointer.
    m.ClearScreen();
    // No event is handled between clearing and this check, so the hand must go as soon as the
    // choices do.
    EXPECT_FALSE(host->ShowsHand());
    m.SetPointerChoices(kChoices);
    // The pointer still rests at (40, 10) from the last move, so setting the choices again brings
    // the hand back without a new motion.
    EXPECT_TRUE(host->ShowsHand());
}

TEST_F(OffscreenWindow, ClosingEndsTheProgramFromEveryHostCall) {
    struct Call {
        const char* name;
        std::function<void(WindowHost&, const Surface&)> run;
    };
    const Call calls[] = {
        {"PollKey", [](WindowHost& h, const Surface&) { h.PollKey(); }},
        {"FoundNoKey", [](WindowHost& h, const Surface& s) { h.FoundNoKey(s); }},
        {"WaitTick", [](WindowHost& h, const Surface& s) { h.WaitTick(h.Ticks(), s); }},
    };
    for (const Call& c : calls) {
        // SetUp assigns the new host over the old one, which would otherwise be destroyed only
        // after the new window had been opened.
        host.reset();  // one window at a time
        SetUp();
        Close();
        // Closing is reported by throwing ProgramEnd with status 0, so the line after the call is
        // reached only if the host call returned normally.
        try {
            c.run(*host, screen);
            ADD_FAILURE() << c.name << " went on after the window was closed";
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.status, 0) << c.name;
        }
        EXPECT_TRUE(host->Closed());
    }
}

TEST_F(OffscreenWindow, ClosingEndsADelayAtOnce) {
    Machine m(*host);
    Close();
    // The quit event is already queued when the delay starts, so the wait has to look at events
    // instead of sleeping through its 60 seconds.
    EXPECT_THROW(m.Delay(60.0f), ProgramEnd);  // not a minute later
}

// The event carries a bare pointer that must outlive the caller's string, and it must come from
// SDL's allocator to match the way the host releases it.
SDL_Event Drop(const std::string& path) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.file = SDL_strdup(path.c_str());  // the host frees it, as it frees SDL's own
    return e;
}

TEST_F(OffscreenWindow, ADroppedFileIsHandedOnAndTheTitleSaysTheAnswer) {
    std::vector<std::string> dropped;
    // The handler runs within FoundNoKey, and the text it returns is what the title shows after
    // "Ortskurven - ".
    host->OnDrop([&dropped](const std::string& path) {
        dropped.push_back(path);
        return "taken " + path;
    });
    Push(Drop("/some/where/bench.csv"));
    Push(Text("j"));
    host->FoundNoKey(screen);
    EXPECT_EQ(dropped, (std::vector<std::string>{"/some/where/bench.csv"}));
    EXPECT_EQ(host->Title(), "Ortskurven - taken /some/where/bench.csv");
    // The drop is no key; the key after it comes as typed.
    EXPECT_EQ(host->PollKey(), std::optional<KeyString>("j"));
}

}  // namespace
}  // namespace ok
