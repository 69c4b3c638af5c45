/*
 * Sets up each run in a fresh HeadlessSession holding a copy of the set. SolveLevelFromStart
 * starts the level as a replay would and searches from there. When the search finds a win, it is
 * confirmed by ReplayWinsLevel, which parses the actions and plays them in another fresh session.
 * SolveFromHere searches a copy of a game in progress instead.
 */
#include "shell/level_solver.h"

#include <memory>

#include "game/game_world.h"
#include "shell/replay_session.h"

LevelSolution SolveLevelFromStart(const LevelSet& set, int level, unsigned long long seed, const SolverLimits& limits) {
    LevelSolution solution;
    auto session = std::make_unique<HeadlessSession>();
    Context& ctx = session->ctx;
    ctx.Set = set;
    if (level < 1 || level > static_cast<int>(set.Levels.size()) || !StartReplay(ctx, level, seed)) {
        // The last message the session gave explains the failure; with none, a general text is
        // used.
        solution.error = session->services.messages.empty() ? "The level cannot be started." : session->services.messages.back();
        return solution;
    }
    solution.outcome = SolveFrom(ctx, limits);
    if (solution.outcome.result == SolverResult::Won) {
        solution.confirmed = ReplayWinsLevel(set, level, seed, solution.outcome.actions);
        // A win the replay does not confirm is reported as Unknown, never as Won.
        if (!solution.confirmed) solution.outcome.result = SolverResult::Unknown;
    }
    return solution;
}

bool ReplayWinsLevel(const LevelSet& set, int level, unsigned long long seed, std::string_view actions) {
    auto session = std::make_unique<HeadlessSession>();
    Context& ctx = session->ctx;
    ctx.Set = set;
    const auto parsed = ParseReplayActions(actions, nullptr);
    if (!parsed || level < 1 || level > static_cast<int>(set.Levels.size()) || !StartReplay(ctx, level, seed)) return false;
    // Every action is applied in order; the final mode alone decides the result.
    for (const auto& replayAction : *parsed) ApplyReplayAction(ctx, session->host, replayAction);
    // This level's own end: not a bonus level or a later level reached with ">".
    return ctx.Mode == GameMode::LevelComplete && !ctx.Game.InBonusLevel && ctx.Set.CurrentLevel == level;
}

SolverOutcome SolveFromHere(const GameWorld& world, const SolverLimits& limits) {
    auto copy = std::make_unique<GameWorld>(world);
    // Pending requests are cleared too, so the search starts from the board alone.
    copy->Requests = WorldRequests{};
    copy->input.HeldButtons = 0;
    copy->input.PointerOnBoard = false;
    return SolveFrom(*copy, limits);
}
