// Placeholder until the number texts land.
#include <cstdlib>

#include "platform/number_text.h"
namespace ok {
std::string FormatNumber(float, std::string_view mask) {
    return std::string(mask);
}
std::optional<float> ParseNumberPrefix(std::string_view text) {
    // strtof needs a terminating zero, which a string_view does not promise.
    std::string s(text);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // An end still at the start means nothing was converted, unlike a typed 0.
    if (end == s.c_str()) return std::nullopt;
    return v;
}
std::string NumberToText(float) {
    return " 0";
}
}  // namespace ok
