#include "game/creatures.h"

#include "shell/context.h"

void CreatureAct(Context&, int, int, int) {}
bool Chase(Context&, int, int, int) { return false; }
bool FireArrow(Context&, int, int, int) { return false; }
void FlyArrows(Context&) {}
bool CatchPlayer(Context&, const std::string&, int, int, int) { return false; }
void Reappear(Context& ctx) { ctx.Game.PlayerDown = 0; }
