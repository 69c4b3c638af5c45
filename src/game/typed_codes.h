#pragma once
// Code words typed during a game, which switch special modes, give extra lives and time,
// jump to a level or choose the creature the player controls.

#include <string_view>

#include "game/cheat_flags.h"

struct Context;

// One typed character (its character code).
void KeyPress(Context& ctx, int character);
// True when TypedKeys ends with the word and the mode bit changed (or bit is 0).
bool MatchCode(Context& ctx, std::string_view word, int bit, std::string_view label, bool toggle);
// Asks for a level number and goes there.
void GoToLevelPrompt(Context& ctx);
// The click that follows "WALNUT": the object covering the cell becomes the controlled one.
void ChooseControlledCreature(Context& ctx, int cellX, int cellY);
