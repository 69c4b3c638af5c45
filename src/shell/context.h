#pragma once
// The program-wide records, held together and passed by reference: exactly one in the
// program, a fresh one in each test.

#include <array>

#include "display/display_state.h"
#include "display/sprite_sheet.h"
#include "display/status_text.h"
#include "display/view_geometry.h"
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
#include "platform/text_drawer.h"
#include "shell/controls.h"
#include "shell/high_scores.h"
#include "shell/saved_games.h"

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
    int SpeedSetting = 2;  // 0 very slow .. 4 very fast; the game clock runs every 600 / (SpeedSetting + 1) ms
    Random rng;
    Controls controls;     // key and mouse bindings
    InputState input;      // held buttons, pointer and shift state from the window
    HighScoreTable HighScores;   // the eight best scores on the standard set
    SavedGames Saved;            // the slot last saved to or loaded from, for the Game menu

    SpriteSheet sheets;                     // picSource(0) colour, picSource(1) mask
    ViewGeometry view;
    ViewOptions viewOptions;
    Surface window;                         // the main window's client area
    std::array<Surface, 2> groundBuffers;   // picDraw(0), picDraw(1): the Terrain layer in frames 0 and 1
    DisplayState display;                   // client size, control places, status area, info bar cache
    FixedWidthTextDrawer plainText;
    TextDrawer* textDrawer = &plainText;    // the window installs the desktop's text drawing
};
