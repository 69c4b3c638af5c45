#pragma once
// The pair of pictures every sprite is copied from: the colour sheet (black outside the
// sprites) and the mask sheet (black on sprite pixels, white where transparent), with the
// same layout. A few cells of the colour sheet are written while running.

#include "platform/surface.h"

inline constexpr int kSheetWidth = 565;
inline constexpr int kSheetHeight = 327;

// The three ground textures (Floor, Lake, Wall) at (kTextureCellX + 36 · type, kTextureCellY).
inline constexpr int kTextureCellX = 271;
inline constexpr int kTextureCellY = 259;
// The cell where corner pieces are composed.
inline constexpr int kScratchCellX = 379;
inline constexpr int kScratchCellY = 259;

struct SpriteSheet {
    Surface colour;   // picSource(0)
    Surface mask;     // picSource(1)
};
