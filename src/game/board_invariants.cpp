/*
 * Checks a board and the game state against the rules that must hold between steps. It returns the
 * first broken rule as text with its cell, or "" when every rule holds. FindBrokenInvariant scans
 * the level's cells row by row, checking each marker against its anchor and each anchor's
 * footprint, and tallies apes by the bananas they hold before checking the player and flying
 * arrows. FindBrokenStepInvariant checks the counters first and runs that scan only in modes that
 * show a level of the set.
 */
#include "game/board_invariants.h"

#include <array>

#include "game/tile_codes.h"

namespace {

std::string At(const std::string& what, int x, int y) {
    return what + " at " + std::to_string(x) + "," + std::to_string(y);
}

bool Inside(int width, int height, int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; }

// The object a continuation marker belongs to, if its anchor holds an object covering it.
bool MarkerHasItsObject(const Board& board, int width, int height, int x, int y) {
    const int marker = board.At(ObjectLayer, x, y);
    const int ax = x - (marker & 1), ay = y - marker / 2;
    if (!Inside(width, height, ax, ay)) return false;
    const int anchor = board.At(ObjectLayer, ax, ay);
    // The anchor must hold a code of 10 or more, and its Footprint must reach this cell.
    if (anchor < 10) return false;
    const CellSize size = Footprint(anchor);
    return x - ax < size.w && y - ay < size.h && board.At(ObjectLayer, x, y) == (x - ax) + 2 * (y - ay);
}

}  // namespace

std::string FindBrokenInvariant(const Board& board, int width, int height, const GameState& game) {
    if (width < 4 || width > kBoardCells || height < 4 || height > kBoardCells) return "level size";
    std::array<int, 4> apes{};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int code = board.At(ObjectLayer, x, y);
            if (code == 0) continue;
            // Codes 1..3 are continuation markers, 4..9 are rejected, and codes from 10 up are
            // anchors whose footprint is checked.
            if (code <= 3) {
                if (!MarkerHasItsObject(board, width, height, x, y)) return At("continuation marker without its object", x, y);
                continue;
            }
            if (code < 10) return At("object code " + std::to_string(code), x, y);
            const CellSize size = Footprint(code);
            if (x + size.w > width || y + size.h > height) return At("object sticking out of the level", x, y);
            // Each non-anchor cell of the footprint must hold exactly its own offset marker, so an
            // object whose cells are overwritten by another is reported here.
            for (int l = 0; l < size.h; ++l)
                for (int m = 0; m < size.w; ++m)
                    if ((l || m) && board.At(ObjectLayer, x + m, y + l) != m + 2 * l)
                        return At("footprint broken", x, y);
            // (kind - ApeFirst) % 4 is the number of bananas held, 0..3, and indexes both this
            // tally and game.ApeCounts.
            if (IsApeKind(KindOf(code))) ++apes[static_cast<std::size_t>((KindOf(code) - obj::ApeFirst) % 4)];
        }
    }
    for (std::size_t held = 0; held < apes.size(); ++held)
        if (apes[held] != game.ApeCounts[held])
            return "apes holding " + std::to_string(held) + " bananas: " + std::to_string(apes[held]) +
                   " on the board, counted " + std::to_string(game.ApeCounts[held]);
    // A negative PlayerX means there is no player and is not checked. Flying slots with Code 0 are
    // empty and are skipped.
    if (game.PlayerX >= 0 && !Inside(width, height, game.PlayerX, game.PlayerY))
        return At("player outside the level", game.PlayerX, game.PlayerY);
    for (const FlyingSlot& slot : game.FlyingSlots)
        if (slot.Code != 0 && !Inside(width, height, slot.X, slot.Y))
            return At("flying arrow outside the level", slot.X, slot.Y);
    return "";
}

std::string FindBrokenStepInvariant(const Board& board, int width, int height, const GameState& game, GameMode mode) {
    if (game.Tick < 0 || game.Tick > 60) return "tick " + std::to_string(game.Tick) + " out of range";
    if (game.Lives < 0) return "lives below zero";
    for (int count : game.ApeCounts)
        if (count < 0) return "an ape count below zero";
    // The counter checks above run in every mode; only the board scan is skipped for these.
    if (game.InBonusLevel || mode == GameMode::SetComplete || mode == GameMode::Idle || mode == GameMode::Editing)
        return "";
    return FindBrokenInvariant(board, width, height, game);
}
