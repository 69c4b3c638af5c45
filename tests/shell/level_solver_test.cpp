// The solver on small levels whose shortest wins can be counted by hand, a level that cannot
// be won, a search cut off by its limit, and the search from a game in progress; every win it
// finds is replayed as the command-line tool replays it.

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "game/input.h"
#include "game/random.h"
#include "game/solver.h"
#include "game/tile_codes.h"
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
// No time limit and the banana behind a wall: nothing ends play, so the search can only prove
// the level lost by seeing every state again; the ape is boxed in, so it never wanders.
constexpr SmallLevel kWalledOffForEver{"Walled off for ever", 0, 8, 6,
                                       "00000000"
                                       "0a`00000"
                                       "0``00000"
                                       "0.000.10"
                                       "0@.00..0"
                                       "0`.00000"};
// No time limit; the ape is boxed in (a wall beside each side's way out). The banana lies in a
// corner of the top row, and a rock beside it: pushed right twice the rock comes to rest on
// the pile against the wall, where nothing can move it again, and the level is lost.
constexpr SmallLevel kRockInTheWay{"Rock in the way", 0, 8, 7,
                                   "00000000"
                                   "0a`00000"
                                   "0``00000"
                                   "0.0.o.10"
                                   "0@.....0"
                                   "0`.....0"
                                   "00000000"};
// Everything whose future the solver's key leaves the clock and the generator out of: a boxed
// ape, a rabbit's hole on the twenty-step cycle, a tortoise walking on odd steps, a hunter, a
// rock, a key and its gate, a raft, force arrows.
constexpr SmallLevel kClockwork{"Clockwork", 0, 14, 10,
                                "00000000000000"
                                "0a`00000000000"
                                "0``00.......00"
                                "0.00...o.5.R.0"
                                "0@.v....J....h"
                                "0`.0..r..~~q~0"
                                "0..0.........0"
                                "0.10...1..o..0"
                                "0....d.......0"
                                "00000000000000"};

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

// A level that cannot be won is explored to the end, with a time limit and without one: there
// the search sees every state again only because what cannot change play (the clock, the
// generator of an ape boxed in) is left out of the states it keeps.
TEST(Solver, ALevelThatCannotBeWonIsExploredToTheEnd) {
    struct Case {
        SmallLevel level;
        std::size_t fewestStates, mostStates;
    };
    // Without a limit of time only the player's cells with their facing, the clock's parity and
    // the first steps' countdowns remain: some tens of states, not a limit's worth.
    for (const Case& c : {Case{kWalledOff, 100, 200000}, Case{kWalledOffForEver, 10, 200}}) {
        SCOPED_TRACE(c.level.name);
        SolverLimits limits;
        limits.maxStates = 200000;
        const LevelSolution solution = SolveLevelFromStart(SetOf(c.level), 1, 1, limits);
        EXPECT_EQ(solution.outcome.result, SolverResult::Impossible);
        EXPECT_TRUE(solution.outcome.actions.empty());
        EXPECT_GT(solution.outcome.states, c.fewestStates);
        EXPECT_LT(solution.outcome.states, c.mostStates);
        ASSERT_TRUE(solution.outcome.deadEnds.has_value());
        EXPECT_DOUBLE_EQ(*solution.outcome.deadEnds, 1.0);
        EXPECT_FALSE(solution.outcome.outOfMemory || solution.outcome.outOfTime || solution.outcome.cancelled);
    }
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

TEST(Solver, ALevelWithoutATimeLimitIsExploredWholeWithItsDeadEnds) {
    SolverLimits all;
    all.exploreAll = true;
    all.maxStates = 500000;
    const LevelSolution solution = SolveLevelFromStart(SetOf(kRockInTheWay), 1, 1, all);
    ASSERT_EQ(solution.outcome.result, SolverResult::Won);
    EXPECT_TRUE(solution.confirmed);
    EXPECT_FALSE(solution.outcome.outOfMemory);
    ASSERT_TRUE(solution.outcome.deadEnds.has_value());
    // The states with the rock on the pile lose.
    // The whole space: the player's cells with its facing and load, the rock's places, the
    // clock's parity and the first countdowns; standing, walking and pushing are one pose.
    EXPECT_LE(solution.outcome.states, 3100u);
    EXPECT_GT(*solution.outcome.deadEnds, 0.0);
    EXPECT_LT(*solution.outcome.deadEnds, 1.0);
}

// The states the search takes as one really play the same: a state and a copy differing only
// in the score, the steps counted, the status line, the player's pose, the generator and the clock by a whole
// twenty steps (the tick stamps with it) go on alike under any moves. With an ape that can
// wander, the generator does matter, and the same check tells the two apart.
TEST(Solver, StatesTheSearchMergesPlayTheSame) {
    const auto playBoth = [](const SmallLevel& level, bool expectSame) {
        SCOPED_TRACE(level.name);
        HeadlessSession a, b;
        a.ctx.Set = SetOf(level);
        b.ctx.Set = SetOf(level);
        ASSERT_TRUE(StartReplay(a.ctx, 1, 1));
        ASSERT_TRUE(StartReplay(b.ctx, 1, 1));
        Random pick(77);
        std::string moves;
        for (int i = 0; i < 400; ++i) moves.push_back(kSolverMoves[pick.Below(7)]);
        for (int i = 0; i < 30; ++i) StepWithSolverMove(a.ctx, moves[static_cast<std::size_t>(i)]);
        ASSERT_EQ(a.ctx.Mode, GameMode::Playing);
        b.ctx.Play() = a.ctx.Play();
        GameWorld& w = b.ctx;
        w.Game.Score += 37;
        w.Game.LevelTicks += 1000;
        w.Status.StatusText = "something else";
        w.Status.StatusLifetime = 5;
        w.rng.Seed(99);
        w.Game.Tick = static_cast<std::int16_t>((w.Game.Tick + 20) % 60);
        // Standing, walking and pushing are one pose to the rules.
        std::uint8_t& player = w.board.At(ObjectLayer, w.Game.PlayerX, w.Game.PlayerY);
        const int kind = KindOf(player);
        if (kind == 2 || kind == 3 || kind == 4) player = static_cast<std::uint8_t>(MakeCode(kind == 4 ? 2 : kind + 1, StateOf(player)));
        if (kind == 5 || kind == 6 || kind == 7) player = static_cast<std::uint8_t>(MakeCode(kind == 7 ? 5 : kind + 1, StateOf(player)));
        for (int y = 0; y < w.Level.Height; ++y)
            for (int x = 0; x < w.Level.Width; ++x) w.board.At(StampLayer, x, y) = static_cast<std::uint8_t>((w.Game.Tick + 59) % 60);
        bool same = true;
        for (std::size_t i = 30; i < moves.size() && same; ++i) {
            StepWithSolverMove(a.ctx, moves[i]);
            StepWithSolverMove(b.ctx, moves[i]);
            for (int layer = TerrainLayer; layer <= ObjectLayer; ++layer)
                same = same && a.ctx.board.layers[static_cast<std::size_t>(layer)] == b.ctx.board.layers[static_cast<std::size_t>(layer)];
            same = same && a.ctx.Mode == b.ctx.Mode && a.ctx.Game.Lives == b.ctx.Game.Lives &&
                   a.ctx.Game.KeysHeld == b.ctx.Game.KeysHeld && a.ctx.Game.PlayerX == b.ctx.Game.PlayerX &&
                   a.ctx.Game.PlayerY == b.ctx.Game.PlayerY && a.ctx.Game.Tick % 20 == b.ctx.Game.Tick % 20;
        }
        EXPECT_EQ(same, expectSame) << moves;
    };
    playBoth(kClockwork, true);
    playBoth(kRockInTheWay, true);
    playBoth(kCorridor, false);   // its ape may step down out of its nook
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
