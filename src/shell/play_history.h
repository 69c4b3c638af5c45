#pragma once
// The way back through the level in play. Every event that moved the level on (a step of
// the clock, a key, a click, typed characters) is kept as the actions the recording writes
// for it; the whole play state is kept only every few events, and a state in between is
// found again by putting back the nearest state kept before it and replaying the actions
// from there, which the rules, being deterministic, play exactly as they were played.
// Where replaying would not give the state the game was in (a pause, a question answered,
// anything the actions do not tell), the state itself is kept.
//
// The history begins when the play of a level of the set begins (the bonus level has none)
// and ends when the level is left; a failed level keeps it, so that it can be taken back.

#include <cstddef>
#include <memory>
#include <vector>

#include "game/play_actions.h"
#include "game/play_state.h"

struct Context;

class PlayHistory {
public:
    // A state is kept at least every this many events.
    static constexpr std::size_t kSnapshotEvery = 8;

    bool Active() const { return !entries_.empty(); }
    // How many events can be taken back.
    std::size_t Steps() const { return entries_.empty() ? 0 : entries_.size() - 1; }
    std::size_t SnapshotCount() const;
    void Clear();

    // The play of a level begins (or begins again) with the context's state.
    void Start(const Context& ctx);
    // After an event and everything the shell did for it: the actions it played (none when it
    // moved the level on by nothing the recording writes, such as a pause).
    void Follow(Context& ctx, const std::vector<ReplayAction>& done);
    // Puts the level back as it was one event earlier: false, changing nothing, at the level's
    // start. The held input and the aided mark stay as they are; the recording is cut back to
    // that event. What the window needs redrawn is left in the requests.
    bool StepBack(Context& ctx);

private:
    struct Entry {
        std::vector<ReplayAction> actions;      // what the event played; none for the start
        std::size_t recordingLength = 0;        // the recording's length after it
        std::unique_ptr<PlayState> snapshot;    // the state after it, where one is kept
    };

    // Whether the actions played from `from` give the context's state.
    static bool Reproduces(Context& ctx, const PlayState& from, const std::vector<ReplayAction>& done);
    void KeepSnapshot(const Context& ctx);

    std::vector<Entry> entries_;
    PlayState tip_;                  // the state after the last entry, as it was seen
    std::size_t sinceSnapshot_ = 0;  // entries since the last one with a snapshot
    bool recorded_ = false;          // the play is being recorded: rewinding cuts the recording back
};

// Two states are the same game when they differ at most in the held input, which is the
// window's and not the level's, and in the aided mark, which no way back clears.
bool SameGame(const PlayState& a, const PlayState& b);

// The rules the window's events run for one action of the action language, each handed to
// `run` with its arguments (the pointer is the caller's to place first); "<" runs none.
template <class Run>
void RunReplayActionRules(const ReplayAction& replayAction, bool clockRuns, Run&& run);

// One action of the action language played on the context as the window's event would
// play it, for its effect on the level alone: what the rule asks of the outside is dropped.
void ReplayOnWorld(Context& ctx, const ReplayAction& replayAction);

// ---- template definition ----

#include "game/game_step.h"
#include "game/input.h"
#include "game/typed_codes.h"

template <class Run>
void RunReplayActionRules(const ReplayAction& replayAction, bool clockRuns, Run&& run) {
    switch (replayAction.kind) {
        case ReplayAction::Kind::Tick:
            if (clockRuns) run(ClockTick, true);   // as the window's clock, stopped elsewhere
            break;
        case ReplayAction::Kind::Act: run(GameStep, replayAction.action); break;
        case ReplayAction::Kind::Type:
            for (char c : replayAction.text) run(KeyPress, int{static_cast<unsigned char>(c)});
            break;
        case ReplayAction::Kind::Pointer: run(GameStep, int{action::TowardsPointer}); break;
        case ReplayAction::Kind::Click:
            run(MouseDown, int{kLeftButton}, 0, 0, 0, false);
            run(MouseUp, int{kLeftButton}, 0, 0, 0);
            break;
        case ReplayAction::Kind::Proceed: run(Proceed); break;
        case ReplayAction::Kind::Undo: break;
    }
}
