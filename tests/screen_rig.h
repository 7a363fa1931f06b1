// The one rig of the tests: a Program on the headless host (or on a host made from it that
// presses keys by itself), in screen mode, every key trap off and the default colour scheme as
// at start-up, without the main menu. A screen routine runs in it through Call; what it drew is
// read back from the trace and the surface.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "platform/machine.h"
#include "program/program.h"

namespace ok::test {

struct TraceCell {
    int row = 0, col = 0, color = 0;
    std::string text;
};

// The cell texts of a trace, in order.
inline std::vector<TraceCell> Cells(const std::vector<std::string>& trace) {
    std::vector<TraceCell> out;
    for (const std::string& line : trace) {
        if (line.find("\"op\":\"cell\"") == std::string::npos) continue;
        TraceCell c;
        c.row = std::stoi(*JsonField(line, "row"));
        c.col = std::stoi(*JsonField(line, "col"));
        c.color = std::stoi(*JsonField(line, "color"));
        c.text = *JsonField(line, "text");
        out.push_back(c);
    }
    return out;
}

// What the cells of one text row show after all the cell writes (one character per column,
// blank where nothing was written; ASCII texts only).
inline std::string VisibleRow(const std::vector<TraceCell>& cells, int row, int fromCol,
                              int toCol) {
    std::string shown(static_cast<size_t>(toCol - fromCol + 1), ' ');
    for (const TraceCell& c : cells) {
        if (c.row != row) continue;
        for (size_t i = 0; i < c.text.size(); ++i) {
            const int col = c.col + static_cast<int>(i);
            if (col >= fromCol && col <= toCol)
                shown[static_cast<size_t>(col - fromCol)] = c.text[i];
        }
    }
    return shown;
}

// The keys of a key script; a script that does not parse fails the test and gives none.
inline std::vector<ScriptKey> ScriptKeys(std::string_view script) {
    std::string error;
    auto keys = ParseKeyScript(script, error);
    EXPECT_TRUE(keys) << error;
    return keys ? *keys : std::vector<ScriptKey>{};
}

template <class Host = HeadlessHost>
class BasicScreenRig {
  public:
    enum class End { Returned, BackToMenu, OutOfKeys };

    explicit BasicScreenRig(std::string_view script = "") : BasicScreenRig(ScriptKeys(script)) {}
    explicit BasicScreenRig(std::vector<ScriptKey> keys) : host(std::move(keys)), m(host), p(m) {
        for (int key : trap::kAll) m.SetKeyTrap(key, false);
        m.SetScreenMode();
    }
    BasicScreenRig(const BasicScreenRig&) = delete;
    BasicScreenRig& operator=(const BasicScreenRig&) = delete;

    // Runs a screen routine (or anything that takes the Program) and tells how it ended.
    template <class Screen>
    End Call(Screen&& screen) {
        try {
            screen(p);
            return End::Returned;
        } catch (const BackToMenu&) {
            return End::BackToMenu;
        } catch (const ProgramEnd&) {
            return End::OutOfKeys;
        }
    }
    // Runs a screen that must neither wait for a key nor go back to the menu.
    template <class Screen>
    void Show(Screen&& screen) {
        const End end = Call(screen);
        if (end == End::OutOfKeys) ADD_FAILURE() << "the screen looked for a key";
        if (end == End::BackToMenu) ADD_FAILURE() << "the screen went back to the menu";
    }
    // Reads keys until one comes, as a program's key wait does.
    KeyString NextKey() {
        for (;;) {
            KeyString k = m.ReadKey();
            if (!k.empty()) return k;
        }
    }

    const std::vector<std::string>& Trace() const { return host.TraceLines(); }
    std::vector<TraceCell> Cells() const { return test::Cells(Trace()); }
    // The trace lines of one op ("text", "cell", "tone", "key", "clear").
    std::vector<std::string> Ops(std::string_view op) const { return AsRun().Ops(op); }
    // The trace and screen in the form of an end-to-end run, for its text helpers.
    Run AsRun() const {
        Run r;
        r.result.trace = Trace();
        r.result.screen = m.surface();
        return r;
    }
    // Every text drawn at (x, y), in order; the last of them, or "<none>".
    std::vector<std::string> TextsAt(int x, int y) const {
        std::vector<std::string> out;
        for (const TraceText& t : AsRun().Texts())
            if (t.x == x && t.y == y) out.push_back(t.text);
        return out;
    }
    std::string TextAt(int x, int y) const {
        const std::vector<std::string> all = TextsAt(x, y);
        return all.empty() ? "<none>" : all.back();
    }
    std::vector<TraceText> TextsInRow(int y) const {
        std::vector<TraceText> out;
        for (const TraceText& t : AsRun().Texts())
            if (t.y == y) out.push_back(t);
        return out;
    }
    // True if a text or cell op drew exactly `text`.
    bool Drew(std::string_view text) const {
        for (const std::string& line : Trace())
            if (JsonField(line, "text") == text) return true;
        return false;
    }
    int Pixel(int x, int y) const { return m.surface().Get(x, y); }
    // Pixels of the bottom line left of the menu key's box (x 4 to 446) that are not background:
    // the speed legend and readouts of a sweep screen stand there until its last step clears
    // them, so there are none once a sweep screen has run to its end.
    int PixelsLeftInReadouts() const {
        const int background = p.colours.backgroundColor & 15;
        int n = 0;
        for (int y = 464; y <= 478; ++y)
            for (int x = 4; x <= 446; ++x) n += Pixel(x, y) != background;
        return n;
    }
    bool ScriptDone() const { return host.ScriptDone(); }

    Host host;
    Machine m;
    Program p;
};

using ScreenRig = BasicScreenRig<>;

}  // namespace ok::test
