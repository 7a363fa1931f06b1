#include "platform/screen_text.h"

#include <algorithm>
#include <string_view>

#include "platform/fonts.h"
#include "platform/glyph_codes.h"

namespace ok {

namespace {

// A text stands while at least this share of its glyph pixels shows its colour: a text drawn
// over it in another colour or a box filled over part of it leave it standing; erasing it
// (drawing it again in the background's colour, filling its box) does not. A text whose
// surroundings mostly have its own colour is not seen either.
constexpr int kStandingPercent = 60;
// Texts whose tops lie this close make one line.
constexpr int kLineSlack = 5;

// Whether the text's pixels say it is to be seen: mostly in its colour, on something else.
bool Seen(const TextPixels& count) {
    return count.drawn > 0 && count.standing * 100 >= count.drawn * kStandingPercent &&
           count.alike * 2 < count.around;
}

// A text as it is read: runs of blanks are one blank, none at the ends, the arrows of a title
// (">>>>>", "<<<<<") are left out, and signs drawn by control codes are read as what they show.
std::string ReadingForm(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // The program draws a few signs by control codes: arrows, the Enter key's pieces.
        if (c == 24 || c == 21) {
            out += "↑";
            continue;
        }
        if (c == 25 || c == 22) {
            out += "↓";
            continue;
        }
        if (c == 26) {
            out += "→";
            continue;
        }
        if (c >= 0 && c < 32) continue;
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    auto word = [](std::string_view w) {
        return w.size() >= 3 && (w.find_first_not_of('>') == std::string_view::npos ||
                                 w.find_first_not_of('<') == std::string_view::npos);
    };
    std::string_view v = out;
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    if (const std::size_t blank = v.find(' ');
        blank != std::string_view::npos && word(v.substr(0, blank)))
        v.remove_prefix(blank + 1);
    else if (word(v))
        v = {};
    if (const std::size_t blank = v.rfind(' ');
        blank != std::string_view::npos && word(v.substr(blank + 1)))
        v.remove_suffix(v.size() - blank);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return std::string(v);
}

}  // namespace

ScreenText::ScreenText() = default;

void ScreenText::Take(const TraceEvent& e) {
    switch (e.kind) {
        case TraceEvent::Kind::Clear:
            ++screens_;
            texts_.clear();
            cells_ = {};
            break;
        case TraceEvent::Kind::Text: {
            std::erase_if(texts_, [&e](const PixelTextEntry& t) {
                return t.x == e.x && t.y == e.y && t.font == e.font;
            });
            texts_.push_back({e.x, e.y, e.font, e.color, e.spacing, e.text, Utf8ToGlyphs(e.text)});
            break;
        }
        case TraceEvent::Kind::Interlude:
            // The screen is new either way; the one the interlude came from has its texts back.
            ++screens_;
            if (e.x) {
                kept_.push_back({texts_, cells_});
                texts_.clear();
                cells_ = {};
            } else if (!kept_.empty()) {
                texts_ = std::move(kept_.back().texts);
                cells_ = kept_.back().cells;
                kept_.pop_back();
            }
            break;
        case TraceEvent::Kind::Cell: {
            int row = e.row, column = e.col;
            for (const char16_t code : Utf8ToGlyphs(e.text)) {
                if (column > kColumns) {  // the line wraps like a text screen
                    column = 1;
                    ++row;
                }
                if (row >= 1 && row <= kRows && column >= 1)
                    cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(
                        column - 1)] = {code, static_cast<uint8_t>(e.color & 15)};
                ++column;
            }
            break;
        }
        default:
            break;
    }
}

bool ScreenText::Stands(const Surface& screen, const PixelTextEntry& t) const {
    const Font* font = FontForSlot(t.font);
    if (!font) return false;
    return Seen(t.font < 30
                    ? CountTextPixels(screen, t.x, t.y, t.colour, *font, 0, t.codes, 8)
                    : CountTextPixels(screen, t.x, t.y, t.colour, *font, t.spacing, t.codes));
}

bool ScreenText::CellStands(const Surface& screen, int row, int column) const {
    const Cell& c = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (c.code == ' ' || c.code == 0) return false;
    const std::u16string code(1, c.code);
    return Seen(CountTextPixels(screen, 8 * column, 16 * row, c.colour, CellFont(), 0, code, 8));
}

std::vector<ShownText> ScreenText::Shown(const Surface& screen) const {
    std::vector<ShownText> shown;
    for (const PixelTextEntry& t : texts_)
        if (Stands(screen, t)) shown.push_back({t.x, t.y, t.text});
    for (int row = 0; row < kRows; ++row) {
        std::u16string line;
        int first = -1;
        for (int column = 0; column < kColumns; ++column) {
            const bool stands = CellStands(screen, row, column);
            if (stands && first < 0) first = column;
            if (first >= 0) {
                const auto code =
                    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].code;
                line += stands ? code : u' ';
            }
        }
        while (!line.empty() && line.back() == u' ') line.pop_back();
        if (first >= 0) shown.push_back({8 * first, 16 * row, GlyphsToUtf8(line)});
    }
    return shown;
}

std::vector<ScreenLine> ScreenText::Lines(const Surface& screen) const {
    std::vector<ShownText> shown = Shown(screen);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const ShownText& a, const ShownText& b) { return a.y < b.y; });
    std::vector<ScreenLine> lines;
    for (std::size_t i = 0; i < shown.size();) {
        std::size_t end = i + 1;
        while (end < shown.size() && shown[end].y - shown[i].y <= kLineSlack) ++end;
        std::stable_sort(shown.begin() + static_cast<std::ptrdiff_t>(i),
                         shown.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const ShownText& a, const ShownText& b) { return a.x < b.x; });
        std::string line;
        for (std::size_t k = i; k < end; ++k) {
            const std::string text = ReadingForm(shown[k].text);
            if (text.empty()) continue;
            if (!line.empty()) line += "  ";
            line += text;
        }
        if (!line.empty()) lines.push_back({shown[i].y, std::move(line)});
        i = end;
    }
    return lines;
}

void ScreenText::Prune(const Surface& screen) {
    std::erase_if(texts_, [&](const PixelTextEntry& t) { return !Stands(screen, t); });
}

}  // namespace ok

namespace ok {

namespace {

// The title bar and the status line of every screen.
constexpr int kTitleBottom = 16;
constexpr int kStatusTop = 463;

}  // namespace

std::optional<std::string> Announcer::Look(int64_t micros, int screen,
                                           const std::vector<ScreenLine>& lines, bool waiting) {
    if (screen != screen_) {
        screen_ = screen;
        fresh_ = true;
        since_.clear();
        told_.clear();
    }
    std::map<std::string, int64_t> since;
    for (const ScreenLine& line : lines) {
        const auto seen = since_.find(line.text);
        since.emplace(line.text, seen == since_.end() ? micros : seen->second);
    }
    since_ = std::move(since);
    if (micros - last_ < kGapMicros) return std::nullopt;

    std::string said;
    std::vector<std::string> steady;
    for (const ScreenLine& line : lines) {
        if (told_.count(line.text)) continue;
        if (!waiting && micros - since_[line.text] < kSteadyMicros) continue;
        steady.push_back(line.text);
        if (fresh_ && line.y >= kTitleBottom && line.y < kStatusTop) continue;
        if (!said.empty()) said += ". ";
        said += line.text;
    }
    if (said.empty()) return std::nullopt;
    // A new screen is told by its title and prompt; the rest of it is there to be read.
    told_.insert(steady.begin(), steady.end());
    fresh_ = false;
    last_ = micros;
    return said;
}

}  // namespace ok
