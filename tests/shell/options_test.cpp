// The view, sound and speed options read from a store that may be empty or damaged.

#include <gtest/gtest.h>

#include "shell/options.h"
#include "test_context.h"

namespace {

// A store with no keys at all leaves every field at its own default, so this test pins all five
// defaults at once.
TEST(ReadOptions, AnEmptyStoreGivesEveryDefault) {
    MemorySettingsStorage storage;
    const Options o = ReadOptions(storage);
    EXPECT_TRUE(o.ComplexAnimation);
    EXPECT_FALSE(o.Stretch);
    EXPECT_EQ(o.InfoBarPosition, 0);
    EXPECT_TRUE(o.Sound);
    EXPECT_EQ(o.Speed, 2);
}

// One raw string stored for a numeric option, and the value ReadOptions is expected to make of it.
struct NumberCase {
    const char* name;
    const char* stored;
    int expected;
};

class NumberOptionTest : public ::testing::TestWithParam<NumberCase> {};

// Each case writes a single key into the "Options" section, so every other option stays at its
// default.
TEST_P(NumberOptionTest, IsPulledIntoItsBoundsOrFallsBackToItsDefault) {
    MemorySettingsStorage storage;
    storage.Write("Options", GetParam().name, GetParam().stored);
    const Options o = ReadOptions(storage);
    // Any name other than "Speed" is checked against InfoBarPosition, so only those two names are
    // usable here.
    const int value = std::string(GetParam().name) == "Speed" ? o.Speed : o.InfoBarPosition;
    EXPECT_EQ(value, GetParam().expected) << GetParam().name << " = " << GetParam().stored;
}

// Speed is clamped to 0..4: "9" gives 4 and "-3" gives 0. " 1 " shows that surrounding spaces are
// ignored. "2.5" reads as 2 and "3.5" as 4. "fast" and "" fall back to 2. InfoBar Position is
// clamped to 0..2 and falls back to 0.
INSTANTIATE_TEST_SUITE_P(Cases, NumberOptionTest, ::testing::Values(
    NumberCase{"Speed", "9", 4}, NumberCase{"Speed", "fast", 2}, NumberCase{"Speed", "-3", 0},
    NumberCase{"Speed", " 1 ", 1}, NumberCase{"Speed", "2.5", 2}, NumberCase{"Speed", "3.5", 4},
    NumberCase{"Speed", "", 2}, NumberCase{"InfoBar Position", "7", 2}, NumberCase{"InfoBar Position", "x", 0},
    NumberCase{"InfoBar Position", "1", 1}, NumberCase{"InfoBar Position", "-1", 0}));

struct YesNoCase {
    const char* name;
    const char* stored;
    bool expected;
};

class YesNoOptionTest : public ::testing::TestWithParam<YesNoCase> {};

TEST_P(YesNoOptionTest, ReadsWordsAndNumbersAndFallsBackOtherwise) {
    MemorySettingsStorage storage;
    storage.Write("Options", GetParam().name, GetParam().stored);
    const Options o = ReadOptions(storage);
    const std::string name = GetParam().name;
    // "Sound" and "Stretch" select their fields, and any other name is checked against
    // ComplexAnimation.
    const bool value = name == "Sound" ? o.Sound : name == "Stretch" ? o.Stretch : o.ComplexAnimation;
    EXPECT_EQ(value, GetParam().expected) << name << " = " << GetParam().stored;
}

// Words are matched without regard to case or surrounding spaces. "0" and "-" read as no, while
// "2" and "+" read as yes. Unknown text such as "loud", "sometimes" or "" keeps the option's
// default.
INSTANTIATE_TEST_SUITE_P(Cases, YesNoOptionTest, ::testing::Values(
    YesNoCase{"Sound", "OFF", false}, YesNoCase{"Sound", " no ", false}, YesNoCase{"Sound", "0", false},
    YesNoCase{"Sound", "-", false}, YesNoCase{"Sound", "2", true}, YesNoCase{"Sound", "Yes", true},
    YesNoCase{"Sound", "+", true}, YesNoCase{"Sound", "loud", true}, YesNoCase{"Stretch", "1", true},
    YesNoCase{"Stretch", "sometimes", false}, YesNoCase{"Complex Animation", "False", false},
    YesNoCase{"Complex Animation", "", true}));

// The Options braces fill, in order, ComplexAnimation, Stretch, InfoBarPosition, Sound and Speed.
// Speed lands in ctx.SpeedSetting.
TEST(ApplyOptions, SetsTheViewOptionsSoundAndSpeed) {
    TestContext t;
    ApplyOptions(t.ctx, {false, true, 2, false, 0});
    EXPECT_FALSE(t.ctx.viewOptions.ComplexAnimation);
    EXPECT_TRUE(t.ctx.viewOptions.Stretch);
    EXPECT_EQ(t.ctx.viewOptions.InfoBarPosition, 2);
    EXPECT_FALSE(t.ctx.SoundOn);
    EXPECT_EQ(t.ctx.SpeedSetting, 0);
}

// A false yes/no option is written as the word "False", and a number is written in plain decimal.
TEST(WriteOptions, UseTheFixedForms) {
    MemorySettingsStorage storage;
    WriteYesNoOption(storage, kSoundValue, false);
    WriteNumberOption(storage, kSpeedValue, 3);
    EXPECT_EQ(storage.Read("Options", "Sound"), "False");
    EXPECT_EQ(storage.Read("Options", "Speed"), "3");
}

}  // namespace

namespace {

// Options › Language: the desktop's language, English, German or French, kept as a code; a
// value the game does not know reads as the desktop's.
TEST(LanguageChoice, IsStoredAsACodeAndReadForgivingly) {
    MemorySettingsStorage storage;
    // With no Language key the choice is index 0, the desktop's language.
    EXPECT_EQ(ReadLanguageChoice(storage), 0);
    // Every valid index round-trips, and what is stored is its code from kLanguageCodes rather
    // than the index.
    for (int index = 0; index < kLanguageChoices; ++index) {
        ASSERT_TRUE(WriteLanguageChoice(storage, index));
        EXPECT_EQ(ReadLanguageChoice(storage), index);
        EXPECT_EQ(storage.sections["Options"]["Language"], kLanguageCodes[index]);
    }
    // An index outside 0..kLanguageChoices-1 is refused, and the write reports false.
    EXPECT_FALSE(WriteLanguageChoice(storage, kLanguageChoices));
    EXPECT_FALSE(WriteLanguageChoice(storage, -1));
    struct Case {
        const char* stored;
        int index;
    };
    // Codes are trimmed and read without regard to case, so " DE " gives 2 and "Fr" gives 3.
    // Unknown, empty or spelled-out names give 0.
    const Case cases[] = {{" DE ", 2}, {"Fr", 3}, {"en", 1}, {"es", 0}, {"", 0}, {"deutsch", 0}};
    for (const Case& c : cases) {
        storage.sections["Options"]["Language"] = c.stored;
        EXPECT_EQ(ReadLanguageChoice(storage), c.index) << c.stored;
    }
}

}  // namespace
