// The functions the page's Asyncify takes as never waiting (src/host/web/asyncify_never_waits.txt)
// can never be on the stack while the page waits: each unit listed includes nothing that leads to
// a wait and takes no callback, each name listed is that unit's own, and the library's functions
// listed call no handler of the program. A unit that comes to wait, or a name that comes to match
// a function elsewhere, fails here before the page could break.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(OK_SOURCE_DIR) / "src";

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Section {
    std::string unit;  // "library", or a source file such as "src/platform/float_text.cpp"
    std::vector<std::string> names;
};

std::vector<Section> Sections() {
    std::vector<Section> sections;
    std::istringstream in(Read(kSource / "host/web/asyncify_never_waits.txt"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            sections.push_back({line.substr(1, line.size() - 2), {}});
        } else if (!sections.empty()) {
            sections.back().names.push_back(line);
        } else {
            ADD_FAILURE() << "a name before any section: " << line;
        }
    }
    return sections;
}

// Every file of src/ a file includes, itself too, following the includes in quotes.
std::set<std::string> Includes(const std::string& file) {
    std::set<std::string> seen;
    std::vector<std::string> todo{file};
    const std::regex include(R"re(^#include "([^"]+)")re");
    while (!todo.empty()) {
        const std::string f = todo.back();
        todo.pop_back();
        if (!seen.insert(f).second || !fs::exists(kSource / f)) continue;
        std::istringstream in(Read(kSource / f));
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, include)) todo.push_back(m[1]);
    }
    return seen;
}

// The files of src/ other than `a` and `b` whose text matches `pattern`.
std::vector<std::string> OthersMatching(const std::regex& pattern, const std::string& a,
                                        const std::string& b) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
        const std::string f = fs::relative(entry.path(), kSource).string();
        if (!entry.is_regular_file() || f == a || f == b) continue;
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        if (std::regex_search(Read(entry.path()), pattern)) found.push_back(f);
    }
    return found;
}

TEST(AsyncifyList, UnitsLeftAsTheyAreCannotWait) {
    const std::vector<Section> sections = Sections();
    ASSERT_GE(sections.size(), 2u);
    for (const Section& s : sections) {
        EXPECT_FALSE(s.names.empty()) << s.unit;
        if (s.unit == "library") {
            for (const std::string& name : s.names)
                EXPECT_EQ(name.find("ok::"), std::string::npos)
                    << name << ": a unit of the program";
            // operator new and std::terminate call a handler, none unless the program sets one.
            EXPECT_EQ(OthersMatching(std::regex(R"(set_(new_handler|terminate))"), "", ""),
                      std::vector<std::string>{})
                << "a handler the library would call into the program";
            continue;
        }
        ASSERT_EQ(s.unit.rfind("src/", 0), 0u) << s.unit;
        const std::string cpp = s.unit.substr(4);
        const std::string header = cpp.substr(0, cpp.size() - 4) + ".h";
        ASSERT_TRUE(fs::exists(kSource / cpp)) << s.unit;
        ASSERT_TRUE(fs::exists(kSource / header)) << header;
        std::set<std::string> included = Includes(cpp);
        included.merge(Includes(header));
        for (const char* waits : {"platform/machine.h", "platform/host.h"})
            EXPECT_EQ(included.count(waits), 0u) << s.unit << " includes " << waits;
        const std::string text = Read(kSource / cpp) + Read(kSource / header);
        EXPECT_EQ(text.find("std::function"), std::string::npos) << s.unit << " takes a callback";
        EXPECT_FALSE(std::regex_search(text, std::regex(R"(\(\s*\*\s*\w*\s*\)\s*\()")))
            << s.unit << " takes a function pointer";

        const std::regex name_re(R"(^ok::(\(anonymous namespace\)::)?(\w*)(::)?\*$)");
        for (const std::string& name : s.names) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(name, m, name_re)) << name << ": not ok::[...::]Name*";
            const std::string id = m[2];
            if (m[3].matched) {  // a namespace of the unit's own
                EXPECT_TRUE(std::regex_search(text, std::regex("namespace " + id + " \\{")))
                    << name;
                EXPECT_EQ(OthersMatching(std::regex("namespace " + id + " \\{"), cpp, header),
                          std::vector<std::string>{})
                    << name;
                continue;
            }
            // A definition or declaration starts a line; calls are indented.
            const std::regex defined("(^|\\n)[A-Za-z][^\\n]*[ *&]" + id + "\\w*\\(");
            EXPECT_TRUE(std::regex_search(text, defined)) << name << " is not " << s.unit << "'s";
            EXPECT_EQ(OthersMatching(defined, cpp, header), std::vector<std::string>{})
                << name << " would take in functions of other units";
        }
    }
}

}  // namespace
