#pragma once
// The trail of a hint on the board: a mark on each cell the player will stand on over the
// next few steps, the first one larger, drawn over the objects while the level is played.

#include <utility>
#include <vector>

struct Screen;

using HintTrailCells = std::vector<std::pair<int, int>>;   // board cells, in the order they are walked

void DrawHintTrail(Screen& screen);
