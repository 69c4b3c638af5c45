#pragma once
// Changing the game mode and starting a level in any of its forms: new game, next level,
// restart, bonus level, test, editor and the start-up screen.

#include <string>

#include "game/game_mode.h"

struct Context;

// Sets the mode with its status text and refreshes the window; false (nothing changed)
// when pausing is asked for outside Playing.
bool SetGameMode(Context& ctx, GameMode mode, const std::string& text);

// level > 0: that level of the set; level < 0: a new game at level 1; level 0: the current
// level again (or the bonus level when InBonusLevel is set). edit ≠ 0 opens the editor,
// startUp ≠ 0 the start-up screen; testing plays the current level from the editor.
bool StartLevel(Context& ctx, int level, int edit, int startUp, bool testing);

// With a negative cell: finds the first player on the board. Otherwise makes the object
// covering the cell the controlled one. True when a controlled object was found.
bool LocatePlayer(Context& ctx, int x, int y);
