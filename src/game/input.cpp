#include "game/input.h"

#include "shell/context.h"

void KeyDown(Context&, int, int) {}
void KeyUp(Context&, int, int) {}
bool MouseDown(Context&, int, int, int, int) { return false; }
void MouseUp(Context&, int, int, int, int) {}
void DblClick(Context&) {}
void ClockTick(Context&, bool) {}
int MouseAction(const Context&, int) { return 0; }
