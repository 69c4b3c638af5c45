#include "display/ground.h"

#include "display/sprite_sheet.h"
#include "game/tile_codes.h"
#include "display/screen.h"
#include "game/game_world.h"

namespace {

constexpr int kCell = 36;
constexpr int kBushX = 163, kBushY = 259;
constexpr int kFenceAcrossX = 529, kFenceAcrossY = 28;   // 36 × 24
constexpr int kFenceDownX = 64, kFenceDownY = 259;       // 24 × 36
constexpr int kCornerRow = 235;                          // 12 × 12 corner masks and shore lines
constexpr int kCornerSize = 12;

// Ground pieces with a mask are painted with an exclusive-or.
void CopyMasked(const SpriteSheet& sheets, Surface& surface, int dx, int dy, int w, int h, int sx, int sy) {
    BitBlt(surface, dx, dy, w, h, sheets.mask, sx, sy, RasterOp::SrcAnd);
    BitBlt(surface, dx, dy, w, h, sheets.colour, sx, sy, RasterOp::SrcInvert);
}

void CopyTexture(const SpriteSheet& sheets, Surface& surface, int x, int y, int type, int frame) {
    const int sx = kTextureCellX + kCell * type;
    if (type == terrain::Lake && frame == 1) {
        // The water moves up six pixels between the two frames.
        BitBlt(surface, x, y, kCell, 30, sheets.colour, sx, kTextureCellY + 6, RasterOp::SrcCopy);
        BitBlt(surface, x, y + 30, kCell, 6, sheets.colour, sx, kTextureCellY, RasterOp::SrcCopy);
    } else {
        BitBlt(surface, x, y, kCell, kCell, sheets.colour, sx, kTextureCellY, RasterOp::SrcCopy);
    }
}

void DrawFence(const SpriteSheet& sheets, Surface& surface, int x, int y, int bits, bool onBoard) {
    if (onBoard) CopyTexture(sheets, surface, x, y, terrain::Floor, 0);
    if (bits & (kRunLeft | kRunRight)) {
        BitBlt(surface, x, y + 6, kCell, 24, sheets.colour, kFenceAcrossX, kFenceAcrossY, RasterOp::SrcCopy);
    }
    if (bits & (kRunUp | kRunDown)) {
        BitBlt(surface, x + 6, y, 24, kCell, sheets.colour, kFenceDownX, kFenceDownY, RasterOp::SrcCopy);
    }
}

// A whole bush in the middle, and on every closed side the facing half of a bush of a
// neighbouring look (a quarter in the corners between two closed sides): touching
// bushes grow into a hedge.
void DrawBush(const SpriteSheet& sheets, Surface& surface, int x, int y, int type, int bits, bool onBoard) {
    const int open = onBoard ? bits : 15;
    if (onBoard && bits > 0) CopyTexture(sheets, surface, x, y, terrain::Floor, 0);
    for (int i = (open & 4) ? 0 : -1; i <= ((open & 8) ? 0 : 1); ++i) {
        for (int j = (open & 1) ? 0 : -1; j <= ((open & 2) ? 0 : 1); ++j) {
            const int look = (type + j - i + 2) % 3;
            const int sx = kBushX + kCell * look + (j < 0 ? 18 : 0);
            const int sy = kBushY + (i < 0 ? 18 : 0);
            CopyMasked(sheets, surface, x + (j > 0 ? 18 : 0), y + (i > 0 ? 18 : 0), j != 0 ? 18 : kCell,
                       i != 0 ? 18 : kCell, sx, sy);
        }
    }
}

// The open side edges of a wall: the top 6 × 9 of the column repeated twice below.
void FinishWallEdges(Surface& surface, int x, int y, int bits) {
    for (int side = 0; side < 2; ++side) {
        if (!(bits & (1 << side))) continue;
        const int column = x + side * 30;
        BitBlt(surface, column, y + 9, 6, 9, surface, column, y, RasterOp::SrcCopy);
        BitBlt(surface, column, y + 27, 6, 9, surface, column, y, RasterOp::SrcCopy);
    }
}

}  // namespace

void DrawGround(Screen& screen, Surface& surface, int x, int y, int type, int bits, int frame) {
    SpriteSheet& sheets = screen.sheets;
    const bool onBoard = frame >= 0;
    if (type == terrain::Fence) {
        DrawFence(sheets, surface, x, y, bits, onBoard);
        return;
    }
    if (type >= terrain::BushFirst && type <= terrain::BushLast) {
        DrawBush(sheets, surface, x, y, type, bits, onBoard);
        return;
    }
    if (type < terrain::Floor || type > terrain::Wall) return;

    if (!onBoard) bits = type == terrain::Wall ? 15 : 0;
    CopyTexture(sheets, surface, x, y, type, frame);
    if (type == terrain::Wall) {
        FinishWallEdges(surface, x, y, bits);
        return;
    }
    if (bits == 0) return;

    // Lake corners: the other terrain, composed in the scratch cell, replaces each
    // flagged corner along a quarter circle, with a shore line on the boundary.
    const int other = type == terrain::Lake ? terrain::Floor : terrain::Lake;
    DrawGround(screen, sheets.colour, kScratchCellX, kScratchCellY, other, 0, frame);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (!(bits & (1 << (j + 2 * i)))) continue;
            const int u = 48 * i + 24 * j;
            const int scratchX = kScratchCellX + 24 * j, scratchY = kScratchCellY + 24 * i;
            BitBlt(sheets.colour, scratchX, scratchY, kCornerSize, kCornerSize, sheets.mask, u + 12, kCornerRow,
                   RasterOp::SrcAnd);
            const int shoreX = type == terrain::Lake ? u + 12 : u;
            BitBlt(sheets.colour, scratchX, scratchY, kCornerSize, kCornerSize, sheets.colour, shoreX, kCornerRow,
                   RasterOp::SrcInvert);
            BitBlt(surface, x + 24 * j, y + 24 * i, kCornerSize, kCornerSize, sheets.mask, u, kCornerRow,
                   RasterOp::SrcAnd);
            BitBlt(surface, x + 24 * j, y + 24 * i, kCornerSize, kCornerSize, sheets.colour, scratchX, scratchY,
                   RasterOp::SrcInvert);
        }
    }
}
