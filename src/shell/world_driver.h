#pragma once
// Runs the rules on the program's world and carries out what they asked of the outside:
// the sounds, the window's menus, the view, and the questions that need an answer before
// the game goes on. Every event the window hands to the rules goes through here.

#include <type_traits>
#include <utility>
#include <vector>

#include "game/level_start.h"
#include "shell/context.h"

// The board cell under the pointer, as the view shows it now, for the rules to read.
void UpdatePointerCell(Context& ctx);

// Carries out and clears the world's requests, including those that answering its
// questions gives rise to.
void CarryOut(Context& ctx);

// Runs one rule (KeyDown, GameStep, Proceed, ...) with its arguments, then carries out what
// it asked for; gives back what the rule gave. The pointer's cell is the caller's to set.
template <class Result, class... Params, class... Args>
Result RunRule(Context& ctx, Result (*rule)(GameWorld&, Params...), Args&&... args) {
    if constexpr (std::is_void_v<Result>) {
        rule(ctx, std::forward<Args>(args)...);
        CarryOut(ctx);
    } else {
        Result result = rule(ctx, std::forward<Args>(args)...);
        CarryOut(ctx);
        return result;
    }
}

// Runs a rule for what it does to the level in play alone, as when a step already played is
// played again on the way back through a level: what it asks of the outside was carried
// out when it was first played, and is dropped.
template <class Result, class... Params, class... Args>
void RunRuleUnseen(Context& ctx, Result (*rule)(GameWorld&, Params...), Args&&... args) {
    rule(ctx, std::forward<Args>(args)...);
    ctx.Requests = WorldRequests{};
}

// After an event's rule ran (the mode before it given): records what it did to the level in
// play, carries out its requests, and offers to keep a won test as the level's solution.
void FollowEvent(Context& ctx, GameMode before);
// The way back through the level follows an event (the mode before it, what it played): a
// play that begins starts it, a level left ends it.
void FollowHistory(Context& ctx, GameMode before, const std::vector<ReplayAction>& played);

// The same for an event of the window: the pointer's cell is read from the view first, and
// the play of a level is recorded.
template <class Result, class... Params, class... Args>
Result Drive(Context& ctx, Result (*rule)(GameWorld&, Params...), Args&&... args) {
    UpdatePointerCell(ctx);
    const GameMode before = ctx.Mode;
    if constexpr (std::is_void_v<Result>) {
        rule(ctx, std::forward<Args>(args)...);
        FollowEvent(ctx, before);
    } else {
        Result result = rule(ctx, std::forward<Args>(args)...);
        FollowEvent(ctx, before);
        return result;
    }
}

// Starts a level of any kind from the shell: reads the set first when it is not in memory
// (refusing to edit the standard set or a read-only file), hands the edited level to a
// test and takes it back afterwards, then starts it and carries out what that asked for.
bool EnterLevel(Context& ctx, LevelStart kind, int level = 0);

// The view laid out afresh (after a resize or an option changed), shown, with the pointer.
void RelayOut(Context& ctx, bool keepPlayer);
// The view and the information bar drawn again and shown.
void Redraw(Context& ctx);
