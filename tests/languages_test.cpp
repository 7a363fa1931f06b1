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
        for (std::string_view keys = row.yesKeys; !keys.empty();) {
            const std::string_view key = NextKey(keys);
            EXPECT_TRUE(IsYesKey(rig.p, key)) << row.code << key;
            EXPECT_FALSE(IsNoKey(rig.p, key)) << row.code << key;
            EXPECT_FALSE(IsYesKey(rig.p, std::string(key) + "j")) << row.code << key;
        }
        for (std::string_view keys = row.noKeys; !keys.empty();)
            EXPECT_TRUE(IsNoKey(rig.p, NextKey(keys))) << row.code;
        EXPECT_EQ(YesLetter(rig.p), FirstKey(row.yesKeys));
        EXPECT_FALSE(IsYesKey(rig.p, "jj"));
        EXPECT_FALSE(IsYesKey(rig.p, ""));
    }
    // A language without a row speaks German rather than reading beyond the table.
    EXPECT_EQ(&EditionOf(Language{99}), &Languages()[0]);
    EXPECT_EQ(&EditionOf(Language{-1}), &Languages()[0]);
    EXPECT_EQ(LanguageForCode("sv"), std::nullopt);
}

// A list of keys holds whole UTF-8 characters: a Cyrillic key is one key, not two bytes, and
// neither of its bytes nor a key's start answers for it.
TEST(Languages, KeysAreWholeCharacters) {
    struct Case {
        std::string_view keys, key;
        bool has;
    };
    const Case cases[] = {
        {"тТjJ", "т", true},     {"тТjJ", "Т", true},      {"тТjJ", "j", true},
        {"тТjJ", "\xD1", false}, {"тТjJ", "т\x82", false}, {"тТjJ", "t", false},
        {"нНnN", "н", true},     {"нНnN", "Н", true},      {"нНnN", "т", false},
        {"yYjJ", "y", true},     {"yYjJ", "", false},      {"yYjJ", "yY", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HasKey(c.keys, c.key), c.has) << c.keys << " " << c.key;
    std::string_view keys = "шШs";
    EXPECT_EQ(NextKey(keys), "ш");
    EXPECT_EQ(NextKey(keys), "Ш");
    EXPECT_EQ(NextKey(keys), "s");
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(FirstKey("пПlL"), "п");
}

}  // namespace
}  // namespace ok
