#pragma once
// Keeping a won test of a level as that level's solution, in the solutions file beside its
// set (Jungle.qby → Jungle.solutions): one "LEVEL SEED ACTIONS" line per level, lines
// starting with "#" being comments, as `quillaby-cli verify` reads it.

#include <cstddef>
#include <string>
#include <string_view>

struct Context;

// The largest solutions file read, by the game and by `quillaby-cli verify`.
inline constexpr std::size_t kLargestSolutionsFile = 64u << 20;

// The solutions file that goes with a level-set file: its extension replaced by ".solutions"
// (added when it has none).
std::string SolutionsPathOf(std::string_view setPath);

// The file's text with the level's line replaced by the given one (later lines of the same
// level dropped), or added before the first line of a later level or at the end; every other
// line and comment kept as it was, line ends in the file's own style.
std::string WithSolutionLine(std::string_view text, int level, std::string_view line);

// After a test of a level ended won: asks whether to keep the recorded run as the level's
// solution and, when so, writes the solutions file safely (a temporary file renamed over
// it). A file that cannot be read is left alone, with a message; so is one that cannot be
// written.
void OfferToKeepSolution(Context& ctx);
