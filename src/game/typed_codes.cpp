#include "game/typed_codes.h"

#include "shell/context.h"

void KeyPress(Context&, int) {}
bool MatchCode(Context&, std::string_view, int, std::string_view, bool) { return false; }
void GoToLevelPrompt(Context&) {}
void ChooseControlledCreature(Context&, int, int) {}
