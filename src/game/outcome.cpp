#include "game/outcome.h"

#include "shell/context.h"

void EndLevel(Context&, bool) {}
bool ProceedAfterLevel(Context&) { return false; }
bool SkipOffered(const Context&) { return false; }
void EndGame(Context&, bool) {}
void FillBonusLevelRecord(Context&) {}
void SetUpFallingObjects(Context&) {}
void RenewFallingObject(Context&, int) {}
void Burst(Context&, int) {}
void BurstAll(Context&) {}
void FallingStep(Context&) {}
