// The Wien network run from the menu with the example values, and what its screens drew.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "e2e.h"
#include "wien/wien_network.h"

// In a namespace of their own, found from ok: names that two such headers share stay apart.
namespace ok {
inline namespace wien_run {

using Trace = test::Run;

using test::RunKeys;

// Colour roles of FullColour, chosen with "f{Enter}" first: each role has its own colour.
constexpr int kFrame = 15, kBackground = 7, kPrompt = 14, kTitle = 1, kMarker = 8, kCurve = 5;

// R1 = R2 = 10 kΩ, C1 = C2 = 10 nF, then U1.
inline std::string Equal10k10n(const std::string& U1) {
    return "f{Enter}7"
           "10{Enter}k{Enter}10{Enter}n{Enter}10{Enter}k{Enter}10{Enter}n{Enter}" +
           U1 + "{Enter}";
}

inline WienValues Network(float R1, float C1, float R2, float C2) {
    WienValues w;
    w.R1 = R1;
    w.C1 = C1;
    w.R2 = R2;
    w.C2 = C2;
    w.fo = WienFo(R1, C1, R2, C2);
    return w;
}

inline int Round(float v) {
    return static_cast<int>(std::nearbyint(v));
}

inline std::vector<std::string> TextsAt(const Trace& run, int x, int y) {
    std::vector<std::string> out;
    for (const test::TraceText& t : run.Texts())
        if (t.x == x && t.y == y) out.push_back(t.text);
    return out;
}

}  // namespace wien_run
}  // namespace ok
