// Taking the level in play back: "<" in the action language, the rewind control through the
// window's events, across lost lives and from a failed level, the recording that survives
// it, and the high-score rule for a game in which it was used.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "game/game_step.h"
#include "game/input.h"
#include "game/level_start.h"
#include "game/status_line.h"
#include "game/typed_codes.h"
#include "shell/high_scores.h"
#include "shell/replay_session.h"
#include "shell/rewind.h"
#include "shell/world_driver.h"
#include "test_levels.h"

namespace {

void UseLevel(Context& ctx, const LevelRecord& level) {
    ctx.Set.Levels = {LevelToText(level)};
    ctx.Set.Loaded = true;
    ctx.Set.CurrentLevel = 1;
}

// An ape that nothing can feed, a hunter, and two seconds on the clock: the level is lost.
LevelRecord HopelessLevel() {
    LevelRecord level;
    level.Width = 6;
    level.Height = 4;
    level.Map = "h....." ".@..a`" ".`..``" "......";
    level.TimeLimit = 2;
    return level;
}

void Apply(HeadlessSession& session, const std::string& text) {
    const auto actions = ParseReplayActions(text, nullptr);
    ASSERT_TRUE(actions) << text;
    for (const auto& replayAction : *actions) ApplyReplayAction(session.ctx, session.host, replayAction);
}

PlayState Replayed(const LevelRecord& level, unsigned long long seed, const std::string& text) {
    HeadlessSession session;
    UseLevel(session.ctx, level);
    EXPECT_TRUE(StartReplay(session.ctx, 1, seed));
    Apply(session, text);
    return session.ctx.Play();
}

struct UndoCase {
    const char* withUndo;
    const char* without;
};

class UndoActionTest : public ::testing::TestWithParam<UndoCase> {};

// "<" takes back the action before it, whatever it was, exactly: the creatures, the
// generator, the time and the score are as if it had never been played.
TEST_P(UndoActionTest, EndsExactlyAsTheActionsWithoutTheTakenBack) {
    const UndoCase& c = GetParam();
    for (unsigned long long seed : {1ULL, 42ULL}) {
        const PlayState undone = Replayed(WanderingCreaturesLevel(), seed, c.withUndo);
        const PlayState plain = Replayed(WanderingCreaturesLevel(), seed, c.without);
        EXPECT_TRUE(SameGame(undone, plain)) << c.withUndo << " vs " << c.without << " seed " << seed;
        EXPECT_EQ(undone.Game, plain.Game) << c.withUndo;
        EXPECT_EQ(undone.rng, plain.rng) << c.withUndo;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoActionTest, ::testing::Values(
    UndoCase{"RRR<<", "R"},
    UndoCase{"R..<", "R."},
    UndoCase{"<", ""},
    UndoCase{"<<<R", "R"},
    UndoCase{"R<<<<.", "."},
    UndoCase{"RD\"marblehawk\"<", "RD"},          // typing, and the mode it switched on
    UndoCase{"..@8,7<", ".."},                    // a move towards a cell
    UndoCase{"\"walnut\"!5,1<", "\"walnut\""},    // the click choosing a creature
    UndoCase{"RDGP<<P", "RDP"},
    // Far past the states kept every few steps: each step back replays from an earlier one.
    UndoCase{"RRDD....................LLUU..........<<<<<<<<<<<<<<<<<<<<<<<<", "RRDD.........."},
    UndoCase{"..................................<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<", ""}));

// Plays an action as the window's event would, through Drive, so that it is recorded.
void PlayLikeTheWindow(Context& ctx, const ReplayAction& replayAction) {
    switch (replayAction.kind) {
        case ReplayAction::Kind::Tick: Drive(ctx, ClockTick, true); break;
        case ReplayAction::Kind::Act: Drive(ctx, GameStep, replayAction.action); break;
        case ReplayAction::Kind::Type:
            for (char c : replayAction.text) Drive(ctx, KeyPress, static_cast<unsigned char>(c));
            break;
        case ReplayAction::Kind::Undo: RewindByPlayer(ctx); break;
        default: FAIL() << "not used here";
    }
}

void PlayLikeTheWindow(Context& ctx, const std::string& text) {
    const auto actions = ParseReplayActions(text, nullptr);
    ASSERT_TRUE(actions) << text;
    for (const auto& replayAction : *actions) PlayLikeTheWindow(ctx, replayAction);
}

// A level begun as the window begins it: its introduction, then a key.
void BeginLikeTheWindow(Context& ctx) {
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::NewGame));
    Drive(ctx, KeyDown, 32, 0);
    ASSERT_EQ(ctx.Mode, GameMode::Playing);
}

// The states of the level after each event, for comparing with the way back.
struct PlayedRun {
    std::vector<PlayState> states;   // [0] the level's start
};

PlayedRun PlayTicksUntil(Context& ctx, const std::function<bool(const Context&)>& done, int limit) {
    PlayedRun run;
    run.states.push_back(ctx.Play());
    for (int i = 0; i < limit && !done(ctx); ++i) {
        Drive(ctx, ClockTick, true);
        run.states.push_back(ctx.Play());
    }
    return run;
}

// Each press goes back exactly one step of the clock, all the way to the level's start, and
// then does nothing more.
void ExpectEveryStepBack(Context& ctx, const PlayedRun& run) {
    ctx.Game.Aided = true;   // already marked, so that no message comes between
    for (std::size_t i = run.states.size() - 1; i-- > 0;) {
        ASSERT_TRUE(RewindByPlayer(ctx)) << i;
        const PlayState& then = run.states[i];
        ASSERT_TRUE(SameGame(ctx.Play(), then))
            << "step " << i << ": mode " << (ctx.Mode == then.Mode) << " game " << (ctx.Game == then.Game) << " board "
            << (ctx.board == then.board) << " status " << (ctx.Status == then.Status) << " generator "
            << (ctx.rng == then.rng);
    }
    EXPECT_FALSE(RewindByPlayer(ctx));
    EXPECT_TRUE(SameGame(ctx.Play(), run.states[0]));
}

TEST(Rewind, GoesBackAcrossALostLife) {
    // The hunter and the bee catch a player who stands still, sooner or later.
    for (unsigned long long seed = 1;; ++seed) {
        ASSERT_LT(seed, 40u) << "the player was never caught";
        HeadlessSession session;
        Context& ctx = session.ctx;
        UseLevel(ctx, WanderingCreaturesLevel());
        ctx.rng.Seed(seed);
        BeginLikeTheWindow(ctx);
        // Until the player is caught and back on the board.
        const PlayedRun run = PlayTicksUntil(
            ctx, [](const Context& c) { return c.Game.Lives < 3 && c.Game.PlayerDown == 0; }, 300);
        if (ctx.Game.Lives == 3) continue;
        ASSERT_EQ(ctx.Game.Lives, 2);
        ExpectEveryStepBack(ctx, run);
        EXPECT_EQ(ctx.Game.Lives, 3);   // the life is back
        EXPECT_EQ(ctx.Mode, GameMode::Playing);
        return;
    }
}

TEST(Rewind, GoesBackFromAFailedLevelAndPlayGoesOnFromThere) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    UseLevel(ctx, HopelessLevel());
    BeginLikeTheWindow(ctx);
    const PlayedRun run = PlayTicksUntil(ctx, [](const Context& c) { return c.Mode != GameMode::Playing; }, 100);
    ASSERT_EQ(ctx.Mode, GameMode::LevelFailed);
    ASSERT_EQ(ctx.Status.StatusText, "Time up!");
    EXPECT_FALSE(ctx.Recording.Active);
    EXPECT_TRUE(RewindOffered(ctx));

    ctx.Game.Aided = true;   // already marked, so that no message comes between
    ASSERT_TRUE(RewindByPlayer(ctx));
    EXPECT_EQ(ctx.Mode, GameMode::Playing);
    EXPECT_EQ(ctx.Game.TimeLeft, run.states[run.states.size() - 2].Game.TimeLeft);
    EXPECT_TRUE(ctx.Recording.Active);   // the play is recorded on from here

    // The next key plays on from here, and fails the level again exactly as before.
    Drive(ctx, ClockTick, true);
    EXPECT_EQ(ctx.Mode, GameMode::LevelFailed);
    EXPECT_TRUE(SameGame(ctx.Play(), run.states.back()));
}

TEST(Rewind, IsOffOnlyWhereItShouldBe) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    UseLevel(ctx, WanderingCreaturesLevel());
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::NewGame));
    EXPECT_FALSE(RewindOffered(ctx));   // the introduction: the key starts the level
    Drive(ctx, KeyDown, 32, 0);
    PlayLikeTheWindow(ctx, "RR");
    EXPECT_TRUE(RewindOffered(ctx));

    ctx.controls.RewindAllowed = false;   // Options › Allow rewind off: the classic game
    EXPECT_FALSE(RewindByPlayer(ctx));
    EXPECT_FALSE(ctx.Game.Aided);
    ctx.controls.RewindAllowed = true;

    Drive(ctx, TogglePause);
    EXPECT_FALSE(RewindByPlayer(ctx));    // paused: the level stands
    Drive(ctx, TogglePause);
    EXPECT_TRUE(RewindByPlayer(ctx));

    // Restarting begins the level's history afresh: the way back never crosses into the play before.
    Drive(ctx, RestartLevel);
    Drive(ctx, KeyDown, 32, 0);
    EXPECT_FALSE(RewindByPlayer(ctx));
    EXPECT_TRUE(ctx.Game.Aided);          // the game stays marked
}

// What changed the level without an action to replay (here a pause, which clears the status
// line) is kept as it was: a step back lands on the state the game was really in.
TEST(Rewind, AChangeNoActionTellsIsKeptAsItWas) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    UseLevel(ctx, WanderingCreaturesLevel());
    BeginLikeTheWindow(ctx);
    ctx.Game.Aided = true;   // already marked, so that no message comes between
    PlayLikeTheWindow(ctx, "RR");
    ASSERT_NE(ctx.Status.StatusText, "");
    Drive(ctx, TogglePause);
    Drive(ctx, TogglePause);
    ASSERT_EQ(ctx.Status.StatusText, "");
    const PlayState resumed = ctx.Play();
    PlayLikeTheWindow(ctx, "R..");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(RewindByPlayer(ctx));
    EXPECT_TRUE(SameGame(ctx.Play(), resumed));
    EXPECT_EQ(ctx.Status.StatusText, "");
}

TEST(Rewind, ABonusLevelIsNotRewound) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    UseLevel(ctx, WanderingCreaturesLevel());
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::NewGame));
    StartLevel(ctx, LevelStart::BonusLevel);
    CarryOut(ctx);
    Drive(ctx, KeyDown, 32, 0);
    ASSERT_TRUE(ctx.Game.InBonusLevel);
    ASSERT_EQ(ctx.Mode, GameMode::Playing);
    Drive(ctx, ClockTick, true);
    EXPECT_FALSE(RewindOffered(ctx));
    EXPECT_FALSE(RewindByPlayer(ctx));
}

std::string StandardSolution(int level) {
    std::ifstream file(std::string(QUILLABY_DATA) + "/Default.solutions");
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        int number = 0;
        unsigned long long seed = 0;
        std::string actions;
        if (fields >> number >> seed >> actions && number == level) return actions;
    }
    return "";
}

// A won run with detours taken back is recorded without them: its recording replays to the
// same win from its seed.
TEST(Rewind, TheRecordingOfAWonRunReplaysToTheWin) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    ASSERT_TRUE(ReadLevelSet(ctx.Set, ctx.services, std::string(QUILLABY_DATA) + "/Default.qby"));
    ctx.Set.StandardSetPath = ctx.Set.SetPath;
    ctx.Set.CurrentLevel = 1;
    const std::string solution = StandardSolution(1);
    ASSERT_FALSE(solution.empty());
    BeginLikeTheWindow(ctx);
    // After every action of the solution a detour, taken back again.
    for (const char c : solution) {
        PlayLikeTheWindow(ctx, std::string(1, c));
        if (ctx.Mode != GameMode::Playing) break;
        PlayLikeTheWindow(ctx, "L.\"kit\"<<<<<");   // each typed character is an event of its own
    }
    ASSERT_EQ(ctx.Mode, GameMode::LevelComplete);
    const PlayState won = ctx.Play();
    const PlayRecording recording = ctx.Recording;
    ASSERT_TRUE(recording.Finished);
    ASSERT_TRUE(recording.Won);
    EXPECT_EQ(recording.Actions.find('<'), std::string::npos);

    HeadlessSession replay;
    replay.ctx.Set = ctx.Set;
    ASSERT_TRUE(StartReplay(replay.ctx, recording.Level, recording.Seed));
    Apply(replay, recording.Actions);
    EXPECT_EQ(replay.ctx.Mode, GameMode::LevelComplete);
    EXPECT_EQ(replay.ctx.Game.Score, won.Game.Score);
    EXPECT_EQ(replay.ctx.board, won.board);
}

// A game in which rewinding was used is marked and enters no high-score table, on the
// standard set as anywhere; said once, at the first rewind.
TEST(Rewind, AnAidedGameEntersNoHighScoreTable) {
    HighScoreTable table;
    HighScoreOffer offer;
    offer.Score = 5000;
    offer.SetPath = offer.StandardSetPath = "/data/Default.qby";
    offer.Aided = true;
    EXPECT_EQ(InsertHighScore(table, offer), -1);
    offer.Aided = false;
    EXPECT_EQ(InsertHighScore(table, offer), 0);

    HeadlessSession session;
    Context& ctx = session.ctx;
    UseLevel(ctx, WanderingCreaturesLevel());
    ctx.Set.SetPath = ctx.Set.StandardSetPath = "/data/Default.qby";
    BeginLikeTheWindow(ctx);
    PlayLikeTheWindow(ctx, "RR");
    EXPECT_FALSE(ctx.Game.Aided);
    ASSERT_TRUE(RewindByPlayer(ctx));
    EXPECT_TRUE(ctx.Game.Aided);
    EXPECT_EQ(ctx.Status.StatusText, kRewindAidedMessage);
    ASSERT_TRUE(RewindByPlayer(ctx));
    EXPECT_NE(ctx.Status.StatusText, kRewindAidedMessage);   // said once only
    PlayLikeTheWindow(ctx, "R");
    EXPECT_TRUE(ctx.Game.Aided);

    // A new game is clean again.
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::NewGame));
    EXPECT_FALSE(ctx.Game.Aided);
}

}  // namespace
