/*
 * Drives the two input-box checks against a fake services object that records every message:
 * ValidateNumberBox repairs typed numbers in place and warns once on text it cannot read, and
 * ValidateTextBox trims and cuts over-long text with a warning and spots the magic word.
 */
#include "shell/box_checks.h"

#include <gtest/gtest.h>

#include "fake_services.h"

namespace {

struct NumberBoxCase {
    const char* typed;
    double lower, upper;
    int decimals;
    bool accepted;
    const char* shown;
};

TEST(ValidateNumberBox, RepairsWhatItCanAndWarnsAboutTheRest) {
    // With no decimals "4.5" shows 4 but "5.5" shows 6, so a half goes to the even neighbour; "55"
    // in 4..40 is pulled to 40, and empty text reads as 0 only where 0 lies in range.
    const NumberBoxCase cases[] = {
        {"55", 4, 40, 0, true, "40"},   {"4.5", 4, 40, 0, true, "4"},     {"5.5", 4, 40, 0, true, "6"},
        {" 12 ", 4, 40, 0, true, "12"}, {"1", 4, 40, 0, true, "4"},       {"", 0, 59, 0, true, "0"},
        {"1.25", 0, 9, 1, true, "1.2"}, {"1.35", 0, 9, 1, true, "1.4"},   {"2.50", 0, 9, 2, true, "2.5"},
        {"word", 4, 40, 0, false, "word"}, {"", 4, 40, 0, false, ""},
    };
    for (const auto& c : cases) {
        FakeServices services;
        std::string text = c.typed;
        EXPECT_EQ(ValidateNumberBox(services, text, c.lower, c.upper, c.decimals), c.accepted) << c.typed;
        EXPECT_EQ(text, c.shown) << c.typed;
        if (c.accepted) {
            EXPECT_TRUE(services.messages.empty());
        } else {
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(services.messages[0].text, "Please enter a valid number.");
            EXPECT_EQ(services.messages[0].icon, MessageIcon::Warning);
        }
    }
}

TEST(ValidateTextBox, CutsTooLongTextWithAWarningAndSpotsTheMagicWord) {
    FakeServices services;
    std::string text = "  a rather long saved game name here  ";
    // Blanks are trimmed before the cut, so the ten characters kept start at "a rather".
    TextBoxCheck check = ValidateTextBox(services, text, 10);
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(text, "a rather l");
    ASSERT_EQ(services.MessageTexts(), std::vector<std::string>{"Sorry, the text you have entered is too long."});

    std::string magic = " PorcuPine ";
    check = ValidateTextBox(services, magic, 32);
    EXPECT_TRUE(check.accepted);
    EXPECT_TRUE(check.porcupine);
    EXPECT_EQ(magic, " PorcuPine ");   // left as typed
}

}  // namespace
