/*
 * Runs the solve command. It parses the level and options, reads the set, asks the level solver
 * for a win from the level's start on the given seed, and prints the result either as one JSON
 * object or as text. It returns 0 on a win, 1 when no win was found, and 2 for misuse, an
 * unreadable set or a solver error.
 */
#include "solve_command.h"

#include <cstdio>
#include <iostream>

#include "platform/memory_settings_storage.h"
#include "replay.h"
#include "shell/context.h"
#include "shell/level_solver.h"

namespace {

constexpr const char* kSolveUsage =
    "usage: quillaby-cli solve SET.qby LEVEL [--seed N] [--max-states N] [--seconds S] [--dead-ends] [--json]\n"
    "  --dead-ends  after a win, search on to the end for the share of dead ends\n";

// Always returns 2, the misuse exit code, so callers can return it directly.
int Misuse(const std::string& reason) {
    std::cerr << "quillaby-cli: " << reason << "\n" << kSolveUsage;
    return 2;
}

// Formats with a fixed number of decimals: Fixed(0.12345, 3) gives "0.123".
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

}  // namespace

int RunSolveCommand(const std::vector<std::string>& args) {
    if (args.size() < 2) return Misuse("solve needs a level-set file and a level number");
    unsigned long long level = 0, seed = 1, value = 0;
    // The range 1 to 200 is checked here; whether the set holds that many levels is checked once
    // it is read.
    if (!ReadWholeNumber(args[1], 200, level) || level < 1) return Misuse("the level must be a number from 1 to 200");
    SolverLimits limits;
    bool json = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--dead-ends") {
            limits.exploreAll = true;
        } else if (arg == "--seed" || arg == "--max-states" || arg == "--seconds") {
            if (i + 1 >= args.size()) return Misuse(arg + " needs a value");
            // A maximum of ~0ull lets any 64-bit value through. --seconds takes whole seconds
            // only, and a repeated option keeps its last value.
            if (!ReadWholeNumber(args[++i], ~0ull, value)) return Misuse(arg + " must be a whole number");
            if (arg == "--seed") seed = value;
            else if (arg == "--max-states") limits.maxStates = static_cast<std::size_t>(value);
            else limits.maxSeconds = static_cast<double>(value);
        } else {
            return Misuse("unknown option '" + arg + "'");
        }
    }

    RecordingServices services;
    MemorySettingsStorage storage;
    Context ctx(services, storage);
    if (!ReadLevelSet(ctx.Set, ctx.services, args[0])) {
        for (const auto& message : services.messages) std::cerr << message << "\n";
        return 2;
    }
    if (level > ctx.Set.Levels.size()) return Misuse("the set has " + std::to_string(ctx.Set.Levels.size()) + " levels");

    const LevelSolution solution = SolveLevelFromStart(ctx.Set, static_cast<int>(level), seed, limits);
    if (!solution.error.empty()) {
        std::cerr << solution.error << "\n";
        return 2;
    }
    const SolverOutcome& out = solution.outcome;
    const bool won = out.result == SolverResult::Won;
    if (json) {
        std::cout << "{\"result\": \"" << SolverResultName(out.result) << "\", \"actions\": \"" << out.actions
                  << "\", \"steps\": " << out.actions.size() << ", \"states\": " << out.states
                  << ", \"seconds\": " << Fixed(out.seconds, 3);
        // Present only when the solver returned a dead-end share, which --dead-ends asks for.
        if (out.deadEnds) std::cout << ", \"dead_ends\": " << Fixed(*out.deadEnds, 4);
        std::cout << ", \"bytes_per_state\": " << Fixed(out.bytesPerState, 1) << "}\n";
    } else {
        // Checked in order: a win, then a proven impossible level, then the state limit, then the
        // time limit; anything left is a found win that failed its replay.
        if (won) std::cout << out.actions << "\n" << out.actions.size() << " steps";
        else if (out.result == SolverResult::Impossible) std::cout << "The level cannot be won from its start";
        else if (out.outOfMemory) std::cout << "Not found: the search reached its limit of states";
        else if (out.outOfTime) std::cout << "Not found: the search ran out of time";
        else std::cout << "Not found: a found win did not win when replayed";
        std::cout << " (" << out.states << " states in " << Fixed(out.seconds, 2) << " s";
        // The share is printed as a percentage: 0.25 gives "25.0%".
        if (out.deadEnds) std::cout << ", dead ends " << Fixed(*out.deadEnds * 100, 1) << "%";
        std::cout << ")\n";
    }
    return won ? 0 : 1;
}
