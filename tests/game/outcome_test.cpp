// The end of a level: scoring a win, time running out, the skip offer, the end of a test
// and of the game.

#include <algorithm>

#include "game/outcome.h"
#include "rules_fixture.h"

namespace {

class OutcomeTest : public RulesTest {
protected:
    // Every ape counted as holding one banana: the next even step wins.
    void MakeSharesEqual() { ctx.Game.ApeCounts = {0, 2, 0, 0}; }
    // Runs steps until the level is no longer being played (at most `limit`).
    int StepsUntilEnd(int limit = 1000) {
        int steps = 0;
        while (ctx.Mode == GameMode::Playing && steps < limit) {
            RunRule(ctx, GameStep, action::None);
            ++steps;
        }
        return steps;
    }
};

struct WinCase {
    int timeLimit;
    int timeLeft;
    int scoreBefore;
    bool lifeLost;
    int expected;
};

class WonLevelScore : public OutcomeTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WonLevelScore, AddsLevelTimeAndNoLossPoints) {
    const WinCase& c = GetParam();
    UseLevels({TestLevel(kWalledApesLevel.rows, c.timeLimit), kWalledApesLevel});
    StartPlaying();
    ctx.Game.Score = c.scoreBefore;
    if (c.lifeLost) --ctx.Game.Lives;
    // The step counts a quarter second down before the test of the next even step.
    ctx.Game.TimeLeft = static_cast<std::int16_t>(c.timeLeft);
    MakeSharesEqual();

    RunRule(ctx, GameStep, action::None);   // Tick 60 is even: the shares are tested first

    EXPECT_EQ(ctx.Mode, GameMode::LevelComplete);
    EXPECT_EQ(ctx.Status.StatusText, "");
    EXPECT_EQ(ctx.Game.Score, c.expected);
    EXPECT_EQ(services.sounds.back(), "Win");
}

INSTANTIATE_TEST_SUITE_P(Cases, WonLevelScore, ::testing::Values(
    WinCase{300, 600, 1000, false, 1200},   // half the time left: 100 + 50 + 50
    WinCase{0, -1, 1000, false, 1150},      // no time limit: no time bonus
    WinCase{300, 600, 1000, true, 1150},    // a life lost: no 50
    WinCase{10, 1, 0, false, 152},          // 102.5 rounds to the even 102
    WinCase{10, 1, 1, false, 154}));        // 103.5 rounds to the even 104

TEST_F(OutcomeTest, TimeReachingZeroEndsTheLevelOnTheNextEvenStep) {
    UseLevels({kWalledApesLevel});
    StartPlaying();
    ctx.Game.TimeLeft = 1;
    RunRule(ctx, GameStep, action::None);   // even: 1 → 0
    EXPECT_EQ(ctx.Game.TimeLeft, 0);
    RunRule(ctx, GameStep, action::None);   // odd: no test
    EXPECT_EQ(ctx.Mode, GameMode::Playing);
    RunRule(ctx, GameStep, action::None);   // even: time up
    EXPECT_EQ(ctx.Mode, GameMode::LevelFailed);
    EXPECT_EQ(ctx.Status.StatusText, "Time up!");
    EXPECT_EQ(ctx.Game.Lives, 3);   // time up fails the level whatever the lives
}

TEST_F(OutcomeTest, EqualSharesOnTheLastEvenStepWinBeforeTheTimeRunsOut) {
    UseLevels({kWalledApesLevel, kWalledApesLevel});
    StartPlaying();
    ctx.Game.TimeLeft = 1;
    Steps(2);
    ASSERT_EQ(ctx.Game.TimeLeft, 0);
    MakeSharesEqual();
    RunRule(ctx, GameStep, action::None);
    EXPECT_EQ(ctx.Mode, GameMode::LevelComplete);
}

TEST_F(OutcomeTest, TheLastFourSecondsClick) {
    UseLevels({kWalledApesLevel});
    StartPlaying();
    ctx.Game.TimeLeft = 20;
    StepsUntilEnd();
    EXPECT_EQ(std::count(services.sounds.begin(), services.sounds.end(), "Click"), 4);
    EXPECT_EQ(ctx.Mode, GameMode::LevelFailed);
}

TEST_F(OutcomeTest, AFailedLevelRestartsWithItsEntryValues) {
    UseLevels({kWalledApesLevel, kWalledApesLevel});
    StartPlaying(2);
    ctx.Game.Score = 40;
    ctx.Game.Lives = 0;
    ctx.Game.TimeLeft = 0;
    RunRule(ctx, EndLevel, false);
    ASSERT_EQ(ctx.Mode, GameMode::LevelFailed);

    EXPECT_TRUE(RunRule(ctx, Proceed));

    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx.Set.CurrentLevel, 2);
    EXPECT_EQ(ctx.Game.Score, 0);
    EXPECT_EQ(ctx.Game.Lives, 3);
}

struct SkipCase {
    const char* name;
    int levelTicks;
    int level;             // of a set of two
    MessageAnswer answer;
    bool asked;
    int levelAfter;
};

std::string SkipCaseName(const ::testing::TestParamInfo<SkipCase>& param) { return param.param.name; }

class SkipOffer : public OutcomeTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipOffer, FollowsLongPlayOnAnyButTheLastLevel) {
    const SkipCase& c = GetParam();
    UseLevels({kWalledApesLevel, kWalledApesLevel});
    StartPlaying(c.level);
    ctx.Game.LevelTicks = c.levelTicks;
    ctx.Game.TimeLeft = 0;
    RunRule(ctx, EndLevel, false);
    services.answers.push_back(c.answer);

    RunRule(ctx, Proceed);

    const std::vector<std::string> question{
        "You have spent a lot of time on this level.\r\nWould you like to skip to the next?"};
    EXPECT_EQ(services.MessageTexts(), c.asked ? question : std::vector<std::string>{});
    EXPECT_EQ(ctx.Set.CurrentLevel, c.levelAfter);
    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkipOffer, ::testing::Values(
    SkipCase{"Accepted", 16000, 1, MessageAnswer::Yes, true, 2},
    SkipCase{"Declined", 16000, 1, MessageAnswer::No, true, 1},
    SkipCase{"TooSoon", 15999, 1, MessageAnswer::Yes, false, 1},
    SkipCase{"LastLevel", 16000, 2, MessageAnswer::Yes, false, 2}),
    SkipCaseName);

TEST_F(OutcomeTest, ADeclinedSkipIsNotOfferedAgainOnThatLevel) {
    UseLevels({kWalledApesLevel, kWalledApesLevel});
    StartPlaying();
    ctx.Game.LevelTicks = 20000;
    ctx.Game.TimeLeft = 0;
    RunRule(ctx, EndLevel, false);
    services.answers.push_back(MessageAnswer::No);
    RunRule(ctx, Proceed);
    ASSERT_TRUE(ctx.Game.SkipDeclined);
    ASSERT_EQ(ctx.Game.LevelTicks, 20000);   // restarts keep the count

    RunRule(ctx, Proceed);
    ctx.Game.TimeLeft = 0;
    RunRule(ctx, EndLevel, false);
    RunRule(ctx, Proceed);

    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(ctx.Set.CurrentLevel, 1);
}

TEST_F(OutcomeTest, ATestedLevelReturnsToTheEditorWhenItEnds) {
    UseLevels({kWalledApesLevel});
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::Edit, 1));
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::Test));
    ASSERT_TRUE(RunRule(ctx, Proceed));
    MakeSharesEqual();
    RunRule(ctx, GameStep, action::None);
    ASSERT_EQ(ctx.Mode, GameMode::LevelComplete);

    EXPECT_TRUE(RunRule(ctx, Proceed));
    EXPECT_EQ(ctx.Mode, GameMode::Editing);
    EXPECT_FALSE(ctx.Game.Testing);
}

// Whatever the game does to its own level record while a level is tested, the editor gets
// the level back as it was edited, unsaved changes included.
TEST_F(OutcomeTest, TheEditorTakesItsLevelBackAfterATest) {
    UseLevels({kWalledApesLevel});
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::Edit, 1));
    ctx.Level.Name = "Being edited";
    ctx.Level.Map[7] = '1';   // an edit not yet stored in the set
    const LevelRecord edited = ctx.Level;
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::Test));
    ASSERT_TRUE(RunRule(ctx, Proceed));
    ctx.Level.Map.assign(ctx.Level.Map.size(), '.');   // as a game changing its copy would
    ctx.Level.Name = "played";
    RunRule(ctx, EndLevel, false);
    ASSERT_EQ(ctx.Mode, GameMode::LevelFailed);

    ASSERT_TRUE(RunRule(ctx, Proceed));
    EXPECT_EQ(ctx.Mode, GameMode::Editing);
    EXPECT_EQ(ctx.Level, edited);
    EXPECT_EQ(ctx.board.At(FloorLayer, 7, 0), ctx.board.At(FloorLayer, 6, 4));   // the board is the edited map's
    EXPECT_FALSE(ctx.Editor.LevelUnderTest.has_value());
}

TEST_F(OutcomeTest, WinningTheLastLevelCompletesTheSet) {
    UseLevels({kWalledApesLevel});
    StartPlaying();
    MakeSharesEqual();
    RunRule(ctx, GameStep, action::None);
    const int score = ctx.Game.Score;

    EXPECT_TRUE(RunRule(ctx, Proceed));

    EXPECT_EQ(ctx.Mode, GameMode::SetComplete);
    EXPECT_EQ(ctx.Status.StatusText, "Press F2 to start a new game");
    EXPECT_EQ(host.highScores, std::vector<long>{score});
    for (const FlyingSlot& slot : ctx.Game.FlyingSlots) EXPECT_TRUE(slot.Code == -60 || slot.Code == -61);
    const int tick = ctx.Game.Tick;
    const int firstY = ctx.Game.FlyingSlots[0].Y;
    EXPECT_TRUE(RunRule(ctx, GameStep, action::None));   // the stars fall; the step counter stands still
    EXPECT_EQ(ctx.Game.Tick, tick);
    EXPECT_EQ(ctx.Game.FlyingSlots[0].Y, firstY + 14);
    EXPECT_FALSE(RunRule(ctx, GameStep, action::Left));
}

TEST_F(OutcomeTest, AnAbandonedGameIsOverAndOffersItsScore) {
    UseLevels({kWalledApesLevel});
    StartPlaying();
    ctx.Game.Score = 77;
    RunRule(ctx, EndGame, false);
    EXPECT_EQ(ctx.Mode, GameMode::GameOver);
    EXPECT_EQ(host.highScores, std::vector<long>{77});
    EXPECT_FALSE(RunRule(ctx, Proceed));
}

}  // namespace

namespace {

// A level practised alone: it starts fresh at the level given, a failed attempt starts it
// again with the lives it began with (no skip offered, however long it took), and a win, even
// one that earned the bonus star, starts the same level again instead of the next or the bonus.
class PracticeOutcome : public OutcomeTest {
protected:
    void StartPractice(int level) {
        ctx.Game.Score = 900;   // what a game before it had: not carried into practice
        ctx.Game.Lives = 1;
        ASSERT_TRUE(RunRule(ctx, StartLevel, LevelStart::Practice, level));
        ASSERT_TRUE(ctx.Game.Practice);
        ASSERT_TRUE(RunRule(ctx, Proceed));
        ASSERT_EQ(ctx.Mode, GameMode::Playing);
    }
};

TEST_F(PracticeOutcome, AFailedAttemptStartsAgainWithItsLivesAndAWinStartsTheSameLevel) {
    UseLevels({kWalledApesLevel, kWalledApesLevel, kWalledApesLevel});
    StartPractice(2);
    EXPECT_EQ(ctx.Set.CurrentLevel, 2);
    EXPECT_EQ(ctx.Game.Score, 0);
    EXPECT_EQ(ctx.Game.Lives, 3);

    ctx.Game.Lives = 0;                    // every life lost on the way
    ctx.Game.LevelTicks = 20000;           // long enough for the skip offer in a game
    RunRule(ctx, EndLevel, false);
    ASSERT_EQ(ctx.Mode, GameMode::LevelFailed);
    ASSERT_TRUE(RunRule(ctx, Proceed));
    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx.Set.CurrentLevel, 2);
    EXPECT_EQ(ctx.Game.Lives, 3);
    EXPECT_TRUE(ctx.Game.Practice);
    EXPECT_TRUE(services.messages.empty());

    ASSERT_TRUE(RunRule(ctx, Proceed));
    MakeSharesEqual();
    ctx.Game.BonusAwarded = true;
    RunRule(ctx, GameStep, action::None);
    ASSERT_EQ(ctx.Mode, GameMode::LevelComplete);
    EXPECT_GT(ctx.Game.Score, 0);
    ASSERT_TRUE(RunRule(ctx, Proceed));
    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx.Set.CurrentLevel, 2);
    EXPECT_FALSE(ctx.Game.InBonusLevel);
    EXPECT_TRUE(ctx.Game.Practice);
    EXPECT_EQ(ctx.Game.Score, 0);
    EXPECT_TRUE(host.highScores.empty());
}

TEST_F(PracticeOutcome, ARestartKeepsPracticeAndEveryOtherStartEndsIt) {
    UseLevels({kWalledApesLevel, kWalledApesLevel});
    const LevelStart others[] = {LevelStart::NewGame, LevelStart::GoToLevel, LevelStart::NextLevel,
                                 LevelStart::Test, LevelStart::SavedGame};
    for (const LevelStart other : others) {
        StartPractice(1);
        ASSERT_TRUE(RunRule(ctx, StartLevel, LevelStart::Restart, 0));
        EXPECT_TRUE(ctx.Game.Practice);
        ASSERT_TRUE(RunRule(ctx, StartLevel, other, 1));
        EXPECT_FALSE(ctx.Game.Practice) << static_cast<int>(other);
    }
}

}  // namespace
