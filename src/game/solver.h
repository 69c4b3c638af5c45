#pragma once
// The shortest way to win a level from a state of play: a breadth-first search over the
// player's moves (L R U D G P and waiting, "."), each one step of the game exactly as a
// replay of the action language takes it, de-duplicated by the whole play state. States are
// kept compactly while they wait to be expanded (only the level's own cells and the fields
// beside the board); the set of states seen holds a 128-bit hash of each.
//
// The search asks nothing of the outside: what a step requests (sounds, redraws) is
// dropped. It runs on a world of its own, so it may run on a worker thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct GameWorld;

// The moves the search tries, in the action language, in the order it tries them.
inline constexpr char kSolverMoves[] = ".LRUDGP";

enum class SolverResult { Won, Impossible, Unknown };

struct SolverProgress {
    std::size_t states = 0;   // states explored so far
    double seconds = 0;
};

struct SolverLimits {
    // States stored before the search gives up; 0 takes the most that fit in maxBytes.
    std::size_t maxStates = 0;
    std::size_t maxBytes = std::size_t{2} << 30;   // never more than 2 GB
    double maxSeconds = 0;                          // 0: no time limit
    const std::atomic<bool>* cancel = nullptr;      // set from another thread to stop early
    // After a win, go on until every reachable state is explored, for the dead-end share.
    bool exploreAll = false;
    // Keep the moves between states, for the dead-end share (costs 28 bytes a state).
    bool keepEdges = true;
    std::function<void(const SolverProgress&)> progress;   // about every 50 ms, on the searching thread
};

struct SolverOutcome {
    SolverResult result = SolverResult::Unknown;
    std::string actions;          // the shortest win in the action language, when won
    std::size_t states = 0;       // states explored (stored)
    double seconds = 0;
    // The share of explored states from which no win can be reached; only after the whole
    // reachable space was explored.
    std::optional<double> deadEnds;
    bool cancelled = false;
    bool outOfTime = false;
    bool outOfMemory = false;     // maxStates or maxBytes reached
    std::size_t peakBytes = 0;    // the search's own memory at its largest
    double bytesPerState = 0;     // peakBytes / states
};

// Searches from the world's play state (which must be Playing; the world also holds the
// level, the set and the bindings the rules read). The world's play state is used as
// scratch and left as it was given.
SolverOutcome SolveFrom(GameWorld& world, const SolverLimits& limits);

// One of kSolverMoves as the search and a replay of the action language take it: a move is
// a game step with its action, a wait a tick of the game clock with the window active; what
// the step requests of the outside is dropped.
void StepWithSolverMove(GameWorld& world, char move);

// The words for a result in the tool's output: "won", "impossible", "unknown".
const char* SolverResultName(SolverResult result);
