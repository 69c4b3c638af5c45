#pragma once
// Creatures and hazards: what each creature does in the board pass, the hunter's arrows,
// catching the player and bringing it back.

#include <string>

struct GameWorld;

// The action in the board pass of the object anchored at (x, y), for every kind but the
// player's and the apes'.
void CreatureAct(GameWorld& world, int x, int y, int code);

// One step of a chasing creature towards the player (away from it under "Repel beasts").
bool Chase(GameWorld& world, int x, int y, int flags);

// Puts an arrow into the first free flying slot; false when all are in use.
bool FireArrow(GameWorld& world, int x, int y, int code);
// The flying-slot part of a step: arrows fly a cell, spent arrows are cleared.
void FlyArrows(GameWorld& world);

// The player is caught by the creature at (x, y) striking in `direction` (arrows pass
// −1, −1, 0). False when it cannot be caught now.
// The message is the English text, shown in the player's language.
bool CatchPlayer(GameWorld& world, const std::string& message, int x, int y, int direction);
// Puts the caught player back on the nearest free cell around its start.
void Reappear(GameWorld& world);
