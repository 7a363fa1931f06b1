// The layer rule: every folder of src/ includes only itself and the folders below it. The layers,
// lowest first: platform, program, locus and design (side by side: neither includes the other),
// entry, wien, shell, host. The host is on top: only the executable's main and the tests include
// it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::map<std::string, int> kFloors = {
    {"platform", 1}, {"program", 2}, {"locus", 3}, {"design", 3},
    {"entry", 4},    {"wien", 5},    {"shell", 6}, {"host", 7},
};

// The folders `from` may include, for the message.
std::string Allowed(const std::string& from) {
    std::string names;
    for (const auto& [folder, floor] : kFloors)
        if (folder == from || floor < kFloors.at(from))
            names += (names.empty() ? "" : ", ") + folder;
    return names;
}

// The host folder a path of src/ lies in ("headless" for host/headless/...), empty for none.
std::string HostFolder(const std::string& path) {
    if (path.rfind("host/", 0) != 0) return "";
    const size_t slash = path.find('/', 5);
    return slash == std::string::npos ? "" : path.substr(5, slash - 5);
}

// One line per include of `text` (the source file `path`, relative to src/) that runs against
// the layers: "path:line: ..." naming the include and what the folder may include.
std::vector<std::string> LayerFaults(const std::string& path, const std::string& text) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]*)\")");
    std::vector<std::string> faults;
    const std::string from = path.substr(0, path.find('/'));
    const auto fromFloor = kFloors.find(from);
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, kInclude)) continue;
        const std::string target = m[1];
        const std::string where =
            path + ":" + std::to_string(number) + ": includes \"" + target + "\"";
        if (fromFloor == kFloors.end()) {
            faults.push_back(where + ": " + from + " is no layer");
            continue;
        }
        const size_t slash = target.find('/');
        const auto toFloor = kFloors.find(target.substr(0, slash));
        if (slash == std::string::npos || toFloor == kFloors.end()) {
            faults.push_back(where + ": name the layer's folder first (" + Allowed(from) + ")");
            continue;
        }
        if (toFloor->first != from && toFloor->second >= fromFloor->second) {
            faults.push_back(where + ": " + from + " may include only " + Allowed(from));
            continue;
        }
        // Each host is a folder of host/ that only itself includes: the others, and the pieces
        // all hosts share, know no host.
        const std::string toHost = HostFolder(target), fromHost = HostFolder(path);
        if (!toHost.empty() && toHost != fromHost)
            faults.push_back(where + ": the host " + toHost + " is included by nobody else");
    }
    return faults;
}

TEST(Layers, TheRuleItself) {
    struct Case {
        const char* path;
        const char* include;
        bool fault;
    };
    for (const Case& c : {
             Case{"locus/sweep.cpp", "locus/sweep.h", false},
             Case{"locus/sweep.cpp", "program/key_wait.h", false},
             Case{"locus/sweep.cpp", "platform/machine.h", false},
             Case{"wien/wien_locus.cpp", "locus/sweep.h", false},
             Case{"shell/main_menu.cpp", "wien/wien_sequence.h", false},
             Case{"host/main.cpp", "host/host_entries.h", false},
             Case{"host/web/web_host.cpp", "shell/startup.h", false},
             Case{"host/web/web_main.cpp", "host/web/web_keys.h", false},
             Case{"host/window/window_host.cpp", "host/session.h", false},
             // Upwards, sideways and to the host.
             Case{"locus/sweep.cpp", "shell/main_menu.h", true},
             Case{"program/screen.cpp", "locus/sweep.h", true},
             Case{"platform/machine.cpp", "program/program.h", true},
             Case{"locus/plot_frame.cpp", "design/hints.h", true},
             Case{"design/cutoff.cpp", "locus/sweep_speed.h", true},
             Case{"entry/value_input.cpp", "wien/wien_design.h", true},
             Case{"shell/startup.cpp", "host/headless/headless_host.h", true},
             // A host from anywhere but its own folder.
             Case{"host/main.cpp", "host/window/window_host.h", true},
             Case{"host/session.cpp", "host/headless/headless_host.h", true},
             Case{"host/web/web_main.cpp", "host/headless/headless_host.h", true},
             Case{"host/web/no_window.cpp", "host/window/window_host.h", true},
             // Names that are no layer.
             Case{"locus/sweep.cpp", "sweep.h", true},
             Case{"locus/sweep.cpp", "common/sweep.h", true},
             Case{"misc/thing.cpp", "platform/machine.h", true},
         }) {
        const std::string text =
            "// a comment\n\n#include <vector>\n#include \"" + std::string(c.include) + "\"\n";
        const auto faults = LayerFaults(c.path, text);
        ASSERT_EQ(faults.size(), c.fault ? 1u : 0u) << c.path << " " << c.include;
        if (c.fault) {
            // The message names the file and the line.
            EXPECT_EQ(faults[0].rfind(std::string(c.path) + ":4: includes", 0), 0u) << faults[0];
        }
    }
    // Also "# include" with blanks, and one message per faulty line.
    EXPECT_EQ(
        LayerFaults("program/a.cpp", " # include \"shell/b.h\"\n#include \"wien/c.h\"\n").size(),
        2u);
}

TEST(Layers, EveryIncludeOfTheSource) {
    const std::filesystem::path src = std::filesystem::path(OK_SOURCE_DIR) / "src";
    std::vector<std::string> faults;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string path = std::filesystem::relative(entry.path(), src).generic_string();
        for (const std::string& fault : LayerFaults(path, text.str()))
            faults.push_back("src/" + fault);
    }
    EXPECT_GT(files, 50);
    std::string all;
    for (const std::string& fault : faults) all += fault + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

}  // namespace
