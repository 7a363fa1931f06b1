// Runs one screen routine on its own: a fresh Program on the headless host with a key script,
// set up as at start-up (traps off, default colour scheme), without the main menu.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "e2e.h"
#include "host/headless_host.h"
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

class ScreenRun {
  public:
    enum class End { Returned, BackToMenu, OutOfKeys };

    explicit ScreenRun(std::string_view script)
        : host_(Keys(script)), machine_(host_), p(machine_) {
        for (int key : trap::kAll) machine_.SetKeyTrap(key, false);
        machine_.SetScreenMode();
    }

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

    const std::vector<std::string>& Trace() const { return host_.TraceLines(); }
    std::vector<TraceCell> Cells() const { return test::Cells(Trace()); }
    // The trace and screen in the form of an end-to-end run, for its text helpers.
    Run AsRun() const {
        Run r;
        r.result.trace = Trace();
        r.result.screen = machine_.surface();
        return r;
    }
    int Pixel(int x, int y) const { return machine_.surface().Get(x, y); }
    bool ScriptDone() const { return host_.ScriptDone(); }

  private:
    static std::vector<ScriptKey> Keys(std::string_view script) {
        std::string error;
        auto keys = ParseKeyScript(script, error);
        EXPECT_TRUE(keys) << error;
        return keys ? *keys : std::vector<ScriptKey>{};
    }

    HeadlessHost host_;
    Machine machine_;

  public:
    Program p;
};

}  // namespace ok::test
