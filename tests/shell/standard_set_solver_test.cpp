// The solver on the smallest levels of the standard set: it wins each, its win replays, and it
// is never longer than the solution kept beside the set (which the build replays on its own).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "levels/level_set.h"
#include "shell/level_solver.h"
#include "test_context.h"

namespace {

// Level number → the kept solution's actions, from "LEVEL SEED ACTIONS" lines.
std::map<int, std::string> KeptSolutions() {
    std::map<int, std::string> kept;
    std::ifstream in(std::string(QUILLABY_DATA) + "/Default.solutions");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int level = 0;
        unsigned long long seed = 0;
        std::string actions;
        if (fields >> level >> seed >> actions) kept[level] = actions;
    }
    return kept;
}

TEST(StandardSetSolver, TheSmallestLevelsAreSolvedNoLongerThanTheirKeptSolutions) {
    TestContext t;
    ASSERT_TRUE(ReadLevelSet(t.ctx.Set, t.ctx.services, std::string(QUILLABY_DATA) + "/Default.qby"));
    const std::map<int, std::string> kept = KeptSolutions();
    // The levels whose whole search takes some thousands of states.
    for (const int level : {1, 6, 9, 10, 13, 18}) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(kept.count(level));
        SolverLimits limits;
        limits.maxStates = 100000;
        const LevelSolution solution = SolveLevelFromStart(t.ctx.Set, level, 1, limits);
        ASSERT_EQ(solution.outcome.result, SolverResult::Won) << solution.error;
        EXPECT_TRUE(solution.confirmed);
        EXPECT_LE(solution.outcome.actions.size(), kept.at(level).size()) << solution.outcome.actions;
    }
}

}  // namespace
