#pragma once
// Every play of a level is recorded, step by step, in the action language that
// `quillaby-cli play` replays: "." a step without action, L R U D moves, G grab, P drop,
// "TEXT" typed characters, @x,y a move towards a cell, !x,y a click choosing a creature.
// When the level's play begins the generator is seeded afresh from a seed drawn from it,
// and that seed is kept with the actions, so that replaying the actions from that seed
// gives the same game.

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_mode.h"
#include "game/input.h"
#include "game/play_actions.h"
#include "game/world_requests.h"

struct Context;

struct PlayRecording {
    bool Active = false;       // a level is being played and recorded
    bool Finished = false;     // the recorded play has ended (won or not)
    bool Won = false;          // ... with the level won
    bool Testing = false;      // the level was played from the editor
    bool Watched = false;      // a run being watched, not played: its win counts for nothing
    int Level = 0;             // the level's number in its set
    std::uint64_t Seed = 0;
    std::string Actions;
    std::size_t TypedEnd = 0;  // where the last typed text ends in Actions, to join the next to it
};

// What an event played, as actions: typed characters, a click choosing a creature, the step.
std::vector<ReplayAction> PlayedActions(const PlayedInput& played, const InputState& input);

// Follows one event of the window: called after the rule ran (with the mode before it)
// and before the shell carries out the rule's requests, whose record of what the event did
// it reads and clears. Gives back the actions the event played (none when it began a play).
std::vector<ReplayAction> RecordEvent(Context& ctx, GameMode before);
// After the requests were carried out: a play that left Playing and Paused has ended.
void EndRecordingIfLeft(Context& ctx);
