#pragma once
// Code words typed during a game, which switch special modes, give extra lives and time,
// jump to a level or choose the creature the player controls.

#include <string_view>

#include "game/cheat_flags.h"

struct GameWorld;

// One typed character (its character code).
void KeyPress(GameWorld& world, int character);
// True when TypedKeys ends with the word and the mode bit changed (or bit is 0).
bool MatchCode(GameWorld& world, std::string_view word, int bit, std::string_view label, bool toggle);
// Starts the level the player asked for after the typed code; false (nothing happens) for a
// number outside the set or the level being played.
bool GoToLevel(GameWorld& world, int number);
// The click that follows "WALNUT": the object covering the cell becomes the controlled one.
void ChooseControlledCreature(GameWorld& world, int cellX, int cellY);
