#pragma once
// Changing the game mode and starting a level in any of its forms: new game, next level,
// restart, bonus level, test, editor and the start-up screen.

#include <string>

#include "game/game_mode.h"

struct GameWorld;

// Sets the mode with its status text and refreshes the window; false (nothing changed)
// when pausing is asked for outside Playing.
bool SetGameMode(GameWorld& world, GameMode mode, const std::string& text);

// What starts.
enum class LevelStart : int {
    NewGame,         // level 1 with a fresh score and three lives
    Restart,         // the current level again, from its start's score and lives
    NextLevel,       // the level after the current one
    GoToLevel,       // the level given
    BonusLevel,      // the bonus level, keeping what the won level earned
    SavedGame,       // the level given, with the score and lives already set from the saved game
    Edit,            // the level given, in the editor
    Test,            // the current level played from the editor, with a fresh score
    BackToEditor,    // the editor again after a test, with the level as it was
    StartupScreen,   // the start-up screen's level, animated behind the introduction
    Practice,        // the level given alone, with a fresh score and three lives, in practice
};

// Starts a level of the set in memory (the caller reads the set first) or the start-up
// screen; level is read only by GoToLevel, SavedGame and Edit. False when there is no set.
bool StartLevel(GameWorld& world, LevelStart kind, int level = 0);

// With a negative cell: finds the first player on the board. Otherwise makes the object
// covering the cell the controlled one. True when a controlled object was found.
bool LocatePlayer(GameWorld& world, int x, int y);
