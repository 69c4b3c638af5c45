#pragma once
// Small levels several suites play.

#include "levels/level_record.h"

// Apes that wander at random, a bee that flies and a hunter that shoots: nearly every step
// draws from the generator, so a game on it repeats only from the same seed and actions.
inline LevelRecord WanderingCreaturesLevel() {
    LevelRecord level;
    level.Width = 10;
    level.Height = 8;
    level.Map = "h........."
                ".@...a...."
                "....1....."
                "..2......."
                "......a..p"
                "...o......"
                "3........."
                "......1...";
    return level;
}
