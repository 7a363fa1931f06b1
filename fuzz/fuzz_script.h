// The fuzzer's input as a key script. Any bytes give a script the headless host accepts, and a
// script it accepts stays as it is, so the tests' own scripts seed the fuzzer as they are and a
// finding replays with `ortskurven --headless --keys`.
#pragma once

#include <string>
#include <string_view>

namespace ok {

// Keeps every character and every {...} piece the key script parser accepts; a '{' that starts
// no such piece becomes "{{" (the brace typed); a character without a key is left out, and so
// is a {wait:S} that stands before no key or before another {wait:S}.
std::string FuzzKeyScript(std::string_view bytes);

}  // namespace ok
