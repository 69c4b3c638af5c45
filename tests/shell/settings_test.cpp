/*
 * Checks the settings helpers: ParseYesNo turning words, signs and numbers into a bool with a
 * fallback, ListItem picking a trimmed field from a delimited list, ScrambleText undoing itself,
 * and WriteSetting and ReadSetting passing scrambled values through in-memory storage. The last
 * test joins them: what lands in storage differs from what was written, and the read restores it.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>

#include "fake_services.h"

namespace {

TEST(ParseYesNo, ReadsNumbersAndWordsAndFallsBackOtherwise) {
    // False cases run with fallback true and true cases with fallback false, so each pass must
    // come from parsing and not from the default; "2" counts as true as well.
    const std::pair<const char*, bool> falsy[] = {{"OFF", false}, {" no ", false}, {"0", false}, {"-", false},
                                                  {"none", false}, {"F", false}};
    const std::pair<const char*, bool> truthy[] = {{"2", true}, {"Yes", true}, {"+", true}, {"ok", true}, {"T", true}};
    for (auto [text, value] : falsy) EXPECT_EQ(ParseYesNo(text, true), value) << text;
    for (auto [text, value] : truthy) EXPECT_EQ(ParseYesNo(text, false), value) << text;
    // Text that is neither a yes nor a no word gives back the fallback.
    EXPECT_TRUE(ParseYesNo("maybe", true));
    EXPECT_FALSE(ParseYesNo("", false));
}

TEST(ListItem, PicksTrimmedItemsAndGivesEmptyBeyondTheList) {
    EXPECT_EQ(ListItem(0, "37|39|38|40|90|88", '|'), "37");
    EXPECT_EQ(ListItem(5, "37|39|38|40|90|88", '|'), "88");
    // Six items hold indexes 0 to 5, so 6 is one past the end and gives empty text.
    EXPECT_EQ(ListItem(6, "37|39|38|40|90|88", '|'), "");
    EXPECT_EQ(ListItem(2, "10|9", '|'), "");
    EXPECT_EQ(ListItem(1, " a | b ", '|'), "b");
    EXPECT_EQ(ListItem(-1, "a|b", '|'), "");
}

TEST(ScrambleText, IsItsOwnInverseAndKeepsControlCharacters) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    std::string scrambled = ScrambleText(all);
    EXPECT_NE(scrambled, all);
    EXPECT_EQ(ScrambleText(scrambled), all);
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto before = static_cast<unsigned char>(all[i]), after = static_cast<unsigned char>(scrambled[i]);
        // Bytes below 32 come back unchanged and every other byte maps to 32 or above, so
        // scrambling never creates a control character.
        if (before < 32) EXPECT_EQ(after, before);
        else EXPECT_GE(after, 32);
    }
}

TEST(Settings, ScrambledValuesSurviveAWriteAndAReadAndEmptyStaysEmpty) {
    MemorySettingsStorage storage;
    ASSERT_TRUE(WriteSetting(storage, "High Scores", "Name 0", "Ann\tB\x01", true));
    EXPECT_NE(storage.sections["High Scores"]["Name 0"], "Ann\tB\x01");
    EXPECT_EQ(ReadSetting(storage, "High Scores", "Name 0", true), "Ann\tB\x01");
    ASSERT_TRUE(WriteSetting(storage, "High Scores", "Name 1", "", true));
    EXPECT_EQ(storage.sections["High Scores"]["Name 1"], "");
    EXPECT_EQ(ReadSetting(storage, "Missing", "Value"), "");
    // A stored value of 3000 characters reads back empty, just like the missing key on the line
    // before.
    storage.sections["Options"]["Long"] = std::string(3000, 'x');
    EXPECT_EQ(ReadSetting(storage, "Options", "Long"), "");
}

}  // namespace
