#pragma once
// What lies on the floor: the items' own step (rafts, holes, splashes) and what the
// player finds when walking onto them (keys, hints, bonus stars, extra time and lives).

struct Context;

// The step of the floor item of a cell in the board pass.
void FloorItemStep(Context& ctx, int x, int y);

// The player walking onto the floor item at (x, y). In the test pass it only tells
// whether the real pass would act.
bool TouchFloorItem(Context& ctx, int x, int y, bool test);

// Twenty seconds more (when the level has a limit), 5 points and a "Pop".
void AddTime(Context& ctx);
