#include "fuzz_script.h"

#include "host/headless/headless_host.h"

namespace ok {

namespace {
// The longest piece in braces: "{wait:" with the longest seconds the parser takes, and "}".
constexpr size_t kLongestPiece = 6 + 12 + 1;

bool Parses(std::string_view script, size_t keys) {
    std::string error;
    const auto parsed = ParseKeyScript(script, error);
    return parsed && parsed->size() == keys;
}
}  // namespace

std::string FuzzKeyScript(std::string_view in) {
    std::string out;
    std::string_view wait;  // a {wait:S} still waiting for its key
    auto key = [&](std::string_view k) {
        out += wait;
        out += k;
        wait = {};
    };
    for (size_t i = 0; i < in.size();) {
        if (in[i] == '{') {
            if (in.substr(i, 2) == "{{") {
                key("{{");
                i += 2;
                continue;
            }
            const size_t close = in.substr(0, i + kLongestPiece).find('}', i);
            if (close != std::string_view::npos) {
                const std::string_view piece = in.substr(i, close - i + 1);
                if (piece.starts_with("{wait:") ? Parses(std::string(piece) + "x", 1)
                                                : Parses(piece, 1)) {
                    if (piece.starts_with("{wait:"))
                        wait = piece;
                    else
                        key(piece);
                    i = close + 1;
                    continue;
                }
            }
            key("{{");
            ++i;
            continue;
        }
        // The shortest run of bytes that is one key is the character the parser would read
        // there; a byte that starts none is left out.
        size_t n = 1;
        while (n <= 4 && i + n <= in.size() && !Parses(in.substr(i, n), 1)) ++n;
        if (n <= 4 && i + n <= in.size()) {
            key(in.substr(i, n));
            i += n;
        } else {
            ++i;
        }
    }
    return out;
}

}  // namespace ok
