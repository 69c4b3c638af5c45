#pragma once
// The program-wide records, held together and passed by reference: exactly one in the
// program, a fresh one in each test.

#include "display/status_text.h"
#include "game/board.h"
#include "game/game_host.h"
#include "game/game_mode.h"
#include "game/game_state.h"
#include "game/input.h"
#include "game/random.h"
#include "levels/level_record.h"
#include "levels/level_set.h"
#include "platform/services.h"
#include "platform/settings_storage.h"
#include "shell/controls.h"

struct Context {
    Context(Services& servicesIn, SettingsStorage& storageIn) : services(servicesIn), storage(storageIn) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Services& services;
    SettingsStorage& storage;
    GameHost silentHost;
    GameHost* host = &silentHost;   // the window replaces it; the rules never check for null

    GameMode Mode = GameMode::Idle;
    GameState Game;
    LevelRecord Level;
    LevelSet Set;
    Board board;
    StatusLine Status;
    bool SoundOn = true;
    Random rng;
    Controls controls;     // key and mouse bindings
    InputState input;      // held buttons, pointer and shift state from the window
};
