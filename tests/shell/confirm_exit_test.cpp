// The questions before a game or an edited set is left behind, and before the program ends.

#include <gtest/gtest.h>

#include "shell/confirm_exit.h"
#include "test_context.h"

namespace {

// One leave attempt. The answers are queued for the fake message box, saveResult is what the save
// callback returns, result is ConfirmLeave's expected return, and saved records whether the
// callback ran.
struct LeaveCase {
    GameMode mode;
    int currentLevel;
    bool testing;
    bool modified;
    std::vector<MessageAnswer> answers;
    bool saveResult;
    const char* question;   // nullptr: no question
    bool result;
    bool saved;
};

class ConfirmLeaveTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(ConfirmLeaveTest, AsksOnlyWhenSomethingWouldBeLost) {
    const LeaveCase& c = GetParam();
    TestContext t;
    t.ctx.Mode = c.mode;
    t.ctx.Set.CurrentLevel = static_cast<std::int16_t>(c.currentLevel);
    t.ctx.Game.Testing = c.testing;
    t.ctx.Set.Modified = c.modified;
    t.ctx.Set.Loaded = true;
    for (MessageAnswer a : c.answers) t.services.answers.push_back(a);
    bool saved = false;
    // The callback records that it ran and returns the case's saveResult, which becomes
    // ConfirmLeave's result after a Yes to saving.
    EXPECT_EQ(ConfirmLeave(t.ctx, [&] { saved = true; return c.saveResult; }), c.result);
    EXPECT_EQ(saved, c.saved);
    if (c.question) {
        ASSERT_EQ(t.services.messages.size(), 1u);
        EXPECT_EQ(t.services.messages[0].text, c.question);
        EXPECT_EQ(t.services.messages[0].icon, MessageIcon::Question);
    } else {
        EXPECT_TRUE(t.services.messages.empty());
    }
}

using A = MessageAnswer;
// Being idle, at level 1's intro or with the game over loses nothing; a later intro, play or pause
// asks to abandon. A modified set asks to save, and so does testing a level; after Yes the save's
// result decides, Cancel stays and No leaves.
INSTANTIATE_TEST_SUITE_P(Cases, ConfirmLeaveTest, ::testing::Values(
    LeaveCase{GameMode::Idle, 1, false, false, {}, true, nullptr, true, false},
    LeaveCase{GameMode::LevelIntro, 1, false, false, {}, true, nullptr, true, false},
    LeaveCase{GameMode::GameOver, 3, false, false, {}, true, nullptr, true, false},
    LeaveCase{GameMode::LevelIntro, 2, false, false, {A::No}, true, kAbandonGameQuestion, false, false},
    LeaveCase{GameMode::Playing, 1, false, false, {A::No}, true, kAbandonGameQuestion, false, false},
    LeaveCase{GameMode::Paused, 1, false, false, {A::Yes}, true, kAbandonGameQuestion, true, false},
    LeaveCase{GameMode::Editing, 1, false, false, {}, true, nullptr, true, false},
    LeaveCase{GameMode::Editing, 1, false, true, {A::Yes}, true, kSaveChangesQuestion, true, true},
    LeaveCase{GameMode::Editing, 1, false, true, {A::Yes}, false, kSaveChangesQuestion, false, true},
    LeaveCase{GameMode::Playing, 1, true, true, {A::Cancel}, true, kSaveChangesQuestion, false, false},
    LeaveCase{GameMode::Playing, 1, true, true, {A::No}, true, kSaveChangesQuestion, true, false}));

// With no callback given, Yes to abandoning ends the game and No to saving unloads the edited set.
TEST(ConfirmLeave, AbandoningAGameEndsItAndDecliningToSaveDropsTheSet) {
    TestContext t;
    t.ctx.Mode = GameMode::Playing;
    t.services.answers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(ConfirmLeave(t.ctx));
    EXPECT_NE(t.ctx.Mode, GameMode::Playing);

    TestContext e;
    e.ctx.Mode = GameMode::Editing;
    e.ctx.Set.Modified = true;
    e.ctx.Set.Loaded = true;
    e.services.answers.push_back(MessageAnswer::No);
    EXPECT_TRUE(ConfirmLeave(e.ctx));
    EXPECT_FALSE(e.ctx.Set.Loaded);
}

// The placement callback runs once for the quiet exit from an idle context, and not at all when No
// keeps a game going.
TEST(ConfirmExit, StoresThePlacementOnlyWhenLeavingIsAgreed) {
    TestContext t;
    int stored = 0;
    EXPECT_TRUE(ConfirmExit(t.ctx, [&] { ++stored; }));
    EXPECT_EQ(stored, 1);

    t.ctx.Mode = GameMode::Playing;
    t.services.answers.push_back(MessageAnswer::No);
    EXPECT_FALSE(ConfirmExit(t.ctx, [&] { ++stored; }));
    EXPECT_EQ(stored, 1);
}

}  // namespace
