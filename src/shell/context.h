#pragma once
// The program-wide records, held together and passed by reference: exactly one in the
// program, a fresh one in each test. The game's world and the display's screen are its
// two halves; the rules see only the first, the display draws the first on the second.

#include <memory>

#include "display/screen.h"
#include "game/game_world.h"
#include "levels/editor_state.h"
#include "platform/services.h"
#include "platform/settings_storage.h"
#include "shell/frontend.h"
#include "shell/high_scores.h"
#include "shell/level_progress.h"
#include "shell/play_history.h"
#include "shell/play_recording.h"
#include "shell/saved_games.h"
#include "shell/set_files.h"
#include "shell/solution_file.h"
#include "shell/watch.h"

class HintSearch;

struct Context : GameWorld, Screen {
    Context(Services& servicesIn, SettingsStorage& storageIn)
        : Screen(static_cast<const GameWorld&>(*this)), services(servicesIn), storage(storageIn) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Services& services;
    SettingsStorage& storage;
    EditorState Editor;     // the map editor's tools and history, beside the game's world
    Frontend silentHost;
    Frontend* host = &silentHost;   // the window replaces it

    // No window at all (the command-line replay): the view is neither laid out nor drawn, the
    // pointer is set by the caller, and the final screen keeps the board it has.
    bool Headless = false;
    bool SoundOn = true;
    int SpeedSetting = 2;  // 0 very slow .. 4 very fast; the game clock runs every 600 / (SpeedSetting + 1) ms
    HighScoreTable HighScores;   // the eight best scores on the standard set
    SavedGames Saved;            // the slot last saved to or loaded from, for the Game menu
    PlayRecording Recording;     // the play of the current level, as the command-line replay takes it
    PlayHistory History;         // the way back through the level in play
    ProgressState Progress;      // the player's results per set and level
    SetFileState SetFiles;       // the user's sets folder, the recovery folder, the set file's time
    RecoveryState Recovery;      // what the recovery copy holds
    std::vector<WaitingSolution> WaitingSolutions;   // won tests kept once the set is saved as tested
    std::shared_ptr<HintSearch> Hint;   // a hint being searched for on its worker thread
    WatchState Watch;                   // a run being watched in the window
};
