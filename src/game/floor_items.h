#pragma once
// What lies on the floor: the items' own step (rafts, holes, splashes) and what the
// player finds when walking onto them (keys, hints, bonus stars, extra time and lives).

#include <string>

struct GameWorld;
struct LevelSet;

// The step of the floor item of a cell in the board pass.
void FloorItemStep(GameWorld& world, int x, int y);

// The player walking onto the floor item at (x, y). In the test pass it only tells
// whether the real pass would act.
bool TouchFloorItem(GameWorld& world, int x, int y, bool test);

// What a hint sign shows of the level's hint: "Hint: " and the hint, translated in the
// standard set.
std::string HintSignText(const LevelSet& set, const std::string& hint);

// Twenty seconds more (when the level has a limit), 5 points and a "Pop".
void AddTime(GameWorld& world);
