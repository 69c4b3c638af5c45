#include "game/floor_items.h"

#include "shell/context.h"

void FloorItemStep(Context&, int, int) {}
bool TouchFloorItem(Context&, int, int, bool) { return false; }
void AddTime(Context&) {}
