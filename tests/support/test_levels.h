#pragma once
// Small levels several suites play.

#include <string>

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

// A level small enough to count its shortest win by hand, as a designer draws it.
struct SmallLevel {
    const char* name;
    int seconds;   // the time limit, 0 for none
    int width, height;
    const char* map;
};

inline LevelRecord RecordOf(const SmallLevel& small) {
    LevelRecord level;
    level.Name = small.name;
    level.TimeLimit = static_cast<std::int16_t>(small.seconds);
    level.Width = static_cast<std::int16_t>(small.width);
    level.Height = static_cast<std::int16_t>(small.height);
    level.Map = small.map;
    return level;
}

// Four steps right, one up to stand level with the pile, a grab, three steps back left to stand
// below the ape's right half, which takes the banana: 9; the ape takes on its own turn, every
// second step, and the shares are counted on the next odd one: 11.
inline constexpr SmallLevel kCorridor{"Corridor", 0, 9, 6,
                                      "000000000"
                                      "0a`000000"
                                      "0``000000"
                                      "0.....1.0"
                                      "0@......0"
                                      "0`......0"};
// The banana lies behind a wall; five seconds, then the time is up.
inline constexpr SmallLevel kWalledOff{"Walled off", 5, 8, 6,
                                       "00000000"
                                       "0a`00000"
                                       "0``00000"
                                       "0..00.10"
                                       "0@.00..0"
                                       "0`.00000"};

// The largest board, open, with apes and bees that wander at random and five minutes on
// the clock: far too many states for a search to explore.
inline LevelRecord BigRoamingLevel() {
    LevelRecord level;
    level.Name = "Meadow";
    level.TimeLimit = 300;
    level.Width = 40;
    level.Height = 40;
    level.Map.assign(40 * 40, '.');
    auto put = [&level](int x, int y, char c) { level.Map[static_cast<std::size_t>(y * 40 + x)] = c; };
    put(1, 1, '@');
    for (int i = 0; i < 4; ++i) {
        put(6 + 8 * i, 10, 'a');
        put(6 + 8 * i, 30, '1');
        put(4 + 9 * i, 20, '1');
    }
    for (int i = 0; i < 12; ++i) put(3 + 3 * i, 4 + 3 * (i % 10), 'p');
    return level;
}
