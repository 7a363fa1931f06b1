// Placeholder until the fonts land.
#include "platform/cp437.h"
#include "platform/fonts.h"
namespace ok {
// One empty Font, made on the first call, serves all the accepted slots; other slots give null, so
// callers must test the pointer.
const Font* FontForSlot(int slot) {
    static Font f;
    return slot == 31 || slot == 32 || slot == 34 || slot == 35 || slot == 2 ? &f : nullptr;
}
const Font& CellFont() {
    static Font f;
    return f;
}
// Returns x unmoved, in step with the zero width from FontTextWidth.
int DrawFontText(Surface&, int x, int, int, const Font&, int, std::string_view, int) {
    return x;
}
int FontTextWidth(const Font&, int, std::string_view, int) {
    return 0;
}
void DrawCell(Surface&, int, int, int, uint8_t) {}
std::string Utf8ToCp437(std::string_view s) {
    return std::string(s);
}
std::string Cp437ToUtf8(std::string_view s) {
    return std::string(s);
}
}  // namespace ok
