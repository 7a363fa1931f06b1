/*
 * Puts screen texts into the program's language and draws or measures the result. The German
 * wording is the key of each translation, so a text completed at run time is translated piece by
 * piece, before its value is attached. Summarize and DrawTextLines both work in that order.
 * LayoutShift compares the widths of the two wordings, so that a mark placed for the German line
 * can follow the translated one.
 */
#include "program/text.h"

#include "platform/glyph_codes.h"

namespace ok {

void Summarize(Program& p, std::string_view text, std::string_view value, std::string_view after) {
    std::string said(InLanguage(p, text));
    // The value is appended untranslated; only the fixed texts around it are looked up.
    said += value;
    if (!after.empty()) said += InLanguage(p, after);
    p.m.Summarize(said);
}

std::string WithUnits(const Program& p, std::string text) {
    constexpr std::string_view kVss = "Vss";
    const std::string_view unit = InLanguage(p, kVss);
    if (unit == kVss) return text;
    // The search resumes behind the inserted unit, so inserted text is never scanned again, and
    // the loop ends even if the unit itself contained "Vss".
    for (size_t at = text.find(kVss); at != std::string::npos;
         at = text.find(kVss, at + unit.size()))
        text.replace(at, kVss.size(), unit);
    return text;
}

float LayoutShift(const Program& p, int slot, int spacing, std::string_view german,
                  std::string_view anchor) {
    const std::string_view drawn = InLanguage(p, german);
    const Font* font = FontForSlot(slot);
    // The last occurrence counts in both texts, so an anchor that also appears earlier in a
    // sentence does not shorten the measured part.
    const size_t inGerman = german.rfind(anchor), inDrawn = drawn.rfind(anchor);
    if (drawn == german || !font || inGerman == std::string_view::npos ||
        inDrawn == std::string_view::npos)
        return 0;
    const int fixed = slot == font::kFixed14 ? 8 : 0;
    // Only the text before the anchor is measured, since what follows it cannot move the mark. The
    // cut is made in the UTF-8 text, where the positions were found, and the glyph conversion
    // comes after it.
    return static_cast<float>(
        FontTextWidth(*font, spacing, Utf8ToGlyphs(drawn.substr(0, inDrawn)), fixed) -
        FontTextWidth(*font, spacing, Utf8ToGlyphs(german.substr(0, inGerman)), fixed));
}

void DrawTextLines(Program& p, std::span<const TextLine> lines, const TextStyle& style,
                   Point origin, std::span<const std::string> tails) {
    for (const TextLine& line : lines) {
        // A colour role is a pointer to a member of the colours, so it is resolved at each drawing
        // and follows the colours in force then. A null role falls back to the table's style.
        const int colour = p.colours.*(line.colour ? line.colour : style.colour);
        const float x = origin.x + line.x, y = origin.y + line.y;
        // Tail numbers start at 1, so with two tails given, 1 and 2 pick tails[0] and tails[1],
        // while 0 and 3 draw the line without one.
        if (line.tail > 0 && static_cast<size_t>(line.tail) <= tails.size()) {
            // Translation has to come before the tail is added: the lookup takes whole texts, and
            // the line with its value attached would no longer match its pair.
            const std::string text = Tr(p, line.text) + tails[line.tail - 1];
            Text(p, x, y, colour, style.slot, style.spacing, text);
        } else {
            Text(p, x, y, colour, style.slot, style.spacing, line.text);
        }
    }
}

}  // namespace ok
