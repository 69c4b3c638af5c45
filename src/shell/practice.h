#pragma once
// Practising one level alone, from the levels window: the level starts with a fresh score
// and three lives, a failed attempt starts it again with its lives back, and a win records
// the best time and score in the progress, counts the level as solved and starts the level
// again from its introduction. Nothing of it enters the high-score table, and leaving it asks
// nothing. The standard game is not touched: it keeps its order, lives and scores.

struct Context;

// Whether the level may be practised. In the standard set: the levels the player has reached,
// that is level 1, every level up to the one after the highest solved, and the level of a game
// in progress on the set. In any other set: every level.
bool PracticeOpen(const Context& ctx, int level);

// Starts the level in practice, after the question a new game would ask about a game in
// progress (a game abandoned then offers its score as a new game's would). False when the
// player keeps the game, the level is not open or the set cannot be read.
bool StartPractice(Context& ctx, int level);
