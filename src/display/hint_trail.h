#pragma once
// The trail of a hint on the board: a mark on each cell the player will stand on over the
// next few steps, the next one larger, drawn over the objects while the level is played.

#include <utility>
#include <vector>

struct Screen;

// Board cells: the player's own, then the cells it is to walk over, in order.
using HintTrailCells = std::vector<std::pair<int, int>>;

void DrawHintTrail(Screen& screen);
