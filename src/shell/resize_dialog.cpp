/*
 * Holds the resize dialog's state and turns box edits, mouse drags and OK into a new area for the
 * level. Opening spreads each object over its cells, finds the bounding box of the cells that are
 * not '.', and fills the four text boxes with the whole board. The boxes hold the area except
 * during a drag: ResizeMouseDown copies the area into DragStart and Shown, ResizeMouseMove
 * rebuilds Shown from the pointer's offset in whole cells, and ResizeMouseUp writes it back to the
 * boxes. LayoutMiniMap must run before any pixel function, because hit tests and drawing use its
 * CellSize and origin.
 */
#include "shell/resize_dialog.h"

#include <algorithm>
#include <cmath>

#include "levels/validation.h"
#include "platform/services.h"
#include "shell/box_checks.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

namespace {

// Every width and height, whether typed or dragged, stays within 4..40 cells.
constexpr int kMinSide = 4;
constexpr int kMaxSide = 40;

int BoxNumber(const ResizeDialog& dialog, int box) {
    // The box's text as a number, falling back to 0 and held to -1000..1000, so a half-typed box
    // still yields a usable area.
    return static_cast<int>(ParseWholeNumber(dialog.Boxes[static_cast<std::size_t>(box)], 0, -1000, 1000));
}

void SetBox(ResizeDialog& dialog, int box, int value) {
    dialog.Boxes[static_cast<std::size_t>(box)] = std::to_string(value);
}

void SetBoxes(ResizeDialog& dialog, const ResizeArea& area) {
    SetBox(dialog, LeftBox, area.Left);
    SetBox(dialog, TopBox, area.Top);
    SetBox(dialog, WidthBox, area.Width);
    SetBox(dialog, HeightBox, area.Height);
}

// A handle-sized square centred on the point; with size 5 it spans centre-2..centre+2.
PixelRect Square(int centreX, int centreY) {
    return {centreX - kResizeHandleSize / 2, centreY - kResizeHandleSize / 2, kResizeHandleSize, kResizeHandleSize};
}

// Half-open: the pixel just past the right or bottom edge is outside.
bool Contains(const PixelRect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// Handles follow the header's numbering, so a corner handle belongs to two sides and a corner drag
// moves two edges at once.
bool LeftSide(int handle) { return handle == 1 || handle == 4 || handle == 6; }
bool RightSide(int handle) { return handle == 3 || handle == 5 || handle == 8; }
bool TopSide(int handle) { return handle == 1 || handle == 2 || handle == 3; }
bool BottomSide(int handle) { return handle == 6 || handle == 7 || handle == 8; }

// One direction of a drag: the near edge (left or top) moved with the far edge kept, or
// the size changed with the near edge kept.
void DragNearEdge(int start, int size, int delta, int boardSize, int& edge, int& newSize) {
    // Worked example: start 2, size 10, so far is 12; delta -15 gives -13, which is inside [12-40,
    // 12-4] = [-28, 8], so the size becomes 25. Delta +9 gives 11, which is clamped to 8, so the
    // size becomes 4.
    const int far = start + size;
    edge = std::clamp(start + delta, far - kMaxSide, far - kMinSide);
    // The near edge may not pass the board's last cell. For example, with a board of 5 the edge is
    // held at 4, so the area keeps at least one old column or row.
    edge = std::min(edge, boardSize - 1);
    newSize = far - edge;
}

}  // namespace

ResizeDialog OpenResizeDialog(const LevelRecord& level) {
    ResizeDialog dialog;
    dialog.BoardWidth = level.Width;
    dialog.BoardHeight = level.Height;
    // One character per cell, with each object's character copied onto every cell it covers.
    dialog.Expanded = SpreadObjects(level, level.Map, '\0');
    // Forces exactly Width*Height cells, padding with empty '.' cells, so the indexing below and
    // in ResizeLosesContents stays in range. A negative product gives an empty map.
    dialog.Expanded.resize(static_cast<std::size_t>(std::max(0, level.Width * level.Height)), '.');
    for (int y = 0; y < level.Height; ++y) {
        for (int x = 0; x < level.Width; ++x) {
            if (dialog.Expanded[static_cast<std::size_t>(x + y * level.Width)] == '.') continue;
            // The first occupied cell seeds the bounding box, so the fields' zero defaults never
            // widen it.
            if (!dialog.Occupied) {
                dialog.MinX = dialog.MaxX = x;
                dialog.MinY = dialog.MaxY = y;
                dialog.Occupied = true;
            }
            dialog.MinX = std::min(dialog.MinX, x);
            dialog.MaxX = std::max(dialog.MaxX, x);
            dialog.MinY = std::min(dialog.MinY, y);
            dialog.MaxY = std::max(dialog.MaxY, y);
        }
    }
    // The boxes start with the whole board.
    ResizeReset(dialog);
    return dialog;
}

void ResizeTrim(ResizeDialog& dialog) {
    if (!dialog.Occupied) return;
    // Each side is widened to at least 4 from the near edge. For example, MinX 2 and MaxX 3 give
    // max(3, 5) - 2 + 1 = 4.
    SetBoxes(dialog, {dialog.MinX, dialog.MinY, std::max(dialog.MaxX, dialog.MinX + 3) - dialog.MinX + 1,
                      std::max(dialog.MaxY, dialog.MinY + 3) - dialog.MinY + 1});
}

void ResizeReset(ResizeDialog& dialog) { SetBoxes(dialog, {0, 0, dialog.BoardWidth, dialog.BoardHeight}); }

bool ResizeBoxLostFocus(ResizeDialog& dialog, Services& services, int box) {
    // A box number outside the four boxes is refused.
    if (box < LeftBox || box > HeightBox) return false;
    std::string& text = dialog.Boxes[static_cast<std::size_t>(box)];
    // Left and Width form the horizontal pair, and Top and Height the vertical one; each pair is
    // checked against its own board size.
    const bool across = box == LeftBox || box == WidthBox;
    const int boardSize = across ? dialog.BoardWidth : dialog.BoardHeight;
    const int offsetBox = across ? LeftBox : TopBox, sizeBox = across ? WidthBox : HeightBox;
    if (box == sizeBox) {
        // A size must be 4..40. Afterwards the offset is raised so that offset + size - 1 ≥ 0. For
        // example, size 4 with offset -6 moves the offset to -3.
        if (!ValidateNumberBox(services, text, kMinSide, kMaxSide, 0)) return false;
        // The area keeps at least one column (row) of the old board.
        SetBox(dialog, offsetBox, std::max(BoxNumber(dialog, offsetBox), 1 - BoxNumber(dialog, sizeBox)));
    } else {
        // An offset may run from 1-40 up to the board's last cell. For example, on a board of 20
        // that is -39..19.
        if (!ValidateNumberBox(services, text, 1 - kMaxSide, boardSize - 1, 0)) return false;
        const int offset = BoxNumber(dialog, offsetBox);
        // A negative offset widens the size until the area reaches cell 0. For example, offset -5
        // with size 4 becomes size 6. Since offset ≥ -39, the size never exceeds 40.
        if (offset < 0) SetBox(dialog, sizeBox, std::max(BoxNumber(dialog, sizeBox), 1 - offset));
    }
    return true;
}

ResizeArea ResizeAreaShown(const ResizeDialog& dialog) {
    // During a drag, the dragged area governs and the boxes are ignored.
    if (dialog.Dragging >= 0) return dialog.Shown;
    return {BoxNumber(dialog, LeftBox), BoxNumber(dialog, TopBox), BoxNumber(dialog, WidthBox),
            BoxNumber(dialog, HeightBox)};
}

void LayoutMiniMap(ResizeDialog& dialog, int pictureWidth, int pictureHeight) {
    // A zero-sized board counts as 1, which avoids dividing by zero.
    const int width = std::max(dialog.BoardWidth, 1), height = std::max(dialog.BoardHeight, 1);
    // The scale that fits twice the board in the picture, held to 2..4 pixels and rounded half to
    // even. For example, 200 px over 40 cells gives 2.5, which rounds to 2. A 20×16 board in
    // 200×160 gives 5, which is clamped to 4.
    const double fit = std::min(pictureWidth / (2.0 * width), pictureHeight / (2.0 * height));
    dialog.CellSize = static_cast<int>(RoundHalfEven(std::clamp(fit, 2.0, 4.0)));
    // Centres the old board; the origin is negative when the board is wider than the picture.
    dialog.OriginX = (pictureWidth - dialog.BoardWidth * dialog.CellSize) / 2;
    dialog.OriginY = (pictureHeight - dialog.BoardHeight * dialog.CellSize) / 2;
}

PixelRect ResizeAreaPixels(const ResizeDialog& dialog, const ResizeArea& area) {
    const int cell = dialog.CellSize;
    return {dialog.OriginX + area.Left * cell, dialog.OriginY + area.Top * cell, area.Width * cell,
            area.Height * cell};
}

PixelRect ResizeHandlePixels(const ResizeDialog& dialog, const ResizeArea& area, int handle) {
    // Handle numbers out of range give an empty rectangle, which Contains never hits.
    if (handle < 1 || handle > 8) return {};
    const PixelRect r = ResizeAreaPixels(dialog, area);
    // For example, with r.x = 10 and r.w = 16: left handles centre on 6, right handles on 10+15+4
    // = 29, and middle handles on 18.
    const int x = LeftSide(handle) ? r.x - kResizeHandleOffset
                  : RightSide(handle) ? r.x + r.w - 1 + kResizeHandleOffset
                                      : r.x + r.w / 2;
    const int y = TopSide(handle) ? r.y - kResizeHandleOffset
                  : BottomSide(handle) ? r.y + r.h - 1 + kResizeHandleOffset
                                       : r.y + r.h / 2;
    return Square(x, y);
}

int ResizeShapeAt(const ResizeDialog& dialog, int x, int y) {
    const ResizeArea area = ResizeAreaShown(dialog);
    // The area is tested before the handles, so a click where a handle overlaps the area grabs the
    // area.
    if (Contains(ResizeAreaPixels(dialog, area), x, y)) return 0;
    for (int handle = 1; handle <= 8; ++handle)
        if (Contains(ResizeHandlePixels(dialog, area, handle), x, y)) return handle;
    return -1;
}

ResizePointer ResizePointerAt(const ResizeDialog& dialog, int x, int y) {
    // While dragging, the held shape sets the pointer even when the pointer has left it.
    const int shape = dialog.Dragging >= 0 ? dialog.Dragging : ResizeShapeAt(dialog, x, y);
    switch (shape) {
        // The area itself shows Move only while it is being dragged; hovering over it shows
        // Default.
        case 0: return dialog.Dragging == 0 ? ResizePointer::Move : ResizePointer::Default;
        case 1: case 8: return ResizePointer::DiagonalDown;
        case 3: case 6: return ResizePointer::DiagonalUp;
        case 2: case 7: return ResizePointer::UpDown;
        case 4: case 5: return ResizePointer::LeftRight;
        default: return ResizePointer::Default;
    }
}

void ResizeMouseDown(ResizeDialog& dialog, int x, int y) {
    const int shape = ResizeShapeAt(dialog, x, y);
    // A press outside every shape starts no drag.
    if (shape < 0) return;
    // This must read the boxes before Dragging is set, because once Dragging is set
    // ResizeAreaShown returns Shown.
    dialog.DragStart = dialog.Shown = ResizeAreaShown(dialog);
    dialog.Dragging = shape;
    dialog.PressX = x;
    dialog.PressY = y;
}

void ResizeMouseMove(ResizeDialog& dialog, int x, int y) {
    if (dialog.Dragging < 0) return;
    // Guards the division against a zero CellSize.
    const int cell = std::max(dialog.CellSize, 1);
    // Integer division truncates toward zero, so less than one cell of movement either way changes
    // nothing. For example, with cell 4, a move of -7 gives -1 and a move of +7 gives 1.
    const int dx = (x - dialog.PressX) / cell, dy = (y - dialog.PressY) / cell;
    const ResizeArea& start = dialog.DragStart;
    // Each move is computed from DragStart rather than from the last Shown, so rounding never
    // builds up.
    ResizeArea area = start;
    const int shape = dialog.Dragging;
    if (shape == 0) {
        // A moved area keeps at least one cell over the old board: Left stays in
        // 1-Width..BoardWidth-1.
        area.Left = std::clamp(start.Left + dx, 1 - start.Width, dialog.BoardWidth - 1);
        area.Top = std::clamp(start.Top + dy, 1 - start.Height, dialog.BoardHeight - 1);
    }
    if (LeftSide(shape)) DragNearEdge(start.Left, start.Width, dx, dialog.BoardWidth, area.Left, area.Width);
    // Right and bottom handles change only the size, within 4..40.
    if (RightSide(shape)) area.Width = std::clamp(start.Width + dx, kMinSide, kMaxSide);
    if (TopSide(shape)) DragNearEdge(start.Top, start.Height, dy, dialog.BoardHeight, area.Top, area.Height);
    if (BottomSide(shape)) area.Height = std::clamp(start.Height + dy, kMinSide, kMaxSide);
    dialog.Shown = area;
}

void ResizeMouseUp(ResizeDialog& dialog, int x, int y) {
    if (dialog.Dragging < 0) return;
    // The release point counts as a final move.
    ResizeMouseMove(dialog, x, y);
    const ResizeArea area = dialog.Shown;
    dialog.Dragging = -1;
    // From here on the boxes hold the dragged area.
    SetBoxes(dialog, area);
}

bool ResizeLosesContents(const ResizeDialog& dialog, const ResizeArea& area) {
    // An empty level can lose nothing.
    if (!dialog.Occupied) return false;
    // Only the bounding box can hold occupied cells, so only it is scanned.
    for (int y = dialog.MinY; y <= dialog.MaxY; ++y)
        for (int x = dialog.MinX; x <= dialog.MaxX; ++x) {
            if (dialog.Expanded[static_cast<std::size_t>(x + y * dialog.BoardWidth)] == '.') continue;
            if (x < area.Left || y < area.Top || x >= area.Left + area.Width || y >= area.Top + area.Height)
                return true;
        }
    return false;
}

std::optional<ResizeArea> ResizeOkPressed(ResizeDialog& dialog, Services& services) {
    // OK pressed by Enter while a box still has the focus: the boxes' own checks first.
    for (int box = LeftBox; box <= HeightBox; ++box)
        if (!ResizeBoxLostFocus(dialog, services, box)) return std::nullopt;
    // Read after the checks, since they may have adjusted the offset and size boxes.
    const ResizeArea area = ResizeAreaShown(dialog);
    if (ResizeLosesContents(dialog, area)) {
        const MessageAnswer answer =
            services.ShowMessage(Ui::Tr(kResizeLossQuestion), MessageIcon::Warning, MessageButtons::YesNo, kProgramTitle);
        // Any answer other than Yes keeps the dialog open.
        if (answer != MessageAnswer::Yes) return std::nullopt;
    }
    return area;
}

std::string MiniMapCharacters(const ResizeDialog& dialog) {
    // '.' is always first, even for an empty map. Other characters follow once each, in order of
    // first appearance.
    std::string characters = ".";
    for (char c : dialog.Expanded)
        if (characters.find(c) == std::string::npos) characters += c;
    return characters;
}


void DrawMiniMap(Surface& picture, const ResizeDialog& dialog, const MiniMapColours& colours) {
    // The colour table is indexed by the character as an unsigned byte; negative entries become 0
    // before conversion.
    auto colourOf = [&](char c) { return PixelFromColour(std::max(colours[static_cast<unsigned char>(c)], 0)); };
    // Empty cells need no drawing of their own, since the background already has the colour of
    // '.'.
    picture.Fill(colourOf('.'));
    const int cell = dialog.CellSize;
    for (int y = 0; y < dialog.BoardHeight; ++y) {
        // Runs of one colour in a row go down as one bar.
        int x = 0;
        while (x < dialog.BoardWidth) {
            const char c = dialog.Expanded[static_cast<std::size_t>(x + y * dialog.BoardWidth)];
            int end = x + 1;
            // A run continues while the colour matches, even across different characters.
            while (end < dialog.BoardWidth &&
                   colourOf(dialog.Expanded[static_cast<std::size_t>(end + y * dialog.BoardWidth)]) == colourOf(c))
                ++end;
            // Runs of '.' are skipped, since the background already shows them.
            if (c != '.')
                picture.FillRect(dialog.OriginX + x * cell, dialog.OriginY + y * cell, (end - x) * cell, cell, colourOf(c));
            x = end;
        }
    }
    // The frame lies one pixel outside the old board on every side.
    picture.FrameRect(dialog.OriginX - 1, dialog.OriginY - 1, dialog.BoardWidth * cell + 2,
                      dialog.BoardHeight * cell + 2, kBlackPixel);

    // The area as a dashed rectangle, its handles as filled squares.
    const ResizeArea area = ResizeAreaShown(dialog);
    const PixelRect r = ResizeAreaPixels(dialog, area);
    // Three pixels black, then three white, counted from the start of each edge.
    auto dash = [&](int px, int py, int n) {
        if (n / 3 % 2 == 0) picture.SetPixel(px, py, kBlackPixel);
        else picture.SetPixel(px, py, kWhitePixel);
    };
    for (int i = 0; i < r.w; ++i) {
        dash(r.x + i, r.y, i);
        dash(r.x + i, r.y + r.h - 1, i);
    }
    for (int i = 0; i < r.h; ++i) {
        dash(r.x, r.y + i, i);
        dash(r.x + r.w - 1, r.y + i, i);
    }
    // Handles are drawn last, so they cover the dashes beneath them.
    for (int handle = 1; handle <= 8; ++handle) {
        const PixelRect h = ResizeHandlePixels(dialog, area, handle);
        picture.FillRect(h.x, h.y, h.w, h.h, kBlackPixel);
    }
}
