#pragma once
// Keeping a won test of a level as that level's solution, in the solutions file beside its
// set (Jungle.qby → Jungle.solutions): one "LEVEL SEED ACTIONS" line per level, lines
// starting with "#" being comments, as `quillaby-cli verify` reads it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "levels/level_record.h"

struct Context;

// The largest solutions file read, by the game and by `quillaby-cli verify`.
inline constexpr std::size_t kLargestSolutionsFile = 64u << 20;

// A won test the designer wants kept, waiting for the set to be saved with the level as it
// was played: the run is written beside the set only when the saved level is that level.
struct WaitingSolution {
    int Level = 0;          // the level's number when it was tested
    LevelRecord Tested;     // the level as it was played
    std::uint64_t Seed = 0;
    std::string Actions;
};

// The solutions file that goes with a level-set file: its extension replaced by ".solutions"
// (added when it has none).
std::string SolutionsPathOf(std::string_view setPath);

// The file's text with the level's line replaced by the given one (later lines of the same
// level dropped), or added before the first line of a later level or at the end; every other
// line and comment kept as it was, line ends in the file's own style.
std::string WithSolutionLine(std::string_view text, int level, std::string_view line);

// After a test of a level ended won: asks at once whether to keep the recorded run as the
// level's solution. When the set's file holds the level as tested, Yes writes the solutions
// file safely (a temporary file renamed over it); otherwise (a set never saved, or a level
// changed since the save) the run waits for the set to be saved. A solutions file that
// cannot be read is left alone, with a message; so is one that cannot be written.
void OfferToKeepSolution(Context& ctx);

// When a run kept now reaches the solutions file: at once when the set's file holds its level
// as played, else at the set's next save (its first, for a set never saved).
enum class SolutionKeeping { AtOnce, AtNextSave, AtFirstSave };
SolutionKeeping HowSolutionIsKept(const Context& ctx, const WaitingSolution& run);
// Keeps a run as its level's solution without asking, as Yes to the offer above does: written
// at once, or waiting for the save.
void KeepSolution(Context& ctx, WaitingSolution run);

// After the set was written to the file: the waiting runs whose level the file now holds as
// it was tested go into the solutions file beside it; a run whose level has changed since
// its test is dropped, with a message. None waits afterwards.
void KeepWaitingSolutions(Context& ctx, const std::string& setPath);
