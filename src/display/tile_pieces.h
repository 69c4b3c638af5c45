#pragma once
// Which rectangles of the sprite sheets make up a tile: the picture tables of the floor
// items, objects, creatures, the player and the apes, with their poses and animation
// frames. Pure lookups; the copying is DrawTile's.

#include <array>

#include "display/draw_tile.h"
#include "game/game_mode.h"

namespace piece_flag {
inline constexpr int CentreX = 1;
inline constexpr int AlignRight = 2;    // ignored with CentreX
inline constexpr int CentreY = 4;
inline constexpr int AlignBottom = 8;   // ignored with CentreY
inline constexpr int Opaque = 16;       // copied without its mask
}  // namespace piece_flag

// One rectangle (x, y, w, h) of the sheets, placed at (dx, dy) from the footprint's
// top-left corner. A zero width or height means the whole footprint; both zero: no piece.
struct Piece {
    int x = 0, y = 0, w = 0, h = 0;
    int dx = 0, dy = 0;
    int flags = 0;
    bool Present() const { return w + h != 0; }
};

struct TilePieces {
    std::array<Piece, 3> pieces{};   // drawn in order, later ones over earlier ones
    int columns = 1, rows = 1;       // footprint in cells
    bool movesToAttack = false;      // drawn one cell toward the AttackDirection when attacking
};

// Everything besides the code that a tile's picture depends on.
struct TileLook {
    TileDrawMode mode = TileDrawMode::Plain;
    GameMode gameMode = GameMode::Idle;
    int tick = 0;
    bool inBonusLevel = false;
    bool altPortrait = false;       // CheatFlags bit 1
    int attackDirection = 0;
    bool complexAnimation = true;
};

// The pieces of a layer-1 or layer-2 code; no present piece when the code draws nothing.
TilePieces ChooseTilePieces(int code, int layer, const TileLook& look);
