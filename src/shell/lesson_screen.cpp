#include "shell/lesson_screen.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/pointer.h"
#include "program/key_wait.h"
#include "program/languages.h"
#include "program/text.h"
#include "shell/lesson.h"

namespace ok {

namespace {

constexpr float kTextX = 20, kFirstY = 40, kLinePitch = 12;
// The QR code: the title's colour on the background's, with the quiet zone a reader needs (on a
// dark background a light code, which readers of phones take as well).
constexpr int kModulePixels = 3, kQuietModules = 4, kQrRight = 630, kQrTop = 40;

// A box of whole pixels from (x, y), `side` pixels wide and high.
void Square(Program& p, int x, int y, int side, int colour) {
    p.m.FillBox(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + side - 1),
                static_cast<float>(y + side - 1), colour);
}

void DrawQrCode(Program& p, const std::vector<std::string>& rows) {
    const int size = static_cast<int>(rows.size());
    const int side = (size + 2 * kQuietModules) * kModulePixels;
    const int left = kQrRight - side, top = kQrTop;
    // In the title's colour, which stands out against the background in every scheme (and is
    // no frame colour, which would stand for a line of the screen).
    const int dark = p.colours.titleColor, light = p.colours.backgroundColor;
    Square(p, left, top, side, light);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            if (rows[y][x] != '#') continue;
            const int px = left + (kQuietModules + x) * kModulePixels;
            const int py = top + (kQuietModules + y) * kModulePixels;
            Square(p, px, py, kModulePixels, dark);
        }
}

// The frame of the two screens, its title and the status line's prompt.
void DrawFrame(Program& p, std::string_view title) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    m.ClearScreen();
    m.SetColors(c.frameColor, c.backgroundColor);
    m.FillBox(0, 0, 639, 16, c.titleBarColor);
    m.DrawBox(0, 0, 639, 479, c.frameColor);
    m.DrawLine(0, 463, 639, 463, c.frameColor);
    Text(p, 70, 0, c.titleTextColor, font::kMenuTitle, 1, title);
}

void AwaitAnyKey(Program& p) {
    Text(p, 5, 466, p.colours.frameColor, font::kScreen, 1, "-> Weiter mit beliebiger Taste !");
    const PointerOffer offer(p, kAnyKeyRegions);
    BlinkPrompt(p, 300, 466, p.colours.promptColor);
}

}  // namespace

void ShowSavedWorksheet(Program& p) {
    const ColorScheme& c = p.colours;
    DrawFrame(p, ">>>>>                 Arbeitsblatt                  <<<<< ");
    const std::string kept = p.keepWorksheet ? p.keepWorksheet() : std::string();
    if (kept.empty()) {
        Text(p, kTextX, kFirstY, c.frameColor, font::kScreen, 1,
             "Noch keine Kurve: erst eine Ortskurve zeichnen.");
    } else {
        Text(p, kTextX, kFirstY, c.titleColor, font::kScreen, 1,
             "Arbeitsblatt mit Lösung der Kurve auf dem Bildschirm:");
        Text(p, kTextX, kFirstY + kLinePitch + 4, c.promptColor, font::kSmall, 0, kept);
    }
    AwaitAnyKey(p);
}

void ShowSavedLesson(Program& p) {
    const ColorScheme& c = p.colours;
    DrawFrame(p, ">>>>>                    Lektion                    <<<<< ");
    const std::optional<Lesson> lesson = LessonOf(p);
    float y = kFirstY;
    if (!lesson) {
        Text(p, kTextX, y, c.frameColor, font::kScreen, 1,
             "Noch keine Schaltung mit ihren Werten: erst eine Schaltung wählen.");
    } else {
        const std::string text = LessonText(*lesson);
        const std::string link = std::string(kLessonPage) + LessonQuery(*lesson);
        Text(p, kTextX, y, c.titleColor, font::kScreen, 1, "Lektion dieser Schaltung und Werte:");
        y += kLinePitch + 4;
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find('\n', start);
            Text(p, kTextX, y, c.frameColor, font::kScreen, 1, text.substr(start, end - start));
            y += kLinePitch;
            start = end + 1;
        }
        y += 8;
        Text(p, kTextX, y, c.titleColor, font::kScreen, 1, "Link zur Seite:");
        y += kLinePitch + 4;
        Text(p, kTextX, y, c.frameColor, font::kSmall, 0, link);
        y += kLinePitch + 8;
        const std::string kept =
            p.keepLesson ? p.keepLesson("# " + link + "\n" + text) : std::string();
        if (!kept.empty()) Text(p, kTextX, y, c.promptColor, font::kSmall, 0, kept);
        if (p.qrCode) {
            const std::vector<std::string> rows = p.qrCode(link);
            if (!rows.empty()) DrawQrCode(p, rows);
        }
    }
    AwaitAnyKey(p);
}

}  // namespace ok
