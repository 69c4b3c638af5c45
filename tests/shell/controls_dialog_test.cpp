// The controls dialog's logic: its lists, Reset, the key catcher and the checks of OK.

#include <gtest/gtest.h>

#include "shell/controls_dialog.h"
#include "test_context.h"

namespace {

// The 68 key entries match the 68 codes that KeyName names, running from (None) at 0 to Numpad /
// at 111 in rising code order.
TEST(ControlsDialogLists, HoldTheBindableKeysInOrderAndTheMouseActions) {
    const auto keys = KeyListEntries();
    ASSERT_EQ(keys.size(), 68u);
    EXPECT_EQ(keys.front().text, "(None)");
    EXPECT_EQ(keys.front().data, 0);
    EXPECT_EQ(keys.back().text, "Numpad /");
    EXPECT_EQ(keys.back().data, 111);
    for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_LT(keys[i - 1].data, keys[i].data);

    const auto mouse = MouseListEntries();
    std::vector<long long> actions;
    for (const auto& e : mouse) actions.push_back(e.data);
    // Each mouse entry's data is the action it binds: 0 for none, otherwise 5 to 10. Entry 3 holds
    // action 7, the boss action, and entry 6 holds 10, the move towards the pointer.
    EXPECT_EQ(actions, (std::vector<long long>{0, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(mouse[3].text, "Boss (quick minimize)");
    EXPECT_EQ(mouse[6].text, "Move towards pointer");

    // Labels are picked by row index, with key rows and mouse rows counted separately.
    EXPECT_EQ(KeyRowLabel(0), "Left:");
    EXPECT_EQ(KeyRowLabel(6), "Boss key:");
    EXPECT_EQ(MouseRowLabel(2), "Double-click:");
}

TEST(ControlsDialogReset, SelectsTheDefaultBindings) {
    const ControlsChoice reset = DefaultControlsChoice();
    // Key rows run Left, Right, Up, Down, Grab, Drop, Boss key, Hint, Rewind, so the defaults are
    // the arrows, Z, X, no boss key, H and Backspace.
    EXPECT_EQ(reset.Keys, (std::array<int, kControlCount>{37, 39, 38, 40, 90, 88, 0, 72, 8}));
    // By default the left button moves towards the pointer (10), the right button takes action 9
    // and the double-click does nothing.
    EXPECT_EQ(reset.Mouse, (std::array<int, 3>{10, 9, 0}));
    EXPECT_EQ(reset.Pad, (std::array<int, kControlCount>{13, 14, 11, 12, 1, 2, 0, 4, 3}));
    // Reset's pad buttons must equal those of a fresh Controls, so the two sets of defaults have
    // to change together.
    EXPECT_EQ(reset.Pad, Controls{}.PadBindings);
}

TEST(ControlsDialogLists, OfferEveryBindablePadButtonButStartBackAndTheStick) {
    const std::vector<ListEntry> entries = PadListEntries();
    ASSERT_EQ(entries.size(), 13u);
    EXPECT_EQ(entries.front().text, "(None)");
    EXPECT_EQ(entries.front().data, 0);
    EXPECT_EQ(entries[1].text, "A");
    EXPECT_EQ(entries.back().text, "D-pad right");
    // Codes 5, 6 and 15 to 18 are never offered; the settings tests treat 6 as Start and 18 as the
    // stick.
    for (const ListEntry& entry : entries)
        for (int fixed : {5, 6, 15, 16, 17, 18}) EXPECT_NE(entry.data, fixed) << entry.text;
}

struct PadCheckCase {
    const char* what;
    std::array<int, kControlCount> pad;
    const char* message;
};

class CheckPadButtonsTest : public ::testing::TestWithParam<PadCheckCase> {};

TEST_P(CheckPadButtonsTest, RefusesAButtonForTwoControls) {
    // Keys and mouse stay at their defaults, so any message comes from the pad row.
    const ControlsChoice choice{{37, 39, 38, 40, 90, 88, 0, 72, 8}, {10, 9, 0}, GetParam().pad};
    EXPECT_EQ(CheckControlsChoice(choice), GetParam().message) << GetParam().what;
}

// Any number of rows may be 0, but one button on two rows, including the first row and the last,
// is refused.
INSTANTIATE_TEST_SUITE_P(Cases, CheckPadButtonsTest, ::testing::Values(
    PadCheckCase{"defaults", {13, 14, 11, 12, 1, 2, 0, 4, 3}, ""},
    PadCheckCase{"no buttons at all", {0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
    PadCheckCase{"A for grab and drop", {13, 14, 11, 12, 1, 1, 0, 4, 3}, kDuplicatePadButtonMessage},
    PadCheckCase{"rewind on the first control's button", {13, 14, 11, 12, 1, 2, 0, 4, 13}, kDuplicatePadButtonMessage}));

TEST(CatchKey, CancelsOnEscapeAndRefusesKeysWithoutAName) {
    EXPECT_EQ(CatchKey(27), KeyCatch::Cancelled);
    // F1 (112) and the other codes listed here have no key name, so they cannot be caught.
    for (int key : {112, 123, 18, 20, 91, 127}) EXPECT_EQ(CatchKey(key), KeyCatch::Refused) << key;
    for (int key : {16, 17, 32, 65, 111}) EXPECT_EQ(CatchKey(key), KeyCatch::Accepted) << key;
}

struct CheckCase {
    const char* what;
    std::array<int, kControlCount> keys;
    std::array<int, 3> mouse;
    const char* message;
};

class CheckControlsTest : public ::testing::TestWithParam<CheckCase> {};

// Rows that give only eight keys leave Rewind at 0 by aggregate initialization, so the "rewind on
// Grab" row's clash is Hint with Grab on 90.
TEST_P(CheckControlsTest, RefusesDuplicateKeysAndUncoveredControls) {
    EXPECT_EQ(CheckControlsChoice({GetParam().keys, GetParam().mouse}), GetParam().message) << GetParam().what;
}

constexpr const char* kFine = "";

// A repeated 0 is not a clash, and duplicates are reported before missing controls. Each move
// needs a key unless the mouse moves, and drop needs a key or a mouse action. Boss, hint and
// rewind may stay unbound.
INSTANTIATE_TEST_SUITE_P(Cases, CheckControlsTest, ::testing::Values(
    CheckCase{"defaults", {37, 39, 38, 40, 90, 88, 0, 72, 8}, {10, 9, 0}, kFine},
    CheckCase{"several (None)", {0, 0, 0, 0, 90, 88, 0, 72, 8}, {10, 9, 0}, kFine},
    CheckCase{"two Spacebars", {37, 39, 38, 40, 32, 32, 0, 72, 8}, {10, 9, 0}, kDuplicateKeyMessage},
    CheckCase{"boss key on Left", {37, 39, 38, 40, 90, 88, 37, 72, 8}, {10, 9, 0}, kDuplicateKeyMessage},
    CheckCase{"rewind on Grab", {37, 39, 38, 40, 90, 88, 0, 90}, {10, 9, 0}, kDuplicateKeyMessage},
    CheckCase{"rewind without a key", {37, 39, 38, 40, 90, 88, 0, 0}, {10, 9, 0}, kFine},
    CheckCase{"duplicates are named before coverage", {32, 32, 0, 0, 0, 0, 0, 72, 8}, {0, 0, 0}, kDuplicateKeyMessage},
    CheckCase{"moves without keys and no mouse move", {0, 0, 0, 0, 90, 88, 0, 72, 8}, {0, 9, 0}, kMissingControlsMessage},
    CheckCase{"one move without a key", {37, 39, 38, 0, 90, 88, 0, 72, 8}, {5, 6, 0}, kMissingControlsMessage},
    CheckCase{"drop without key or mouse", {37, 39, 38, 40, 90, 0, 0, 72, 8}, {10, 9, 0}, kMissingControlsMessage},
    CheckCase{"drop on the double-click", {37, 39, 38, 40, 90, 0, 0, 72, 8}, {10, 9, 6}, kFine},
    CheckCase{"grab on the right button", {37, 39, 38, 40, 0, 88, 0, 72, 8}, {10, 5, 0}, kFine},
    CheckCase{"mouse only", {0, 0, 0, 0, 0, 0, 0, 72, 8}, {10, 5, 6}, kFine}));

// Bindings are stored as decimal text under each row's label. With the context idle, the status
// text becomes the introduction built from the new keys.
TEST(ApplyControlsChoice, StoresTheBindingsAndRenewsTheIntroduction) {
    TestContext t;
    t.ctx.Mode = GameMode::Idle;
    ApplyControlsChoice(t.ctx, {{65, 68, 87, 83, 32, 13, 0, 72, 8}, {0, 9, 6}});
    EXPECT_EQ(t.ctx.controls.KeyBindings, (std::array<int, kControlCount>{65, 68, 87, 83, 32, 13, 0, 72, 8}));
    EXPECT_EQ(t.storage.Read("Keys", "Up"), "87");
    EXPECT_EQ(t.storage.Read("Keys", "Boss key"), "0");
    EXPECT_EQ(t.storage.Read("Mouse", "Double-click"), "6");
    EXPECT_EQ(t.ctx.Status.StatusText, IntroductionText(t.ctx.controls));
    EXPECT_NE(t.ctx.Status.StatusText.find("Press A, D, W or S to move."), std::string::npos);
}

// The dialog opens on a copy of the bindings in use, pad buttons included.
TEST(CurrentControlsChoice, StartsFromTheBindingsInUse) {
    TestContext t;
    t.ctx.controls.MouseBindings = {0, 0, 7};
    t.ctx.controls.PadBindings[4] = 8;
    EXPECT_EQ(CurrentControlsChoice(t.ctx.controls).Mouse, (std::array<int, 3>{0, 0, 7}));
    EXPECT_EQ(CurrentControlsChoice(t.ctx.controls).Pad[4], 8);
}

// Pad buttons go to their own Pad section, with 0 written for an unbound row.
TEST(ApplyControlsChoice, StoresThePadButtons) {
    TestContext t;
    t.ctx.Mode = GameMode::Idle;
    ApplyControlsChoice(t.ctx, {{37, 39, 38, 40, 90, 88, 0, 72, 8}, {10, 9, 0}, {13, 14, 11, 12, 7, 8, 0, 4, 3}});
    EXPECT_EQ(t.ctx.controls.PadBindings, (std::array<int, kControlCount>{13, 14, 11, 12, 7, 8, 0, 4, 3}));
    EXPECT_EQ(t.storage.Read("Pad", "Grab"), "7");
    EXPECT_EQ(t.storage.Read("Pad", "Boss key"), "0");
}

}  // namespace
