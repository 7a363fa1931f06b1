#include "host/session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"

namespace ok {
namespace {

// A session on the headless host with `script`, whose {Print} keys run `atCapture` instead of a
// capture.
// A session in English unless told otherwise: the answers are read as its messages.
struct SessionRig {
    explicit SessionRig(const std::string& script, MeasuredPoints measured = {},
                        Language language = Language::English)
        : host(Keys(script)), session(host, {language, std::move(measured), {}}) {}
    static std::vector<ScriptKey> Keys(const std::string& script) {
        std::string error;
        auto keys = ParseKeyScript(script, error);
        EXPECT_TRUE(keys) << error;
        return keys ? *keys : std::vector<ScriptKey>{};
    }
    HeadlessHost host;
    HostSession session;
};

MeasuredPoints TwoPoints(const std::string& file) {
    MeasuredPoints m;
    m.file = file;
    m.quantity = SweptQuantity::Impedance;
    m.points = {{100, {900, -300}}, {1000, {500, -500}}};
    return m;
}

TEST(HostSession, AGoodFileReplacesAnEmptyOneRemovesABadOneLeavesThePoints) {
    const std::string dir = ::testing::TempDir() + "ok_drop_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    auto put = [&dir](const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
        return dir + "/" + name;
    };
    const std::string good =
        put("good.csv", "f in Hz,Re Z in Ohm,Im Z in Ohm\n100,1,-2\n200,3,-4\n");
    const std::string other = put("other.csv", "f in Hz;|U2| in Vpp;phase in degrees\n50;1,5;30\n");
    const std::string bad = put("bad.csv", "f in Hz,Re Z in Ohm,Im Z in Ohm\n100,eins,-2\n");
    const std::string empty = put("empty.csv", "");

    SessionRig rig("");
    HostSession& session = rig.session;
    const MeasuredPoints& measured = session.program().measured;
    EXPECT_EQ(session.TakeMeasured(LoadMeasuredFile(good, session.language())),
              "measured points from " + good + " (2 points)");
    ASSERT_EQ(measured.points.size(), 2u);
    EXPECT_EQ(measured.file, good);
    EXPECT_EQ(session.TakeMeasured(LoadMeasuredFile(bad, session.language())),
              "not loaded: " + bad + ":2: column 2 (Re Z in Ohm) \"eins\" is not a number");
    EXPECT_EQ(measured.points.size(), 2u);  // the points loaded before stay
    EXPECT_EQ(session.TakeMeasured(LoadMeasuredFile(dir + "/gone.csv", session.language())),
              "not loaded: " + dir + "/gone.csv: cannot open it (No such file or directory)");
    EXPECT_EQ(measured.file, good);
    session.TakeMeasured(LoadMeasuredFile(other, session.language()));
    EXPECT_EQ(measured.quantity, SweptQuantity::OutputVoltage);
    ASSERT_EQ(measured.points.size(), 1u);
    EXPECT_EQ(session.TakeMeasured(LoadMeasuredFile(empty, session.language())),
              "measured points removed");
    EXPECT_FALSE(measured.Loaded());
    EXPECT_EQ(session.RemoveMeasured(), "measured points removed");
    std::filesystem::remove_all(dir);
}

// The answers speak the program's language, and follow it when the extras menu switches it.
TEST(HostSession, TheAnswersSpeakTheProgramsLanguage) {
    const std::string dir = ::testing::TempDir() + "ok_answers_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string good = dir + "/good.csv";
    std::ofstream(good, std::ios::binary) << "f in Hz,Re Z in Ohm,Im Z in Ohm\n100,1,-2\n";
    struct Case {
        Language language;
        std::string loaded, removed, folder;
    };
    const Case cases[] = {
        {Language::German, "Messpunkte aus " + good + " (1 Punkt)", "Messpunkte entfernt",
         "nicht geladen: " + dir + ": ein Ordner, keine Datei"},
        {Language{2}, "points mesurés de " + good + " (1 point)", "points mesurés retirés",
         "non chargé : " + dir + ": un dossier, pas un fichier"},
        {Language{4}, "punti misurati da " + good + " (1 punto)", "punti misurati tolti",
         "non caricato: " + dir + ": una cartella, non un file"},
    };
    for (const Case& c : cases) {
        SessionRig rig("", {}, c.language);
        HostSession& session = rig.session;
        EXPECT_EQ(session.TakeMeasured(LoadMeasuredFile(good, session.language())), c.loaded);
        EXPECT_EQ(session.TakeMeasured(LoadMeasuredFile(dir, session.language())), c.folder);
        EXPECT_EQ(session.RemoveMeasured(), c.removed);
    }
    // Italian chosen in the extras menu of a German run: the host hears of it once, and the
    // answers and the title speak it from then on.
    SessionRig rig("{Extras}s5{Esc}", {}, Language::German);
    int told = 0;
    std::string title;
    rig.session.OnLanguageChosen([&] {
        ++told;
        title = rig.session.WindowTitle();
    });
    rig.session.Run();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(title, "Ortskurven - luoghi geometrici");
    EXPECT_EQ(rig.session.RemoveMeasured(), "punti misurati tolti");
    std::filesystem::remove_all(dir);
}

// A finished locus is not drawn again when the points change: its capture tables the points its
// picture shows, whatever was loaded or removed since, and the answer says when new ones show.
TEST(HostSession, ACaptureTablesThePointsThePictureShows) {
    const std::string locus = "11{Enter}k{Enter}100{Enter}n{Enter}js";
    struct Seen {
        size_t shown = 0;
        bool onScreen = false;
        std::string answer;
    };
    std::vector<Seen> seen;
    SessionRig rig(locus + "{Print}{Print}{Print}", TwoPoints("bench.csv"));
    int captures = 0;
    rig.host.OnCapture([&] {
        const CaptureShot shot = rig.session.Shot();
        Seen s{shot.measured.points.size(), shot.swept.OnScreen(), ""};
        MeasuredLoad load;
        if (captures == 0) {
            s.answer = rig.session.RemoveMeasured();  // removed after the sweep
        } else if (captures == 1) {
            load.ok = true;
            load.points = TwoPoints("other.csv");
            load.points.points.pop_back();
            load.message = "measured points from other.csv (1 point)";
            s.answer = rig.session.TakeMeasured(load);  // loaded after the sweep
        }
        ++captures;
        seen.push_back(s);
        return CaptureResult{};
    });
    EXPECT_EQ(rig.session.Run(), 0);
    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.onScreen);
        EXPECT_EQ(s.shown, 2u);  // the two the locus was drawn with, each time
    }
    EXPECT_EQ(seen[0].answer, "measured points removed (shown from the next locus on)");
    EXPECT_EQ(seen[1].answer,
              "measured points from other.csv (1 point) (shown from the next locus on)");
    EXPECT_EQ(rig.session.program().measured.points.size(), 1u);
}

// The extras menu opened over a finished locus: meanwhile no sweep is on the screen; back on the
// locus, its capture has the locus's points and measured points again.
TEST(HostSession, TheSweepRecordComesBackWithTheScreenAfterTheExtrasMenu) {
    const std::string locus = "11{Enter}k{Enter}100{Enter}n{Enter}js";
    SessionRig rig(locus + "{Print}{Extras}{Print}{Esc}{Print}", TwoPoints("bench.csv"));
    std::vector<long> points;
    std::vector<size_t> shown;
    rig.host.OnCapture([&] {
        const CaptureShot shot = rig.session.Shot();
        points.push_back(shot.swept.OnScreen() ? shot.swept.Points() : -1);
        shown.push_back(shot.measured.points.size());
        return CaptureResult{};
    });
    EXPECT_EQ(rig.session.Run(), 0);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_GT(points[0], 100);
    EXPECT_EQ(points[1], -1);
    EXPECT_EQ(points[2], points[0]);
    EXPECT_EQ(shown, (std::vector<size_t>{2, 0, 2}));
}

TEST(HostSession, TheMenuShowsNoPointsAndAnswersPlainly) {
    SessionRig rig("{Print}", TwoPoints("bench.csv"));
    size_t shown = 99;
    std::string answer;
    rig.host.OnCapture([&] {
        shown = rig.session.Shot().measured.points.size();
        answer = rig.session.RemoveMeasured();
        return CaptureResult{};
    });
    rig.session.Run();
    EXPECT_EQ(shown, 0u);
    EXPECT_EQ(answer, "measured points removed");
}

// The files a host that hands them out gets: the page's downloads are the window's files.
struct Files : CaptureFileSink {
    struct File {
        std::string name, type, bytes, message;
    };
    void Begin(const std::string& name, const char* type) override {
        files.push_back({name, type, "", ""});
    }
    void Piece(std::string_view bytes) override { files.back().bytes += bytes; }
    void End(const std::string& message) override { files.back().message = message; }
    std::vector<File> files;
};

TEST(HandOutCapture, ThePictureTheTableAndTheMeasuredPointsShown) {
    struct Case {
        std::string script;
        MeasuredPoints measured;
        std::vector<std::string> names;
        std::string message;
    };
    const std::string locus = "11{Enter}k{Enter}100{Enter}n{Enter}js";
    for (const Case& c : {
             Case{"", {}, {"x.png"}, "saved x.png"},
             Case{"", TwoPoints("b.csv"), {"x.png"}, "saved x.png"},
             Case{locus, {}, {"x.png", "x.csv", "x-figure.svg"}, "saved x.png and x.csv ("},
             Case{locus,
                  TwoPoints("b.csv"),
                  {"x.png", "x.csv", "x-measured.csv", "x-figure.svg"},
                  "saved x.png and x.csv ("},
             // An exercise's judgements: on the design screen, and over the swept curve.
             Case{locus + "{Extras}u21.52{Enter}k{Enter}",
                  {},
                  {"x.png", "x-exercise.txt"},
                  "saved x.png and x-exercise.txt"},
             Case{locus + "{Extras}u15",
                  {},
                  {"x.png", "x.csv", "x-exercise.txt", "x-figure.svg"},
                  "saved x.png and x.csv ("},
         }) {
        SessionRig rig(c.script + "{Print}", c.measured);
        Files out;
        std::string message;
        rig.host.OnCapture([&] {
            message = HandOutCapture(rig.session.Shot(), "x", out);
            return CaptureResult{};
        });
        rig.session.Run();
        std::vector<std::string> names;
        for (const Files::File& f : out.files) {
            names.push_back(f.name);
            EXPECT_EQ(f.message, message);
            EXPECT_FALSE(f.bytes.empty()) << f.name;
        }
        EXPECT_EQ(names, c.names) << c.script;
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        const auto named = [&out](std::string_view name) -> const Files::File* {
            for (const Files::File& f : out.files)
                if (f.name == name) return &f;
            return nullptr;
        };
        if (const Files::File* exercise = named("x-exercise.txt")) {
            EXPECT_EQ(exercise->type, "text/plain");
            EXPECT_NE(message.find(" and x-exercise.txt"), std::string::npos) << message;
        }
        if (const Files::File* figure = named("x-figure.svg")) {
            EXPECT_TRUE(message.ends_with(" and x-figure.svg")) << message;
            EXPECT_EQ(figure->type, "image/svg+xml");
            EXPECT_EQ(figure->bytes.rfind("<?xml", 0), 0u);
        }
        if (named("x-measured.csv")) {
            EXPECT_NE(message.find(" and x-measured.csv (2 measured points)"), std::string::npos)
                << message;
            EXPECT_EQ(out.files[0].type, "image/png");
            EXPECT_EQ(out.files[2].type, "text/csv");
            // The table of the measured points against the curve: its header and a row each.
            EXPECT_EQ(std::count(out.files[2].bytes.begin(), out.files[2].bytes.end(), '\n'), 3);
        }
    }
}

}  // namespace
}  // namespace ok

namespace ok {
namespace {

// The keyboard's point on the curve: none without a curve; on a curve it starts at the first
// point (the last for End) and takes the same steps as the page's slider.
TEST(HostSession, TheKeyboardPointStepsAlongTheCurve) {
    SessionRig menu("");
    menu.session.Run();
    EXPECT_FALSE(menu.session.StepKeyboardPoint(CurveStep::Next));

    SessionRig rig("11{Enter}k{Enter}100{Enter}n{Enter}js");
    rig.session.Run();
    HostSession& s = rig.session;
    const long n = s.CurvePoints();
    ASSERT_GT(n, 100);
    auto index = [&s](CurveStep step) { return s.StepKeyboardPoint(step)->index; };
    EXPECT_EQ(index(CurveStep::Next), 0);
    EXPECT_EQ(index(CurveStep::Next), 1);
    EXPECT_EQ(index(CurveStep::DecadeUp), s.StepCurve(1, CurveStep::DecadeUp));
    EXPECT_EQ(index(CurveStep::Last), n - 1);
    EXPECT_EQ(index(CurveStep::Next), n - 1);
    EXPECT_EQ(index(CurveStep::First), 0);
    EXPECT_EQ(s.StepKeyboardPoint(CurveStep::Previous)->text, s.CurveStopAt(0)->text);
}

}  // namespace
}  // namespace ok

namespace ok {
namespace {

// A session may start in a scheme of its own (the page's under forced colours); it tells the
// scheme shown in the program's language.
TEST(HostSession, StartsInTheSchemeAskedForAndTellsIt) {
    HeadlessHost host({});
    const HostSession classic(host, {Language::German, {}, {}});
    EXPECT_EQ(classic.program().scheme, SchemeId::ColourOnWhite);
    EXPECT_EQ(classic.SchemeTold(), "Farbschema: Farbe auf Weiß");
    const HostSession plain(host, {Language::English, {}, SchemeId::BlackOnWhite});
    EXPECT_EQ(plain.program().scheme, SchemeId::BlackOnWhite);
    EXPECT_EQ(plain.program().colours.frameColor, SchemeColours(SchemeId::BlackOnWhite).frameColor);
    EXPECT_EQ(plain.SchemeTold(), "Colour scheme: black on white");
}

}  // namespace
}  // namespace ok
