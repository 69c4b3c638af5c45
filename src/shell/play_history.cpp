/*
 * Keeps an undo history for the level in play. Each entry holds one step's replay actions and the
 * recording's length after it, and some entries also hold a full snapshot of the play state. Start
 * puts a snapshot entry first. Follow appends an entry after each step and keeps a snapshot when
 * one is due or when replaying from the last state does not reproduce the new one. StepBack drops
 * the last entry, restores the nearest earlier snapshot and replays the entries after it; tip_
 * holds the state after the last entry.
 */
#include "shell/play_history.h"

#include <utility>

#include "game/game_step.h"
#include "game/input.h"
#include "game/typed_codes.h"
#include "shell/context.h"
#include "shell/world_driver.h"

namespace {

// The modes in which the level in play can still be taken back.
bool KeepsHistory(GameMode mode) {
    return mode == GameMode::Playing || mode == GameMode::Paused || mode == GameMode::LevelFailed;
}

}  // namespace

bool SameGame(const PlayState& a, const PlayState& b) {
    // Two states count as the same game when they differ at most in input and Aided: a copy of b
    // takes a's values of both before the full compare.
    if (a.input == b.input && a.Game.Aided == b.Game.Aided) return a == b;
    PlayState c = b;
    c.input = a.input;
    c.Game.Aided = a.Game.Aided;
    return a == c;
}

void ReplayOnWorld(Context& ctx, const ReplayAction& replayAction) {
    InputState& input = ctx.input;
    input.HeldButtons = 0;   // a held button's steps are written down as their own actions
    if (replayAction.kind == ReplayAction::Kind::Pointer || replayAction.kind == ReplayAction::Kind::Click) {
        // The pointer counts as on the board only while playing and only inside the level's width
        // and height.
        input.PointerOnBoard = ctx.Mode == GameMode::Playing && replayAction.x < ctx.Level.Width &&
                               replayAction.y < ctx.Level.Height;
        input.PointerCellX = replayAction.x;
        input.PointerCellY = replayAction.y;
    }
    RunReplayActionRules(replayAction, GameClockRuns(ctx.Mode),
                         [&](auto rule, auto... args) { RunRuleUnseen(ctx, rule, args...); });
}

std::size_t PlayHistory::SnapshotCount() const {
    std::size_t count = 0;
    for (const Entry& entry : entries_) count += entry.snapshot ? 1 : 0;
    return count;
}

void PlayHistory::Clear() {
    entries_.clear();
    sinceSnapshot_ = 0;
    recorded_ = false;
}

void PlayHistory::Start(const Context& ctx) {
    Clear();
    // Whether recording was on at the start decides whether StepBack trims the recording.
    recorded_ = ctx.Recording.Active;
    entries_.emplace_back();
    entries_.back().recordingLength = ctx.Recording.Actions.size();
    KeepSnapshot(ctx);
}

void PlayHistory::KeepSnapshot(const Context& ctx) {
    entries_.back().snapshot = std::make_unique<PlayState>(ctx.Play());
    tip_ = ctx.Play();
    sinceSnapshot_ = 0;
}

bool PlayHistory::Reproduces(Context& ctx, const PlayState& from, const std::vector<ReplayAction>& done) {
    PlayState actual = ctx.Play();
    // The trial replay runs on the live context. Its state and requests are set aside and restored
    // afterwards, so the trial changes nothing and any requests raised during the replay are
    // dropped.
    WorldRequests requests = std::exchange(ctx.Requests, WorldRequests{});
    ctx.Play() = from;
    for (const ReplayAction& replayAction : done) ReplayOnWorld(ctx, replayAction);
    const bool same = SameGame(ctx.Play(), actual);
    ctx.Play() = std::move(actual);
    ctx.Requests = std::move(requests);
    return same;
}

void PlayHistory::Follow(Context& ctx, const std::vector<ReplayAction>& done) {
    if (!Active()) return;
    if (!KeepsHistory(ctx.Mode)) {
        Clear();
        return;
    }
    if (done.empty()) {
        // Nothing the actions tell, but perhaps something else changed (a pause, a message).
        if (!SameGame(ctx.Play(), tip_)) KeepSnapshot(ctx);
        return;
    }
    Entry entry;
    entry.actions = done;
    entry.recordingLength = ctx.Recording.Actions.size();
    // The replay check runs against tip_, which is still the state before these actions, and it is
    // skipped when a snapshot is due anyway. The entry is pushed before KeepSnapshot, which writes
    // into the last entry.
    const bool keep = sinceSnapshot_ + 1 >= kSnapshotEvery || !Reproduces(ctx, tip_, done);
    entries_.push_back(std::move(entry));
    if (keep) {
        KeepSnapshot(ctx);
    } else {
        tip_ = ctx.Play();
        ++sinceSnapshot_;
    }
}

bool PlayHistory::StepBack(Context& ctx) {
    if (Steps() == 0 || !KeepsHistory(ctx.Mode)) return false;
    entries_.pop_back();
    std::size_t from = entries_.size() - 1;
    while (!entries_[from].snapshot) --from;   // the start always has one

    // Replaying clears held buttons and moves the pointer, so the live input, Aided and pending
    // requests are kept here and put back after the replay.
    const InputState input = ctx.input;
    const bool aided = ctx.Game.Aided;
    WorldRequests requests = std::exchange(ctx.Requests, WorldRequests{});
    ctx.Play() = *entries_[from].snapshot;
    for (std::size_t i = from + 1; i < entries_.size(); ++i)
        for (const ReplayAction& replayAction : entries_[i].actions) ReplayOnWorld(ctx, replayAction);
    ctx.input = input;
    ctx.Game.Aided = aided;
    ctx.Requests = std::move(requests);
    tip_ = ctx.Play();
    // With the snapshot at entry 3 and entries up to 5 left, entries 4 and 5 are replayed and
    // sinceSnapshot_ becomes 2.
    sinceSnapshot_ = entries_.size() - 1 - from;

    if (recorded_) {
        // The play goes on from here: what was taken back is no longer part of it.
        PlayRecording& recording = ctx.Recording;
        // The recording is cut back to its length at the new last entry and reopened, so recording
        // goes on from this point.
        recording.Actions.resize(entries_.back().recordingLength);
        recording.TypedEnd = 0;
        recording.Active = true;
        recording.Finished = false;
        recording.Won = false;
    }
    WorldRequests& r = ctx.Requests;
    r.UpdateInterface = true;   // a failed level may be in play again
    r.KeepPlayerInView = true;
    r.DrawInfoBar = true;
    r.RedrawView = true;
    return true;
}
