// The bonus level: how it is reached, the catcher's moves, catching and being knocked down.

#include <algorithm>

#include "game/outcome.h"
#include "game/cheat_flags.h"
#include "rules_fixture.h"

namespace {

class BonusLevelTest : public RulesTest {
protected:
    // Wins level 1 of two with a bonus star taken and starts the bonus level.
    void EnterBonusLevel() {
        UseLevels({kWalledApesLevel, kWalledApesLevel});
        StartPlaying();
        ctx.Game.BonusAwarded = true;
        ctx.Game.ApeCounts = {0, 2, 0, 0};
        RunRule(ctx, GameStep, action::None);
        ASSERT_EQ(ctx.Mode, GameMode::LevelComplete);
        wonScore = ctx.Game.Score;
        ASSERT_TRUE(RunRule(ctx, Proceed));
        ASSERT_TRUE(ctx.Game.InBonusLevel);
    }

    // Only slot 0 holds something, placed so that one step brings it to (x, y).
    void DropOnly(int code, int x, int y) {
        // All other slots are parked at Y −2000, out of reach; slot 0 starts 14 pixels above its
        // target because one step drops it 14, and code 115 gets a 2x2 size.
        for (FlyingSlot& slot : ctx.Game.FlyingSlots) slot = FlyingSlot{0, -2000, 0, 1, 1};
        const std::int16_t side = code == 115 ? 2 : 1;
        ctx.Game.FlyingSlots[0] = FlyingSlot{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y - 14),
                                             static_cast<std::int16_t>(code), side, side};
    }

    int wonScore = 0;
};

TEST_F(BonusLevelTest, FollowsAWonLevelAndKeepsItsPoints) {
    EnterBonusLevel();
    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx.Set.CurrentLevel, 1);
    EXPECT_EQ(ctx.Game.Score, wonScore);
    EXPECT_EQ(ctx.Level.Width, 10);
    EXPECT_EQ(ctx.Level.Height, 14);
    EXPECT_EQ(ctx.Level.Styles[BackStyle].Texture, 6);
    EXPECT_EQ(ctx.Game.TimeLeft, 240);
    // PlayerX counts cells and PlayerY pixels here: the catcher starts at column 4 with its top at
    // 436.
    EXPECT_EQ(ctx.Game.PlayerX, 4);
    EXPECT_EQ(ctx.Game.PlayerY, 436);
    EXPECT_EQ(ctx.Game.BonusSpacing, 56);
    EXPECT_FALSE(ctx.Game.BonusAwarded);
    EXPECT_EQ(services.sounds.back(), "Bonus");
    for (int i = 0; i < kFlyingSlotCount; ++i) {
        const FlyingSlot& slot = ctx.Game.FlyingSlots[static_cast<std::size_t>(i)];
        EXPECT_EQ(slot.Y, -56 * (i + 1));   // each one spacing above the one before
        // X is a whole number of 36-pixel cells, and the object's width still leaves one cell
        // before the right edge.
        EXPECT_EQ(slot.X % 36, 0);
        EXPECT_LE(slot.X / 36, 10 - slot.W - 1);
    }

    ASSERT_TRUE(RunRule(ctx, Proceed));
    EXPECT_EQ(ctx.Status.StatusText, "Catch bananas and beware of falling rocks!");
}

TEST_F(BonusLevelTest, TheCatcherOnlyMovesSideways) {
    EnterBonusLevel();
    ASSERT_TRUE(RunRule(ctx, Proceed));
    // Up is refused; Down is accepted but leaves the catcher where it was, and Grab is refused.
    EXPECT_FALSE(RunRule(ctx, GameStep, action::Up));
    EXPECT_TRUE(RunRule(ctx, GameStep, action::Down));
    EXPECT_EQ(ctx.Game.PlayerX, 4);
    EXPECT_FALSE(RunRule(ctx, GameStep, action::Grab));
    // Six moves left from column 4 stop at 0 and twelve moves right stop at 8.
    for (int i = 0; i < 6; ++i) RunRule(ctx, GameStep, action::Left);
    EXPECT_EQ(ctx.Game.PlayerX, 0);
    EXPECT_EQ(ctx.Game.CatcherMove, 0);
    RunRule(ctx, GameStep, action::Right);
    EXPECT_EQ(ctx.Game.CatcherMove, 2);
    for (int i = 0; i < 12; ++i) RunRule(ctx, GameStep, action::Right);
    EXPECT_EQ(ctx.Game.PlayerX, 8);

    PointAt(1, 2);   // up and to the left: the pointer steers sideways only
    RunRule(ctx, GameStep, action::TowardsPointer);
    EXPECT_EQ(ctx.Game.PlayerX, 7);
}

struct CatchCase {
    const char* name;
    int code;
    // Pixel positions: a 36-wide banana at x 109 reaches pixel 144, the catcher's first, while one
    // at x 108 ends just before it.
    int x, y;              // where the object is after the step, in pixels
    int caught;            // bananas caught
    bool knockedDown;
};

class BonusCatch : public BonusLevelTest, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(BonusCatch, DependsOnWhereTheObjectMeetsTheCatcher) {
    const CatchCase& c = GetParam();
    EnterBonusLevel();
    ASSERT_TRUE(RunRule(ctx, Proceed));
    const int score = ctx.Game.Score;
    DropOnly(c.code, c.x, c.y);   // the catcher covers x 144..215 with its top at 436

    RunRule(ctx, GameStep, action::None);

    EXPECT_EQ(ctx.Game.BonusCatch, c.caught);
    // Each caught banana is worth 3 points.
    EXPECT_EQ(ctx.Game.Score, score + 3 * c.caught);
    EXPECT_EQ(ctx.Game.PlayerDown, c.knockedDown ? -1 : 0);
    // A slot that is caught changes its code to −66; anything else keeps its code.
    EXPECT_EQ(ctx.Game.FlyingSlots[0].Code, c.caught > 0 ? -66 : c.code);
}

// Codes −11 to −13 carry one to three bananas; rocks meeting the catcher from above knock it down,
// but not from the side.
INSTANTIATE_TEST_SUITE_P(Cases, BonusCatch, ::testing::Values(
    CatchCase{"TwoBananas", -12, 180, 420, 2, false},
    CatchCase{"OnePixelOverlapLeft", -11, 109, 420, 1, false},
    CatchCase{"JustMissedLeft", -11, 108, 420, 0, false},
    CatchCase{"OnePixelOverlapRight", -13, 215, 420, 3, false},
    CatchCase{"NotLowEnough", -11, 180, 408, 0, false},
    CatchCase{"RockFromAbove", 120, 180, 414, 0, true},
    CatchCase{"BoulderFromAbove", 115, 108, 380, 0, true},
    CatchCase{"RockIntoTheSide", 120, 180, 428, 0, false}),
    [](const ::testing::TestParamInfo<CatchCase>& param) { return std::string(param.param.name); });

TEST_F(BonusLevelTest, AKnockedDownCatcherFallsAndEndsTheBonusLevel) {
    EnterBonusLevel();
    ASSERT_TRUE(RunRule(ctx, Proceed));
    DropOnly(120, 180, 414);
    RunRule(ctx, GameStep, action::None);
    EXPECT_EQ(ctx.Game.PlayerY, 436);   // knocked to 422, then falling 14
    EXPECT_FALSE(RunRule(ctx, GameStep, action::Left));   // a fallen catcher cannot move
    int steps = 0;
    while (ctx.Mode == GameMode::Playing && steps++ < 20) RunRule(ctx, GameStep, action::None);

    EXPECT_EQ(ctx.Mode, GameMode::LevelComplete);
    EXPECT_EQ(ctx.Status.StatusText, "Watch out for falling rocks!");
    EXPECT_EQ(services.sounds.back(), "Win");

    ASSERT_TRUE(RunRule(ctx, Proceed));   // the level after the one that earned the bonus
    EXPECT_EQ(ctx.Set.CurrentLevel, 2);
    EXPECT_FALSE(ctx.Game.InBonusLevel);
}

TEST_F(BonusLevelTest, InvincibilityKeepsTheCatcherStanding) {
    EnterBonusLevel();
    ASSERT_TRUE(RunRule(ctx, Proceed));
    // With the cheat set, the rock that knocked the catcher down in the previous test leaves it
    // standing.
    ctx.Game.CheatFlags = cheat::Invincibility;
    DropOnly(120, 180, 414);
    RunRule(ctx, GameStep, action::None);
    EXPECT_EQ(ctx.Game.PlayerDown, 0);
}

TEST_F(BonusLevelTest, EndsByTimeWithEverythingBurstJustBefore) {
    EnterBonusLevel();
    ASSERT_TRUE(RunRule(ctx, Proceed));
    ctx.Game.CheatFlags = cheat::Invincibility;
    // With two seconds left at tick 0, the rock in slot 3 bursts in the same step.
    ctx.Game.TimeLeft = 2;
    ctx.Game.Tick = 0;
    ctx.Game.FlyingSlots[3] = FlyingSlot{36, 0, 120, 1, 1};
    RunRule(ctx, GameStep, action::None);
    EXPECT_EQ(ctx.Game.FlyingSlots[3].Code, -66);   // burst at once, then on to its second picture
    while (ctx.Mode == GameMode::Playing) RunRule(ctx, GameStep, action::None);
    EXPECT_EQ(ctx.Mode, GameMode::LevelComplete);
    EXPECT_EQ(ctx.Status.StatusText, "Time up!");
}

// In a one-level set, a win with the bonus star still plays the bonus level, and only when its
// time runs out does Proceed end the set.
TEST_F(BonusLevelTest, WinningTheLastLevelWithABonusPlaysItBeforeTheEnd) {
    UseLevels({kWalledApesLevel});
    StartPlaying();
    ctx.Game.BonusAwarded = true;
    // Two apes holding two each make equal shares, so this step wins the level.
    ctx.Game.ApeCounts = {0, 0, 2, 0};
    RunRule(ctx, GameStep, action::None);
    ASSERT_TRUE(RunRule(ctx, Proceed));
    EXPECT_TRUE(ctx.Game.InBonusLevel);
    ASSERT_TRUE(RunRule(ctx, Proceed));
    ctx.Game.TimeLeft = 0;
    ctx.Game.Tick = 0;
    RunRule(ctx, GameStep, action::None);
    ASSERT_EQ(ctx.Mode, GameMode::LevelComplete);
    ASSERT_TRUE(RunRule(ctx, Proceed));
    EXPECT_EQ(ctx.Mode, GameMode::SetComplete);
}

}  // namespace
