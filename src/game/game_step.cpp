#include "game/game_step.h"

#include "shell/context.h"

bool GameStep(Context&, int) { return false; }
bool Proceed(Context&) { return false; }
void PoseStep(Context&, int, int, int) {}
bool TogglePause(Context&) { return false; }
bool ResumePlay(Context&) { return false; }
bool RestartLevel(Context&) { return false; }
bool NewGame(Context&) { return false; }
