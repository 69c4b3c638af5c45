#pragma once
// What the last redraw of the view leaves for the next one, so that a redraw composes only
// the blocks of the view whose picture changed: the view as composed, and for each block a
// fingerprint of the copies drawn over it, beside the versions of the ground buffers and
// sheets it was drawn from. Blocks follow the board's cells, scaled with the view.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "display/draw_tile.h"
#include "platform/surface.h"

// A piece of the sheets scaled once to the size it is drawn at, its mask and its colours.
struct ScaledPiece {
    Surface mask, colour;
};

struct ViewCache {
    bool valid = false;            // composed and the fingerprints describe the last redraw
    Surface composed;              // the window's size; its view rectangle holds the view as last drawn
    std::uint64_t layoutKey = 0;   // the window size, view geometry and ground source of the last redraw
    SurfaceStamp colour, mask;     // the sheets as last drawn from
    SurfaceStamp ground[2];        // the ground buffers as last drawn from
    int shownBuffer = 0;
    std::vector<std::uint64_t> blockPrints;
    // The window as the last redraw left it, and whether its view rectangle then still held
    // composed's pixels (nothing drawn over the view after the copy). When both hold at the
    // next redraw, only the changed blocks need copying onto the window.
    SurfaceStamp windowAfter;
    bool windowHoldsView = false;

    // Per block, whether the two ground buffers differ under it; valid for groundStamps.
    bool groundDiffKnown = false;
    SurfaceStamp groundStamps[2];
    std::vector<char> groundDiffers;

    // The ground as the scaled view shows it, per ground buffer, for layoutKey and the stamp.
    Surface scaledGround[2];
    std::uint64_t scaledGroundLayout[2] = {0, 0};
    SurfaceStamp scaledGroundStamp[2];

    // Pieces of the sheets scaled to the view, by place and sizes, for the sheets' stamps.
    std::unordered_map<std::uint64_t, ScaledPiece> scaledPieces;
    SurfaceStamp scaledPiecesColour, scaledPiecesMask;

    // Working lists of a redraw, kept to spare allocations.
    std::vector<TileCopy> copies;
    std::vector<int> columnEdges, rowEdges, columnBlock, rowBlock;
    std::vector<int> listStart, listCopies, listFill;
    std::vector<std::uint64_t> prints;
    std::vector<char> reachesOut;
};
