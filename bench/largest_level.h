#pragma once
// The largest level of the standard set by cells, which the benchmarks of the level in play
// measure on.

#include <string>

#include "levels/level_set.h"
#include "shell/replay_session.h"

// Reads the standard set into the context and gives the number of its largest level (0 when
// the set cannot be read).
inline int LargestStandardLevel(Context& ctx) {
    if (!ReadLevelSet(ctx.Set, ctx.services, std::string(QUILLABY_DATA) + "/Default.qby")) return 0;
    int cells = 0, largest = 0;
    for (int n = 1; n <= static_cast<int>(ctx.Set.Levels.size()); ++n) {
        if (!StartReplay(ctx, n, 1)) continue;
        if (ctx.Level.Width * ctx.Level.Height > cells) {
            cells = ctx.Level.Width * ctx.Level.Height;
            largest = n;
        }
    }
    return largest;
}
