#pragma once
// Solving a level of a set from its start, as a replay starts it (the seed, then the level
// past its introduction), and confirming a found win by playing it again the way
// `quillaby-cli play` and `verify` do. Also the search from a game in progress, for a hint.

#include <string>
#include <string_view>

#include "game/solver.h"
#include "levels/level_set.h"

struct GameWorld;

struct LevelSolution {
    SolverOutcome outcome;
    bool confirmed = false;   // a win that replaying the actions won too
    std::string error;        // why the level could not be started
};

LevelSolution SolveLevelFromStart(const LevelSet& set, int level, unsigned long long seed, const SolverLimits& limits);

// True when the actions, replayed from the level's start on the seed, win this level.
bool ReplayWinsLevel(const LevelSet& set, int level, unsigned long long seed, std::string_view actions);

// A search from a copy of the game in play: the player's held buttons and pointer are let
// go, since the moves the search tries stand for every press from here on.
SolverOutcome SolveFromHere(const GameWorld& world, const SolverLimits& limits);
