#pragma once
// One level in play as a value: everything a step of the game reads and changes, apart from
// what play only reads (the set, the level's record, the bindings) and what it asks of the
// outside (the requests). A copy taken between steps and put back later gives the same game
// from there, so the past of a level can be kept and its futures searched; two states are
// the same game exactly when they compare equal.

#include <cstdint>

#include "game/board.h"
#include "game/game_mode.h"
#include "game/game_state.h"
#include "game/input.h"
#include "game/random.h"
#include "game/status_line.h"

struct PlayState {
    GameMode Mode = GameMode::Idle;
    GameState Game;
    Board board;
    StatusLine Status;     // the one part on the heap: a level's hint can be long
    Random rng;
    InputState input;      // held buttons, pointer and shift state from the window

    bool operator==(const PlayState&) const = default;
};

// A 64-bit hash over every field, the same for equal states on every run of the program.
std::uint64_t HashPlayState(const PlayState& state);
