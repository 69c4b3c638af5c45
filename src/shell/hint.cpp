/*
 * Runs a hint search for the game in play on a worker thread and shows the result on the board.
 * StartHint stores a HintSearch in ctx.Hint. The HintSearch keeps a snapshot of the play state and
 * hands its own copy of the world to SolveFromHere, under a time limit and a memory cap.
 * FinishHint is polled until it returns true: it drops a search the game has moved past, and
 * otherwise turns a won search's actions into trail cells by replaying them on another copy.
 * FollowHintTrail then trims that trail after each step.
 */
#include "shell/hint.h"

#include <memory>

#include "display/info_bar.h"
#include "game/game_world.h"
#include "game/status_line.h"
#include "shell/context.h"
#include "shell/level_solver.h"
#include "shell/world_driver.h"

namespace {

// A hint's search keeps within a quarter of the solver's default memory.
constexpr std::size_t kHintBytes = std::size_t{512} << 20;

// The player's cell now, then the cells of the next moves that change it.
HintTrailCells TrailOf(const GameWorld& world, const std::string& actions) {
    // The moves are replayed on a copy, so the game in play does not change.
    auto copy = std::make_unique<GameWorld>(world);
    HintTrailCells trail{{copy->Game.PlayerX, copy->Game.PlayerY}};
    for (const char move : actions) {
        // The check comes before each move, so with kHintTrailSteps at 6 the trail stops at 7
        // cells: the current cell and six ahead.
        if (static_cast<int>(trail.size()) > kHintTrailSteps) break;
        StepWithSolverMove(*copy, move);
        const std::pair<int, int> cell{copy->Game.PlayerX, copy->Game.PlayerY};
        // A move that ends play, such as a win or a death, stops the trail before its cell is
        // added.
        if (copy->Mode != GameMode::Playing) break;
        // Moves that leave the player where they stand add nothing, so neighbouring cells in the
        // trail always differ.
        if (cell != trail.back()) trail.push_back(cell);
    }
    return trail;
}

}  // namespace

namespace {

SolverLimits HintLimits(double seconds) {
    SolverLimits limits;
    limits.maxSeconds = seconds;
    limits.maxBytes = kHintBytes;
    limits.keepEdges = false;
    return limits;
}

}  // namespace

// The lambda holds the shared copy, so the worker keeps reading its own game while the context
// goes on changing.
HintSearch::HintSearch(const GameWorld& world, double seconds)
    : searched_(world.Play()),
      search_([copy = std::make_shared<GameWorld>(world)](const SolverLimits& limits) {
          LevelSolution solution;
          solution.outcome = SolveFromHere(*copy, limits);
          return solution;
      },
              HintLimits(seconds)) {}

bool HintSearch::StillFits(const PlayState& now) const {
    // The status and typed keys are copied over from the snapshot, so differences in those two
    // fields never count; every other field must still match.
    PlayState compared = now;
    compared.Status = searched_.Status;
    compared.Game.TypedKeys = searched_.Game.TypedKeys;
    return compared == searched_;
}

bool StartHint(Context& ctx) {
    // Bonus levels get no hint, and a second press while a search runs is refused.
    if (ctx.Mode != GameMode::Playing || ctx.Game.InBonusLevel || HintSearching(ctx)) return false;
    // The old trail goes now so it is not shown while the new search runs.
    ctx.display.HintTrail.clear();
    ctx.Hint = std::make_shared<HintSearch>(ctx, kHintSeconds);
    SetStatusText(ctx, Ui::Tr(kHintSearchingText));
    DrawInfoBar(ctx, 0);
    ctx.host->PresentView();
    return true;
}

bool HintSearching(const Context& ctx) { return ctx.Hint != nullptr; }

std::string HintLostText(const Controls& controls) {
    const int rewindKey = controls.KeyOf(kRewindControl);
    // With rewinding off, or no key bound (0), the text names only the restart.
    if (!controls.RewindAllowed || rewindKey == 0) return Ui::Tr(kHintLostText);
    return Ui::Format(Ui::Tr(kHintLostRewindText), {KeyName(rewindKey)});
}

bool FinishHint(Context& ctx) {
    if (!ctx.Hint) return false;
    // The game moved on meanwhile (a key, a restart from the menu): the search is called off,
    // its result would be of another game.
    if (!ctx.Hint->StillFits(ctx.Play())) {
        ctx.Hint.reset();
        SetStatusText(ctx, "");
        Redraw(ctx);
        return true;
    }
    if (!ctx.Hint->Done()) return false;
    // The search moves out of ctx.Hint before it is read, so HintSearching is false while the
    // result is shown. The local pointer keeps the search alive, so the Outcome reference stays
    // valid.
    const std::shared_ptr<HintSearch> search = std::move(ctx.Hint);
    ctx.Hint.reset();
    const SolverOutcome& outcome = search->Outcome();
    if (outcome.result == SolverResult::Won) {
        ctx.display.HintTrail = TrailOf(ctx, outcome.actions);
        SetStatusText(ctx, Ui::Tr(kHintFoundText));
    } else {
        SetStatusText(ctx, outcome.result == SolverResult::Impossible ? HintLostText(ctx.controls)
                                                                       : Ui::Tr(kHintNotFoundText));
    }
    // Only Unknown leaves the game unaided; a found win or a proven loss both count as help.
    if (outcome.result != SolverResult::Unknown) ctx.Game.Aided = true;
    Redraw(ctx);
    DrawInfoBar(ctx, 0);
    ctx.host->PresentView();
    return true;
}

void FollowHintTrail(Context& ctx) {
    HintTrailCells& trail = ctx.display.HintTrail;
    if (trail.empty()) return;
    const std::pair<int, int> cell{ctx.Game.PlayerX, ctx.Game.PlayerY};
    // trail[0] is the cell the player stood on when the trail was made. For example, a trail of A,
    // B, C becomes B, C when the player steps onto B. A player who stays on A keeps it all, and
    // one who goes anywhere else loses it.
    if (ctx.Mode != GameMode::Playing) trail.clear();
    else if (trail.size() > 1 && cell == trail[1]) trail.erase(trail.begin());
    else if (cell != trail[0]) trail.clear();
    // A single cell left is only the player's own, with nothing ahead to show.
    if (trail.size() == 1) trail.clear();
}
