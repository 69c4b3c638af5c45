/*
 * Works out the pointer's shape, the editor's cell marker and its hint for the last pointer
 * position. In Editing, a pointer over the palette gets an up arrow and the block-selection hint.
 * A pointer over the board copies the editor's tools into an EditorState, takes the marker cells
 * and hint text from EditorHintAt, and PlaceMarker turns those cells into window pixels. In
 * Playing, the crosshair appears only when a mouse binding equals 10 and the pointer is over a
 * cell other than the player's; every other case keeps the default shape.
 */
#include "display/pointer_state.h"

#include <algorithm>
#include <cmath>

#include "display/view_menu.h"
#include "levels/map_editor.h"
#include "levels/palette_layout.h"
#include "display/screen.h"
#include "game/game_world.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

namespace {

constexpr int kCell = 36;

// A fraction to the nearest whole pixel, halves to even (the default rounding mode).
int RoundPixel(double value) { return static_cast<int>(RoundHalfEven(value)); }

// Maps cells to pixels as the cell's pixel origin less the scroll, times the view-to-board ratio,
// plus the view's origin; the right and bottom edges reach one pixel past the cell. Example: with
// a ratio of 2, x=3, w=1 and ScrollX=36, the left edge is ViewLeft+144, right=round(109×2)=218 and
// the width is 74.
void PlaceMarker(const Screen& screen, int x, int y, int w, int h, PointerState& out) {
    const ViewGeometry& v = screen.view;
    // The std::max(1, …) keeps an empty board size from dividing by zero.
    const double scaleX = static_cast<double>(v.ViewWidth) / std::max(1, v.ViewBoardWidth);
    const double scaleY = static_cast<double>(v.ViewHeight) / std::max(1, v.ViewBoardHeight);
    out.MarkerLeft = v.ViewLeft + std::max(0, RoundPixel((kCell * x - v.ScrollX) * scaleX));
    out.MarkerTop = v.ViewTop + std::max(0, RoundPixel((kCell * y - v.ScrollY) * scaleY));
    const int right = std::min(RoundPixel((kCell * (x + w) - v.ScrollX + 1) * scaleX), v.ViewWidth + 1);
    const int bottom = std::min(RoundPixel((kCell * (y + h) - v.ScrollY + 1) * scaleY), v.ViewHeight + 1);
    // Each side is at least one pixel wide, even where clamping leaves nothing.
    out.MarkerWidth = std::max(1, right + v.ViewLeft - out.MarkerLeft);
    out.MarkerHeight = std::max(1, bottom + v.ViewTop - out.MarkerTop);
}

void EditorPointerState(const Screen& screen, const EditorPointerInputs& editor, PointerState& out) {
    const GameWorld& world = screen.World();
    // Set before any early return, so in Editing the status line is written even when the hint is
    // left empty off the board.
    out.ShowsHint = true;
    const InputState& input = world.input;
    if (PaletteItemAt(screen, input.PointerX, input.PointerY) != 0) {
        out.Hint = Ui::Tr(kSelectBlockHint);
        out.Shape = PointerShape::UpArrow;
        return;
    }
    int x = 0, y = 0;
    // Off the board the marker stays hidden and the shape stays Default.
    if (!MouseOverGame(screen, x, y, editor.BrushWidth, editor.BrushHeight)) return;

    // The editor's own rule for the brush or the Shift-rectangle and the hint line.
    EditorState tools;
    tools.SelectedBlock = editor.SelectedBlock;
    tools.BrushWidth = editor.BrushWidth;
    tools.BrushHeight = editor.BrushHeight;
    tools.AnchorX = editor.AnchorX;
    tools.AnchorY = editor.AnchorY;
    const EditorHint hint =
        EditorHintAt(tools, world.Level, EditorPointer{0, true, x, y}, input.HeldButtons, (input.Shift & 1) != 0);
    PlaceMarker(screen, hint.MarkerX, hint.MarkerY, hint.MarkerWidth, hint.MarkerHeight, out);
    out.MarkerVisible = true;
    out.Shape = PointerShape::UpArrow;
    out.Hint = hint.Text;
}

}  // namespace

int PaletteItemAt(const Screen& screen, int x, int y) {
    const GameWorld& world = screen.World();
    if (world.Mode != GameMode::Editing) return 0;
    const ViewGeometry& v = screen.view;
    return PaletteItemAtPoint(PaletteGrid{v.InfoPanelLeft, v.PaletteTop, v.PaletteColumns}, x, y);
}

PointerState ComputePointerState(const Screen& screen, const EditorPointerInputs& editor) {
    const GameWorld& world = screen.World();
    PointerState out;
    if (world.Mode == GameMode::Editing) {
        EditorPointerState(screen, editor, out);
        return out;
    }
    if (world.Mode == GameMode::Playing) {
        const auto& mouse = world.controls.MouseBindings;
        const bool pointerSteers = std::find(mouse.begin(), mouse.end(), 10) != mouse.end();
        int x = 0, y = 0;
        // A pointer over the player's own cell keeps the default shape.
        if (pointerSteers && MouseOverGame(screen, x, y) &&
            (x != world.Game.PlayerX || y != world.Game.PlayerY))
            out.Shape = PointerShape::Crosshair;
    }
    return out;
}
