// The language table: each row found by its code, its catalog looked up, its keys taken.
#include "program/languages.h"

#include <gtest/gtest.h>

#include <string>

#include "host/language.h"
#include "screen_rig.h"

namespace ok {
namespace {

TEST(Languages, EachRowByItsCodeWithItsCatalogAndKeys) {
    ASSERT_GE(Languages().size(), 2u);
    EXPECT_EQ(Languages()[0].code, "de");
    EXPECT_TRUE(Languages()[0].texts().empty());  // German draws the screens' own texts
    for (const LanguageEdition& row : Languages()) {
        EXPECT_EQ(LanguageForCode(row.code), row.language) << row.code;
        EXPECT_EQ(&EditionOf(row.language), &row) << row.code;
        ASSERT_TRUE(row.texts) << row.code << " has no catalog";
        const std::string locale = std::string(row.code) + "_XX.UTF-8";
        EXPECT_EQ(LanguageFromLocale(nullptr, nullptr, nullptr, locale.c_str()), row.language);
        for (const TextPair& pair : row.texts())
            EXPECT_EQ(Translate(row.language, pair.german), pair.translation) << pair.german;
        EXPECT_EQ(Translate(row.language, "fo = 1.59kHz"), "fo = 1.59kHz");  // no pair: as it is
        test::ScreenRig rig;
        rig.p.language = row.language;
        for (char key : row.yesKeys) {
            EXPECT_TRUE(IsYesKey(rig.p, std::string(1, key))) << row.code << key;
            EXPECT_FALSE(IsNoKey(rig.p, std::string(1, key))) << row.code << key;
        }
        for (char key : row.noKeys) EXPECT_TRUE(IsNoKey(rig.p, std::string(1, key)));
        EXPECT_EQ(YesLetter(rig.p), row.yesKeys.substr(0, 1));
        EXPECT_FALSE(IsYesKey(rig.p, "jj"));
        EXPECT_FALSE(IsYesKey(rig.p, ""));
    }
    // A language without a row speaks German rather than reading beyond the table.
    EXPECT_EQ(&EditionOf(Language{99}), &Languages()[0]);
    EXPECT_EQ(&EditionOf(Language{-1}), &Languages()[0]);
    EXPECT_EQ(LanguageForCode("pl"), std::nullopt);
}

}  // namespace
}  // namespace ok
