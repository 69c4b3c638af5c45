// A hint during play, without a window: the search runs on its own thread while the game
// stands, then the trail, the message and the aided mark follow from what it found.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/game_step.h"
#include "shell/hint.h"
#include "shell/replay_session.h"
#include "shell/world_driver.h"

namespace {

// A walled-in ape and a banana down the corridor (shortest win: 11 steps); the same level
// with a time limit too short to reach it.
LevelSet CorridorSet(int seconds) {
    LevelRecord level;
    level.TimeLimit = static_cast<std::int16_t>(seconds);
    level.Width = 9;
    level.Height = 6;
    level.Map = "000000000"
                "0a`000000"
                "0``000000"
                "0.....1.0"
                "0@......0"
                "0`......0";
    LevelSet set;
    set.Levels = {LevelToText(level)};
    set.Loaded = true;
    set.CurrentLevel = 1;
    return set;
}

ReplayAction Move(int act) {
    ReplayAction move;
    move.kind = ReplayAction::Kind::Act;
    move.action = act;
    return move;
}

// Waits for the search's thread to end (it stops itself after its few seconds).
bool FinishWhenDone(Context& ctx) {
    for (int i = 0; i < 1000; ++i) {
        if (FinishHint(ctx)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class HintTest : public ::testing::Test {
protected:
    void Start(int seconds) {
        ctx.Set = CorridorSet(seconds);
        ASSERT_TRUE(StartReplay(ctx, 1, 1));
    }
    HeadlessSession session;
    Context& ctx = session.ctx;
};

TEST_F(HintTest, AFoundWinBecomesATrailFromThePlayersCell) {
    Start(0);
    EXPECT_FALSE(ctx.Game.Aided);
    ASSERT_TRUE(StartHint(ctx));
    EXPECT_TRUE(HintSearching(ctx));
    EXPECT_FALSE(StartHint(ctx));   // one at a time
    EXPECT_EQ(ctx.Status.StatusText, kHintSearchingText);
    ASSERT_TRUE(FinishWhenDone(ctx));
    EXPECT_FALSE(HintSearching(ctx));
    EXPECT_EQ(ctx.Status.StatusText, kHintFoundText);
    EXPECT_TRUE(ctx.Game.Aided);
    const HintTrailCells& trail = ctx.display.HintTrail;
    ASSERT_GE(trail.size(), 2u);
    EXPECT_LE(trail.size(), static_cast<std::size_t>(kHintTrailSteps) + 1);
    EXPECT_EQ(trail[0], std::pair(1, 4));   // where the player stands
    EXPECT_EQ(trail[1], std::pair(2, 4));   // the corridor leads right first

    // Following the trail takes its first mark away; walking off it loses it.
    ApplyReplayAction(ctx, session.host, Move(action::Right));   // right
    FollowHintTrail(ctx);
    ASSERT_FALSE(trail.empty());
    EXPECT_EQ(trail[0], std::pair(2, 4));
    ApplyReplayAction(ctx, session.host, Move(action::Up));   // up, off the trail
    FollowHintTrail(ctx);
    EXPECT_TRUE(trail.empty());
}

TEST(HintLostText, NamesRewindingOnlyWhileItCanBeUsed) {
    Controls controls;
    EXPECT_EQ(HintLostText(controls),
              "This level can no longer be won from here. Press Backspace to rewind, or F5 to restart it.");
    controls.RewindAllowed = false;
    EXPECT_EQ(HintLostText(controls), kHintLostText);
    controls.RewindAllowed = true;
    controls.KeyBindings[kRewindControl - 1] = 0;
    EXPECT_EQ(HintLostText(controls), kHintLostText);
}

TEST_F(HintTest, ALostLevelSaysSoAndAGameThatMovedOnGetsNoHint) {
    Start(1);
    ASSERT_TRUE(StartHint(ctx));
    ASSERT_TRUE(FinishWhenDone(ctx));
    EXPECT_EQ(ctx.Status.StatusText, "This level can no longer be won from here. Press Backspace to rewind, or F5 to restart it.");
    EXPECT_TRUE(ctx.display.HintTrail.empty());
    EXPECT_TRUE(ctx.Game.Aided);

    // A step taken while the search runs: its answer is for a game that is gone.
    Start(0);
    ctx.Game.Aided = false;
    ASSERT_TRUE(StartHint(ctx));
    ApplyReplayAction(ctx, session.host, Move(action::Right));
    ASSERT_TRUE(FinishWhenDone(ctx));
    EXPECT_TRUE(ctx.display.HintTrail.empty());
    EXPECT_FALSE(ctx.Game.Aided);
    EXPECT_NE(ctx.Status.StatusText, kHintFoundText);
}

TEST_F(HintTest, NoHintOutsidePlay) {
    Start(0);
    RunRule(ctx, TogglePause);
    EXPECT_FALSE(StartHint(ctx));
    EXPECT_FALSE(HintSearching(ctx));
}

}  // namespace
