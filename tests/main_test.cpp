// The program's command line, run as a separate process: headless runs writing their screenshot
// and trace, and the usage answers.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "program/measured_points.h"

namespace {

namespace fs = std::filesystem;

// What one run of the program left: its exit status and the text of both output streams. The
// status stays -1 unless the process ended by exiting, so a crash can't pass for one of the codes
// 0, 1 or 2 that the tests expect.
struct Result {
    int status = -1;
    std::string out, err;
};

// Reads the whole file as raw bytes. A file that can't be opened gives an empty string and no
// error, so two missing files compare equal; the tests therefore check the run's status or the
// content as well.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a folder of its own, which holds the captured streams, the inputs the test puts
// there and the files the program writes. Run goes through the shell, so the arguments carry their
// own quotes.
class Cli : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number and the test's name are both in the folder's name, so tests running
        // at the same time in separate processes don't meet in one folder.
        dir_ = fs::temp_directory_path() /
               ("ok_cli_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same number would add names to Names() and
        // old files to the checks, so it goes first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the program with `args` (already quoted for the shell), after the shell commands
    // `before` (ending in ";"), with the redirections `after` last (" 2>&-" closes stderr).
    Result Run(const std::string& args, const std::string& before = "",
               const std::string& after = "") {
        // The messages in English, whatever the caller's locale, unless `before` sets another.
        const std::string cmd = "export LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8; " +
                                before + "'" + OK_BINARY + "' " + args + " >'" +
                                (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() +
                                "' </dev/null" + after;
        // The shell handles redirections from left to right: out and err are created first, and
        // only then does `after` close a descriptor. Both files therefore exist for Slurp even
        // when the program could write nothing to them. A `before` without a semicolon, such as
        // "LC_ALL=C ", becomes an assignment for this one command and overrides the exported
        // value.
        const int raw = std::system(cmd.c_str());
        Result r;
        // system() returns a wait status, not the exit code: on Linux an exit with 2 comes back as
        // 512, and WEXITSTATUS turns it into 2. If the shell itself reports a program killed by a
        // signal, the value is above 128, which no test accepts either.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Slurp(dir_ / "out");
        r.err = Slurp(dir_ / "err");
        return r;
    }
    fs::path Path(const std::string& name) const { return dir_ / name; }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a following Run can read it. A file already there is truncated.
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // The folder's names besides the captured out and err: no temporary file may stay.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        // Looks at the top level only: a folder counts as one name and a symbolic link as its own
        // name, so tests with subfolders check those separately.
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename());
        names.erase("out");
        names.erase("err");
        return names;
    }

    fs::path dir_;
};

TEST_F(Cli, HeadlessRunWritesTheSameScreenshotAndTraceEveryTime) {
    // Both command lines carry the same keys and differ only in the output names, so any
    // difference between the files would come from the run itself, such as a clock or
    // uninitialised memory.
    const std::string a =
        "--headless --keys '11{Enter}k{Enter}100{Enter}n{Enter}js' --screenshot '" +
        Path("a.png").string() + "' --trace '" + Path("a.jsonl").string() + "'";
    const std::string b =
        "--headless --keys '11{Enter}k{Enter}100{Enter}n{Enter}js' --screenshot '" +
        Path("b.png").string() + "' --trace '" + Path("b.jsonl").string() + "'";
    // These are assertions because everything below reads the files of both runs.
    ASSERT_EQ(Run(a).status, 0);
    ASSERT_EQ(Run(b).status, 0);
    const std::string png = Slurp(Path("a.png"));
    EXPECT_EQ(png, Slurp(Path("b.png")));
    EXPECT_EQ(Slurp(Path("a.jsonl")), Slurp(Path("b.jsonl")));

    // A 640 x 480 8-bit RGB PNG.
    ASSERT_GT(png.size(), 33u);
    // The first byte of a PNG is 0x89, so the letters start at index 1.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Reads four bytes, highest first, as PNG stores its numbers. The casts matter where char is
    // signed: 640 is stored as 00 00 02 80, and 0x80 would otherwise be extended to a negative
    // number instead of giving 512 + 128.
    auto be32 = [&png](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    // The header's fields have fixed places: 8 bytes of signature, 4 of length and 4 of chunk type
    // put the width at 16, the height at 20, the bit depth at 24 and the colour type at 25, where
    // 2 means RGB. The signature and the whole header chunk take 33 bytes, hence the size check
    // above.
    EXPECT_EQ(be32(16), 640u);
    EXPECT_EQ(be32(20), 480u);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 2);

    // JSON lines, the state line last.
    const std::string trace = Slurp(Path("a.jsonl"));
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), '\n');
    // Starting at size - 2 skips the newline that ends the file, so this finds the one before the
    // last line. In a trace of a single line it finds none, and npos + 1 wraps to 0, which takes
    // the whole text.
    const size_t last = trace.rfind('\n', trace.size() - 2);
    const std::string state = trace.substr(last + 1);
    // rfind with position 0 can match only at the start, so this is a prefix test that doesn't
    // search the rest of the line.
    EXPECT_EQ(state.rfind("{\"op\":\"state\",\"circuit\":1,", 0), 0u) << state;
    // The typed values arrive in base units: 1 with k is 1000, and 100 with n is 1e-07.
    EXPECT_NE(state.find("\"R\":1000,"), std::string::npos) << state;
    EXPECT_NE(state.find("\"C\":1e-07,"), std::string::npos) << state;
    EXPECT_NE(trace.find("{\"t\":0,\"op\":\"clear\"}\n"), std::string::npos);
}

TEST_F(Cli, MalformedScriptIsStatus2AndWritesNothing) {
    struct Case {
        const char* keys;
        const char* named;
    };
    // A script is checked whole before any key is run: "ab" would be fine by itself, yet nothing
    // is written. The other cases are a wait without a number, a brace that is never closed, and
    // 0xc0, which can't occur in UTF-8; it follows the "1", so its byte position is 1.
    for (const Case& c : {Case{"ab{Nope}", "{Nope}"}, Case{"{wait:x}a", "{wait:x}"},
                          Case{"{Enter", "{"}, Case{"1\xc0\xaf", "byte 0xc0 at 1 is not UTF-8"}}) {
        const Result r =
            Run(std::string("--lang en --headless --keys '") + c.keys + "' --screenshot '" +
                Path("x.png").string() + "' --trace '" + Path("x.jsonl").string() + "'");
        EXPECT_EQ(r.status, 2) << c.keys;
        // Only the part that names the culprit is compared, so the sentence around it may change.
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(Path("x.png"))) << c.keys;
        EXPECT_FALSE(fs::exists(Path("x.jsonl"))) << c.keys;
    }
}

TEST_F(Cli, UsageVersionAndUnknownOptions) {
    const Result help = Run("--help");
    EXPECT_EQ(help.status, 0);
    // The English wording can be expected here because Run sets the locale to en_US and empties
    // the variables that would take precedence.
    EXPECT_NE(help.out.find("usage: ortskurven"), std::string::npos);
    EXPECT_NE(help.out.find("--headless --keys SCRIPT"), std::string::npos);

    const Result version = Run("--version");
    EXPECT_EQ(version.status, 0);
    // Only the start is fixed, so a new version number doesn't break the test.
    EXPECT_EQ(version.out.rfind("ortskurven ", 0), 0u) << version.out;

    // In turn: an unknown option, an option without its value, a scale that is too small, one that
    // is no number, a screenshot without a headless run, and two lesson files where one is
    // allowed. Each answers with the usage on stderr and leaves stdout empty, so a pipe reading
    // stdout gets no error text.
    for (const char* args : {"--bogus", "--headless --keys", "--scale 0", "--scale x",
                             "--screenshot a.png", "one.ortskurven two.ortskurven"}) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("usage: ortskurven"), std::string::npos) << args << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << args;
    }
    // One word that is no option names a lesson file.
    const Result extra = Run("--lang en extra");
    EXPECT_EQ(extra.status, 2);
    // The comparison is exact: a lesson file that can't be opened is one line, without the usage
    // that follows a wrong option.
    EXPECT_EQ(extra.err, "ortskurven: extra: cannot open it (No such file or directory)\n");
}

// --lang chooses the language of every screen; a headless run without it is German whatever the
// locale says, so that a script gives the same trace everywhere.
TEST_F(Cli, LanguageOption) {
    const std::string trace = "--headless --keys '' --trace '" + Path("t.jsonl").string() + "'";
    ASSERT_EQ(Run(trace).status, 0);
    const std::string plain = Slurp(Path("t.jsonl"));
    EXPECT_NE(plain.find("\"Auswahl\""), std::string::npos);

    // Each round compares both ways, with --lang de and without --lang, against the first trace
    // byte for byte. The runs all write to the same t.jsonl, so each trace has to be read before
    // the next run.
    for (const char* before : {"", "LANG=en_US.UTF-8 LC_ALL=en_GB.UTF-8 "}) {
        ASSERT_EQ(Run(trace + " --lang de", before).status, 0);
        EXPECT_EQ(Slurp(Path("t.jsonl")), plain) << before;
        ASSERT_EQ(Run(trace, before).status, 0);
        EXPECT_EQ(Slurp(Path("t.jsonl")), plain) << before;
    }
    // Shows that the equal traces above mean something: the language does reach the trace, and the
    // German word is gone, not just joined by the English one.
    ASSERT_EQ(Run(trace + " --lang en").status, 0);
    const std::string english = Slurp(Path("t.jsonl"));
    EXPECT_NE(english.find("\"Choice\""), std::string::npos);
    EXPECT_EQ(english.find("\"Auswahl\""), std::string::npos);

    // The codes are matched exactly, so "EN" is as unknown as "sv", and --lang with nothing after
    // it is refused too.
    for (const char* args : {"--lang", "--lang sv --headless", "--lang EN --headless"}) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("usage: ortskurven"), std::string::npos) << args << ": " << r.err;
    }
    EXPECT_NE(Run("--lang sv").err.find("--lang sv: not one of de, en, fr, es, it, pl, tr, uk"),
              std::string::npos);
}

// The messages speak --lang's language, else the locale's (German under C and POSIX): the usage,
// an unknown option, a wrong value.
TEST_F(Cli, MessagesSpeakTheLanguageOfLangOrTheLocale) {
    struct Case {
        const char* before;
        const char* args;
        std::vector<std::string> said;
    };
    // The third case has --lang after the unknown option and still gets Italian, so the language
    // has to be known before the first complaint is printed. The fourth shows --lang winning over
    // the locale. In the last one --lang itself is wrong, and the message falls back to the
    // locale's language, German under C.
    const Case cases[] = {
        {"LC_ALL=C ", "--bogus", {"ortskurven: unbekannte Option --bogus\n", "Aufruf: ortskurven"}},
        {"LANG=fr_FR.UTF-8 ",
         "--bogus",
         {"ortskurven: option inconnue --bogus\n", "usage : ortskurven"}},
        {"LC_ALL=C ", "--bogus --lang it", {"opzione sconosciuta --bogus", "uso: ortskurven"}},
        {"LANG=en_US.UTF-8 ", "--lang es --scale 0", {"--scale 0: menos de 1", "uso: ortskurven"}},
        {"LC_ALL=C ",
         "--scale x",
         {"--scale x: keine ganze Zahl (Fensterpixel je Bildschirmpixel"}},
        {"LC_ALL=C ", "--lang sv", {"--lang sv: keiner von de, en, fr, es, it, pl, tr, uk"}},
    };
    for (const Case& c : cases) {
        const Result r = Run(c.args, c.before);
        EXPECT_EQ(r.status, 2) << c.before << c.args;
        // Several pieces may be expected from one run, typically the complaint and the translated
        // heading of the usage.
        for (const std::string& said : c.said)
            EXPECT_NE(r.err.find(said), std::string::npos) << c.before << c.args << ": " << r.err;
    }
    // --help in the locale's language on stdout, and a bad table's line in it.
    EXPECT_NE(Run("--help", "LC_ALL=de_DE.UTF-8 ").out.find("Ohne --headless öffnet das Programm"),
              std::string::npos);
    // Compared whole: the sentence is French, while the system's reason in brackets stays English.
    EXPECT_EQ(Run("--measured '" + Path("none.csv").string() + "' --headless --keys ''",
                  "LANG=fr_FR.UTF-8 ")
                  .err,
              "ortskurven: " + Path("none.csv").string() +
                  ": impossible de l'ouvrir (No such file or directory)\n");
}

// A wrong --scale is refused before any window opens, saying what is wrong with it. (Scales
// too large for the desktop are the window's business: tests/window/scale_fit.sh.)
TEST_F(Cli, WrongScalesSayWhatIsWrong) {
    struct Case {
        const char *value, *fault;
    };
    // "00" is a whole number and so fails for its size, while "-2" fails for its form because of
    // the sign. The quoted pair reaches the program as an empty argument. The last value doesn't
    // fit in 64 bits and must still be reported as too large, not wrap round to some number within
    // 1 to 99.
    for (const Case& c :
         {Case{"0", "less than 1"}, Case{"00", "less than 1"}, Case{"abc", "not a whole number"},
          Case{"1.5", "not a whole number"}, Case{"-2", "not a whole number"},
          Case{"''", "not a whole number"}, Case{"2x", "not a whole number"},
          Case{"100", "more than 99"}, Case{"99999999999999999999", "more than 99"}}) {
        // Without --headless this takes the way to the window, so the refusal has to come before
        // that.
        const Result r = Run(std::string("--scale ") + c.value + " --mute");
        EXPECT_EQ(r.status, 2) << c.value;
        // The complaint must be the very first thing on stderr; the usage comes after it.
        EXPECT_EQ(r.err.rfind("ortskurven: --scale ", 0), 0u) << c.value << ": " << r.err;
        EXPECT_NE(r.err.find(std::string(": ") + c.fault +
                             " (window pixels per screen pixel, 1 to 99)\n"),
                  std::string::npos)
            << c.value << ": " << r.err;
        EXPECT_NE(r.err.find("usage: ortskurven"), std::string::npos) << c.value;
        EXPECT_TRUE(r.out.empty()) << c.value;
    }
}

TEST_F(Cli, UnwritableScreenshotIsAFailureNotSuccess) {
    // The parent folders don't exist, and the program is expected to report that, not to create
    // them.
    const Result r = Run("--lang en --headless --keys '' --screenshot '" +
                         Path("no/such/dir/a.png").string() + "'");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

// The headless run's own lines come from the catalogs, in the run's language: a folder that is
// not there, a figure of a screen without a curve, a key script with an unknown key.
TEST_F(Cli, HeadlessLinesAreInTheRunsLanguage) {
    const std::string missing = Path("no/such/dir/a.png").string();
    const std::string figure = Path("curve.svg").string();
    const struct {
        const char* lang;
        std::string options, said;
    } cases[] = {
        {"de", "--screenshot '" + missing + "'",
         "ortskurven: nicht zu schreiben: " + missing + " (No such file or directory)\n"},
        {"en", "--screenshot '" + missing + "'",
         "ortskurven: cannot write " + missing + " (No such file or directory)\n"},
        {"pl", "--screenshot '" + missing + "'",
         "ortskurven: nie można zapisać: " + missing + " (No such file or directory)\n"},
        {"de", "--figure '" + figure + "'",
         "ortskurven: nicht zu schreiben: " + figure +
             " (der Bildschirm am Ende zeigt keine Kurve)\n"},
        {"en", "--figure '" + figure + "'",
         "ortskurven: cannot write " + figure + " (the screen at the end shows no curve)\n"},
        {"tr", "--figure '" + figure + "'",
         "ortskurven: yazılamıyor: " + figure + " (son ekranda eğri yok)\n"},
        {"de", "--keys 'ab{Nope}'", "ortskurven: Tastenskript: unbekannte Taste {Nope}\n"},
        {"en", "--keys 'ab{Nope}'", "ortskurven: key script: unknown key {Nope}\n"},
        {"uk", "--keys 'ab{Nope}'", "ortskurven: сценарій клавіш: невідома клавіша {Nope}\n"},
    };
    for (const auto& c : cases) {
        // The script cases bring their own --keys; the others get an empty script, which leaves
        // the run on the menu, where there is no curve to put in a figure.
        const bool script = c.options.starts_with("--keys");
        const Result r = Run(std::string("--lang ") + c.lang + " --headless " +
                             (script ? "" : "--keys '' ") + c.options);
        // A script that can't be read counts as a wrong command line and gives 2; an output that
        // fails once the run has been made gives 1.
        EXPECT_EQ(r.status, script ? 2 : 1) << c.lang << " " << c.options;
        // Exact equality also shows that no usage text follows and that nothing else is printed on
        // the way.
        EXPECT_EQ(r.err, c.said) << c.lang << " " << c.options;
        EXPECT_FALSE(fs::exists(figure)) << c.lang;
    }
}

TEST_F(Cli, ARunReplacesOlderOutputsWhole) {
    Put("a.png", "old picture");
    // If the file were overwritten in place without being cut, its tail would survive. The byte
    // 0x01 may not stand unescaped in JSON, so finding one later can only mean old content.
    Put("a.jsonl", std::string(100000, '\x01'));  // longer than the new trace
    const Result r = Run("--headless --keys '1' --screenshot '" + Path("a.png").string() +
                         "' --trace '" + Path("a.jsonl").string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Slurp(Path("a.png")).substr(0, 4), "\x89PNG");
    const std::string trace = Slurp(Path("a.jsonl"));
    EXPECT_EQ(trace.find('\x01'), std::string::npos);
    EXPECT_NE(trace.find("{\"op\":\"state\",\"circuit\":1,"), std::string::npos);
    // Also shows that no temporary file stays behind after a run that succeeds.
    EXPECT_EQ(Names(), (std::set<std::string>{"a.jsonl", "a.png"}));
}

// When one output cannot be written, the run is status 1, names that file, and leaves neither
// output behind: the older files of those names keep what they had.
TEST_F(Cli, AnOutputThatCannotBeWrittenLeavesNeitherBehind) {
    // Serves as an output name that is already a folder; it must still be empty after the runs.
    fs::create_directories(Path("folder"));
    struct Case {
        std::string screenshot, trace;
        std::string failing;      // the file the message names
        std::string before = "";  // shell commands before the run
    };
    const std::string png = Path("a.png").string(), jsonl = Path("a.jsonl").string();
    const std::string folder = Path("folder").string(), missing = Path("no/such/t").string();
    // A full disk: the file-size limit makes the writes fail partway (SIGXFSZ ignored, so
    // they fail with an error instead of killing the run); the picture fits, the trace not.
    const std::string full = "trap '' XFSZ; ulimit -f 100; ";
    // The targets fail at different moments: a folder or a missing path can't be opened as a file,
    // while /dev/full opens and fails only when it is written. The failure falls on the trace in
    // some cases and on the screenshot in others, so neither output may be put in place before
    // both are known to be good.
    for (const Case& c : {
             Case{png, folder, folder},
             Case{png, missing + ".jsonl", missing + ".jsonl"},
             Case{png, "/proc/ok_cli_test.jsonl", "/proc/ok_cli_test.jsonl"},
             Case{png, "/dev/full", "/dev/full"},
             Case{png, jsonl, jsonl, full},
             Case{"/dev/full", jsonl, "/dev/full"},
             Case{folder, jsonl, folder},
             Case{missing + ".png", jsonl, missing + ".png"},
         }) {
        // Put back for every case, so that a case which damaged the files would not show up again
        // in the next one.
        Put("a.png", "old picture");
        Put("a.jsonl", "old trace");
        const std::string what = c.screenshot + " | " + c.trace;
        const Result r =
            Run("--lang en --headless --keys '11{Enter}k{Enter}100{Enter}n{Enter}jl' "
                "--screenshot '" +
                    c.screenshot + "' --trace '" + c.trace + "'",
                c.before);
        EXPECT_EQ(r.status, 1) << what << ": " << r.err;
        // The opening bracket belongs to the check: a reason must follow the file's name.
        EXPECT_NE(r.err.find("cannot write " + c.failing + " ("), std::string::npos)
            << what << ": " << r.err;
        EXPECT_EQ(Slurp(Path("a.png")), "old picture") << what;
        EXPECT_EQ(Slurp(Path("a.jsonl")), "old trace") << what;
        // A temporary file next to either output would show up here, and one inside the folder in
        // the check after it.
        EXPECT_EQ(Names(), (std::set<std::string>{"a.jsonl", "a.png", "folder"})) << what;
        EXPECT_TRUE(fs::is_empty(Path("folder"))) << what;
    }
}

TEST_F(Cli, ScreenshotAndTraceNamingOneFileAreRefused) {
    fs::create_directories(Path("sub"));
    Put("old.png", "old");
    // The link's target is relative to the link's own folder, so it leads to the old.png beside
    // it.
    fs::create_symlink("old.png", Path("link.png"));
    struct Case {
        const char *screenshot, *trace;
    };
    // x.png doesn't exist yet, so the first three pairs can be recognised only from their paths,
    // with "./" and "sub/.." resolved. The last two name an existing file, once through a link and
    // once by a detour.
    for (const Case& c :
         {Case{"x.png", "x.png"}, Case{"x.png", "./x.png"}, Case{"sub/../x.png", "x.png"},
          Case{"old.png", "link.png"}, Case{"old.png", "sub/../old.png"}}) {
        // The cd makes the relative names land in the test's folder. It needs OK_BINARY to be an
        // absolute path, since the program is started after the change of folder.
        const Result r = Run(std::string("--headless --keys 1 --screenshot '") + c.screenshot +
                                 "' --trace '" + c.trace + "'",
                             "cd '" + dir_.string() + "'; ");
        EXPECT_EQ(r.status, 2) << c.screenshot << " | " << c.trace;
        EXPECT_NE(r.err.find("name the same file"), std::string::npos) << r.err;
        EXPECT_EQ(Slurp(Path("old.png")), "old");
        EXPECT_EQ(Names(), (std::set<std::string>{"link.png", "old.png", "sub"}));
    }
}

// A figure is a .svg or .pdf file, named apart from the other outputs; a wrong one is refused
// before anything is written.
TEST_F(Cli, AFigureOfAnotherKindOrOnAnOutputsFileIsRefused) {
    struct Case {
        const char *args, *says;
    };
    // A bare ".svg" is a name without an extension and is refused like x.png. The two cases
    // without --headless expect just the usage, as these outputs belong to a headless run.
    for (const Case& c : {
             Case{"--headless --keys 1 --figure x.png", "--figure x.png: not a .svg or .pdf file"},
             Case{"--headless --keys 1 --figure .svg", "not a .svg or .pdf file"},
             Case{"--headless --keys 1 --figure x.svg --screenshot x.svg",
                  "--screenshot and --figure name the same file"},
             Case{"--headless --keys 1 --trace ./x.pdf --figure x.pdf",
                  "--trace and --figure name the same file"},
             Case{"--figure x.svg", "usage:"},
             Case{"--headless --keys 1 --worksheet x.svg", "--worksheet x.svg: not a .pdf file"},
             Case{"--headless --keys 1 --worksheet x.pdf --figure x.pdf",
                  "--figure and --worksheet name the same file"},
             Case{"--worksheet x.pdf", "usage:"},
         }) {
        const Result r = Run(c.args, "cd '" + dir_.string() + "'; ");
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        // out and err are left out of Names(), so an empty set means the run created nothing.
        EXPECT_TRUE(Names().empty()) << c.args;
    }
}

// A lesson file runs its keys, then the script's; its measured points are the file beside it.
// A bad lesson, in the window or headless, is one line naming its line, status 2, and nothing
// written.
TEST_F(Cli, ALessonFileRunsItsKeysOrIsRefusedWhole) {
    fs::create_directories(Path("class"));
    Put("class/bench.csv", "f in Hz,Re Z in Ohm,Im Z in Ohm\n1000,500,-400\n2000,300,-450\n");
    // bench.csv is named without a folder and has to be found beside the lesson, not in the
    // directory the program is started from.
    Put("class/rc.ortskurven",
        "# circuit 1\ncircuit = 1\nR = 1k\nC = 100n\nmeasured = bench.csv\nlang = en\n");
    const std::string keys = "11{Enter}k{Enter}100{Enter}n{Enter}js";
    // The reference: the same circuit and values typed as keys, the table given as an option and
    // the language set with --lang, since a headless run would otherwise be German.
    const Result typed = Run("--headless --lang en --keys '" + keys + "x' --measured '" +
                             Path("class/bench.csv").string() + "' --screenshot '" +
                             Path("typed.png").string() + "'");
    // The script holds only the final "x"; everything before it has to come from the lesson. The
    // language comes from there too, and a lesson whose lang was ignored would give a different
    // picture.
    const Result lesson = Run("--headless --keys x '" + Path("class/rc.ortskurven").string() +
                              "' --screenshot '" + Path("lesson.png").string() + "'");
    ASSERT_EQ(typed.status, 0) << typed.err;
    ASSERT_EQ(lesson.status, 0) << lesson.err;
    EXPECT_EQ(Slurp(Path("lesson.png")), Slurp(Path("typed.png")));

    struct Case {
        const char *text, *says;
    };
    for (const Case& c : {
             Case{"circuit = 8\n",
                  "bad.ortskurven:1: es gibt keine Schaltung \"8\" (1 ... 7, Y1 ... Y6, divider1 "
                  "... "
                  "divider4)"},
             Case{"circuit = 1\nR = 1k\nC = 100n\nmeasured = none.csv\n",
                  "bad.ortskurven: measured: "},
             Case{"circuit = 1\nR = 1k\nC = 1000000000000000000000000000000000000000000p\n",
                  "bad.ortskurven:3: C = "},
         }) {
        Put("bad.ortskurven", c.text);
        for (const std::string mode : {"--headless --keys 1 ", ""}) {
            // LC_ALL=C.UTF-8 counts as a C locale, so the complaint about the circuit is expected
            // in German. With the empty mode the same lesson takes the way to the window and must
            // end the same way.
            const Result r = Run(mode + "--trace '" + Path("t.jsonl").string() + "' '" +
                                     Path("bad.ortskurven").string() + "'",
                                 "cd '" + dir_.string() + "'; LANGUAGE= LC_ALL=C.UTF-8 ");
            EXPECT_EQ(r.status, 2) << c.text;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            // Exactly one newline means one line: no usage and no second complaint.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_FALSE(fs::exists(Path("t.jsonl")));
        }
    }
    // 70000 bytes are more than 64 KiB, which is 65536. The text is one long comment line, so its
    // size is the only thing that can be wrong with it.
    Put("big.ortskurven", std::string(70000, '#'));
    const Result big =
        Run("--lang fr --headless --keys 1 '" + Path("big.ortskurven").string() + "'");
    EXPECT_EQ(big.status, 2);
    EXPECT_NE(big.err.find("plus de 64 Kio, trop grand pour une leçon"), std::string::npos)
        << big.err;
}

// A bad table of measured points ends the program before it writes anything, window or not, in
// one line that names the file, the line and what is wrong.
TEST_F(Cli, ABadMeasuredTableIsStatus2InOneLineAndWritesNothing) {
    const std::string header = "f in Hz,Re Z in Ohm,Im Z in Ohm\n";
    std::string tooMany = header;
    for (int i = 1; i <= 10001; ++i) tooMany += std::to_string(i) + ",1,-1\n";
    struct Case {
        const char* name;
        std::string text;  // the file's text; none for a file that is not there
        std::string said;  // after "ortskurven: " and the file's path
        bool present = true;
    };
    const Case cases[] = {
        {"missing.csv", "", ": cannot open it (No such file or directory)", false},
        {"empty.csv", "", ":1: the file is empty"},
        {"binary.csv", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
         ":2: binary data, not a table of text (a byte 26)"},
        {"text.csv", header + "100,1,zwei\n",
         ":2: column 3 (Im Z in Ohm) \"zwei\" is not a number"},
        {"nan.csv", header + "100,1,2\n200,nan,2\n",
         ":3: column 2 (Re Z in Ohm) \"nan\" is no number (NaN)"},
        {"inf.csv", header + "100,inf,2\n", ":2: column 2 (Re Z in Ohm) \"inf\" is infinite"},
        {"zero.csv", header + "0,1,2\n", ":2: column 1 (f in Hz) is not above 0 Hz"},
        {"short.csv", header + "100,1\n", ":2: a short row: 2 cells, the header names 3"},
        {"noheader.csv", "100,1,2\n",
         std::string(":1: no header: the first line names the columns, e.g. \"f in Hz,Re Z in "
                     "Ohm,Im Z in Ohm\"; ") +
             ok::kMeasuredFormsRead},
        {"many.csv", tooMany, ":10002: more than 10000 points"},
        {"open.s1p", "! an open port\n# Hz S RI R 50\n100 1 0\n",
         ":3: S11 = 1 or near it, an open circuit: Z is too large for a number"},
        {"thousands.csv", "f in Hz;Re Z in Ohm;Im Z in Ohm\r1.592;520;-480\r",
         ":2: column 1 (f in Hz) \"1.592\" is ambiguous: no other number of the table says "
         "whether \".\" is its decimal mark or a thousands separator"},
    };
    // A folder can't be written by Put, so it is made here and joins the list of cases further
    // down.
    fs::create_directories(Path("folder.csv"));
    for (const Case& c : cases)
        if (c.present) Put(c.name, c.text);
    // Taken after all the inputs are in place, so any name added later comes from a run.
    const std::set<std::string> before = Names();
    std::vector<std::pair<std::string, std::string>> files;
    for (const Case& c : cases) files.emplace_back(c.name, c.said);
    files.emplace_back("folder.csv", ": a folder, not a file");
    for (const auto& [name, said] : files) {
        const std::string file = Path(name).string();
        for (const std::string mode :
             {"--headless --keys 1 --screenshot x.png --trace x.jsonl", "--capture-dir ."}) {
            // Without a display a run in window mode has nowhere to open one, so the refusal of
            // the table has to come first for the expected line to appear alone.
            const Result r = Run(mode + " --measured '" + file + "'",
                                 "cd '" + dir_.string() + "'; unset DISPLAY WAYLAND_DISPLAY; ");
            EXPECT_EQ(r.status, 2) << name << " " << mode;
            EXPECT_EQ(r.err, "ortskurven: " + file + said + "\n") << mode;
            EXPECT_TRUE(r.out.empty()) << name;
            EXPECT_EQ(Names(), before) << name << " " << mode;
        }
    }
    // A file the program may not read (not for root, who may read every file).
    if (::geteuid() != 0) {
        Put("locked.csv", header + "100,1,2\n");
        // Taking all rights from the file doesn't hinder TearDown, because deleting a file needs
        // rights on its folder, not on the file.
        fs::permissions(Path("locked.csv"), fs::perms::none);
        const Result r =
            Run("--headless --keys 1 --measured '" + Path("locked.csv").string() + "'");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "ortskurven: " + Path("locked.csv").string() +
                             ": cannot open it (Permission denied)\n");
    }

    const Result help = Run("--help");
    EXPECT_NE(help.out.find("[--measured FILE.csv]"), std::string::npos) << help.out;
    // Which language the locale's variables give, and what C gives.
    EXPECT_NE(help.out.find("follows LANGUAGE, then the locale (LC_ALL, LC_MESSAGES, LANG)"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("The C and POSIX locales give German"), std::string::npos) << help.out;
    // The counterpart to the cases above: the same header with a good row gives status 0 and
    // nothing on stderr.
    Put("good.csv", header + "100,1,2\n");
    const Result good = Run("--headless --keys 1 --measured '" + Path("good.csv").string() + "'");
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.err, "");
    // A Touchstone file with the unit and the number format in its option line: 1.5 kHz is 1500
    // Hz, and MA makes the pair a magnitude of 20 at an angle of -45 degrees.
    Put("good.s1p", "# kHz Z MA R 50\n1.5 20 -45\n");
    const Result s1p = Run("--headless --keys 1 --measured '" + Path("good.s1p").string() + "'");
    EXPECT_EQ(s1p.status, 0) << s1p.err;
    EXPECT_EQ(s1p.err, "");
    // A capture's own table of more points than are drawn says that it is thinned.
    std::string capture = "f in Hz,U2 in Vpp,phase in degrees\n";
    // Again 10001 points, which is too many for the table above. Under the header of a capture
    // they are accepted, thinned to 10000 and mentioned in a note on stderr, with status 0.
    for (int i = 1; i <= 10001; ++i) capture += std::to_string(i) + ",1,-1\n";
    Put("capture.csv", capture);
    const Result thinned =
        Run("--headless --keys 1 --measured '" + Path("capture.csv").string() + "'");
    EXPECT_EQ(thinned.status, 0) << thinned.err;
    EXPECT_EQ(thinned.err, "ortskurven: measured points from " + Path("capture.csv").string() +
                               " (10000 points, taken evenly from its 10001)\n");
}

// A standard descriptor the caller closed is none of the files the run writes: the screenshot,
// the trace and the capture's files are what they are, whatever the messages on stderr.
TEST_F(Cli, ClosedStandardDescriptorsTakeNoOutput) {
    // The wait and {Print} make the run save a capture into the folder given with --capture-dir,
    // so there are files opened in the middle of the run as well as those written at its end.
    const std::string args =
        "--headless --keys '11{Enter}k{Enter}100{Enter}n{Enter}jl{wait:1}"
        "{Print}' --screenshot '" +
        Path("shot.png").string() + "' --trace '" + Path("run.jsonl").string() +
        "' --capture-dir '" + Path("cap").string() + "'";
    fs::create_directories(Path("cap"));
    // The reference, made with all three descriptors open.
    ASSERT_EQ(Run(args).status, 0);
    const std::string png = Slurp(Path("shot.png")), trace = Slurp(Path("run.jsonl"));
    // A newly opened file gets the lowest free descriptor. With 2 closed, an output could become
    // descriptor 2 and take in every message meant for stderr; the same goes for 1 and stdout.
    for (const char* closing : {" 2>&-", " 1>&-", " 0<&-", " 0<&- 1>&- 2>&-"}) {
        // Emptied each time, so that the files read below belong to this run and not to an earlier
        // one.
        fs::remove_all(Path("cap"));
        fs::create_directories(Path("cap"));
        const Result r = Run(args, "", closing);
        EXPECT_EQ(r.status, 0) << closing;
        EXPECT_EQ(Slurp(Path("shot.png")), png) << closing;
        EXPECT_EQ(Slurp(Path("run.jsonl")), trace) << closing;
        std::string picture, table, figure;
        // The capture's files are told apart by extension, and whatever is neither .png nor .svg
        // is taken as the table. A kind that is missing leaves its string empty and fails its
        // check below.
        for (const auto& e : fs::directory_iterator(Path("cap")))
            (e.path().extension() == ".png"   ? picture
             : e.path().extension() == ".svg" ? figure
                                              : table) = Slurp(e.path());
        EXPECT_EQ(picture.substr(0, 8), "\x89PNG\r\n\x1a\n") << closing;
        EXPECT_EQ(figure.rfind("<?xml", 0), 0u) << closing;
        EXPECT_EQ(table.rfind("f in Hz,", 0), 0u) << closing << ": " << table.substr(0, 40);
    }
}

// A symbolic link as an output is written through: the file it leads to is replaced and the link
// stays. A link that leads to no file is refused, and stays as it was; /dev/stdout with stdout
// closed is no such link (stdout is /dev/null then).
TEST_F(Cli, LinksAsOutputsAreWrittenThroughOrRefused) {
    fs::create_directories(Path("real"));
    Put("real/old.png", "old");
    fs::create_symlink("real/old.png", Path("shot.png"));
    // Here the target is never created, so the link leads nowhere.
    fs::create_symlink("real/missing.jsonl", Path("dangling.jsonl"));
    const std::string shot = Path("shot.png").string(), dangling = Path("dangling.jsonl").string();

    // The screenshot's link is good and only the trace's is refused, yet the picture behind the
    // good link must keep its old content: one failing output holds back both.
    Result r =
        Run("--lang en --headless --keys 1 --screenshot '" + shot + "' --trace '" + dangling + "'");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("cannot write " + dangling +
                         " (a symbolic link to real/missing.jsonl, which does not exist)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Slurp(Path("real/old.png")), "old");
    // Reads the link itself, not what it leads to, so it would fail if the link had been replaced
    // by a file.
    EXPECT_EQ(fs::read_symlink(Path("dangling.jsonl")), "real/missing.jsonl");

    r = Run("--headless --keys 1 --screenshot '" + shot + "' --trace /dev/stdout", "", " 1>&-");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Slurp(Path("real/old.png")).substr(0, 4), "\x89PNG");
    EXPECT_EQ(fs::read_symlink(Path("shot.png")), "real/old.png");
    EXPECT_EQ(Names(), (std::set<std::string>{"dangling.jsonl", "real", "shot.png"}));
    // Looks into the folder the link leads to, where a temporary file made beside the real target
    // would be left, and checks that missing.jsonl wasn't created.
    std::set<std::string> real;
    for (const auto& e : fs::directory_iterator(Path("real"))) real.insert(e.path().filename());
    EXPECT_EQ(real, (std::set<std::string>{"old.png"}));
}

}  // namespace
