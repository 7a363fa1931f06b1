// The fuzzer's input as a key script (fuzz/fuzz_script.h): every input gives a script the
// headless host accepts, and a script it accepts stays as it is.
#include "fuzz_script.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "host/headless/headless_host.h"

namespace ok {
namespace {

bool Accepted(const std::string& script) {
    std::string error;
    return ParseKeyScript(script, error).has_value();
}

TEST(FuzzKeyScript, ScriptsTheHostAcceptsStayAsTheyAre) {
    for (const char* script :
         {"", "a{Enter}{{{wait:2.25}{F12}ä{F1}{Left}", "51{Enter}k{Enter}10{Enter}m{Enter}jl",
          "x{wait:1.5}y", "{wait:0}{Esc}{Backspace}{Up}{Down}{Right}{F11}", "fw7-5{Enter}",
          "{Click:100,42}{wait:1}{Click:639,479}a"}) {
        ASSERT_TRUE(Accepted(script)) << script;
        EXPECT_EQ(FuzzKeyScript(script), script);
    }
}

TEST(FuzzKeyScript, WhatTheHostRefusesBecomesKeys) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {
             Case{"{", "{{"},                         // a brace alone is typed
             Case{"a{Nope}b", "a{{Nope}b"},           // so is one that names no key
             Case{"{Enter", "{{Enter"},               // or is not closed
             Case{"{wait:1}", ""},                    // a wait before no key
             Case{"{wait:1}{wait:2}x", "{wait:2}x"},  // a wait before a wait
             Case{"{wait:1234567890123}x", "{{wait:1234567890123}x"},  // too long a wait
             Case{"{Click:640,0}", "{{Click:640,0}"},                  // off the picture
             Case{"\xff"
                  "a\xc3",
                  "a"},  // bytes that are no character
         }) {
        EXPECT_EQ(FuzzKeyScript(c.in), c.out) << c.in;
    }
}

TEST(FuzzKeyScript, AnyBytesGiveAnAcceptedScript) {
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<char>(state >> 24);
    };
    const std::string alphabet = "{}wait:0.5Enter\xc3\xa4";
    for (int n = 0; n < 2000; ++n) {
        std::string in;
        for (int i = 0; i < n % 40; ++i)
            in += (n & 1) ? alphabet[static_cast<unsigned char>(next()) % alphabet.size()] : next();
        const std::string script = FuzzKeyScript(in);
        EXPECT_TRUE(Accepted(script)) << in << " -> " << script;
        EXPECT_EQ(FuzzKeyScript(script), script) << in;
    }
}

}  // namespace
}  // namespace ok
