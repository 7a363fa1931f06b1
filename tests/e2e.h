// Helpers for end-to-end tests: run the whole program headless with a key script and look at
// what it drew.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/headless_run.h"
#include "platform/surface.h"
#include "program/program.h"

namespace ok::test {

struct TraceText {
    long t = 0;
    int x = 0, y = 0, font = 0, color = 0, spacing = 0;
    std::string text;
};

// Value of a field in a flat JSON object line, as its raw text (strings without quotes, escapes
// \" and \\ and \uXXXX below 0x80 undone). nullopt when absent.
inline std::optional<std::string> JsonField(const std::string& line, std::string_view name) {
    const std::string key = "\"" + std::string(name) + "\":";
    size_t at = line.find(key);
    if (at == std::string::npos) return std::nullopt;
    at += key.size();
    if (line[at] != '"') {
        size_t end = line.find_first_of(",}", at);
        return line.substr(at, end - at);
    }
    std::string out;
    for (size_t i = at + 1; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            ++i;
            if (line[i] == 'u' && i + 4 < line.size()) {
                out += static_cast<char>(std::stoi(line.substr(i + 1, 4), nullptr, 16));
                i += 4;
            } else {
                out += line[i] == 'n'   ? '\n'
                       : line[i] == 'r' ? '\r'
                       : line[i] == 't' ? '\t'
                                        : line[i];
            }
        } else {
            out += line[i];
        }
    }
    return out;
}

struct Run {
    HeadlessResult result;

    // A field of the final state line.
    std::string State(std::string_view name) const {
        return JsonField(result.stateLine, name).value_or("<missing>");
    }
    // All lines of one op ("text", "cell", "tone", "key", "clear").
    std::vector<std::string> Ops(std::string_view op) const {
        std::vector<std::string> out;
        const std::string tag = "\"op\":\"" + std::string(op) + "\"";
        for (const std::string& line : result.trace)
            if (line.find(tag) != std::string::npos) out.push_back(line);
        return out;
    }
    std::vector<TraceText> Texts() const {
        std::vector<TraceText> out;
        for (const std::string& line : Ops("text")) {
            TraceText t;
            t.t = std::stol(JsonField(line, "t").value_or("0"));
            t.x = std::stoi(*JsonField(line, "x"));
            t.y = std::stoi(*JsonField(line, "y"));
            t.font = std::stoi(*JsonField(line, "font"));
            t.color = std::stoi(*JsonField(line, "color"));
            t.spacing = std::stoi(*JsonField(line, "spacing"));
            t.text = *JsonField(line, "text");
            out.push_back(t);
        }
        return out;
    }
    // The last text drawn exactly at (x, y), if any.
    std::optional<TraceText> TextAt(int x, int y) const {
        std::optional<TraceText> found;
        for (const TraceText& t : Texts())
            if (t.x == x && t.y == y) found = t;
        return found;
    }
    // The text of TextAt(x, y); where nothing was drawn, the test fails saying so and gets "".
    std::string TextDrawnAt(int x, int y) const {
        const std::optional<TraceText> t = TextAt(x, y);
        if (t) return t->text;
        ADD_FAILURE() << "no text drawn at (" << x << ", " << y << ")";
        return "";
    }
    // True if `text` was drawn somewhere (exact match).
    bool Drew(std::string_view text) const {
        for (const TraceText& t : Texts())
            if (t.text == text) return true;
        return false;
    }
    int Pixel(int x, int y) const { return result.screen.Get(x, y); }
    uint32_t Rgb(int x, int y) const { return result.screen.Rgb(x, y); }
};

// True if a pixel of `colour` lies at `at` (rounded as the drawing rounds) or within `reach`
// pixels of it, on anything that has Pixel(x, y): a run or a rig.
template <class Screen>
bool ColourNear(const Screen& screen, Point at, int colour, int reach = 1) {
    int x = 0, y = 0;
    if (!ToPixel(at.x, x) || !ToPixel(at.y, y)) return false;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (screen.Pixel(x + dx, y + dy) == colour) return true;
    return false;
}

inline Run RunKeys(std::string_view script) {
    return Run{RunHeadless(script)};
}

}  // namespace ok::test
