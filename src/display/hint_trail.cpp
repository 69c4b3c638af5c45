#include "display/hint_trail.h"

#include <algorithm>

#include "display/screen.h"
#include "game/board.h"
#include "game/game_world.h"

namespace {

constexpr Pixel kTrailColour = Rgb(255, 216, 0);
constexpr Pixel kTrailEdge = Rgb(96, 48, 0);

}  // namespace

void DrawHintTrail(Screen& screen) {
    const ViewGeometry& v = screen.view;
    if (screen.World().Mode != GameMode::Playing || v.ViewBoardWidth <= 0 || v.ViewBoardHeight <= 0) return;
    const double sx = static_cast<double>(v.ViewWidth) / v.ViewBoardWidth;
    const double sy = static_cast<double>(v.ViewHeight) / v.ViewBoardHeight;
    const HintTrailCells& trail = screen.display.HintTrail;
    // The first cell is the player's own; the marks begin at the next.
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const auto [cellX, cellY] = trail[i];
        // A square in the middle of the cell: a third of it for the next step, a fifth after.
        const int size = kCellPixels / (i == 1 ? 3 : 5);
        const int boardX = kCellPixels * cellX + (kCellPixels - size) / 2 - v.ScrollX;
        const int boardY = kCellPixels * cellY + (kCellPixels - size) / 2 - v.ScrollY;
        if (boardX < 0 || boardY < 0 || boardX + size > v.ViewBoardWidth || boardY + size > v.ViewBoardHeight) continue;
        const int x = v.ViewLeft + static_cast<int>(boardX * sx), y = v.ViewTop + static_cast<int>(boardY * sy);
        const int w = std::max(3, static_cast<int>(size * sx)), h = std::max(3, static_cast<int>(size * sy));
        screen.window.FillRect(x, y, w, h, kTrailColour);
        screen.window.FrameRect(x, y, w, h, kTrailEdge);
    }
}
