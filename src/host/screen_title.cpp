#include "host/screen_title.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "program/languages.h"

namespace ok {

namespace {

// The title bar and the status line, as the reader's lines place them.
constexpr int kTitleBottom = 16;
constexpr int kStatusTop = 463;

// The circuits by the menu's names for them.
constexpr std::pair<CircuitKind, const char*> kCircuitNames[] = {
    {CircuitKind::RcParallel, "R/C   parallel"},
    {CircuitKind::RlParallel, "R/L   parallel"},
    {CircuitKind::RcSeries, "R/C   in Reihe"},
    {CircuitKind::RlSeries, "R/L   in Reihe"},
    {CircuitKind::RlcParallel, "R/L/C parallel"},
    {CircuitKind::RlcSeries, "R/L/C in Reihe"},
    {CircuitKind::Wien, "Wienglied"},
};
consteval bool NamesEveryCircuit() {
    for (const CircuitKind c : kCircuits) {
        bool named = false;
        for (const auto& [kind, name] : kCircuitNames) named = named || kind == c;
        if (!named) return false;
    }
    return std::size(kCircuitNames) == std::size(kCircuits);
}
static_assert(NamesEveryCircuit(), "a circuit without its name in the window's title");

// Runs of blanks as one, none at the ends.
std::string OneBlank(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// A prompt without its explanations: up to its first "(", "=>" or quote (the Enter key's), the
// arrow before it and the exclamation mark after it left out.
std::string PromptOf(const Program& p, std::string_view line) {
    // A question draws its answers after it ("Recht so ?    j  /  n ..."): the question alone.
    std::string question = Tr(p, kQuestionTitle);
    if (line.starts_with(question)) return question;
    if (line.starts_with("->")) line.remove_prefix(2);
    std::size_t end = line.size();
    for (const std::string_view stop : {"(", "=>", "'"}) end = std::min(end, line.find(stop));
    std::string prompt = OneBlank(line.substr(0, end));
    while (!prompt.empty() && (prompt.front() == ' ')) prompt.erase(0, 1);
    while (!prompt.empty() && (prompt.back() == '!' || prompt.back() == ' ')) prompt.pop_back();
    return prompt;
}

}  // namespace

std::string ScreenTitle(const Program& p, const std::vector<ScreenLine>& lines) {
    std::string title, status;
    for (const ScreenLine& line : lines) {
        // The summary is for readers; the title bar names the screen by its own title line.
        if (line.y == ScreenText::kSummaryY) continue;
        if (line.y < kTitleBottom && title.empty()) title = line.text;
        if (line.y >= kStatusTop && line.y < kScreenHeight && status.empty()) status = line.text;
    }
    std::string prompt = PromptOf(p, status);
    std::string name = title;
    if (title.empty() || title == EditionOf(p.language).windowTitle) {
        name.clear();
        // The values of a circuit are entered on the program's own screen.
        for (const auto& [kind, circuitName] : kCircuitNames)
            if (kind == p.circuit && !prompt.empty()) name = OneBlank(Tr(p, circuitName));
    }
    if (name.empty()) return prompt;
    return prompt.empty() ? name : name + ": " + prompt;
}

}  // namespace ok
