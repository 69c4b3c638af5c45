#include "shell/watch.h"

#include <algorithm>

#include "game/game_step.h"
#include "game/input.h"
#include "game/level_start.h"
#include "platform/text_utils.h"
#include "shell/confirm_exit.h"
#include "shell/context.h"
#include "shell/current_level.h"
#include "shell/levels_window.h"
#include "shell/replay_session.h"
#include "shell/sound_speed_menu.h"
#include "shell/world_driver.h"

namespace {

// Keys of the watch (virtual-key numbers): the main keyboard's digits, the space bar and the
// full stop (of the main keyboard and of the keypad).
constexpr int kKeyOne = 49, kKeyTwo = 50, kKeyFour = 52, kKeySpace = 32, kKeyPeriod = 190, kKeypadPeriod = 110;
// The arrow keys and the keypad's 4 8 6 2 always move the player.
constexpr int kFixedMoveKeys[] = {37, 38, 39, 40, 100, 104, 102, 98};

void ShowBanner(Context& ctx) {
    const WatchState& watch = ctx.Watch;
    ctx.display.Banner = !watch.Active ? std::string()
                         : watch.Paused ? Ui::Tr(kWatchPausedBanner)
                                        : Ui::Format(Ui::Tr(kWatchBanner), {DecimalText(watch.Speed)});
    ctx.Requests.RedrawView = true;
    CarryOut(ctx);
}

// Takes a step of the game clock, a move or a proceed; typing and clicks take none.
bool TakesAStep(const ReplayAction& replayAction) {
    return replayAction.kind != ReplayAction::Kind::Type && replayAction.kind != ReplayAction::Kind::Click;
}

void PlayNext(Context& ctx) {
    WatchState& watch = ctx.Watch;
    const ReplayAction& replayAction = watch.Actions[watch.Next++];
    ReplayHost host;
    host.pointerCell = watch.PointerCell;
    ApplyReplayAction(ctx, host, replayAction);
    watch.PointerCell = host.pointerCell;
}

// The watched level is in play: practised alone, or tested from the editor.
bool WatchedLevelInPlay(const Context& ctx) {
    return (ctx.Mode == GameMode::Playing || ctx.Mode == GameMode::Paused) && (ctx.Game.Practice || ctx.Game.Testing);
}

// The run goes on while the level it plays is in play: a win, a failed level or a level
// started in between ends it.
bool RunGoesOn(const Context& ctx) {
    const WatchState& watch = ctx.Watch;
    return watch.Active && watch.Next < watch.Actions.size() && WatchedLevelInPlay(ctx);
}

// Starts the run of the level from its seed as the start given (practice or test) and
// watches it.
bool StartWatching(Context& ctx, int level, std::uint64_t seed, const std::vector<ReplayAction>& actions,
                   LevelStart start) {
    StopWatching(ctx);
    // The run is written down from its seed as it is played, but as watched: a player taking
    // over goes on with it, a win while watching counts for nothing.
    PlayRecording& recording = ctx.Recording;
    recording = PlayRecording{};
    recording.Active = true;
    recording.Watched = true;
    recording.Testing = start == LevelStart::Test;
    recording.Level = level;
    recording.Seed = seed;
    if (!StartReplay(ctx, level, seed, start)) {
        recording = PlayRecording{};
        return false;
    }
    WatchState& watch = ctx.Watch;
    watch.Active = true;
    watch.Actions = actions;
    ctx.host->UpdateInterface();   // the game clock's pace
    ShowBanner(ctx);
    return true;
}

// The actions of a run that can be watched in the set in play, or nothing after saying so.
std::optional<std::vector<ReplayAction>> WatchableRun(Context& ctx, int level, const std::string& actions) {
    auto parsed = ParseReplayActions(actions, nullptr);
    if (!parsed || parsed->empty() || level < 1 || level > static_cast<int>(ctx.Set.Levels.size())) {
        Inform(ctx.services, Ui::Tr(kRunCannotBePlayed), MessageIcon::Warning);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

std::optional<RecordedRun> BestRunOf(const Context& ctx, int level) {
    if (level < 1 || level > static_cast<int>(ctx.Set.Levels.size())) return std::nullopt;
    const auto progress =
        ProgressOf(ctx.Progress.Table, ctx.Set.SetPath, level, ctx.Set.Levels[static_cast<std::size_t>(level - 1)]);
    if (!progress || !progress->Solved || progress->BestActions.empty()) return std::nullopt;
    return RecordedRun{progress->BestSeed, progress->BestActions};
}

std::optional<RecordedRun> SolutionOf(const Context& ctx, int level) {
    const auto solutions = SolutionLines(ctx.Set.SetPath);
    const auto found = solutions.find(level);
    if (found == solutions.end()) return std::nullopt;
    return found->second;
}

bool WatchRun(Context& ctx, int level, std::uint64_t seed, const std::string& actions) {
    const auto parsed = WatchableRun(ctx, level, actions);
    return parsed && ConfirmLeave(ctx) && StartWatching(ctx, level, seed, *parsed, LevelStart::Practice);
}

bool WatchTestRun(Context& ctx, std::uint64_t seed, const std::string& actions) {
    if (ctx.Mode != GameMode::Editing || ctx.Game.Testing) return false;
    const int level = ctx.Set.CurrentLevel;
    const auto parsed = WatchableRun(ctx, level, actions);
    // As the editor's test does: the level goes into the set first, and nothing is asked.
    return parsed && StoreEditedLevel(ctx) && StartWatching(ctx, level, seed, *parsed, LevelStart::Test);
}

bool WatchSolution(Context& ctx, int level) {
    const auto run = SolutionOf(ctx, level);
    return run && WatchRun(ctx, level, run->Seed, run->Actions);
}

bool WatchBestRun(Context& ctx, int level) {
    const auto run = BestRunOf(ctx, level);
    return run && WatchRun(ctx, level, run->Seed, run->Actions);
}

bool Watching(const Context& ctx) { return ctx.Watch.Active; }

bool WatchOneStep(Context& ctx) {
    if (!RunGoesOn(ctx) || ctx.Mode != GameMode::Playing) {
        if (!RunGoesOn(ctx)) StopWatching(ctx);
        return false;
    }
    // Typing and clicks go with the step after them.
    while (RunGoesOn(ctx) && !TakesAStep(ctx.Watch.Actions[ctx.Watch.Next])) PlayNext(ctx);
    if (RunGoesOn(ctx)) PlayNext(ctx);
    if (!RunGoesOn(ctx)) StopWatching(ctx);
    return true;
}

void WatchClockTick(Context& ctx) {
    if (!ctx.Watch.Active || ctx.Watch.Paused) return;
    WatchOneStep(ctx);
}

void SetWatchSpeed(Context& ctx, int speed) {
    if (!ctx.Watch.Active || std::find(std::begin(kWatchSpeeds), std::end(kWatchSpeeds), speed) == std::end(kWatchSpeeds))
        return;
    ctx.Watch.Speed = speed;
    ctx.Watch.Paused = false;
    ctx.host->UpdateInterface();
    ShowBanner(ctx);
}

void ToggleWatchPause(Context& ctx) {
    if (!ctx.Watch.Active) return;
    ctx.Watch.Paused = !ctx.Watch.Paused;
    ShowBanner(ctx);
}

void TakeOver(Context& ctx) {
    if (!ctx.Watch.Active) return;
    ctx.Recording.Watched = false;
    ctx.Game.Aided = true;   // the steps watched were not the player's
    ctx.Requests.DrawInfoBar = true;
    StopWatching(ctx);
}

void StopWatching(Context& ctx) {
    const bool was = ctx.Watch.Active;
    ctx.Watch = WatchState{};
    if (!was) return;
    ctx.host->UpdateInterface();
    ShowBanner(ctx);
}

void FollowWatch(Context& ctx) {
    if (ctx.Watch.Active && !WatchedLevelInPlay(ctx)) StopWatching(ctx);
}

WatchKeyUse WatchKey(Context& ctx, int key) {
    if (!ctx.Watch.Active || key == 0) return WatchKeyUse::Ignored;
    switch (key) {
        case kKeyOne: SetWatchSpeed(ctx, 1); return WatchKeyUse::Used;
        case kKeyTwo: SetWatchSpeed(ctx, 2); return WatchKeyUse::Used;
        case kKeyFour: SetWatchSpeed(ctx, 4); return WatchKeyUse::Used;
        case kKeySpace: ToggleWatchPause(ctx); return WatchKeyUse::Used;
        case kKeyPeriod:
        case kKeypadPeriod:
            if (ctx.Watch.Paused) WatchOneStep(ctx);
            return WatchKeyUse::Used;
        default: break;
    }
    bool moves = std::find(std::begin(kFixedMoveKeys), std::end(kFixedMoveKeys), key) != std::end(kFixedMoveKeys);
    for (int control = 1; control <= kStepControlCount && !moves; ++control)
        moves = control != action::Boss && ctx.controls.KeyOf(control) == key;
    if (!moves) return WatchKeyUse::Ignored;
    TakeOver(ctx);
    return WatchKeyUse::TakeOver;
}

int WatchClockInterval(const Context& ctx) {
    const int interval = ClockInterval(ctx.SpeedSetting);
    return ctx.Watch.Active ? std::max(1, interval / ctx.Watch.Speed) : interval;
}
