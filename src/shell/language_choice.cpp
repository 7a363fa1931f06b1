/*
 * Lists the language table with one key per row and sets the program's language to the row whose
 * key is pressed. The drawing, the pointer regions and the key comparison each walk the same table
 * and take their key from the same function, so a row's picture, click area and key stay in step.
 * Other keys leave the list standing and the wait starts again.
 */
#include "shell/language_choice.h"

#include <span>
#include <string>
#include <vector>

#include "platform/pointer.h"
#include "program/key_wait.h"
#include "program/languages.h"
#include "program/text.h"
#include "shell/main_menu.h"

namespace ok {

namespace {

// The drawn lines and the pointer regions both start from these numbers, so moving a column or
// changing the pitch moves the two together.
constexpr float kLineX = 38, kKeyX = 330, kFirstLineY = 37, kLinePitch = 14;
constexpr float kPromptX = 480, kPromptY = 37, kMarkX = 500, kMarkY = 51;

void DrawChoice(Program& p) {
    const ColorScheme& c = p.colours;
    DrawMenuFrame(p, ">>>>>                    Sprache                    <<<<< ");
    float y = kFirstLineY;
    const std::span<const LanguageEdition> rows = Languages();
    // Stops at the first row without a key, as the region loop does.
    for (size_t i = 0; i < rows.size() && !LanguageChoiceKey(static_cast<int>(i)).empty(); ++i) {
        // Each language in its own name, never translated; the one spoken now in the prompt's
        // colour.
        const int colour = rows[i].language == p.language ? c.promptColor : c.frameColor;
        Text(p, kLineX, y, colour, font::kScreen, 1, std::string(rows[i].name));
        Text(p, kKeyX, y, colour, font::kScreen, 1,
             "= " + std::string(LanguageChoiceKey(static_cast<int>(i))));
        y += kLinePitch;
    }
    Text(p, kPromptX, kPromptY, c.promptColor, font::kScreen, 1, "Auswahl");
    Text(p, 5, 466, c.frameColor, font::kScreen, 1, "Esc / RETURN = zurück");
}

// The lines for the pointer, from the name to the key; and Esc on the status line.
std::vector<PointerRegion> Regions() {
    std::vector<PointerRegion> regions;
    float y = kFirstLineY;
    for (size_t i = 0; i < Languages().size(); ++i) {
        if (LanguageChoiceKey(static_cast<int>(i)).empty()) break;
        // The first row gives the box 30, 36 to 370, 49 and the second starts at y 50, so
        // neighbouring rows do not overlap.
        regions.push_back({static_cast<int>(kLineX) - 8, static_cast<int>(y) - 1,
                           static_cast<int>(kKeyX) + 40, static_cast<int>(y) + 12,
                           LanguageChoiceKey(static_cast<int>(i))});
        y += kLinePitch;
    }
    // A click here delivers the same key string as Esc.
    regions.push_back({1, 464, 160, 478, "\x1b"});
    return regions;
}

}  // namespace

std::string_view LanguageChoiceKey(int row) {
    // Row 0 gives "1", row 8 "9", row 9 "a" and row 34 "z". The view points into a string literal,
    // so it stays valid after the return.
    constexpr std::string_view kKeys = "123456789abcdefghijklmnopqrstuvwxyz";
    if (row < 0 || row >= static_cast<int>(kKeys.size())) return {};
    return kKeys.substr(static_cast<size_t>(row), 1);
}

void ChooseLanguage(Program& p) {
    DrawChoice(p);
    const std::vector<PointerRegion> regions = Regions();
    for (;;) {
        KeyString key;
        {
            const PointerOffer offer(p, regions);
            key = BlinkPrompt(p, kMarkX, kMarkY, p.colours.promptColor);
        }
        if (key == "\x1b" || key == "\r") return;
        const std::span<const LanguageEdition> rows = Languages();
        for (size_t i = 0; i < rows.size(); ++i) {
            // A row without a key is skipped before the comparison, so an empty key string cannot
            // select it.
            if (LanguageChoiceKey(static_cast<int>(i)).empty() ||
                key != LanguageChoiceKey(static_cast<int>(i)))
                continue;
            // Set before the host is told, so that the callback already finds the new language in
            // p. Choosing the current language calls it too.
            p.language = rows[i].language;
            if (p.languageChosen) p.languageChosen();
            return;
        }
    }
}

}  // namespace ok
