#pragma once
// One cell of the Terrain layer: Floor, Lake, Wall, the three bush looks and Fence,
// joined to its neighbours by the shape bits of the terrain byte.

#include "platform/surface.h"

struct Screen;

// Frame −1 draws a palette icon or colour sample (no joins, no floor under bushes and
// fences); 0 and 1 are the two ground buffers' frames (the water moves in frame 1).
inline constexpr int kIconFrame = -1;

// Draws the 36 × 36 cell with its top-left pixel at (x, y), unscaled. Uses the scratch
// cell of the colour sheet for lake corners.
void DrawGround(Screen& screen, Surface& surface, int x, int y, int type, int bits, int frame);
