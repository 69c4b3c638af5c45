// The solver on small levels whose shortest wins can be counted by hand, a level that cannot
// be won, a search cut off by its limit, and the search from a game in progress; every win it
// finds is replayed as the command-line tool replays it.

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "game/input.h"
#include "levels/level_record.h"
#include "shell/level_solver.h"
#include "shell/replay_session.h"
#include "test_levels.h"

namespace {

// The ape stands walled in with its head at the top, so it never wanders off; the shares are
// counted on every second step of the game clock (the 1st, 3rd, 5th ...), so a win lands on an
// odd number of steps.
constexpr SmallLevel kApeBesideItsBanana{"Ape beside its banana", 0, 6, 6,
                                         "000000"
                                         "0a`000"
                                         "0``000"
                                         "01.@.0"
                                         "0...`0"
                                         "000000"};
// The ape is open only at the top, where the player's feet reach but never its hands: the
// banana must be put down there. Two steps right (onto the pile or beside it), a grab, two
// steps down, a drop: 6, and the count on the 7th.
constexpr SmallLevel kDropAboveTheApe{"Drop above the ape", 0, 7, 8,
                                      "0000000"
                                      "0@.1..0"
                                      "0`....0"
                                      "000.000"
                                      "000.000"
                                      "000a`00"
                                      "000``00"
                                      "0000000"};
// One second: eight steps of the game clock. Two steps right, one up, a grab from the pile
// beside, one step back left under the ape: 5 moves, won on the 7th step; wandering off
// leaves too little time to come back.
constexpr SmallLevel kHurry{"Hurry", 1, 6, 7,
                            "000000"
                            "0a`000"
                            "0``000"
                            "0...10"
                            "0@...0"
                            "0`...0"
                            "000000"};
LevelSet SetOf(const SmallLevel& small) {
    LevelSet set;
    set.Levels = {LevelToText(RecordOf(small))};
    set.Loaded = true;
    set.CurrentLevel = 1;
    return set;
}

TEST(Solver, FindsTheShortestWinOfLevelsCountedByHand) {
    struct Case {
        SmallLevel level;
        std::size_t shortest;
    };
    const Case cases[] = {{kApeBesideItsBanana, 1}, {kCorridor, 11}, {kDropAboveTheApe, 7}, {kHurry, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level.name);
        const LevelSet set = SetOf(c.level);
        const LevelSolution solution = SolveLevelFromStart(set, 1, 1, SolverLimits{});
        ASSERT_EQ(solution.outcome.result, SolverResult::Won) << solution.error;
        EXPECT_TRUE(solution.confirmed);
        EXPECT_EQ(solution.outcome.actions.size(), c.shortest) << solution.outcome.actions;
        EXPECT_TRUE(ReplayWinsLevel(set, 1, 1, solution.outcome.actions));
        // One step fewer never wins: the last step is not one that could be left out.
        EXPECT_FALSE(ReplayWinsLevel(set, 1, 1, solution.outcome.actions.substr(0, c.shortest - 1)));
        EXPECT_EQ(solution.outcome.actions.find_first_not_of(".LRUDGP"), std::string::npos);
    }
}

TEST(Solver, ALevelThatNeedsAGrabAndADropIsWonWithBoth) {
    const LevelSolution solution = SolveLevelFromStart(SetOf(kDropAboveTheApe), 1, 1, SolverLimits{});
    ASSERT_EQ(solution.outcome.result, SolverResult::Won);
    const std::string& actions = solution.outcome.actions;
    const auto grab = actions.find('G'), drop = actions.find('P');
    ASSERT_NE(grab, std::string::npos) << actions;
    ASSERT_NE(drop, std::string::npos) << actions;
    EXPECT_LT(grab, drop) << actions;
}

TEST(Solver, ALevelThatCannotBeWonIsExploredToTheEnd) {
    const LevelSolution solution = SolveLevelFromStart(SetOf(kWalledOff), 1, 1, SolverLimits{});
    EXPECT_EQ(solution.outcome.result, SolverResult::Impossible);
    EXPECT_TRUE(solution.outcome.actions.empty());
    EXPECT_GT(solution.outcome.states, 100u);
    ASSERT_TRUE(solution.outcome.deadEnds.has_value());
    EXPECT_DOUBLE_EQ(*solution.outcome.deadEnds, 1.0);
    EXPECT_FALSE(solution.outcome.outOfMemory || solution.outcome.outOfTime || solution.outcome.cancelled);
}

TEST(Solver, ASearchCutOffByItsLimitSaysItDoesNotKnow) {
    SolverLimits limits;
    limits.maxStates = 100;
    const LevelSolution solution = SolveLevelFromStart(SetOf(kCorridor), 1, 1, limits);
    EXPECT_EQ(solution.outcome.result, SolverResult::Unknown);
    EXPECT_TRUE(solution.outcome.outOfMemory);
    EXPECT_LE(solution.outcome.states, 100u);
    EXPECT_FALSE(solution.outcome.deadEnds.has_value());

    // The same with a memory limit instead, and with a search called off before it began.
    limits.maxStates = 0;
    limits.maxBytes = 64 * 1024;
    EXPECT_TRUE(SolveLevelFromStart(SetOf(kCorridor), 1, 1, limits).outcome.outOfMemory);
    std::atomic<bool> cancel{true};
    SolverLimits cancelled;
    cancelled.cancel = &cancel;
    const SolverOutcome called = SolveLevelFromStart(SetOf(kWalledOff), 1, 1, cancelled).outcome;
    EXPECT_EQ(called.result, SolverResult::Unknown);
    EXPECT_TRUE(called.cancelled);
}

// With a time limit every play ends, so the whole space can be explored after the win: some
// states are dead ends (the time runs out on them), the start is not.
TEST(Solver, ExploringOnAfterTheWinGivesTheShareOfDeadEnds) {
    const LevelSet set = SetOf(kHurry);
    const LevelSolution first = SolveLevelFromStart(set, 1, 1, SolverLimits{});
    SolverLimits all;
    all.exploreAll = true;
    const LevelSolution whole = SolveLevelFromStart(set, 1, 1, all);
    ASSERT_EQ(whole.outcome.result, SolverResult::Won);
    EXPECT_EQ(whole.outcome.actions, first.outcome.actions);
    EXPECT_GT(whole.outcome.states, first.outcome.states);
    EXPECT_FALSE(first.outcome.deadEnds.has_value());
    ASSERT_TRUE(whole.outcome.deadEnds.has_value());
    EXPECT_GT(*whole.outcome.deadEnds, 0.0);
    EXPECT_LT(*whole.outcome.deadEnds, 1.0);
}

// A hint searches from where the player stands: the moves already made and the found ones
// together win, and the game searched from is left as it was.
TEST(Solver, SearchesFromAGameInProgress) {
    const LevelSet set = SetOf(kCorridor);
    const std::string played = "RRRRU";
    HeadlessSession session;
    Context& ctx = session.ctx;
    ctx.Set = set;
    ASSERT_TRUE(StartReplay(ctx, 1, 1));
    const auto actions = ParseReplayActions(played, nullptr);
    for (const auto& action : *actions) ApplyReplayAction(ctx, session.host, action);
    ctx.input.HeldButtons = kLeftButton;   // a button still held in the window is let go
    const PlayState before = ctx.Play();
    const SolverOutcome hint = SolveFromHere(ctx, SolverLimits{});
    EXPECT_EQ(ctx.Play(), before);
    ASSERT_EQ(hint.result, SolverResult::Won);
    // The 11 steps of the shortest win from the start, less the 5 made.
    EXPECT_EQ(hint.actions.size(), 6u) << hint.actions;
    EXPECT_TRUE(ReplayWinsLevel(set, 1, 1, played + hint.actions));
}

}  // namespace
