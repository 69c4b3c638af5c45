#pragma once
// The game's own record: everything the rules read and change. The rules see only this,
// never the window, the settings or the desktop; what they want done outside is left in
// Requests for the shell. The level in play is its PlayState part (Mode, Game, board,
// Status, rng, input), a value that Play() gives whole for copying, comparing and putting
// back; beside it are what play only reads and the requests.

#include <map>
#include <string>

#include "game/controls.h"
#include "game/play_state.h"
#include "game/world_requests.h"
#include "levels/level_record.h"
#include "levels/level_set.h"

struct GameWorld : PlayState {
    PlayState& Play() { return *this; }
    const PlayState& Play() const { return *this; }

    // Changed only when a level is set up (the bonus level and the final screen make their
    // own), never by a step within it.
    LevelRecord Level;
    LevelSet Set;
    Controls controls;     // key and mouse bindings
    // The level behind the start-up screen, field by field, as the settings hold it.
    StartupLevelFields StartupLevel;
    WorldRequests Requests;
};

// Asks for one of the game's sounds ("Bonus", "Click", "Lose", "Over", "Pop", "Push",
// "Splash", "Win"); the shell plays it after the step, or not at all with sound off.
inline void RequestSound(GameWorld& world, const std::string& name) { world.Requests.Sounds.push_back(name); }
