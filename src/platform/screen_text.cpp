#include "platform/screen_text.h"

#include <algorithm>
#include <cstdlib>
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
// The title bar and the status line of every screen.
constexpr int kTitleBottom = 16;
constexpr int kStatusTop = 463;
// A straight run of one colour at least this long is a line that bounds a region (a text's
// strokes and a curve's steep parts are shorter).
constexpr int kWallLength = 40;
// A strip this wide free of text from a region's top to its bottom divides it into columns.
constexpr int kGutter = 6;
// Pieces of an upright caption: at most this many characters, their middles this close.
constexpr std::size_t kStackedPiece = 3;
constexpr int kStackedSlack = 8;
// A column of nothing but texts this short (keys, units) belongs to the column left of it.
constexpr std::size_t kNarrowColumn = 4;
// A column of nothing but texts this short beside the text of its region is a figure's labels
// (an axis's).
constexpr std::size_t kLabelColumn = 5;
// A label: at most this many characters and words.
constexpr std::size_t kLabelCharacters = 12;
constexpr int kLabelWords = 3;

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

// The lines of a screen that bound its regions: runs of one colour, not the background's, at
// least kWallLength long, upright and across.
class Walls {
  public:
    explicit Walls(const Surface& s)
        : upright_(kScreenPixels, false), across_(kScreenPixels, false) {
        std::array<int, 16> count{};
        for (const uint8_t c : s.Pixels()) ++count[c & 15];
        const int background =
            static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
        for (int x = 0; x < kScreenWidth; ++x)
            Mark(s, background, kScreenHeight, upright_,
                 [x](int i) { return i * kScreenWidth + x; });
        for (int y = 0; y < kScreenHeight; ++y)
            Mark(s, background, kScreenWidth, across_, [y](int i) { return y * kScreenWidth + i; });
    }
    bool Upright(int x, int y) const { return At(upright_, x, y); }
    bool Across(int x, int y) const { return At(across_, x, y); }

  private:
    template <typename Index>
    static void Mark(const Surface& s, int background, int length, std::vector<bool>& out,
                     Index index) {
        const auto& pixels = s.Pixels();
        for (int start = 0; start < length;) {
            const int c = pixels[static_cast<std::size_t>(index(start))];
            int end = start + 1;
            while (end < length && pixels[static_cast<std::size_t>(index(end))] == c) ++end;
            if (c != background && end - start >= kWallLength)
                for (int i = start; i < end; ++i) out[static_cast<std::size_t>(index(i))] = true;
            start = end;
        }
    }
    static bool At(const std::vector<bool>& v, int x, int y) {
        if (!Surface::Inside(x, y)) return false;
        const int at = y * kScreenWidth + x;
        return v[static_cast<std::size_t>(at)];
    }
    std::vector<bool> upright_, across_;
};

// The region a text stands in, by its top-left corner: the first line above it that spans
// the whole text, and the first upright line left of it. Regions read from the top down, and
// side by side from the left.
struct Region {
    int top, left;
    auto operator<=>(const Region&) const = default;
};

Region RegionOf(const Walls& walls, const ShownText& t) {
    Region r{-1, -1};
    const int middle = t.y + t.h / 2;
    for (int x = t.x - 1; x >= 0; --x)
        if (walls.Upright(x, middle)) {
            r.left = x;
            break;
        }
    const int first = t.x + 1, last = std::max(first, t.x + t.w - 2);
    for (int y = t.y - 1; y >= 0; --y)
        if (walls.Across(first, y) && walls.Across(last, y) &&
            walls.Across((first + last) / 2, y)) {
            r.top = y;
            break;
        }
    return r;
}

std::size_t CodePoints(std::string_view s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool IsLabel(std::string_view text) {
    return CodePoints(text) <= kLabelCharacters &&
           std::count(text.begin(), text.end(), ' ') < kLabelWords;
}

// Short pieces stacked one under the other about a common middle, a line apart, are one
// upright caption, read as one word at the first one's place (a blank only between two pieces
// of more than one letter). A piece has no blank and is no arrow.
void JoinStackedLetters(std::vector<ShownText>& texts) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const ShownText& a, const ShownText& b) { return a.y < b.y; });
    auto piece = [](const ShownText& t) {
        return CodePoints(t.text) <= kStackedPiece && t.text.find(' ') == std::string::npos &&
               t.text.find("↑") == std::string::npos && t.text.find("↓") == std::string::npos;
    };
    std::vector<bool> taken(texts.size(), false);
    std::vector<ShownText> out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (taken[i]) continue;
        ShownText word = texts[i];
        if (piece(texts[i])) {
            std::size_t last = i;
            for (std::size_t k = i + 1; k < texts.size(); ++k) {
                const ShownText &above = texts[last], &t = texts[k];
                if (t.y - above.y > above.h + 2) break;
                if (taken[k] || !piece(t) || t.y <= above.y ||
                    std::abs((2 * t.x + t.w) - (2 * above.x + above.w)) > 2 * kStackedSlack)
                    continue;
                if (CodePoints(above.text) > 1 && CodePoints(t.text) > 1) word.text += ' ';
                word.text += t.text;
                word.h = t.y + t.h - word.y;
                taken[k] = true;
                last = k;
            }
        }
        out.push_back(std::move(word));
    }
    texts = std::move(out);
}

// Rows of texts, each left to right and joined by two blanks, from the top down.
void AppendRows(std::vector<ShownText> texts, std::vector<ScreenLine>& lines) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const ShownText& a, const ShownText& b) { return a.y < b.y; });
    for (std::size_t i = 0; i < texts.size();) {
        std::size_t end = i + 1;
        while (end < texts.size() && texts[end].y - texts[i].y <= kLineSlack) ++end;
        std::stable_sort(texts.begin() + static_cast<std::ptrdiff_t>(i),
                         texts.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const ShownText& a, const ShownText& b) { return a.x < b.x; });
        std::string line;
        for (std::size_t k = i; k < end; ++k) {
            if (!line.empty()) line += "  ";
            line += texts[k].text;
        }
        lines.push_back({texts[i].y, std::move(line)});
        i = end;
    }
}

// The columns of a region: where a strip at least kGutter wide has no text, left to right.
std::vector<std::vector<ShownText>> Columns(std::vector<ShownText> texts) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const ShownText& a, const ShownText& b) { return a.x < b.x; });
    std::vector<std::vector<ShownText>> columns;
    int reach = INT_MIN;
    for (ShownText& t : texts) {
        if (columns.empty() || t.x - reach >= kGutter) columns.emplace_back();
        reach = std::max(reach, t.x + t.w);
        columns.back().push_back(std::move(t));
    }
    std::vector<std::vector<ShownText>> joined;
    for (std::vector<ShownText>& column : columns) {
        const bool narrow = std::all_of(column.begin(), column.end(), [](const ShownText& t) {
            return CodePoints(t.text) <= kNarrowColumn;
        });
        if (narrow && !joined.empty())
            joined.back().insert(joined.back().end(), column.begin(), column.end());
        else
            joined.push_back(std::move(column));
    }
    return joined;
}

// The line with its signs as words: the Enter key's sign (line pieces, perhaps with "<" as its
// arrowhead) and the arrows.
std::string WithSignWords(std::string_view line, const ReadingWords& words) {
    static constexpr std::string_view kPieces[] = {"─", "┘"};
    auto pieceAt = [&](std::size_t i) -> std::size_t {
        for (const std::string_view p : kPieces)
            if (line.substr(i, p.size()) == p) return p.size();
        return 0;
    };
    const std::pair<std::string_view, const std::string*> arrows[] = {
        {"→", &words.right}, {"↑", &words.up}, {"↓", &words.down}};
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        const bool arrowhead = line[i] == '<' && pieceAt(i + 1) > 0;
        if (arrowhead || pieceAt(i) > 0) {
            std::size_t end = arrowhead ? i + 1 : i;
            for (;;) {
                std::size_t blanks = end;
                while (blanks < line.size() && line[blanks] == ' ') ++blanks;
                if (const std::size_t n = pieceAt(blanks)) {
                    end = blanks + n;
                    continue;
                }
                break;
            }
            out += words.enter;
            i = end;
            continue;
        }
        bool arrow = false;
        for (const auto& [sign, word] : arrows)
            if (line.substr(i, sign.size()) == sign) {
                out += *word;
                i += sign.size();
                arrow = true;
                break;
            }
        if (!arrow) out += line[i++];
    }
    return out;
}

}  // namespace

ScreenText::ScreenText() = default;

void ScreenText::Take(const TraceEvent& e) {
    switch (e.kind) {
        case TraceEvent::Kind::Clear:
            ++screens_;
            texts_.clear();
            cells_ = {};
            summary_.clear();
            boxes_.clear();
            break;
        case TraceEvent::Kind::Summary:
            summary_ = e.text;
            break;
        case TraceEvent::Kind::ReadingBox:
            // A screen drawn again names its boxes again: each counts once, at its first place.
            if (ReadingBox box{e.x, e.y, e.x2, e.y2, e.text};
                std::find(boxes_.begin(), boxes_.end(), box) == boxes_.end())
                boxes_.push_back(std::move(box));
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
                kept_.push_back(
                    {texts_, cells_, std::exchange(summary_, {}), std::exchange(boxes_, {})});
                texts_.clear();
                cells_ = {};
            } else if (!kept_.empty()) {
                texts_ = std::move(kept_.back().texts);
                cells_ = kept_.back().cells;
                summary_ = std::move(kept_.back().summary);
                boxes_ = std::move(kept_.back().boxes);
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
    for (const PixelTextEntry& t : texts_) {
        if (!Stands(screen, t)) continue;
        const Font& font = *FontForSlot(t.font);
        const int width = t.font < 30 ? FontTextWidth(font, 0, t.codes, 8)
                                      : FontTextWidth(font, t.spacing, t.codes);
        shown.push_back({t.x, t.y, t.text, width, font.lineHeight});
    }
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
        if (first >= 0)
            shown.push_back(
                {8 * first, 16 * row, GlyphsToUtf8(line), 8 * static_cast<int>(line.size()), 16});
    }
    return shown;
}

std::vector<ScreenLine> ScreenText::Lines(const Surface& screen) const {
    std::vector<ShownText> shown;
    for (ShownText& t : Shown(screen)) {
        if (t.text == "?" || t.text == "¿") continue;  // the blinking mark
        t.text = ReadingForm(t.text);
        if (t.text.empty()) continue;
        if (std::any_of(words_.unread.begin(), words_.unread.end(),
                        [&t](const std::string& u) { return ReadingForm(u) == t.text; }))
            continue;
        shown.push_back(std::move(t));
    }
    JoinStackedLetters(shown);
    const Walls walls(screen);
    std::vector<ShownText> title, status;
    std::map<Region, std::vector<ShownText>> regions;
    std::vector<std::vector<ShownText>> boxed(boxes_.size());
    for (ShownText& t : shown) {
        if (t.y < kTitleBottom)
            title.push_back(std::move(t));
        else if (t.y >= kStatusTop)
            status.push_back(std::move(t));
        else if (const std::size_t box = BoxOf(t); box < boxes_.size())
            boxed[box].push_back(std::move(t));
        else
            regions[RegionOf(walls, t)].push_back(std::move(t));
    }
    std::vector<ScreenLine> lines;
    if (!summary_.empty()) lines.push_back({kSummaryY, summary_});
    AppendRows(std::move(title), lines);
    std::vector<ScreenLine> figureRows;
    for (auto& [region, texts] : regions) {
        if (std::all_of(texts.begin(), texts.end(),
                        [](const ShownText& t) { return IsLabel(t.text); })) {
            AppendRows(std::move(texts), figureRows);
            continue;
        }
        std::vector<std::vector<ShownText>> columns = Columns(std::move(texts));
        for (std::vector<ShownText>& column : columns) {
            const bool labelled =
                columns.size() > 1 && std::all_of(column.begin(), column.end(), [](auto& t) {
                    return CodePoints(t.text) <= kLabelColumn;
                });
            std::vector<ScreenLine>& to = labelled ? figureRows : lines;
            AppendRows(std::move(column), to);
        }
    }
    std::string lastCaption;  // of the labels' line appended last, while it is the last line
    for (std::size_t box = 0; box < boxed.size(); ++box) {
        std::vector<ShownText> text, labels;
        for (ShownText& t : boxed[box]) (IsLabel(t.text) ? labels : text).push_back(std::move(t));
        if (!text.empty()) {
            AppendRows(std::move(text), lines);
            lastCaption.clear();
        }
        std::vector<ScreenLine> rows;
        AppendRows(std::move(labels), rows);
        if (rows.empty()) continue;
        std::string joined;
        for (ScreenLine& row : rows) {
            // Labels of a row each on their own too (a label has no run of blanks).
            for (std::size_t at = row.text.find("  "); at != std::string::npos;
                 at = row.text.find("  ", at))
                row.text.replace(at, 2, ", ");
            joined += (joined.empty() ? "" : ", ") + row.text;
        }
        const std::string& caption = boxes_[box].caption;
        if (!caption.empty() && caption == lastCaption) {
            lines.back().text += ", " + joined;
            continue;
        }
        if (!caption.empty()) joined.insert(0, caption + " ");
        lines.push_back({rows.front().y, std::move(joined)});
        lastCaption = caption;
    }
    if (!figureRows.empty()) {
        std::string line = words_.figures;
        for (std::size_t i = 0; i < figureRows.size(); ++i)
            line += (i ? ", " : " ") + figureRows[i].text;
        lines.push_back({kStatusTop - 1, std::move(line)});
    }
    AppendRows(std::move(status), lines);
    for (ScreenLine& line : lines)
        if (line.y != kSummaryY) line.text = WithSignWords(line.text, words_);
    return lines;
}

std::size_t ScreenText::BoxOf(const ShownText& t) const {
    std::size_t best = boxes_.size();
    long bestArea = 0;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const ReadingBox& b = boxes_[i];
        if (t.x < b.x1 || t.x > b.x2 || t.y < b.y1 || t.y > b.y2) continue;
        const long area = static_cast<long>(b.x2 - b.x1 + 1) * (b.y2 - b.y1 + 1);
        if (best == boxes_.size() || area < bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

void ScreenText::Prune(const Surface& screen) {
    std::erase_if(texts_, [&](const PixelTextEntry& t) { return !Stands(screen, t); });
}

}  // namespace ok

namespace ok {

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

    std::vector<std::string> steady;
    std::vector<const ScreenLine*> said;
    for (const ScreenLine& line : lines) {
        if (told_.count(line.text)) continue;
        if (!waiting && micros - since_[line.text] < kSteadyMicros) continue;
        steady.push_back(line.text);
        if (fresh_ && line.y >= kTitleBottom && line.y < kStatusTop) continue;
        said.push_back(&line);
    }
    if (!said.empty()) {
        // A new screen is told by its title and prompt; the rest of it is there to be read.
        told_.insert(steady.begin(), steady.end());
        for (const ScreenLine* line : said) {
            std::erase_if(due_, [&](const Due& d) { return d.screen == screen && d.y == line->y; });
            // The sentence about a finished curve (below the screen) is no opening.
            due_.push_back({screen, line->y, line->text, fresh_ && line->y < kScreenHeight});
        }
        fresh_ = false;
        if (due_.size() > kMostWaiting)
            due_.erase(due_.begin(), due_.end() - static_cast<std::ptrdiff_t>(kMostWaiting));
    }
    if (due_.empty() || micros - last_ < kGapMicros) return std::nullopt;
    std::string out;
    onlyOpenings_ = true;
    for (const Due& d : due_) {
        // A summary ends with its own full stop; the lines after it are joined as sentences.
        if (!out.empty()) out += out.back() == '.' ? " " : ". ";
        out += d.text;
        onlyOpenings_ = onlyOpenings_ && d.opening;
    }
    due_.clear();
    last_ = micros;
    return out;
}

}  // namespace ok
