#pragma once
// What must hold of the board and the game's own records between any two steps of a normal
// level, whatever the level and the actions: every object whole and inside the level, no
// continuation marker without its object, the apes on the board matching their counts,
// and the player and flying arrows on the level. The game-play fuzzer and the soak check
// it after every step; a broken rule names itself.

#include <string>

#include "game/board.h"
#include "game/game_mode.h"
#include "game/game_state.h"

// "" when every rule holds, otherwise the first broken one and where.
std::string FindBrokenInvariant(const Board& board, int width, int height, const GameState& game);

// The same after a step in any mode: the game's counters in their ranges always, and the
// board's rules above while a level of the set is on it (not on the start-up screen, in a
// bonus level or on the final screen, whose boards follow rules of their own).
std::string FindBrokenStepInvariant(const Board& board, int width, int height, const GameState& game, GameMode mode);
