// libFuzzer target: the input, made a key script, runs the whole program through the headless
// host in this process. A crash, a sanitizer report, a hang (the fuzzer's -timeout) or an exit
// status the program cannot give is a finding.
//
// Each run is bounded, so that a legal but long one (a fast sweep of millions of points, a wait
// of hours) ends quietly instead of reading as a hang: at kBound's virtual time or number of key
// polls the headless host ends it with kBoundStatus.
//
// The trace is made as in every run but not kept: each line goes into a hash. Captures ({Print})
// are saved in a folder of this process's own, emptied after every run and removed at exit.
//
// OK_FUZZ_STATS=FILE: at exit, one line "inputs N keys K bounded B" is appended to FILE (several
// fuzzing processes may share it). OK_FUZZ_PRINT=1: each input's key script and how its run
// ended on stderr, with the hash of its trace, to replay a finding with `ortskurven --headless
// --keys SCRIPT` (unless the script holds a NUL key, which a command line cannot pass).
// OK_FUZZ_TWICE=1: each input runs twice; the second run must end exactly as the first (status,
// keys, polls, time, screen, state and trace), which nothing left over from earlier runs in this
// process may change.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz_script.h"
#include "host/headless/headless_run.h"

namespace {

// Ten minutes of virtual time (the longest seed runs two), and four million key polls: about
// 1.3 million points of a fast sweep, 0.9 s in this build (the seed that polls most and ends by
// itself polls 312731 times).
constexpr ok::HeadlessBound kBound{.micros = 600LL * 1000000, .polls = 4000000};

struct Stats {
    uint64_t inputs = 0, keys = 0, bounded = 0;
} stats;

bool printScripts = false;
bool runTwice = false;
std::filesystem::path captureFolder;

void EmptyCaptureFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(captureFolder, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

void AtExit() {
    std::error_code ec;
    if (!captureFolder.empty()) std::filesystem::remove_all(captureFolder, ec);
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

bool EnvIs(const char* name, std::string_view value) {
    const char* v = std::getenv(name);
    return v && std::string_view(v) == value;
}

struct Run {
    ok::HeadlessResult result;
    uint64_t traceHash = 14695981039346656037ull;  // FNV-1a over the lines and their ends
    uint64_t traceLines = 0;
};

Run RunScript(const std::string& script) {
    Run run;
    run.result =
        ok::RunHeadless(script, captureFolder.string(), kBound, [&run](std::string_view line) {
            for (unsigned char c : line) run.traceHash = (run.traceHash ^ c) * 1099511628211ull;
            run.traceHash = (run.traceHash ^ '\n') * 1099511628211ull;
            ++run.traceLines;
        });
    EmptyCaptureFolder();
    return run;
}

bool SameEnd(const Run& a, const Run& b) {
    const ok::HeadlessResult &x = a.result, &y = b.result;
    return x.status == y.status && x.keysPressed == y.keysPressed && x.polls == y.polls &&
           x.seconds == y.seconds && x.stateLine == y.stateLine &&
           x.screen.Pixels() == y.screen.Pixels() &&
           x.screen.BackgroundValue() == y.screen.BackgroundValue() && a.traceHash == b.traceHash &&
           a.traceLines == b.traceLines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    printScripts = EnvIs("OK_FUZZ_PRINT", "1");
    runTwice = EnvIs("OK_FUZZ_TWICE", "1");
    std::string folder =
        (std::filesystem::temp_directory_path() / "ok_fuzz_captures.XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::perror("ok_fuzz_keys: capture folder");
        return 1;
    }
    captureFolder = folder;
    std::atexit(AtExit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    (void)ok::ParseKeyScript(bytes, error);  // the parser meets every input as it came, too
    const std::string script = ok::FuzzKeyScript(bytes);
    const Run run = RunScript(script);
    const ok::HeadlessResult& r = run.result;
    if (printScripts) {
        std::fprintf(stderr, "status %d, %zu keys, %llu polls, %.3f s, trace %016llx: ", r.status,
                     r.keysPressed, static_cast<unsigned long long>(r.polls), r.seconds,
                     static_cast<unsigned long long>(run.traceHash));
        std::fwrite(script.data(), 1, script.size(), stderr);  // all of it, a NUL key too
        std::fputc('\n', stderr);
    }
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
    if (runTwice && !SameEnd(run, RunScript(script))) {
        std::fprintf(stderr, "the second run ended otherwise, for the script: %s\n",
                     script.c_str());
        std::abort();
    }
    return 0;
}
