/*
 * Lays out the whole window for the current mode and client size. LayoutView runs the steps in a
 * fixed order. LayOutPanel picks the panel's width and the bar's position, AvailableArea keeps
 * what is left for the board, ZoomFactor picks the magnification, SizeBoardView fits the board
 * into the area, and SizeBuffers sizes the ground buffers from the board part that is shown. Every
 * step reads the fields of screen.view and screen.display that earlier steps wrote, so the steps
 * cannot be reordered. The scroll comes last, because it rebuilds the ground buffers and redraws
 * the view from the finished geometry.
 */
#include "display/view_layout.h"

#include <algorithm>
#include <cmath>

#include "display/info_bar.h"
#include "display/startup_panel.h"
#include "display/draw_tile.h"
#include "display/palette_drawing.h"
#include "display/view_scroll.h"
#include "game/board.h"
#include "game/outcome.h"
#include "display/screen.h"
#include "game/game_world.h"
#include "platform/text_utils.h"

namespace {

constexpr Pixel kFrameColour = Rgb(153, 102, 0);
constexpr Pixel kScrollBarColour = Rgb(200, 200, 200);
// One palette item for each entry of kMapAlphabet.
constexpr int kPaletteItems = static_cast<int>(kMapAlphabet.size());
// Pixels from one palette item to the next. A row of n items takes n × 40 − 4 pixels, because the
// last gap is left off.
constexpr int kPalettePitch = 40;

struct Area {
    int left = 0, top = 0, width = 0, height = 0;
};

int ToInt(double value) { return static_cast<int>(RoundHalfEven(value)); }

// The panel's width and the position the bar takes in this mode; fills the palette's place.
int LayOutPanel(Screen& screen, int& position) {
    const GameWorld& world = screen.World();
    ViewGeometry& v = screen.view;
    const DisplayState& d = screen.display;
    // The start screen keeps a 240-pixel panel on the left.
    if (world.Mode == GameMode::Idle) {
        position = 0;
        return 240;
    }
    if (world.Mode == GameMode::Editing) {
        position = 0;
        v.PaletteTop = d.cmbLevels.Top + d.cmbLevels.Height + 8;
        // A client shorter than the minimum could leave no palette row; one row at least.
        const int rows = std::max(1, RoundAwayFromZero((d.ScaleHeight - 96 - v.PaletteTop) / double(kPalettePitch)));
        v.PaletteColumns = RoundAwayFromZero(kPaletteItems / double(rows));
        // The width is at least what those columns need, and otherwise is ScaleWidth − 48 held to
        // 138..276. Columns are then counted again from the width, so spare width gains columns.
        // Example: 3 columns need 116 pixels, but with ScaleWidth 800 the width becomes 276, which
        // gives (276 + 4) / 40 = 7 columns.
        const int width = std::max(v.PaletteColumns * kPalettePitch - 4, std::min(std::max(d.ScaleWidth - 48, 138), 276));
        v.PaletteColumns = (width + 4) / kPalettePitch;
        return width;
    }
    position = screen.viewOptions.InfoBarPosition;
    // Above-and-below bars span the window less 24 pixels. The side panel is 138 pixels wide.
    return position == 2 ? d.ScaleWidth - 24 : 138;
}

Area AvailableArea(const Screen& screen, int panelWidth, int position) {
    const GameWorld& world = screen.World();
    const DisplayState& d = screen.display;
    Area a;
    // A left panel plus a 24-pixel gap pushes the area right. With bars above and below, the area
    // takes the full width.
    a.left = position == 0 ? panelWidth + 24 : 0;
    a.width = position == 2 ? d.ScaleWidth : d.ScaleWidth - panelWidth - 24;
    if (world.Mode == GameMode::Idle) {
        a.top = 8;
        // Leaves room below for the splash buttons.
        a.height = d.ScaleHeight - SplashButtonHeight(screen) - 24;
    } else if (position == 2) {
        // Leaves 40 pixels above and below for the two halves of the bar.
        a.top = 40;
        a.height = d.ScaleHeight - 80;
    } else {
        a.top = 0;
        a.height = d.ScaleHeight;
    }
    return a;
}

// The magnification: the editor's zoom, or with Stretch the largest whole number of pixels
// per cell (36..108) at which up to 600 × 600 board pixels fit the area.
double ZoomFactor(Screen& screen, const Area& area) {
    const GameWorld& world = screen.World();
    if (world.Mode == GameMode::Editing) {
        const int zoom = screen.viewOptions.EditorZoom;
        // EditorZoom −2 gives 0.5. Zero and 1 both give 1.
        return zoom < 0 ? 1.0 / std::abs(zoom) : std::max(zoom, 1);
    }
    if (!screen.viewOptions.Stretch) return 1.0;
    const int shownWidth = std::max(1, std::min({area.width, 600, world.Level.Width * kCellPixels}));
    const int shownHeight = std::max(1, std::min({area.height, 600, world.Level.Height * kCellPixels}));
    // The largest factor at which the shown part still fits. Example: an area of 900 × 700 showing
    // 600 × 600 board pixels gives min(1.5, 1.167) = 1.167.
    double z = std::min(area.width / double(shownWidth), area.height / double(shownHeight));
    // Rounds down to whole pixels per cell. The 1e-9 keeps a product such as 2.9999999 from
    // dropping a whole step.
    z = std::floor(kCellPixels * z + 1e-9) / kCellPixels;
    z = std::clamp(z, 1.0, 3.0);
    // A stretched layout restarts the slow-drawing watch, unless the watch holds −1.
    if (screen.display.SlowDrawingWatch != -1) {
        screen.display.SlowDrawingWatch = 1;
        screen.display.SlowDrawingTime = 0;
    }
    return z;
}

// How much of the board the view shows; in the editor a board that does not fit brings in
// a scroll bar, whose room may in turn bring in the other one on the second pass.
void SizeBoardView(Screen& screen, Area& area, double z) {
    const GameWorld& world = screen.World();
    ViewGeometry& v = screen.view;
    DisplayState& d = screen.display;
    const bool editing = world.Mode == GameMode::Editing;
    const int largest = editing ? 1200 : 600;
    // In the editor the board shown is the area at the zoom's scale, zoomed in as well as
    // out: a zoomed-in board that does not fit gets its scroll bars, so all of it can be reached.
    const double divisor = editing ? z : 1.0;
    const int boardWidth = world.Level.Width * kCellPixels, boardHeight = world.Level.Height * kCellPixels;
    // The bars are decided afresh on every layout.
    d.hscLevel.Place.Visible = d.vscLevel.Place.Visible = false;
    // The first pass may show the horizontal bar, which takes height. The second pass measures
    // again with that height and may then show the vertical bar, or the other way round. Once a
    // bar is shown it is never withdrawn.
    for (int pass = 0; pass < 2; ++pass) {
        v.ViewBoardWidth = std::min(ToInt(std::clamp(area.width / divisor, 1.0, double(largest))), boardWidth);
        v.ViewBoardHeight = std::min(ToInt(std::clamp(area.height / divisor, 1.0, double(largest))), boardHeight);
        if (!editing) continue;
        if (!d.hscLevel.Place.Visible && v.ViewBoardWidth < boardWidth) {
            d.hscLevel.Place.Visible = true;
            area.height -= d.ScrollBarSize;
        }
        if (!d.vscLevel.Place.Visible && v.ViewBoardHeight < boardHeight) {
            d.vscLevel.Place.Visible = true;
            area.width -= d.ScrollBarSize;
        }
    }
    // The view's size in window pixels, at least 1 × 1.
    v.ViewWidth = std::max(1, ToInt(v.ViewBoardWidth * z));
    v.ViewHeight = std::max(1, ToInt(v.ViewBoardHeight * z));
    // When scroll bars shrank the area, or rounding overshot it, the view is cut to the area. The
    // board part it shows is then derived back through z.
    if (area.width < v.ViewWidth) {
        v.ViewWidth = area.width;
        v.ViewBoardWidth = ToInt(area.width / z);
    }
    if (area.height < v.ViewHeight) {
        v.ViewHeight = area.height;
        v.ViewBoardHeight = ToInt(area.height / z);
    }
}

void SizeBuffers(Screen& screen) {
    const GameWorld& world = screen.World();
    ViewGeometry& v = screen.view;
    const int width = world.Level.Width, height = world.Level.Height;
    // The final screen and bonus levels hold the whole board in the buffers.
    if (world.Mode == GameMode::SetComplete || world.Game.InBonusLevel) {
        v.BufferColumns = width;
        v.BufferRows = height;
    } else {
        // The view's cells plus 2, rounded up and held to 1..the board's size. Example: a view
        // 16.7 cells wide gives ceil(18.7) = 19 columns.
        v.BufferColumns = std::clamp(RoundAwayFromZero(v.ViewBoardWidth / double(kCellPixels) + 2), 1, std::max(width, 1));
        v.BufferRows = std::clamp(RoundAwayFromZero(v.ViewBoardHeight / double(kCellPixels) + 2), 1, std::max(height, 1));
    }
    // Zero when the whole board fits in the view.
    v.ScrollMaxX = std::max(0, width * kCellPixels - v.ViewBoardWidth);
    v.ScrollMaxY = std::max(0, height * kCellPixels - v.ViewBoardHeight);
}

// A one-pixel frame through both corners, as a line box from (x1, y1) to (x2, y2).
void FrameBox(Surface& surface, int x1, int y1, int x2, int y2) {
    surface.FrameRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1, kFrameColour);
}

void DrawFrames(Screen& screen, const Area& area) {
    const ViewGeometry& v = screen.view;
    const DisplayState& d = screen.display;
    const int barWidth = d.vscLevel.Place.Visible ? d.ScrollBarSize : 0;
    const int barHeight = d.hscLevel.Place.Visible ? d.ScrollBarSize : 0;
    // The outer frame encloses the area together with any scroll bars.
    FrameBox(screen.window, area.left - 1, area.top - 1, area.left + area.width + barWidth,
             area.top + area.height + barHeight);
    // The inner frame hugs the view and runs along the scroll bars beside it.
    FrameBox(screen.window, v.ViewLeft - 1, v.ViewTop - 1, v.ViewLeft + v.ViewWidth + std::max(barWidth - 1, 0),
             v.ViewTop + v.ViewHeight + std::max(barHeight - 1, 0));
}

void ResizeBuffers(Screen& screen) {
    const GameWorld& world = screen.World();
    const ViewGeometry& v = screen.view;
    const bool final = world.Mode == GameMode::SetComplete;
    // The final screen draws straight at the view's window size. Otherwise the buffers hold whole
    // cells.
    const int width = final ? v.ViewWidth : v.BufferColumns * kCellPixels;
    const int height = final ? v.ViewHeight : v.BufferRows * kCellPixels;
    screen.groundBuffers[0].Resize(width, height);
    // The second buffer is resized only with ComplexAnimation. Without it, that buffer keeps
    // whatever size it had before.
    if (screen.viewOptions.ComplexAnimation) screen.groundBuffers[1].Resize(width, height);
    AttachDrawingSurfaces(screen.sheets);
}

void PlaceEditorControls(Screen& screen) {
    const ViewGeometry& v = screen.view;
    DisplayState& d = screen.display;
    ScrollBarPlace& h = d.hscLevel;
    ScrollBarPlace& vertical = d.vscLevel;
    if (h.Place.Visible) {
        // The bar runs under the view and is as wide as the view.
        h.Place = {v.ViewLeft, v.ViewTop + v.ViewHeight, v.ViewWidth, d.ScrollBarSize, true};
        h.Max = v.ScrollMaxX;
        // One page is the view less one cell, and never less than a cell.
        h.LargeChange = std::max(v.ViewBoardWidth - kCellPixels, kCellPixels);
        // The board or the view may have changed, so the old value is held to the new range.
        h.Value = std::clamp(h.Value, 0, h.Max);
    }
    if (vertical.Place.Visible) {
        vertical.Place = {v.ViewLeft + v.ViewWidth, v.ViewTop, d.ScrollBarSize, v.ViewHeight, true};
        vertical.Max = v.ScrollMaxY;
        vertical.LargeChange = std::max(v.ViewBoardHeight - kCellPixels, kCellPixels);
        vertical.Value = std::clamp(vertical.Value, 0, vertical.Max);
    }
    // When both bars show, the square where they meet is filled in the bar colour.
    d.ScrollCornerShown = h.Place.Visible && vertical.Place.Visible;
    if (d.ScrollCornerShown)
        screen.window.FillRect(v.ViewLeft + v.ViewWidth, v.ViewTop + v.ViewHeight, d.ScrollBarSize, d.ScrollBarSize,
                            kScrollBarColour);
    // The scroll restarts from the bar values, so LayoutView's final ScrollView keeps the editor's
    // place. Without a bar, that direction scrolls from 0.
    screen.view.ScrollX = h.Place.Visible ? h.Value : 0;
    screen.view.ScrollY = vertical.Place.Visible ? vertical.Value : 0;
    d.cmbLevels.Width = v.InfoPanelWidth;
    d.cmbLevels.Visible = true;
    DrawPalette(screen);
}

}  // namespace

int RoundAwayFromZero(double value) {
    return static_cast<int>(value < 0 ? std::floor(value) : std::ceil(value));
}

void LayoutView(Screen& screen, bool keepPlayer) {
    const GameWorld& world = screen.World();
    ViewGeometry& v = screen.view;
    DisplayState& d = screen.display;
    const GameMode mode = world.Mode;

    int position = 0;
    // The panel comes first: its width and position decide the area, and the area decides the
    // zoom.
    v.InfoPanelWidth = LayOutPanel(screen, position);
    d.InfoBarPosition = position;
    Area area = AvailableArea(screen, v.InfoPanelWidth, position);
    const double z = ZoomFactor(screen, area);

    // The final screen's board is as large as the window in cells; the rules size it from this.
    d.FinalScreenWidth = area.width / kCellPixels;
    d.FinalScreenHeight = area.height / kCellPixels;
    SizeBoardView(screen, area, z);
    SizeBuffers(screen);

    // The window surface is resized only when the client size changed.
    if (screen.window.Width() != d.ScaleWidth || screen.window.Height() != d.ScaleHeight)
        screen.window.Resize(d.ScaleWidth, d.ScaleHeight);
    // Clears the old frames, panel and view before anything is drawn again.
    screen.window.Fill(kBlackPixel);
    // Centres the view in the area. An odd leftover pixel goes to the right or bottom.
    v.ViewLeft = area.left + (area.width - v.ViewWidth) / 2;
    v.ViewTop = area.top + (area.height - v.ViewHeight) / 2;
    v.InfoPanelLeft = position == 1 ? d.ScaleWidth - v.InfoPanelWidth - 12 : 12;

    // Frames are drawn after the black fill and before the buffers and controls.
    if (mode != GameMode::Idle && mode != GameMode::SetComplete) DrawFrames(screen, area);
    ResizeBuffers(screen);

    // The levels box is hidden here, and PlaceEditorControls shows it again in the editor.
    d.cmbLevels.Visible = false;
    if (mode == GameMode::Editing) PlaceEditorControls(screen);
    for (ControlPlace& button : d.cmdSplash) button.Visible = mode == GameMode::Idle;
    if (mode == GameMode::Idle) LayOutStartupScreen(screen);

    SetStatusRect(screen);
    DrawInfoBar(screen, -1);

    if (mode == GameMode::Idle) {
        // The start screen centres the board.
        ScrollView(screen, (world.Level.Width * kCellPixels - v.ViewBoardWidth) / 2,
                   (world.Level.Height * kCellPixels - v.ViewBoardHeight) / 2, true);
    } else if (keepPlayer) {
        KeepPlayerInView(screen, true);
    } else {
        // Forced, so the ground buffers are rebuilt at their new size even when the scroll did not
        // move.
        ScrollView(screen, v.ScrollX, v.ScrollY, true);
    }
}

void ResizeClient(Screen& screen, int clientWidth, int clientHeight) {
    const GameWorld& world = screen.World();
    screen.display.ScaleWidth = clientWidth;
    screen.display.ScaleHeight = clientHeight;
    LayoutView(screen, world.Mode != GameMode::Editing);
}
