#include "game/apes.h"

#include "shell/context.h"

BananaHold BananaCount(const Context&, int, int, int) { return {0, 0}; }
bool TransferBananas(Context&, int, int, int, int, int, int, int) { return false; }
void SetBananas(Context&, int, int, int, int, int, int) {}
void HandleBananas(Context&, int, int, int, bool) {}
int BestBananaDirection(const Context&, int, int) { return 0; }
bool SharesEqual(const Context&) { return false; }
