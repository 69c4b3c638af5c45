#pragma once
// The logic of the resize dialog frmResize: the four boxes (Left, Top, Width, Height) and
// their checks, "Trim" and "Reset", the mini-map with its averaged tile colours, the area
// and its eight handles dragged by mouse with their limits and pointer shapes, and the
// question asked on OK when contents would be lost. The form shows this record and
// forwards its events; on OK it reshapes the level with the area returned.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "display/mini_map_colours.h"
#include "levels/level_record.h"
#include "levels/palette_layout.h"
#include "platform/surface.h"
#include "platform/ui_text.h"

class Services;

inline constexpr const char* kResizeLossQuestion =
    Ui::Mark("If you resize the level in this way, some of its contents will be lost.\r\nDo you want to continue?");
inline constexpr int kResizeHandleSize = 5;    // the handles' filled squares, in pixels
inline constexpr int kResizeHandleOffset = 4;  // how far outside the area's edge a handle stands

// The boxes: txtOffset(0) "Left:", txtOffset(1) "Top:", txtDimension(0) "Width:", txtDimension(1) "Height:".
enum ResizeBox : int { LeftBox = 0, TopBox = 1, WidthBox = 2, HeightBox = 3 };

struct ResizeArea {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const ResizeArea&) const = default;
};

// What the pointer shows over the mini-map.
enum class ResizePointer { Default, DiagonalDown, DiagonalUp, UpDown, LeftRight, Move };

struct ResizeDialog {
    int BoardWidth = 0, BoardHeight = 0;   // the level's, in cells
    std::string Expanded;                  // every cell of an object holds its character
    bool Occupied = false;                 // some cell is not empty; enables "Trim"
    int MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;   // the contents' bounding box
    std::array<std::string, 4> Boxes;

    // The mini-map: cell size in pixels and the old board's top-left pixel.
    int CellSize = 4, OriginX = 0, OriginY = 0;

    // The drag: the shape held (−1 none, 0 the area, 1..8 a handle), the press and the
    // area as it was then and as it is shown now.
    int Dragging = -1;
    int PressX = 0, PressY = 0;
    ResizeArea DragStart, Shown;
};

ResizeDialog OpenResizeDialog(const LevelRecord& level);
// The bounding box of the contents, widened to at least 4 × 4 by its right and bottom edges.
void ResizeTrim(ResizeDialog& dialog);
// The whole board again.
void ResizeReset(ResizeDialog& dialog);
// The box's check when it loses the focus, with its effect on the other boxes; false
// (after the message) when the box does not hold a number and keeps the focus.
bool ResizeBoxLostFocus(ResizeDialog& dialog, Services& services, int box);
// The area in the boxes, or while dragging the area shown.
ResizeArea ResizeAreaShown(const ResizeDialog& dialog);

// The mini-map's cell size and origin for a picture of this size.
void LayoutMiniMap(ResizeDialog& dialog, int pictureWidth, int pictureHeight);
PixelRect ResizeAreaPixels(const ResizeDialog& dialog, const ResizeArea& area);
// Handle 1..8: 1 top-left, 2 top middle, 3 top-right, 4 left middle, 5 right middle,
// 6 bottom-left, 7 bottom middle, 8 bottom-right.
PixelRect ResizeHandlePixels(const ResizeDialog& dialog, const ResizeArea& area, int handle);
// The shape under the pixel: 0 the area, 1..8 a handle, −1 none (the area is tested first).
int ResizeShapeAt(const ResizeDialog& dialog, int x, int y);
ResizePointer ResizePointerAt(const ResizeDialog& dialog, int x, int y);

void ResizeMouseDown(ResizeDialog& dialog, int x, int y);
void ResizeMouseMove(ResizeDialog& dialog, int x, int y);
// The boxes take the dragged area.
void ResizeMouseUp(ResizeDialog& dialog, int x, int y);

// True when some occupied cell lies outside the area.
bool ResizeLosesContents(const ResizeDialog& dialog, const ResizeArea& area);
// OK: the boxes are checked, and when contents would be lost the question is asked. The
// area to reshape the level to, or nothing when the dialog stays open.
std::optional<ResizeArea> ResizeOkPressed(ResizeDialog& dialog, Services& services);

// The characters that need a colour: "." and every character of the expanded map.
std::string MiniMapCharacters(const ResizeDialog& dialog);
// The picture: the colour of "." behind everything, a square of its colour per occupied
// cell, a black frame around the old board, then the area and its handles.
void DrawMiniMap(Surface& picture, const ResizeDialog& dialog, const MiniMapColours& colours);
