#pragma once
// One step of the game, called by the game clock and by every key or button that maps to
// an action, and the commands that pause, restart or start a game.

struct GameWorld;

// Player actions: 0 none, 1..4 move left/right/up/down, 5 grab, 6 drop, 7 boss key,
// 8 pause, 9 pop-up menu, 10 move towards the pointer.
namespace action {
inline constexpr int None = 0;
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Up = 3;
inline constexpr int Down = 4;
inline constexpr int Grab = 5;
inline constexpr int Drop = 6;
inline constexpr int Boss = 7;
inline constexpr int Pause = 8;
inline constexpr int PopUpMenu = 9;
inline constexpr int TowardsPointer = 10;
}  // namespace action

// True when the action was taken (a step ran, or a menu or minimisation happened).
bool GameStep(GameWorld& world, int action);

// Moves the game on from LevelIntro, LevelFailed and LevelComplete; true when it acted.
bool Proceed(GameWorld& world);

// The poses of a player-kind object visited by the board pass, then the force arrows under it.
void PoseStep(GameWorld& world, int x, int y, int action);

// Menu commands.
bool TogglePause(GameWorld& world);      // Pause / resume; refused outside Playing and Paused
bool ResumePlay(GameWorld& world);       // the "Paused" button
bool RestartLevel(GameWorld& world);
