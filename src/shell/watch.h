#pragma once
// Watching a run of a level in the window: a level's solution from the set's solutions file,
// the player's best run from the progress, or any run given as a seed and actions. The run
// is played through the real game from its seed, one action of the action language for each
// step of the game clock, at one, two or four times the game's speed, with a pause and a
// step at a time while paused. A banner on the board tells the keys. A move key or a control
// takes over: the game goes on in practice (or as a test, for a run watched from the editor)
// from that very step, its recording holding the steps watched before it. A run watched to
// its win counts for nothing in the progress.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <utility>

#include "game/play_actions.h"
#include "platform/ui_text.h"
#include "shell/levels_window.h"

struct Context;

// The speeds, in steps of the run for each step of the game clock.
inline constexpr int kWatchSpeeds[] = {1, 2, 4};

struct WatchState {
    bool Active = false;
    bool Paused = false;
    int Speed = 1;
    std::vector<ReplayAction> Actions;
    std::size_t Next = 0;    // the next action to play
    std::optional<std::pair<int, int>> PointerCell;   // where the run's pointer stands
};

// What watching asks of the window's keys.
enum class WatchKeyUse {
    Used,       // a key of the watch (speed, pause, one step): nothing else to do with it
    TakeOver,   // the player took over: the key goes on to the game as any key would
    Ignored,    // any other key: the watched game does not hear it
};

inline constexpr const char* kWatchBanner =
    Ui::Mark("Watching at %1\u00d7 \u2014 1/2/4: speed, Space: pause, . : one step, a move key: take over");
inline constexpr const char* kWatchPausedBanner =
    Ui::Mark("Watching, paused \u2014 Space: go on, . : one step, a move key: take over");
inline constexpr const char* kRunCannotBePlayed = Ui::Mark("This run cannot be played back.");

// The player's best run of the level as the progress keeps it, and the level's run in the
// set's solutions file; nothing when there is none.
std::optional<RecordedRun> BestRunOf(const Context& ctx, int level);
std::optional<RecordedRun> SolutionOf(const Context& ctx, int level);

// Watches the run (seed and actions) of the level of the set in play, after the question a
// new game would ask about a game in progress. The one way into watching: the levels
// window's buttons come here, and so may any other part that has a run to show.
bool WatchRun(Context& ctx, int level, std::uint64_t seed, const std::string& actions);
// Watches the run (seed and actions) of the level in the editor as a test of it: the level
// is stored into the set as a test stores it, and leaving the test (or the run's end) goes
// back to the editor as after any test; taking over is ordinary test play. False outside
// the editor.
bool WatchTestRun(Context& ctx, std::uint64_t seed, const std::string& actions);
// The level's solution from the set's solutions file; the player's own best run.
bool WatchSolution(Context& ctx, int level);
bool WatchBestRun(Context& ctx, int level);

bool Watching(const Context& ctx);
// A step of the game clock while watching: the run's next step, unless paused. The watch
// ends (the banner goes) when the run is over or the game has left it (a win, a restart).
void WatchClockTick(Context& ctx);
// One step of the run, paused or not; false when the run has none left.
bool WatchOneStep(Context& ctx);
void SetWatchSpeed(Context& ctx, int speed);
void ToggleWatchPause(Context& ctx);
// The player takes over: practice (or the editor's test) from this step on.
void TakeOver(Context& ctx);
// The watch ends where it stands (a level started elsewhere, another command).
void StopWatching(Context& ctx);
// After an event of the window: a watch whose level is no longer played (restarted, left)
// ends, so that its banner and keys go with it.
void FollowWatch(Context& ctx);
// A key pressed while watching (a virtual-key number).
WatchKeyUse WatchKey(Context& ctx, int key);
// The game clock's interval while watching, in milliseconds.
int WatchClockInterval(const Context& ctx);
