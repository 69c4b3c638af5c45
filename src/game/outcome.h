#pragma once
// The end of a level and of a game, the offer to skip a level, and the falling objects of
// the bonus level and of the congratulation screen.

struct GameWorld;

// won: the apes' shares are equal; otherwise the time is up (or, in a bonus level, the
// catcher has fallen, which also completes it).
void EndLevel(GameWorld& world, bool won);
// What a key or click does after a level has ended (LevelFailed or LevelComplete).
bool ProceedAfterLevel(GameWorld& world);
// The player's answer to the offer to skip a failed level.
void AnswerSkip(GameWorld& world, bool skip);
// True when a failed level may be skipped after long play.
bool SkipOffered(const GameWorld& world);
// completed: the last level was won; otherwise a game in progress is abandoned.
void EndGame(GameWorld& world, bool completed);

// The bonus level's record in place of the one read from the set.
void FillBonusLevelRecord(GameWorld& world);

// The congratulation screen: a board of the given size in cells (the window's), and its stars.
void SetUpFinalScreen(GameWorld& world, int widthCells, int heightCells);
void SetUpFallingObjects(GameWorld& world);
void RenewFallingObject(GameWorld& world, int i);
void Burst(GameWorld& world, int i);
void BurstAll(GameWorld& world);
// Moves the falling objects one step; catching and knock-downs happen only while Playing.
void FallingStep(GameWorld& world);
