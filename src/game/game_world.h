#pragma once
// The game's own record: everything the rules read and change. The rules see only this,
// never the window, the settings or the desktop; what they want done outside is left in
// Requests for the shell.

#include <map>
#include <string>

#include "game/board.h"
#include "game/controls.h"
#include "game/game_mode.h"
#include "game/game_state.h"
#include "game/input.h"
#include "game/random.h"
#include "game/status_line.h"
#include "game/world_requests.h"
#include "levels/level_record.h"
#include "levels/level_set.h"

struct GameWorld {
    GameMode Mode = GameMode::Idle;
    GameState Game;
    LevelRecord Level;
    LevelSet Set;
    Board board;
    StatusLine Status;
    Random rng;
    Controls controls;     // key and mouse bindings
    InputState input;      // held buttons, pointer and shift state from the window
    // The level behind the start-up screen, field by field, as the settings hold it.
    StartupLevelFields StartupLevel;
    WorldRequests Requests;
};

// Asks for one of the game's sounds ("Bonus", "Click", "Lose", "Over", "Pop", "Push",
// "Splash", "Win"); the shell plays it after the step, or not at all with sound off.
inline void RequestSound(GameWorld& world, const std::string& name) { world.Requests.Sounds.push_back(name); }
