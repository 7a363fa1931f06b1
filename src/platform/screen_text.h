// The texts on the screen, for a reader that cannot see it (a screen reader beside the page's
// picture): every pixel text and text cell the program draws, as long as it still stands on the
// screen, in reading order. The texts come from the program's own text output (the host's trace
// hook hands them in); the screen only tells which of them are still to be seen.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/surface.h"

namespace ok {

// A text as it stands: its top-left corner in pixels and its text (UTF-8); its width and height
// in pixels.
struct ShownText {
    int x = 0, y = 0;
    std::string text;
    int w = 0, h = 0;
};

// The words a reader hears for what the screen shows as signs, and what it does not read at all;
// in the program's language (the host fills them in).
struct ReadingWords {
    std::string enter = "Enter";  // the Enter key's sign, drawn of line pieces
    std::string up = "↑", down = "↓", right = "→";
    // Texts as drawn that are no help to a reader (the brand line, the version tag).
    std::vector<std::string> unread;
    // Put before the labels of the screen's figures, read together as one line at the end.
    std::string figures = "Schaltbild:";
};

// A line of the screen in reading form: the top of its first text and its text.
struct ScreenLine {
    int y = 0;
    std::string text;
    bool operator==(const ScreenLine&) const = default;
};

class ScreenText {
  public:
    ScreenText();

    // The line of the screen's summary (Machine::Summarize), read before the title.
    static constexpr int kSummaryY = -1;

    // Takes in one of the program's drawing events: Text, Cell, Clear, Interlude and Summary;
    // others are ignored.
    void Take(const TraceEvent& e);

    // The texts of the screen as it is now: those whose glyphs mostly still show their colour,
    // the colour not looking like the background. A text drawn again at the same place in the
    // same font replaces the one before. Text cells of a row make one text.
    std::vector<ShownText> Shown(const Surface& screen) const;

    // The same, as lines in reading order: the screen's summary first (at kSummaryY) while it
    // has one, then the title bar, the status line last, and
    // between them the screen's regions (the boxes its lines close, then the columns a wide
    // free strip divides) one after the other, from the top and from the left. In a region,
    // texts whose tops lie within a few pixels of each other make one line, left to right,
    // joined by two blanks; lines from the top down. Single letters stacked are one word; the
    // blinking mark and the `unread` texts are left out, signs are read as their words, and
    // regions of nothing but labels (a schematic's, a figure's) make one line at the end.
    // The texts in a reading box (the smallest that holds a text's corner) are read after the
    // regions, box by box: its rows, then its labels in one line after its caption (one line
    // for boxes in a row with the same caption).
    std::vector<ScreenLine> Lines(const Surface& screen) const;

    void SetWords(ReadingWords words) { words_ = std::move(words); }

    // How many times the screen was cleared: a new count is a new screen.
    int Screens() const { return screens_; }

    // Forgets the texts that no longer stand on `screen`, so that the list stays as short as
    // the screen's own texts. Hosts call it now and then (it is what Shown checks).
    void Prune(const Surface& screen);

    std::size_t Remembered() const { return texts_.size(); }

  private:
    struct PixelTextEntry {
        int x, y, font, colour, spacing;
        std::string text;      // UTF-8
        std::u16string codes;  // glyph codes
    };
    static constexpr int kRows = 30, kColumns = 80;
    struct Cell {
        char16_t code = u' ';
        uint8_t colour = 0;
    };
    bool Stands(const Surface& screen, const PixelTextEntry& t) const;
    bool CellStands(const Surface& screen, int row, int column) const;
    // The smallest reading box that holds the text's top-left corner; boxes_.size() for none.
    std::size_t BoxOf(const ShownText& t) const;

    std::vector<PixelTextEntry> texts_;
    std::string summary_;
    struct ReadingBox {
        int x1, y1, x2, y2;
        std::string caption;
        bool operator==(const ReadingBox&) const = default;
    };
    std::vector<ReadingBox> boxes_;
    ReadingWords words_;
    int screens_ = 0;
    std::array<std::array<Cell, kColumns>, kRows> cells_{};
    // The texts of the screens interludes were opened from, to have again when they end.
    struct Kept {
        std::vector<PixelTextEntry> texts;
        std::array<std::array<Cell, kColumns>, kRows> cells;
        std::string summary;
        std::vector<ReadingBox> boxes;
    };
    std::vector<Kept> kept_;
};

// What a screen reader is told of the screen as it changes, as a polite live region says it:
// of a new screen its title and its prompt; later on the same screen each line that comes (a
// value taken, a result, the marks of a sweep). A line is told once it has stood for a second, or
// at once when the program waits for a key; never more than one announcement a second, so that
// the readouts of a running sweep, which stand for a moment each, are not told at all. What is
// due within that second waits its turn and is told with the next announcement, even when its
// screen has gone by then (keys typed ahead pass screens quickly); a line that comes in its
// place on the same screen before its turn replaces it (the echo of a number being typed).
class Announcer {
  public:
    static constexpr int64_t kSteadyMicros = 1000000;  // a line stands this long before it is told
    static constexpr int64_t kGapMicros = 1000000;     // the least time between announcements
    static constexpr std::size_t kMostWaiting = 8;     // lines due at once; then the oldest go

    // The screen at `micros` (the screen count of ScreenText, its lines), and whether the
    // program waits for a key. Returns what to announce now, if anything: lines joined by ". ".
    std::optional<std::string> Look(int64_t micros, int screen,
                                    const std::vector<ScreenLine>& lines, bool waiting);
    // Whether the last announcement told only the title and prompt of new screens: what a
    // voice may cut short once the program has gone on (the page's region is simply replaced).
    bool ToldOnlyOpenings() const { return onlyOpenings_; }

  private:
    int screen_ = -1;
    bool fresh_ = true;  // nothing told of this screen yet
    std::map<std::string, int64_t> since_;
    std::set<std::string> told_;
    int64_t last_ = INT64_MIN / 2;
    struct Due {
        int screen, y;
        std::string text;
        bool opening;  // a new screen's title or prompt
    };
    bool onlyOpenings_ = false;
    std::vector<Due> due_;  // told at the next turn, in the order they came
};

}  // namespace ok
