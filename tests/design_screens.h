// One design screen run on its own with prepared values and a key script, and what it drew.
#pragma once

#include <functional>
#include <string_view>

#include "e2e.h"
#include "program/program.h"
#include "screen_rig.h"

// In a namespace of their own, found from ok: names that two such headers share stay apart.
namespace ok {
inline namespace design_screens {

using test::TraceText;

// One screen routine run with prepared values and a key script.
struct DesignRun {
    test::Run run;
    bool backToMenu = false;
    ComponentValues values;
    ColorScheme colours{};

    TraceText At(int x, int y) const {
        auto t = run.TextAt(x, y);
        if (!t) ADD_FAILURE() << "no text at " << x << ", " << y;
        return t.value_or(TraceText{});
    }
};

inline DesignRun RunScreen(std::string_view keys, const ComponentValues& values,
                           const std::function<void(Program&)>& screen) {
    test::ScreenRig s(keys);
    s.p.values = values;
    DesignRun out;
    out.backToMenu = s.Call(screen) == test::ScreenRig::End::BackToMenu;
    out.run = s.AsRun();
    out.values = s.p.values;
    out.colours = s.p.colours;
    return out;
}

inline ComponentValues Values(float R, const char* RText, float L, const char* LText, float C,
                              const char* CText) {
    ComponentValues v;
    v.R = R;
    v.RText = RText;
    v.L = L;
    v.LText = LText;
    v.C = C;
    v.CText = CText;
    return v;
}

}  // namespace design_screens
}  // namespace ok
