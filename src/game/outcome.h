#pragma once
// The end of a level and of a game, the offer to skip a level, and the falling objects of
// the bonus level and of the congratulation screen.

struct Context;

// won: the apes' shares are equal; otherwise the time is up (or, in a bonus level, the
// catcher has fallen, which also completes it).
void EndLevel(Context& ctx, bool won);
// What a key or click does after a level has ended (LevelFailed or LevelComplete).
bool ProceedAfterLevel(Context& ctx);
// True when a failed level may be skipped after long play.
bool SkipOffered(const Context& ctx);
// completed: the last level was won; otherwise a game in progress is abandoned.
void EndGame(Context& ctx, bool completed);

// The bonus level's record in place of the one read from the set.
void FillBonusLevelRecord(Context& ctx);

void SetUpFallingObjects(Context& ctx);
void RenewFallingObject(Context& ctx, int i);
void Burst(Context& ctx, int i);
void BurstAll(Context& ctx);
// Moves the falling objects one step; catching and knock-downs happen only while Playing.
void FallingStep(Context& ctx);
