#pragma once
// The program-wide records, held together and passed by reference: exactly one in the
// program, a fresh one in each test.

#include "game/board.h"
#include "game/game_mode.h"
#include "game/game_state.h"
#include "levels/level_record.h"
#include "levels/level_set.h"
#include "platform/services.h"
#include "platform/settings_storage.h"

struct Context {
    Context(Services& servicesIn, SettingsStorage& storageIn) : services(servicesIn), storage(storageIn) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Services& services;
    SettingsStorage& storage;

    GameMode Mode = GameMode::Idle;
    GameState Game;
    LevelRecord Level;
    LevelSet Set;
    Board board;
};
