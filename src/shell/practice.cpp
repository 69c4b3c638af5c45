/*
 * Decides which levels may be practised and starts one. In any set but the standard one, every
 * level in range is open. In the standard set, a level is open up to one past the highest solved
 * level, or when it is the level of a standard game in play. Starting asks the leave question
 * before the level is entered in practice.
 */
#include "shell/practice.h"

#include "game/level_start.h"
#include "platform/text_utils.h"
#include "shell/confirm_exit.h"
#include "shell/context.h"
#include "shell/level_progress.h"
#include "shell/world_driver.h"

namespace {

bool StandardGameInPlay(const Context& ctx) {
    const GameMode mode = ctx.Mode;
    return mode >= GameMode::LevelIntro && mode <= GameMode::LevelComplete && !ctx.Game.Testing && !ctx.Game.Practice &&
           !ctx.Game.InBonusLevel;
}

}  // namespace

bool PracticeOpen(const Context& ctx, int level) {
    const LevelSet& set = ctx.Set;
    const int count = static_cast<int>(set.Levels.size());
    if (level < 1 || level > count) return false;
    if (!SamePath(set.SetPath, set.StandardSetPath)) return true;
    int highestSolved = 0;
    for (int n = 1; n <= count; ++n)
        if (const auto progress = ProgressOf(ctx.Progress.Table, set.SetPath, n, set.Levels[static_cast<std::size_t>(n - 1)]))
            if (progress->Solved) highestSolved = n;
    // Example: with levels 1 and 3 solved, highestSolved is 3, so levels 1 to 4 are open. Level 1
    // is always open, since highestSolved starts at 0.
    if (level <= highestSolved + 1) return true;
    return StandardGameInPlay(ctx) && level == set.CurrentLevel;
}

bool StartPractice(Context& ctx, int level) {
    if (!PracticeOpen(ctx, level)) return false;
    if (!ConfirmLeave(ctx)) return false;
    return EnterLevel(ctx, LevelStart::Practice, level);
}
