// Key names, control descriptions and the stored bindings.

#include <gtest/gtest.h>

#include "shell/controls.h"
#include "test_context.h"

namespace {

// Exactly 68 codes have a name, 0 being (None); any other code gives an empty string.
TEST(KeyName, NamesEveryBindableKeyAndNoOther) {
    const std::pair<int, const char*> named[] = {
        {0, "(None)"}, {8, "Backspace"}, {16, "Shift"}, {32, "Spacebar"}, {37, "Left Arrow"}, {46, "Delete"},
        {48, "0"}, {57, "9"}, {65, "A"}, {90, "Z"}, {96, "Numpad 0"}, {105, "Numpad 9"}, {106, "Numpad *"},
        {111, "Numpad /"}};
    for (const auto& [code, name] : named) EXPECT_EQ(KeyName(code), name) << code;
    int bindable = 0;
    // Counting over every code up to 255 catches a name given to any code outside the list.
    for (int code = 0; code < 256; ++code) bindable += KeyName(code).empty() ? 0 : 1;
    EXPECT_EQ(bindable, 68);
    for (int code : {18, 20, 27, 108, 112, 127}) EXPECT_EQ(KeyName(code), "") << code;
}

struct DescribeCase {
    std::array<int, kControlCount> keys;
    std::array<int, 3> mouse;
    int action;
    const char* expected;
};

class DescribeControlTest : public ::testing::TestWithParam<DescribeCase> {};

// Moving (10) reads as arrow keys when all four moves are the arrows, otherwise as a bound mouse
// move, otherwise as a list of the four keys. A single action is named by its key or, without one,
// by its mouse button, and otherwise no control is specified.
TEST_P(DescribeControlTest, PrefersKeysThenMouseActions) {
    const DescribeCase& c = GetParam();
    TestContext t;
    t.ctx.controls.KeyBindings = c.keys;
    t.ctx.controls.MouseBindings = c.mouse;
    EXPECT_EQ(DescribeControl(t.ctx.controls, c.action), c.expected);
}

// Rows run Left, Right, Up, Down, Grab, Drop, Boss key, Hint, Rewind, as the stored names in the
// tests below show.
constexpr std::array<int, kControlCount> kDefaultKeyCodes{37, 39, 38, 40, 90, 88, 0, 72, 8};
constexpr std::array<int, kControlCount> kWasd{65, 68, 87, 83, 90, 88, 0, 72, 8};

INSTANTIATE_TEST_SUITE_P(Cases, DescribeControlTest, ::testing::Values(
    DescribeCase{kDefaultKeyCodes, {10, 9, 0}, 10, "Use arrow keys"},
    DescribeCase{kDefaultKeyCodes, {10, 9, 0}, 5, "Press Z"},
    DescribeCase{kDefaultKeyCodes, {10, 9, 0}, 6, "Press X"},
    DescribeCase{kWasd, {10, 9, 0}, 10, "Left-click"},
    DescribeCase{kWasd, {0, 9, 0}, 10, "Press A, D, W or S"},
    DescribeCase{{37, 39, 38, 40, 0, 88, 0, 72, 8}, {10, 5, 0}, 5, "Right-click"},
    DescribeCase{{37, 39, 38, 40, 90, 0, 0, 72, 8}, {10, 9, 6}, 6, "Double-click"},
    DescribeCase{{37, 39, 38, 40, 90, 0, 0, 72, 8}, {10, 9, 0}, 6, "No control specified"}));

// The introduction's control lines use the same phrases DescribeControl gives, each followed by
// what the control does.
TEST(IntroductionText, NamesTheDefaultControls) {
    TestContext t;
    EXPECT_EQ(IntroductionText(t.ctx.controls),
              "It's feeding time in the jungle! There are plenty of bananas to go round, but unfortunately the apes "
              "are greedy and don't want to share.\r\n\r\n"
              "Your job is to negotiate each level, handing out the bananas EQUALLY between the hungry apes, while "
              "avoiding beasts and hazards.\r\n\r\n"
              "Use arrow keys to move.\r\nPress Z to grab a banana.\r\nPress X to drop a banana.\r\n\r\n"
              "Press F1 for more information.");
}

// Blanks around a number are ignored, so " 65 " gives A, and unreadable text takes the default. A
// mouse value of 14 is pulled to 10, the largest action, rather than reset to its default of 0.
TEST(StoredControls, AreReadWithDefaultsAndRepairs) {
    TestContext t;
    auto& keys = t.storage.sections["Keys"];
    keys["Left"] = "200";      // pulled to 127, which has no name: the default
    keys["Grab"] = "0";        // no key
    keys["Drop"] = " 65 ";
    keys["Boss key"] = "word";
    keys["Hint"] = "112";      // F1, which cannot be bound: the default, H
    keys["Rewind"] = "112";    // likewise: Backspace, the default
    t.storage.sections["Mouse"]["Double-click"] = "14";
    ReadControls(t.ctx);
    EXPECT_EQ(t.ctx.controls.KeyBindings, (std::array<int, kControlCount>{37, 39, 38, 40, 0, 65, 0, 72, 8}));
    EXPECT_EQ(t.ctx.controls.MouseBindings, (std::array<int, 3>{10, 9, 10}));

    // Writing stores the repaired values, so the bad text in storage is replaced.
    WriteControls(t.ctx);
    EXPECT_EQ(t.storage.sections["Keys"]["Left"], "37");
    EXPECT_EQ(t.storage.sections["Keys"]["Boss key"], "0");
    EXPECT_EQ(t.storage.sections["Keys"]["Hint"], "72");
    EXPECT_EQ(t.storage.sections["Keys"]["Rewind"], "8");
    EXPECT_EQ(t.storage.sections["Mouse"]["Double-click"], "10");
}

// Pad values follow the same repairs, but a value that lands on 0 is kept as unbound rather than
// replaced by the default.
TEST(StoredControls, PadButtonsAreReadWithDefaultsAndRepairs) {
    TestContext t;
    ReadControls(t.ctx);   // a settings file from before pads: the default buttons
    EXPECT_EQ(t.ctx.controls.PadBindings, (std::array<int, kControlCount>{13, 14, 11, 12, 1, 2, 0, 4, 3}));

    auto& pad = t.storage.sections["Pad"];
    pad["Left"] = "7";       // the left shoulder
    pad["Grab"] = "0";       // no button
    pad["Drop"] = "6";       // Start stays the pause: the default
    pad["Boss key"] = "99";  // pulled to 18, the stick, which cannot be bound: the default
    pad["Hint"] = "-3";      // pulled to 0: no button
    pad["Rewind"] = "text";
    ReadControls(t.ctx);
    EXPECT_EQ(t.ctx.controls.PadBindings, (std::array<int, kControlCount>{7, 14, 11, 12, 0, 2, 0, 0, 3}));

    // Rewind set to 10 survives a write and a second read, so the Pad section reads back as
    // written.
    t.ctx.controls.PadBindings[8] = 10;
    WriteControls(t.ctx);
    EXPECT_EQ(t.storage.sections["Pad"]["Left"], "7");
    EXPECT_EQ(t.storage.sections["Pad"]["Drop"], "2");
    EXPECT_EQ(t.storage.sections["Pad"]["Rewind"], "10");
    ReadControls(t.ctx);
    EXPECT_EQ(t.ctx.controls.PadBindings, (std::array<int, kControlCount>{7, 14, 11, 12, 0, 2, 0, 0, 10}));
}

}  // namespace
