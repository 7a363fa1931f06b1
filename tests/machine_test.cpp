// The emulated machine's keyboard, traps, delay and line input, driven by scripted keys on the
// headless host.
#include "platform/machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "host/headless/headless_host.h"
#include "screen_rig.h"

namespace ok {
namespace {

// Drives the emulated machine with scripted keys on a virtual clock and checks its waiting, key
// traps, line input, drawing state and tones. Keys arrive while the machine waits, in Delay,
// NextKey or a line being read; a trapped key then runs its handler from inside that wait, and an
// untrapped one goes to the queue. Effects are read from the tick count, the surface or the host's
// trace lines. Each case builds its own rig, so that no key, trap or cursor carries over.
TEST(Delay, TicksFromSeconds) {
    struct Case {
        float seconds;
        uint64_t ticks;
    };
    // Seconds are multiplied by about 18.2 ticks and rounded to the nearest: 0.2 gives 3.64 and so
    // 4, 0.03 gives 0.55 and so 1, 1.0 gives 18. Negative and non-finite values must end as no
    // wait, since converting them to an unsigned count is undefined in C++.
    for (const Case& c : {Case{0.2f, 4}, Case{0.03f, 1}, Case{0.0f, 0}, Case{1.0f, 18},
                          Case{-1.0f, 0}, Case{NAN, 0}, Case{INFINITY, 0}}) {
        test::ScreenRig rig;
        const uint64_t before = rig.m.Ticks();
        rig.m.Delay(c.seconds);
        EXPECT_EQ(rig.m.Ticks() - before, c.ticks) << c.seconds;
    }
}

TEST(Delay, WaitsForTickChangesNotWholeTicks) {
    test::ScreenRig rig("{wait:100}x");  // keeps the run alive while the test looks for keys
    // Half way into a tick: the first change comes after less than one tick.
    while (rig.host.NowMicros() < TickStartMicros(1) + 20000) rig.m.KeyWaiting();
    // Four tick changes from within tick 1 are the starts of ticks 2, 3, 4 and 5. The wait
    // therefore ends exactly on the start of tick 5, about 20 ms sooner than four whole ticks
    // would.
    rig.m.Delay(0.2f);
    EXPECT_EQ(rig.m.Ticks(), 5u);
    EXPECT_EQ(rig.host.NowMicros(), TickStartMicros(5));
}

TEST(KeyTraps, TrappedKeyRunsHandlerOnceAndNeverReachesTheQueue) {
    test::ScreenRig rig("{F1}x");
    int runs = 0;
    // The trap and its handler are set separately: the trap takes the key away from the queue, the
    // handler says what to do with it.
    rig.m.SetKeyTrap(trap::F1, true);
    rig.m.SetKeyHandler(trap::F1, [&] { ++runs; });
    EXPECT_EQ(rig.NextKey(), "x");
    EXPECT_EQ(runs, 1);
    // The trace records a key when it is pressed, trapped or not, so F1 appears there although
    // NextKey does not return it.
    ASSERT_EQ(rig.Ops("key").size(), 2u);
    EXPECT_NE(rig.Ops("key")[0].find("{F1}"), std::string::npos);
}

TEST(KeyTraps, UntrappedFunctionKeyIsZeroAndScanCode) {
    test::ScreenRig rig("{F1}{F12}{Left}");
    // The length is given because the string starts with a zero byte, which would otherwise end it
    // at once. The semicolon is character 59, the scan code of F1.
    EXPECT_EQ(rig.NextKey(), std::string("\0;", 2));
    EXPECT_EQ(rig.NextKey(), ScanKey(134));
    EXPECT_EQ(rig.NextKey(), ScanKey(75));
}

// A trap that is on takes its key even if nothing is attached; a key without a handler must not
// fall through to the reader.
TEST(KeyTraps, TrappedKeyWithoutHandlerIsSwallowed) {
    test::ScreenRig rig("{F11}y");
    rig.m.SetKeyTrap(trap::F11, true);
    EXPECT_EQ(rig.NextKey(), "y");
}

TEST(KeyTraps, HandlerIsNotNestedAndAPressDuringItRunsItAgain) {
    // The handler waits for a key itself; F2 pressed meanwhile runs after it returns.
    test::ScreenRig rig("{F1}{F1}q");
    // `depth` counts the handler runs that are open at the same time; if the second press started
    // a run inside the first, `maxDepth` would reach 2.
    int depth = 0, maxDepth = 0, runs = 0;
    rig.m.SetKeyTrap(trap::F1, true);
    rig.m.SetKeyHandler(trap::F1, [&] {
        ++runs;
        maxDepth = std::max(maxDepth, ++depth);
        // Only the first run waits. The wait must be long enough for the next scripted key, or the
        // second F1 would arrive after the handler had ended and prove nothing.
        if (runs == 1) rig.m.Delay(1.0f);  // the second F1 arrives during this wait
        --depth;
    });
    EXPECT_EQ(rig.NextKey(), "q");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(maxDepth, 1);
}

TEST(KeyTraps, KeyHeldByTheTrapLetsTheNextKeyCome) {
    // A page waits for its key; F2 pressed meanwhile is held by its trap and opens its own page
    // on top; the keys that close both pages still arrive.
    test::ScreenRig rig("{F1}{F2}xy");
    std::vector<std::string> order;
    for (int key : {trap::F1, trap::F2}) {
        rig.m.SetKeyTrap(key, true);
        // `key` is captured by value because the handler outlives the loop turn, while `order` and
        // `rig` live as long as the handler is used.
        rig.m.SetKeyHandler(key, [&, key] {
            order.push_back(key == trap::F1 ? "F1" : "F2");
            order.push_back(rig.NextKey());
        });
    }
    while (order.size() < 4) rig.m.Delay(0.2f);
    // The x goes to F2's page because it was opened last and waits on top; y then closes F1's page
    // beneath it.
    EXPECT_EQ(order, (std::vector<std::string>{"F1", "F2", "x", "y"}));
}

// With F1, F2, F1 the second F1 comes while the first run is still open beneath F2, so it waits
// for both to return. With F1, F2, F2 the second F2 waits only for F2 itself and still runs inside
// F1.
TEST(KeyTraps, AnotherKeysHandlerRunsInsideARunningOne) {
    // Inside F1's handler: F2 runs at once, on top; F1 itself waits until its run is over.
    struct Case {
        const char* script;
        std::vector<std::string> order;  // "+K" handler K starts, "-K" it returns
    };
    for (const Case& c : {Case{"{F1}{F2}q", {"+F1", "+F2", "-F2", "-F1"}},
                          Case{"{F1}{F1}q", {"+F1", "-F1", "+F1", "-F1"}},
                          Case{"{F1}{F2}{F1}q", {"+F1", "+F2", "-F2", "-F1", "+F1", "-F1"}},
                          Case{"{F1}{F2}{F2}q", {"+F1", "+F2", "-F2", "+F2", "-F2", "-F1"}}}) {
        SCOPED_TRACE(c.script);
        test::ScreenRig rig(c.script);
        std::vector<std::string> order;
        for (int key : {trap::F1, trap::F2}) {
            const std::string name = key == trap::F1 ? "F1" : "F2";
            rig.m.SetKeyTrap(key, true);
            rig.m.SetKeyHandler(key, [&, name] {
                order.push_back("+" + name);
                // Taken right after the start mark, so it is 1 only for the very first run. That
                // F1 waits a second time, which leaves room for a third key before it returns.
                const size_t starts = order.size();
                rig.m.Delay(0.6f);  // the next key arrives during this wait
                if (name == "F1" && starts == 1) rig.m.Delay(0.6f);
                order.push_back("-" + name);
            });
        }
        // Reading the q keeps the machine polling until the last press has been handled, so
        // `order` is complete when it is compared.
        EXPECT_EQ(rig.NextKey(), "q");
        EXPECT_EQ(order, c.order);
    }
}

TEST(KeyTraps, HandlerRunsInsideDelayAndItsTimeDoesNotCount) {
    test::ScreenRig rig("{wait:0.1}{F1}z");
    std::vector<uint64_t> at;
    rig.m.SetKeyTrap(trap::F1, true);
    rig.m.SetKeyHandler(trap::F1, [&] {
        at.push_back(rig.m.Ticks());
        // The handler itself uses up time here, as z comes later than F1; the outer Delay must
        // take up its remaining ticks afterwards.
        EXPECT_EQ(rig.NextKey(), "z");  // a page that waits for its key
    });
    rig.m.Delay(0.2f);
    ASSERT_EQ(at.size(), 1u);
    // F1 comes after 0.1 s, about 1.8 ticks, so the handler has to start by tick 2. Had it been
    // put off until the delay was over, this would be 4 or more.
    EXPECT_LE(at[0], 2u);
    // 4 ticks of waiting besides the handler's own time.
    const uint64_t afterHandler = TicksAt(rig.host.NowMicros());
    EXPECT_GE(afterHandler, at[0] + 4);
}

TEST(KeyTraps, KeysHeldAtOnceRunInTheOrderTheyWerePressed) {
    // F12 then at once F11: the last press wins, whatever the order of the trap table.
    struct Case {
        const char* script;
        std::string order;
    };
    // {wait:0} puts the second key at the same moment as the first, so both are held when the
    // machine looks. F12 then F11 must give "21", the order pressed.
    for (const Case& c : {Case{"{F12}{wait:0}{F11}z", "21"}, Case{"{F11}{wait:0}{F12}z", "12"},
                          Case{"{F2}{wait:0}{F1}z", "BA"}}) {
        test::ScreenRig rig(c.script);
        std::string order;
        // The handlers are attached in the same order for each script, so a different outcome can
        // only come from the order of the presses.
        for (auto [key, mark] : {std::pair{trap::F11, '1'}, std::pair{trap::F12, '2'},
                                 std::pair{trap::F1, 'A'}, std::pair{trap::F2, 'B'}}) {
            rig.m.SetKeyTrap(key, true);
            // `mark = mark` makes a copy: a structured binding cannot be captured by its plain
            // name in C++17, and it ends with the loop turn anyway.
            rig.m.SetKeyHandler(key, [&order, mark = mark] { order += mark; });
        }
        rig.m.Delay(2.0f);
        EXPECT_EQ(rig.NextKey(), "z");
        EXPECT_EQ(order, c.order) << c.script;
    }
}

TEST(KeyTraps, FunctionHandlersAttachOnceAndReplaceAndAreReplaced) {
    // A press every 0.5 s; each Delay(0.6) takes in one. The same function with the same context
    // attached again stays the one handler; another context or a std::function replaces it.
    test::ScreenRig rig("{F1}{F1}{F1}{F1}x");
    std::string order, other;
    // A lambda without captures converts to a plain function pointer. Together with its context
    // pointer it can be compared, which is what lets the machine recognise the same handler
    // attached again.
    const Machine::KeyHandlerFunction mark = [](void* s) { *static_cast<std::string*>(s) += 'a'; };
    rig.m.SetKeyTrap(trap::F1, true);
    rig.m.SetKeyHandler(trap::F1, mark, &order);
    rig.m.SetKeyHandler(trap::F1, mark, &order);
    rig.m.Delay(0.6f);
    rig.m.SetKeyHandler(trap::F1, [&] { order += 'b'; });
    rig.m.Delay(0.6f);
    rig.m.SetKeyHandler(trap::F1, mark, &order);
    rig.m.SetKeyHandler(trap::F1, mark, &order);
    rig.m.Delay(0.6f);
    rig.m.SetKeyHandler(trap::F1, mark, &other);
    rig.m.Delay(0.6f);
    EXPECT_EQ(rig.NextKey(), "x");
    // One letter per press: a from the function, b from the std::function that replaced it, a
    // again once it was put back. If attaching twice had added a second handler, there would be
    // "aa". The fourth press went to `other`.
    EXPECT_EQ(order, "aba");
    EXPECT_EQ(other, "a");
    EXPECT_EQ(rig.Ops("key").size(), 5u);
}

TEST(LineInput, ReadNumberConvertsTheDecimalPrefix) {
    struct Case {
        const char* keys;
        float value;
    };
    // The number ends at the first character that cannot belong to it, so "2,2" is 2. {Esc}
    // discards the line so far, which makes 99 and then 7 a 7. 1e39 is beyond a float and gives 0,
    // not infinity; nan, inf and 0x10 are refused although the C library's own conversion accepts
    // them.
    for (const Case& c :
         {Case{"2,2{Enter}", 2.0f}, Case{"abc{Enter}", 0.0f}, Case{"   4.7E3{Enter}", 4700.0f},
          Case{"{Enter}", 0.0f}, Case{"12{Backspace}5{Enter}", 15.0f},
          Case{"99{Esc}7{Enter}", 7.0f}, Case{"{Backspace}{Esc}3{Left}4{Enter}", 4.0f},
          Case{"1e39{Enter}", 0.0f}, Case{"nan{Enter}", 0.0f}, Case{"inf{Enter}", 0.0f},
          Case{"0x10{Enter}", 0.0f}, Case{"{F5}8{Enter}", 0.0f}}) {
        test::ScreenRig rig(c.keys);
        EXPECT_EQ(rig.m.ReadNumber(), c.value) << c.keys;
        // {Enter} ends the line on the screen too, so the next output starts at the left of the
        // following row.
        EXPECT_EQ(rig.m.TextColumn(), 1);
        EXPECT_EQ(rig.m.TextRow(), 2);
    }
}

TEST(LineInput, ReadTextStopsAtCommaAndHonoursQuotes) {
    struct Case {
        const char* keys;
        const char* text;
    };
    // Leading blanks are dropped and the text ends at a comma. Quotes keep the comma as part of
    // the text, and what follows the closing quote is left out, so "a,b"c gives a,b.
    for (const Case& c :
         {Case{"k{Enter}", "k"}, Case{"k,x{Enter}", "k"}, Case{"  M{Enter}", "M"},
          Case{"{Enter}", ""}, Case{"\"a,b\"c{Enter}", "a,b"}, Case{"ä{Enter}", "ä"},
          // Letters beyond code page 437 come back as typed, one character of the line each.
          Case{"łś{Backspace}ż{Enter}", "łż"}, Case{"ґава{Enter}", "ґава"}}) {
        test::ScreenRig rig(c.keys);
        EXPECT_EQ(rig.m.ReadText(), c.text) << c.keys;
    }
}

TEST(LineInput, KeepsAtMost255Characters) {
    std::string keys(300, '7');
    test::ScreenRig rig(keys + "{Enter}");
    const std::string text = rig.m.ReadText();
    EXPECT_EQ(text, std::string(255, '7'));
}

TEST(LineInput, EchoesAfterThePromptAndBlanksOnBackspace) {
    test::ScreenRig rig("ab{Backspace}{Enter}");
    // Printing an empty text serves to place the cursor, and it still leaves a cell entry in the
    // trace. That is why the checks below begin at cells[1].
    rig.m.PrintAt(4, 49, "");
    rig.m.ReadText();
    std::vector<std::string> cells;
    for (const auto& line : rig.host.TraceLines())
        if (line.find("\"op\":\"cell\"") != std::string::npos) cells.push_back(line);
    // The five are the empty print, the question mark, a, b and the blank that wipes b. The blank
    // goes to column 51, where b stood, and not to the column after it.
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_NE(cells[1].find("\"row\":4,\"col\":49,\"color\":15,\"text\":\"?\""), std::string::npos);
    EXPECT_NE(cells[2].find("\"col\":50,\"color\":15,\"text\":\"a\""), std::string::npos);
    EXPECT_NE(cells[3].find("\"col\":51,\"color\":15,\"text\":\"b\""), std::string::npos);
    EXPECT_NE(cells[4].find("\"col\":51,\"color\":15,\"text\":\" \""), std::string::npos);
}

TEST(LineInput, EchoStopsAtTheRowEndWhileTheLineGoesOn) {
    // 85 characters after the "?" at column 49: columns 50..80 show 31 of them, the line has all.
    test::ScreenRig rig(std::string(85, 'x') + "{Backspace}{Enter}");
    rig.m.PrintAt(4, 49, "");
    EXPECT_EQ(rig.m.ReadText(), std::string(84, 'x'));
    std::vector<std::string> cells;
    for (const auto& line : rig.host.TraceLines())
        if (line.find("\"op\":\"cell\"") != std::string::npos) cells.push_back(line);
    // The empty print, the question mark and 31 letters make 33. The {Backspace} takes away the
    // 85th character, which was not on the screen, so no blank is written for it.
    ASSERT_EQ(cells.size(), 33u);
    EXPECT_NE(cells[32].find("\"row\":4,\"col\":80,"), std::string::npos) << cells[32];
    // A text row is 16 pixels high, so row 4 ends at y = 63. A pixel set from 64 on would mean
    // that the echo had run over into the next row.
    for (int y = 64; y < 480; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(rig.m.surface().Get(x, y), 0) << x << "," << y;
}

TEST(Screen, CellTextBeyondTheRowWrapsToTheNextRow) {
    test::ScreenRig rig;
    // A row has 80 columns, so column 85 is column 5 of the next row, and two characters later the
    // cursor stands at 7.
    rig.m.PrintAt(3, 85, "ab");
    EXPECT_EQ(rig.m.TextRow(), 4);
    EXPECT_EQ(rig.m.TextColumn(), 7);
    EXPECT_NE(rig.host.TraceLines().back().find("\"row\":4,\"col\":5,"), std::string::npos);
}

TEST(Screen, ClearScreenResetsCursorsButKeepsColours) {
    test::ScreenRig rig;
    // Colours and both cursors are moved away from their defaults first; otherwise a ClearScreen
    // that did nothing could pass.
    rig.m.SetColors(6, 63);
    rig.m.PrintAt(5, 5, "x", true);
    rig.m.DrawLine(1, 1, 10, 10);
    rig.m.ClearScreen();
    // The graphics cursor goes to the middle of the 640 by 480 screen, the text cursor to the top
    // left.
    EXPECT_EQ(rig.m.CursorX(), 320);
    EXPECT_EQ(rig.m.CursorY(), 240);
    EXPECT_EQ(rig.m.TextRow(), 1);
    EXPECT_EQ(rig.m.TextColumn(), 1);
    EXPECT_EQ(rig.m.Foreground(), 6);
    EXPECT_EQ(rig.m.surface().BackgroundValue(), 63);
}

TEST(Screen, NonFiniteCoordinatesDrawNothingAndKeepTheCursor) {
    test::ScreenRig rig;
    rig.m.SetPixel(5, 6, 3);
    rig.m.DrawLine(NAN, 0, 10, 10, 4);
    rig.m.FillBox(0, 0, INFINITY, 10, 4);
    rig.m.DrawCircle(100, 100, NAN, 4);
    // These coordinates are finite but far too large for an int, so a check for NaN and infinity
    // alone would not be enough.
    rig.m.PixelText(-1e30f, 3e38f, 4, 31, 1, "x");
    // 100 is the circle's centre: it becomes the cursor although the NaN radius draws nothing, and
    // the text position after it leaves it there.
    EXPECT_EQ(rig.m.CursorX(), 100);
    EXPECT_EQ(rig.m.surface().Get(0, 0), 0);
    EXPECT_EQ(rig.m.surface().Get(5, 6), 3);
}

TEST(Screen, FillingTheSameBoxAgainCoversWhatWasDrawnIntoIt) {
    // The box is filled, something drawn, the same box filled again: it shows only the fill,
    // the cursor where a fill leaves it, whatever came between.
    struct Case {
        const char* name;
        std::function<void(test::ScreenRig&)> draw;
        // -1 stands for no such pixel, so the check at the end is skipped.
        int outsideX = -1, outsideY = -1;  // a pixel drawn beside the box, which stays
    };
    // The cases go through the different ways to change the box's pixels, including some that
    // leave it untouched and one that writes to the surface without a drawing call of the machine.
    // If the second fill were skipped because the box counted as filled already, the drawn pixels
    // would remain.
    const Case cases[] = {
        {"nothing", [](test::ScreenRig&) {}},
        {"a pixel in a corner", [](test::ScreenRig& r) { r.m.SetPixel(10, 10, 1); }},
        {"a pixel in the other corner", [](test::ScreenRig& r) { r.m.SetPixel(20, 15, 1); }},
        {"a pixel beside it", [](test::ScreenRig& r) { r.m.SetPixel(21, 15, 1); }, 21, 15},
        {"a pixel that is no pixel", [](test::ScreenRig& r) { r.m.SetPixel(NAN, 12, 1); }},
        {"a line through it", [](test::ScreenRig& r) { r.m.DrawLine(0, 12, 100, 12, 2); }},
        {"pixel text", [](test::ScreenRig& r) { r.m.PixelText(12, 10, 3, 31, 1, "x"); }},
        {"cell text", [](test::ScreenRig& r) { r.m.PrintAt(1, 2, "x"); }},
        {"the turtle", [](test::ScreenRig& r) { r.m.TurtleDraw("BM12,12 C4 R5"); }},
        {"another box", [](test::ScreenRig& r) { r.m.FillBox(12, 12, 13, 13, 6); }},
        {"the same box in another colour",
         [](test::ScreenRig& r) { r.m.FillBox(10, 10, 20, 15, 6); }},
        {"straight into the surface", [](test::ScreenRig& r) { r.m.surface().Set(15, 12, 7); }},
        {"a screen cleared", [](test::ScreenRig& r) { r.m.ClearScreen(); }},
        {"a key handler, during a wait",
         [](test::ScreenRig& r) {
             r.m.SetKeyTrap(trap::F1, true);
             // Here the drawing happens inside Delay, when the scripted F1 arrives, and not in a
             // call the test makes itself between the two fills.
             r.m.SetKeyHandler(trap::F1, [&r] { r.m.SetPixel(15, 12, 1); });
             r.m.Delay(1.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScreenRig rig("{F1}{wait:10}x");
        for (int pass = 0; pass < 2; ++pass) {
            // The corners are given from bottom right to top left. The fill must accept that
            // order, and it leaves the cursor on the corner named second, 10,10.
            rig.m.FillBox(20, 15, 10, 10, 5);
            EXPECT_EQ(rig.m.CursorX(), 10);
            EXPECT_EQ(rig.m.CursorY(), 10);
            if (pass == 0) c.draw(rig);
        }
        int wrong = 0;
        // Both edges belong to the box, hence <=; the corner cases at 10,10 and 20,15 depend on
        // it.
        for (int y = 10; y <= 15; ++y)
            for (int x = 10; x <= 20; ++x) wrong += rig.m.surface().Get(x, y) != 5;
        EXPECT_EQ(wrong, 0);
        if (c.outsideX >= 0) {
            EXPECT_EQ(rig.m.surface().Get(c.outsideX, c.outsideY), 1);
        }
    }
}

TEST(Tones, QueuedToneIsTracedWithinRange) {
    test::ScreenRig rig;
    rig.m.PlayTone(523, 5);
    // Both values are below their range and are raised to it: 10 Hz becomes 37, and a negative
    // length becomes 0 ticks. The tone is still traced.
    rig.m.PlayTone(10, -3);
    std::vector<std::string> tones;
    for (const auto& line : rig.host.TraceLines())
        if (line.find("\"op\":\"tone\"") != std::string::npos) tones.push_back(line);
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_NE(tones[0].find("\"hz\":523,\"ticks\":5"), std::string::npos);
    EXPECT_NE(tones[1].find("\"hz\":37,\"ticks\":0"), std::string::npos);
}

TEST(Keys, NotationOfTracedKeys) {
    EXPECT_EQ(KeyNotation("\r"), "{Enter}");
    // An opening brace starts a key's name in the notation, so the character itself is written
    // twice.
    EXPECT_EQ(KeyNotation("{"), "{{");
    // F11 does not follow F10 in the scan codes, 68 and then 133, so the names cannot be found by
    // counting on from F1.
    EXPECT_EQ(KeyNotation(ScanKey(68)), "{F10}");
    EXPECT_EQ(KeyNotation(ScanKey(133)), "{F11}");
    EXPECT_EQ(KeyNotation(ScanKey(80)), "{Down}");
    EXPECT_EQ(KeyNotation("ß"), "ß");
}

}  // namespace
}  // namespace ok
