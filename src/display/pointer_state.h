#pragma once
// The mouse pointer's shape, the editor's cell marker and its hint line for the last
// pointer position; the window applies the result.

#include <string>

struct Screen;

enum class PointerShape { Default, UpArrow, Crosshair };

// The map editor's tools as the pointer needs them.
struct EditorPointerInputs {
    char SelectedBlock = '.';
    int BrushWidth = 1, BrushHeight = 1;
    int AnchorX = -1, AnchorY = -1;   // the RectangleAnchor; (−1, −1) when none
};

struct PointerState {
    PointerShape Shape = PointerShape::Default;
    bool MarkerVisible = false;
    int MarkerLeft = 0, MarkerTop = 0, MarkerWidth = 0, MarkerHeight = 0;   // shpMarker, client pixels
    bool ShowsHint = false;   // only the editor writes its hint to the status line
    std::string Hint;
};

// The palette position 1..57 under window pixel (x, y) in Editing, else 0.
int PaletteItemAt(const Screen& screen, int x, int y);

PointerState ComputePointerState(const Screen& screen, const EditorPointerInputs& editor);
