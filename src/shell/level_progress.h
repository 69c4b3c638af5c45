#pragma once
// What the player has done on each level of every set played: solved or not, the best time
// and score, and the best run in the action language. Kept in the user's data folder (not
// the options file), one line per level, and written whole by replacing the file, so that a
// write cut short leaves the progress as it was. A level whose text has changed since is
// new: its old results no longer count.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

struct LevelProgress {
    std::uint64_t TextHash = 0;   // of the level's text when the results were reached
    bool Solved = false;
    int BestSteps = 0;            // steps of the game clock the best run took
    int BestScore = 0;            // points the level gave in its best run
    std::uint64_t BestSeed = 0;   // the best run, as the recording wrote it
    std::string BestActions;
    bool operator==(const LevelProgress&) const = default;
};

// Keyed by the set's file path and the level's number in it.
using ProgressTable = std::map<std::pair<std::string, int>, LevelProgress>;

struct ProgressState {
    std::string Path;        // the file; "" keeps no progress (tests, no home folder)
    ProgressTable Table;
};

struct Context;

std::uint64_t LevelTextHash(const std::string& levelText);

// A missing file is no progress; lines that cannot be read are left out. What writes killed
// part-way left beside the file goes first (the start reads it once).
ProgressTable ReadProgress(const std::string& path);
bool WriteProgress(const std::string& path, const ProgressTable& table, std::string* error);

// The results of a level as it is now; nothing when it was never solved or has changed since.
std::optional<LevelProgress> ProgressOf(const ProgressTable& table, const std::string& setPath, int level,
                                        const std::string& levelText);

// A won run: the level counts as solved, and the run becomes the best when it scored more,
// or as much in fewer steps. True when the table changed.
bool RecordWin(ProgressTable& table, const std::string& setPath, int level, const std::string& levelText,
               int steps, int score, std::uint64_t seed, const std::string& actions);

// A play of a level of a set has ended won (not a test): its results go into the table and
// the file.
void NoteLevelWon(Context& ctx);
