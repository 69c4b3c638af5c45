/*
 * Small handlers that connect the window's menus, scroll bars and pointer to the view: the
 * editor's zoom setting, scrolling from the bars, and mapping the pointer to a board cell.
 */
#include "display/view_menu.h"

#include <algorithm>

#include "display/view_layout.h"
#include "display/view_scroll.h"
#include "game/board.h"
#include "display/screen.h"
#include "game/game_world.h"
#include "platform/ui_text.h"

std::string StretchCaptionWithoutAccessKey() {
    std::string caption = Ui::Tr(kStretchCaption);
    // Removes every '&', not only the first one.
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    return caption;
}

bool ChangeZoom(Screen& screen, int zoom) {
    if (zoom == screen.viewOptions.EditorZoom) return false;
    screen.viewOptions.EditorZoom = zoom;
    return true;
}

void ScrollBarChanged(Screen& screen, bool horizontal, int value) {
    const ViewGeometry& v = screen.view;
    // A bar value equal to the current scroll causes no scroll. This includes the value ScrollView
    // itself writes back into the bar.
    if (horizontal && value != v.ScrollX) ScrollView(screen, value, v.ScrollY, false);
    if (!horizontal && value != v.ScrollY) ScrollView(screen, v.ScrollX, value, false);
}

bool MouseOverGame(const Screen& screen, int& cellX, int& cellY, int brushWidth, int brushHeight) {
    const GameWorld& world = screen.World();
    if (world.Mode != GameMode::Playing && world.Mode != GameMode::Editing) return false;
    const ViewGeometry& v = screen.view;
    const int x = world.input.PointerX, y = world.input.PointerY;
    if (x < v.ViewLeft || x >= v.ViewLeft + v.ViewWidth || y < v.ViewTop || y >= v.ViewTop + v.ViewHeight)
        return false;
    // The window offset is scaled back to board pixels, the scroll is added, and the result is
    // divided into cells. Example: a view 720 pixels wide showing 360 board pixels, with the
    // pointer 100 pixels in and ScrollX 50, gives board pixel 100 × 0.5 + 50 = 100.
    cellX = static_cast<int>(((x - v.ViewLeft) * double(v.ViewBoardWidth) / v.ViewWidth + v.ScrollX) / kCellPixels);
    cellY = static_cast<int>(((y - v.ViewTop) * double(v.ViewBoardHeight) / v.ViewHeight + v.ScrollY) / kCellPixels);
    if (world.Mode == GameMode::Editing) {
        // Keeps a brush of the given size on the board. A brush larger than the board is held at
        // 0.
        cellX = std::clamp(cellX, 0, std::max(world.Level.Width - brushWidth, 0));
        cellY = std::clamp(cellY, 0, std::max(world.Level.Height - brushHeight, 0));
    }
    return true;
}
