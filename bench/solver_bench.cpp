// The solver on small standard levels, searched from their start on seed 1 to the shortest
// win: states explored a second (of processor time) and the search's own memory per state.

#include <benchmark/benchmark.h>

#include <string>

#include "levels/level_set.h"
#include "shell/level_solver.h"
#include "shell/replay_session.h"

namespace {

const LevelSet& StandardSet() {
    static const LevelSet set = [] {
        HeadlessSession session;
        ReadLevelSet(session.ctx.Set, session.ctx.services, std::string(QUILLABY_DATA) + "/Default.qby");
        return session.ctx.Set;
    }();
    return set;
}

void BM_SolveStandardLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::size_t states = 0;
    double bytesPerState = 0;
    for (auto _ : state) {
        const LevelSolution solution = SolveLevelFromStart(StandardSet(), level, 1, SolverLimits{});
        if (solution.outcome.result != SolverResult::Won) state.SkipWithError("the level was not solved");
        states += solution.outcome.states;
        bytesPerState = solution.outcome.bytesPerState;
    }
    state.counters["states_per_second"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
    state.counters["bytes_per_state"] = bytesPerState;
}
// Levels 1, 6, 9 and 18 of the standard set: some thousands of states each; 22, a raft puzzle
// whose apes are boxed in and which has no time limit: some hundred thousand.
BENCHMARK(BM_SolveStandardLevel)->Arg(1)->Arg(6)->Arg(9)->Arg(18)->Arg(22)->Unit(benchmark::kMillisecond);

}  // namespace
