#include "display/pointer_state.h"

#include <algorithm>
#include <cmath>

#include "display/view_menu.h"
#include "display/screen.h"
#include "game/game_world.h"
#include "platform/text_utils.h"

namespace {

constexpr int kPaletteItems = 57;   // the map alphabet
constexpr int kPalettePitch = 40;
constexpr int kPaletteIcon = 36;
constexpr int kCell = 36;

// A fraction to the nearest whole pixel, halves to even (the default rounding mode).
int RoundPixel(double value) { return static_cast<int>(RoundHalfEven(value)); }

// One side of the Shift-rectangle: from the anchor to the cell, grown to whole brushes.
void RectangleSide(int anchor, int cell, int brush, int& start, int& size) {
    const int distance = std::abs(cell - anchor);
    size = ((distance + brush) / brush) * brush;
    if (cell < anchor) {
        if (size > anchor + 1) size -= brush;
        start = anchor - size + 1;
    } else {
        start = anchor;
    }
}

std::string Coordinates(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

void PlaceMarker(const Screen& screen, int x, int y, int w, int h, PointerState& out) {
    const ViewGeometry& v = screen.view;
    const double scaleX = static_cast<double>(v.ViewWidth) / std::max(1, v.ViewBoardWidth);
    const double scaleY = static_cast<double>(v.ViewHeight) / std::max(1, v.ViewBoardHeight);
    out.MarkerLeft = v.ViewLeft + std::max(0, RoundPixel((kCell * x - v.ScrollX) * scaleX));
    out.MarkerTop = v.ViewTop + std::max(0, RoundPixel((kCell * y - v.ScrollY) * scaleY));
    const int right = std::min(RoundPixel((kCell * (x + w) - v.ScrollX + 1) * scaleX), v.ViewWidth + 1);
    const int bottom = std::min(RoundPixel((kCell * (y + h) - v.ScrollY + 1) * scaleY), v.ViewHeight + 1);
    out.MarkerWidth = std::max(1, right + v.ViewLeft - out.MarkerLeft);
    out.MarkerHeight = std::max(1, bottom + v.ViewTop - out.MarkerTop);
}

void EditorPointer(const Screen& screen, const EditorPointerInputs& editor, PointerState& out) {
    const GameWorld& world = screen.World();
    out.ShowsHint = true;
    const InputState& input = world.input;
    if (PaletteItemAt(screen, input.PointerX, input.PointerY) != 0) {
        out.Hint = "Click to select this block.";
        out.Shape = PointerShape::UpArrow;
        return;
    }
    int x = 0, y = 0;
    if (!MouseOverGame(screen, x, y, editor.BrushWidth, editor.BrushHeight)) return;

    const bool left = (input.HeldButtons & kLeftButton) != 0;
    const bool right = (input.HeldButtons & kRightButton) != 0;
    const bool shift = (input.Shift & 1) != 0;
    const bool anchored = editor.AnchorX >= 0 && editor.AnchorY >= 0;
    int w = editor.BrushWidth, h = editor.BrushHeight;
    if (anchored && shift && ((left && editor.SelectedBlock != '@') || right)) {
        RectangleSide(editor.AnchorX, x, editor.BrushWidth, x, w);
        RectangleSide(editor.AnchorY, y, editor.BrushHeight, y, h);
    }
    PlaceMarker(screen, x, y, w, h, out);
    out.MarkerVisible = true;
    out.Shape = PointerShape::UpArrow;

    out.Hint = Coordinates(x, y);
    if (w > editor.BrushWidth || h > editor.BrushHeight)
        out.Hint += "-" + Coordinates(x + w - 1, y + h - 1) + " - hold down Shift to draw out a rectangular area";
    else if (editor.SelectedBlock == '.')
        out.Hint += " - click to clear a space";
    else if (editor.SelectedBlock == '@')
        out.Hint += " - click to move the player";
    else
        out.Hint += " - left-click to add a block, right-click to remove it";
}

}  // namespace

int PaletteItemAt(const Screen& screen, int x, int y) {
    const GameWorld& world = screen.World();
    if (world.Mode != GameMode::Editing) return 0;
    const ViewGeometry& v = screen.view;
    if (x < v.InfoPanelLeft || y < v.PaletteTop || v.PaletteColumns <= 0) return 0;
    const int column = (x - v.InfoPanelLeft) / kPalettePitch;
    const int row = (y - v.PaletteTop) / kPalettePitch;
    if (column >= v.PaletteColumns) return 0;
    if ((x - v.InfoPanelLeft) % kPalettePitch >= kPaletteIcon || (y - v.PaletteTop) % kPalettePitch >= kPaletteIcon)
        return 0;
    const int item = column + row * v.PaletteColumns + 1;
    return item <= kPaletteItems ? item : 0;
}

PointerState ComputePointerState(const Screen& screen, const EditorPointerInputs& editor) {
    const GameWorld& world = screen.World();
    PointerState out;
    if (world.Mode == GameMode::Editing) {
        EditorPointer(screen, editor, out);
        return out;
    }
    if (world.Mode == GameMode::Playing) {
        const auto& mouse = world.controls.MouseBindings;
        const bool pointerSteers = std::find(mouse.begin(), mouse.end(), 10) != mouse.end();
        int x = 0, y = 0;
        if (pointerSteers && MouseOverGame(screen, x, y) &&
            (x != world.Game.PlayerX || y != world.Game.PlayerY))
            out.Shape = PointerShape::Crosshair;
    }
    return out;
}
