#pragma once
// A hint during play: the shortest win searched from the game as it stands, on a worker
// thread for a few seconds while the game clock stands still, then shown as a trail of the
// next steps on the board, or a message that the level can no longer be won from here or
// that no hint was found in time. A hint marks the game as aided.

#include <string>

#include "game/controls.h"
#include "game/play_state.h"
#include "game/solver.h"
#include "platform/ui_text.h"
#include "shell/search_thread.h"

struct Context;
struct GameWorld;

inline constexpr double kHintSeconds = 3;
inline constexpr int kHintTrailSteps = 6;      // the moves the trail shows

// The texts of a hint, on the status line.
inline constexpr const char* kHintSearchingText = Ui::Mark("Looking for a hint...");
inline constexpr const char* kHintFoundText = Ui::Mark("Hint: follow the yellow marks.");
inline constexpr const char* kHintLostText = Ui::Mark("This level can no longer be won from here. Press F5 to restart it.");
inline constexpr const char* kHintLostRewindText =
    Ui::Mark("This level can no longer be won from here. Press %1 to rewind, or F5 to restart it.");
inline constexpr const char* kHintNotFoundText = Ui::Mark("No hint was found in time.");

// What to say of a level that can no longer be won: the ways out, rewinding among them
// while the rewind control is on and has a key.
std::string HintLostText(const Controls& controls);

// One search on its own thread, over its own copy of the game; going, it calls the search
// off and waits for its thread.
class HintSearch {
public:
    HintSearch(const GameWorld& world, double seconds);

    bool Done() const { return search_.Done(); }
    // True when the game is still the one searched from, apart from the status line and the
    // characters typed since (the hint key types its letter too).
    bool StillFits(const PlayState& now) const;
    // The result, once Done().
    const SolverOutcome& Outcome() const { return search_.Result().outcome; }

private:
    PlayState searched_;
    SearchThread search_;
};

// Starts a hint for the level in play; false when none can start (not playing, or one runs).
bool StartHint(Context& ctx);
// True while a hint is being searched; the window's game clock stands meanwhile.
bool HintSearching(const Context& ctx);
// Once the search has ended: shows its result, marks the game as aided and gives true; the
// same, showing nothing, as soon as the game is no longer the one searched from.
bool FinishHint(Context& ctx);
// After a step: the trail's first mark goes once the player stands on it; a player who walks
// elsewhere loses the trail.
void FollowHintTrail(Context& ctx);
