// docs/faithful.md, the page of the quirks kept and the faults mended: every entry names the
// tests that guard it, and every test it names exists, so that the page stays true when tests
// are renamed.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadPage() {
    std::ifstream in(std::string(OK_SOURCE_DIR) + "/docs/faithful.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> RegisteredTests() {
    std::set<std::string> names;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j)
            names.insert(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
    }
    return names;
}

struct Entry {
    std::string title;
    std::vector<std::string> tests;
};

// The "### " entries of the page with the test names (`Suite.Name`) of their "Guarded by".
std::vector<Entry> Entries(const std::string& page) {
    static const std::regex kTestName(R"(`([A-Z][A-Za-z0-9]*\.[A-Z][A-Za-z0-9]*)`)");
    std::vector<Entry> entries;
    std::istringstream lines(page);
    std::string line;
    bool guarded = false;
    while (std::getline(lines, line)) {
        if (line.rfind("### ", 0) == 0) {
            entries.push_back({line.substr(4), {}});
            guarded = false;
            continue;
        }
        if (line.rfind("## ", 0) == 0) guarded = false;
        if (entries.empty()) continue;
        if (line.rfind("Guarded by", 0) == 0) guarded = true;
        if (!guarded) continue;
        for (std::sregex_iterator m(line.begin(), line.end(), kTestName), end; m != end; ++m)
            entries.back().tests.push_back((*m)[1]);
    }
    return entries;
}

TEST(FaithfulPage, EveryEntryNamesTestsThatExist) {
    const std::string page = ReadPage();
    ASSERT_FALSE(page.empty()) << "docs/faithful.md is missing";
    const std::vector<Entry> entries = Entries(page);
    EXPECT_GE(entries.size(), 20u);
    const std::set<std::string> tests = RegisteredTests();
    for (const Entry& e : entries) {
        EXPECT_FALSE(e.tests.empty()) << "\"" << e.title << "\" names no test that guards it";
        for (const std::string& name : e.tests)
            EXPECT_TRUE(tests.count(name))
                << "\"" << e.title << "\" names " << name << ", which is no test";
    }
}

}  // namespace
