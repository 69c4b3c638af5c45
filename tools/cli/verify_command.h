#pragma once
// `quillaby-cli verify SET.qby SOLUTIONS`: replays the recorded solution of every level of a
// set and tells which levels it wins, also with the seeds 1 to 10, so that no level of the set
// is left without a way to win and no solution hangs on a lucky seed.

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_set.h"

// One line of a solutions file: "LEVEL SEED ACTIONS".
struct SolutionLine {
    int level = 0;
    unsigned long long seed = 1;
    std::string actions;
};

// Reads a solutions file's text: one line per level, blank lines and lines starting with "#"
// ignored. Nothing, with the reason and the line number, for a malformed line or a level
// given twice.
std::optional<std::map<int, SolutionLine>> ParseSolutions(std::string_view text, std::string* error);

// The outcome of replaying one line with one seed.
struct ReplayOutcome {
    bool won = false;
    int mode = 0;        // the GameMode reached
    long score = 0;
    long levelTicks = 0; // countdown steps spent on the level
};

ReplayOutcome ReplaySolution(const LevelSet& set, int level, unsigned long long seed, std::string_view actions);

// The seeds tried besides the line's own.
inline constexpr int kOtherSeeds = 10;

// Replays every line, prints a line per level to out, and returns true when every level has
// a line that wins and, with every level, at least minOtherSeeds of the seeds 1..10 win too.
bool VerifySolutions(const LevelSet& set, const std::map<int, SolutionLine>& solutions, int minOtherSeeds,
                     std::ostream& out);

// The command itself: arguments after "verify"; returns the exit code.
int RunVerifyCommand(const std::vector<std::string>& args);
