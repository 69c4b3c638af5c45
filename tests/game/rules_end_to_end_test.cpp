// Whole games through the step: pushing, feeding an ape to win, being caught by a beast.

#include "game/tile_codes.h"

#include "rules_fixture.h"

namespace {

class EndToEndTest : public RulesTest {
protected:
    // Steps without an action until the predicate holds; false when it never did.
    template <typename Predicate>
    bool StepUntil(Predicate done, int limit = 60) {
        for (int i = 0; i < limit && !done(); ++i) RunRule(ctx, GameStep, action::None);
        return done();
    }
};

TEST_F(EndToEndTest, ThePlayerPushesARockAndStandsAgain) {
    UseLevels({TestLevel({
        "0000000",
        "0@.o..0",
        "0.....0",
        "0000000",
    })});
    StartPlaying();
    RunRule(ctx, GameStep, action::Right);
    EXPECT_EQ(ctx.Game.PlayerX, 2);
    RunRule(ctx, GameStep, action::Right);
    EXPECT_EQ(ctx.Game.PlayerX, 3);
    EXPECT_EQ(ObjectCode(4, 1), 120);           // the rock went ahead
    EXPECT_EQ(KindOf(ObjectCode(3, 1)), 4);     // pushing
    RunRule(ctx, GameStep, action::None);
    EXPECT_EQ(ObjectCode(3, 1), MakeCode(2, 2));   // standing again, still facing right
}

TEST_F(EndToEndTest, AFailedMoveSoundsPush) {
    UseLevels({TestLevel({
        "000",
        "0@0",
        "0.0",
        "000",
    })});
    StartPlaying();
    RunRule(ctx, GameStep, action::Left);
    EXPECT_EQ(services.sounds, std::vector<std::string>{"Push"});
}

TEST_F(EndToEndTest, HandingTheOnlyBananaToTheOnlyApeWinsTheLevel) {
    // The ape is walled in beside the player; the banana lies at the player's right.
    UseLevels({TestLevel({
        "000000",
        "0a.@.0",
        "0...10",
        "000000",
    }, 0)});
    StartPlaying();
    ASSERT_TRUE(RunRule(ctx, GameStep, action::Grab));
    EXPECT_EQ(KindOf(ObjectCode(3, 1)), 8);   // reaching for it
    RunRule(ctx, GameStep, action::None);
    EXPECT_EQ(ObjectCode(3, 1), 25);          // holding it

    ASSERT_TRUE(StepUntil([&] { return ctx.Mode != GameMode::Playing; }));

    EXPECT_EQ(ctx.Mode, GameMode::LevelComplete);
    EXPECT_EQ(ctx.Game.ApeCounts, (std::array<std::int16_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(ctx.Game.Score, 2 + 100 + 50);   // fed to the ape, won, no life lost, no time limit
    EXPECT_EQ(services.sounds.back(), "Win");
}

const TestLevel kScorpionLevel{{
    "00000000",
    "0@....P0",
    "0......0",
    "0......0",
    "00000000",
}};

TEST_F(EndToEndTest, ABeastTakesALifeAndThePlayerComesBackAtItsStart) {
    // A snake catches only a player standing right below it.
    UseLevels({TestLevel({
        "0000000",
        "0..k..0",
        "0@....0",
        "0.....0",
        "0000000",
    })});
    StartPlaying();
    RunRule(ctx, GameStep, action::Right);
    RunRule(ctx, GameStep, action::Right);
    ASSERT_TRUE(StepUntil([&] { return ctx.Game.Lives < 3; }));
    EXPECT_EQ(ctx.Game.Lives, 2);
    EXPECT_EQ(ctx.Game.PlayerDown, -1);
    EXPECT_EQ(services.sounds.back(), "Lose");
    EXPECT_GE(ctx.Game.AttackerX, 0);
    EXPECT_FALSE(RunRule(ctx, GameStep, action::Right));   // the caught player cannot act

    RunRule(ctx, GameStep, action::None);
    EXPECT_EQ(ctx.Game.PlayerDown, -2);
    RunRule(ctx, GameStep, action::None);
    EXPECT_EQ(ctx.Game.PlayerDown, 0);
    EXPECT_EQ(ctx.Game.AttackerX, -1);
    EXPECT_EQ(ctx.Game.PlayerX, 1);
    EXPECT_EQ(ctx.Game.PlayerY, 2);
    EXPECT_TRUE(IsPlayerKind(KindOf(ObjectCode(1, 2))));
    EXPECT_EQ(ObjectCode(3, 2), 0);
    EXPECT_EQ(ctx.Mode, GameMode::Playing);
}

TEST_F(EndToEndTest, CaughtWithNoLifeLeftFailsTheLevelUntilItIsPlayedAgain) {
    UseLevels({kScorpionLevel});
    ctx.Game.Lives = 0;
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::GoToLevel, 1));
    ASSERT_TRUE(RunRule(ctx, Proceed));
    ASSERT_TRUE(StepUntil([&] { return ctx.Mode != GameMode::Playing; }));
    EXPECT_EQ(ctx.Mode, GameMode::LevelFailed);
    EXPECT_EQ(services.sounds.back(), "Over");

    ASSERT_TRUE(RunRule(ctx, Proceed));
    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx.Game.Lives, 0);   // the level's entry lives
    EXPECT_EQ(ctx.Game.PlayerX, 1);
}

// The grace counts down at the start of each step, before the creatures act.
TEST_F(EndToEndTest, NothingCatchesThePlayerBeforeTheGraceRunsOut) {
    UseLevels({TestLevel({
        "00000",
        "0@P.0",
        "0...0",
        "00000",
    })});
    StartPlaying();
    Steps(5);
    EXPECT_EQ(ctx.Game.Lives, 3);
    RunRule(ctx, GameStep, action::None);
    EXPECT_EQ(ctx.Game.Lives, 2);
}

}  // namespace
