// libFuzzer target: the input, made a key script, runs the whole program through the headless
// host in this process. A crash, a sanitizer report, a hang (no poll point for the fuzzer's
// -timeout) or an exit status the program cannot give is a finding.
//
// Each run is bounded, so that a legal but long one (a slow sweep of many points, a wait of
// hours) ends quietly instead of reading as a hang: at kBound's virtual time or poll count the
// headless host ends it with kBoundStatus.
//
// OK_FUZZ_STATS=FILE: at exit, one line "inputs N keys K bounded B" is appended to FILE (several
// fuzzing processes may share it). OK_FUZZ_PRINT=1: each input's key script and how its run ended on
// stderr, to replay a finding with `ortskurven --headless --keys SCRIPT`.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_script.h"
#include "host/headless_run.h"

namespace {

constexpr ok::HeadlessBound kBound{.micros = 3600LL * 1000000, .polls = 100000000};

struct Stats {
    uint64_t inputs = 0, keys = 0, bounded = 0;
} stats;

bool printScripts = false;

void WriteStats() {
    const char* path = std::getenv("OK_FUZZ_STATS");
    if (!path) return;
    if (FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "inputs %llu keys %llu bounded %llu\n",
                     static_cast<unsigned long long>(stats.inputs),
                     static_cast<unsigned long long>(stats.keys),
                     static_cast<unsigned long long>(stats.bounded));
        std::fclose(f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* print = std::getenv("OK_FUZZ_PRINT");
    printScripts = print && std::string_view(print) == "1";
    std::atexit(WriteStats);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    (void)ok::ParseKeyScript(bytes, error);  // the parser meets every input as it came, too
    const std::string script = ok::FuzzKeyScript(bytes);
    const ok::HeadlessResult r = ok::RunHeadless(script, kBound);
    if (printScripts)
        std::fprintf(stderr, "status %d, %zu keys, %llu polls, %.3f s: %s\n", r.status,
                     r.keysPressed, static_cast<unsigned long long>(r.polls), r.seconds,
                     script.c_str());
    ++stats.inputs;
    stats.keys += r.keysPressed;
    if (r.status == ok::kBoundStatus) ++stats.bounded;
    // The script is always valid and the fonts are built in: the run ends when the script runs
    // out or the program ends (0), or at the bound.
    if (r.status != 0 && r.status != ok::kBoundStatus) {
        std::fprintf(stderr, "status %d (%s) for the script: %s\n", r.status, r.error.c_str(),
                     script.c_str());
        std::abort();
    }
    return 0;
}
