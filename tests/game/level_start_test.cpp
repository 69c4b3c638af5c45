// Starting levels: new game, restart, entering a level by number, the editor, the start-up screen.

#include "game/outcome.h"
#include "rules_fixture.h"

namespace {

// The player is at (1,1) and apes are anchored at (0,3) and (4,3). The second value, 120, gives a
// TimeLeft of 480 when a game starts.
const TestLevel kPlainLevel{{
    "1.....",
    ".@....",
    "......",
    "a...a.",
    "......",
    "1.....",
}, 120};

// The second value, 0, means no time limit, so TimeLeft starts at -1.
const TestLevel kUnlimitedLevel{{
    "1.....",
    ".@....",
    "......",
    "a.....",
    "......",
    "......",
}, 0};

// Relies on UseLevels, StartPlaying, Steps and RunRule from RulesTest, with no extra helpers.
class LevelStartTest : public RulesTest {};

// Score, lives and the current level are set to other values first, so the start must replace
// them.
TEST_F(LevelStartTest, NewGameStartsLevelOneWithFreshValues) {
    UseLevels({kPlainLevel, kUnlimitedLevel});
    ctx.Set.CurrentLevel = 2;
    ctx.Game.Score = 999;
    ctx.Game.Lives = 1;
    ctx.Game.CheatFlags = 8;

    ASSERT_TRUE(StartLevel(ctx, LevelStart::NewGame));

    EXPECT_EQ(ctx.Set.CurrentLevel, 1);
    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx.Status.StatusText, "Press any key to continue");
    EXPECT_EQ(ctx.Game.Score, 0);
    EXPECT_EQ(ctx.Game.Lives, 3);
    EXPECT_EQ(ctx.Game.TimeLeft, 480);
    EXPECT_EQ(ctx.Game.Tick, 60);
    EXPECT_EQ(ctx.Game.FeedCooldown, 4);
    EXPECT_EQ(ctx.Game.StartGrace, 6);
    EXPECT_EQ(ctx.Game.CheatFlags, 8);   // special modes outlive games
    EXPECT_EQ(ctx.Game.PlayerX, 1);
    EXPECT_EQ(ctx.Game.PlayerY, 1);
    EXPECT_EQ(ctx.Game.StartX, 1);
    EXPECT_EQ(ctx.Game.StartY, 1);
    // The two 'a' in the level are counted in the first entry.
    EXPECT_EQ(ctx.Game.ApeCounts, (std::array<std::int16_t, 4>{2, 0, 0, 0}));
    EXPECT_TRUE(ctx.Requests.LayoutView && ctx.Requests.LayoutBringsPlayer);   // the view follows, brought to the player
    EXPECT_TRUE(ctx.Requests.GroundChanged);
    EXPECT_TRUE(ctx.Requests.UpdateInterface);
}

// Score and lives return to the values stored when the level began and time to the full 480, but
// LevelTicks keeps what was counted before.
TEST_F(LevelStartTest, RestartRestoresScoreAndLivesButKeepsCountingTime) {
    UseLevels({kPlainLevel});
    StartPlaying();
    Steps(10);
    ctx.Game.Score += 300;
    ctx.Game.Lives = 1;
    const int ticksBefore = ctx.Game.LevelTicks;
    ASSERT_GT(ticksBefore, 0);

    ASSERT_TRUE(RunRule(ctx, RestartLevel));

    EXPECT_EQ(ctx.Game.Score, 0);
    EXPECT_EQ(ctx.Game.Lives, 3);
    EXPECT_EQ(ctx.Game.LevelTicks, ticksBefore);
    EXPECT_EQ(ctx.Game.TimeLeft, 480);
    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);
}

// Going to a level keeps the current score and lives and stores them as the values a restart would
// bring back, while LevelTicks and SkipDeclined start again.
TEST_F(LevelStartTest, EnteringALevelByNumberTakesANewSnapshot) {
    UseLevels({kPlainLevel, kUnlimitedLevel});
    StartPlaying();
    ctx.Game.Score = 700;
    ctx.Game.Lives = 5;
    ctx.Game.LevelTicks = 20000;
    ctx.Game.SkipDeclined = true;

    ASSERT_TRUE(EnterLevel(ctx, LevelStart::GoToLevel, 2));

    EXPECT_EQ(ctx.Game.Score, 700);
    EXPECT_EQ(ctx.Game.LevelScoreAtStart, 700);
    EXPECT_EQ(ctx.Game.LevelLivesAtStart, 5);
    EXPECT_EQ(ctx.Game.LevelTicks, 0);
    EXPECT_FALSE(ctx.Game.SkipDeclined);
}

// Two hundred calls of Steps raise LevelTicks by 100, one for every two. TimeLeft stays -1
// throughout, and the mode never leaves Playing.
TEST_F(LevelStartTest, NoTimeLimitNeverRunsOut) {
    UseLevels({kUnlimitedLevel});
    StartPlaying();
    EXPECT_EQ(ctx.Game.TimeLeft, -1);
    Steps(200);
    EXPECT_EQ(ctx.Mode, GameMode::Playing);
    EXPECT_EQ(ctx.Game.TimeLeft, -1);
    EXPECT_EQ(ctx.Game.LevelTicks, 100);
}

// In LevelIntro both ways of pausing are refused. Proceed starts play, and while paused only moves
// are refused, not the boss key.
TEST_F(LevelStartTest, PauseIsRefusedOutsidePlaying) {
    UseLevels({kPlainLevel});
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::NewGame));
    EXPECT_FALSE(RunRule(ctx, SetGameMode, GameMode::Paused, ""));
    EXPECT_FALSE(RunRule(ctx, TogglePause));
    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);

    ASSERT_TRUE(RunRule(ctx, Proceed));
    EXPECT_TRUE(RunRule(ctx, TogglePause));
    EXPECT_EQ(ctx.Mode, GameMode::Paused);
    EXPECT_FALSE(RunRule(ctx, GameStep, action::Left));    // moves are refused while paused
    EXPECT_TRUE(RunRule(ctx, GameStep, action::Boss));   // the boss key still works
    EXPECT_EQ(host.minimised, 1);
    EXPECT_TRUE(RunRule(ctx, TogglePause));
    EXPECT_EQ(ctx.Mode, GameMode::Playing);
}

// A set path naming default.QBY counts as the standard set. The editor is refused with one
// message, and the mode and level stay as they were.
TEST_F(LevelStartTest, EditingTheStandardSetIsRefused) {
    UseLevels({kPlainLevel});
    ctx.Set.SetPath = "/NONEXISTENT/default.QBY";
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::NewGame));
    const int level = ctx.Set.CurrentLevel;

    EXPECT_FALSE(EnterLevel(ctx, LevelStart::BackToEditor));

    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"You cannot edit the default set of levels."});
    EXPECT_EQ(ctx.Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx.Set.CurrentLevel, level);
}

// EditorZoom -2 is replaced by 1, the bonus flag is cleared and the level list is updated once.
TEST_F(LevelStartTest, EditorOpensAtZoomOne) {
    UseLevels({kPlainLevel});
    ctx.Game.InBonusLevel = true;
    ctx.viewOptions.EditorZoom = -2;
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::Edit, 1));
    EXPECT_EQ(ctx.Mode, GameMode::Editing);
    EXPECT_FALSE(ctx.Game.InBonusLevel);
    EXPECT_EQ(ctx.viewOptions.EditorZoom, 1);
    EXPECT_EQ(host.levelListUpdates, 1);
}

// With the set not loaded and a path that does not exist, NewGame fails, the mode stays Idle and
// exactly one message is shown.
TEST_F(LevelStartTest, AnUnreadableSetChangesNothing) {
    ctx.Set.Loaded = false;
    ctx.Set.SetPath = "/nonexistent/Missing.qby";
    EXPECT_FALSE(EnterLevel(ctx, LevelStart::NewGame));
    EXPECT_EQ(ctx.Mode, GameMode::Idle);
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(LevelStartTest, StartUpScreenShowsTheIntroduction) {
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::StartupScreen));
    EXPECT_EQ(ctx.Mode, GameMode::Idle);
    // rfind from position 0 returning 0 checks that the status text begins with this sentence.
    EXPECT_EQ(ctx.Status.StatusText.rfind("It's feeding time in the jungle!", 0), 0u);
    EXPECT_EQ(ctx.Level.Width, 11);   // the built-in start-up level
    Steps(5);                         // the start-up level animates without a player's turn
    EXPECT_EQ(ctx.Mode, GameMode::Idle);
}

// Given a cell, LocatePlayer hands control to whatever occupies it, through any of its cells; -1,
// -1 returns control to the player at (1,1).
TEST_F(LevelStartTest, LocatePlayerFindsTheFirstPlayerOrTheChosenObject) {
    UseLevels({kPlainLevel});
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::NewGame));
    EXPECT_TRUE(LocatePlayer(ctx, 1, 4));   // the lower cell of the ape anchored at (0, 3)
    EXPECT_EQ(ctx.Game.PlayerX, 0);
    EXPECT_EQ(ctx.Game.PlayerY, 3);
    EXPECT_FALSE(LocatePlayer(ctx, 3, 0));   // empty floor changes nothing
    EXPECT_EQ(ctx.Game.PlayerX, 0);
    EXPECT_FALSE(LocatePlayer(ctx, 50, 50));   // outside the level: nothing to control
    EXPECT_EQ(ctx.Game.PlayerX, 0);
    EXPECT_TRUE(LocatePlayer(ctx, -1, -1));
    EXPECT_EQ(ctx.Game.PlayerX, 1);
    EXPECT_EQ(ctx.Game.PlayerY, 1);
}

}  // namespace
