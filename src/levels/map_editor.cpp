/*
 * Carries out the map editor's mouse work on a level record and keeps the board in step. Presses
 * and drag steps go through PressOrDrag, which either picks a palette item or edits the cells
 * under the brush with EditCell. A Shift release fills the rectangle from the anchor, and every
 * release closes the stroke into at most one undo step. EditCell first tries to combine the chosen
 * block with what lies under the brush; failing that, it clears those objects and places the block
 * with PutBlock.
 */
#include "levels/map_editor.h"

#include <algorithm>
#include <cstdlib>

#include "game/board.h"
#include "platform/ui_text.h"

namespace {

bool Inside(const LevelRecord& level, int x, int y) {
    return x >= 0 && y >= 0 && x < level.Width && y < level.Height;
}

std::size_t IndexOf(const LevelRecord& level, int x, int y) {
    return static_cast<std::size_t>(x + y * level.Width);
}

// Cells outside the level, or past a map shorter than Width × Height, read as empty.
char MapAt(const LevelRecord& level, int x, int y) {
    const std::size_t at = IndexOf(level, x, y);
    return Inside(level, x, y) && at < level.Map.size() ? level.Map[at] : '.';
}

CellSize FootprintOf(char character) { return Footprint(TileForChar(character, ObjectLayer)); }

// A character's components: a composite's by the table, anything else is its own one.
std::string Parts(char character) {
    std::string parts = ComponentsOf(character);
    return parts.empty() ? std::string(1, character) : parts;
}

// True when a composite of a larger footprint than the cell's own object fits where it
// would stand: inside the level and over empty cells only, so it never overwrites the
// cells of another object.
bool CompositeFits(const LevelRecord& level, int x, int y, char old, char composite) {
    const CellSize before = FootprintOf(old), after = FootprintOf(composite);
    if (after.w <= before.w && after.h <= before.h) return true;
    if (x + after.w > level.Width || y + after.h > level.Height) return false;
    for (int row = y; row < y + after.h; ++row)
        for (int column = x; column < x + after.w; ++column) {
            const bool ownCell = column < x + before.w && row < y + before.h;
            if (!ownCell && MapAt(level, column, row) != '.') return false;
        }
    return true;
}

// The cells under the brush, each moved to the anchor of the object covering it.
template <typename Visit>
bool ForBrushCells(const EditorState& editor, const LevelRecord& level, const Board& board, int column, int row,
                   Visit visit) {
    // A visit returning true stops the walk and returns true; EditCell stops this way after its
    // first combination. An object under several brush cells is visited once per cell.
    for (int y = row; y < row + editor.BrushHeight; ++y) {
        for (int x = column; x < column + editor.BrushWidth; ++x) {
            int ax = x, ay = y;
            if (ObjectAt(board, level, ax, ay) < 0) continue;   // outside the level
            if (visit(ax, ay)) return true;
        }
    }
    return false;
}

// Keeps the brush's top-left cell where the whole brush still fits: a level 10 wide with a brush
// of 2 allows 0..8, and a brush wider than the level allows only 0.
int ClampCell(int value, int size, int brush) { return std::clamp(value, 0, std::max(size - brush, 0)); }

// The pointer's cell held so that the brush fits on the board, as the window's pointer does.
EditorPointer HeldToBrush(const EditorState& editor, const LevelRecord& level, EditorPointer pointer) {
    pointer.CellX = ClampCell(pointer.CellX, level.Width, editor.BrushWidth);
    pointer.CellY = ClampCell(pointer.CellY, level.Height, editor.BrushHeight);
    return pointer;
}

// For example, anchor 5, cell 8 and brush 2 give distance 3 and size 4, covering cells 5..8. Cell
// 2 gives the same size with start 2, covering cells 2..5.
void RectangleSide(int anchor, int cell, int brush, int& start, int& size) {
    const int distance = std::abs(cell - anchor);
    size = ((distance + brush) / brush) * brush;   // the smallest multiple of the brush ≥ distance + 1
    if (cell < anchor) {
        // Going left or up, a size that reaches past 0 is cut by one brush: anchor 2, cell 0 and
        // brush 2 give size 4, cut to 2, covering cells 1..2.
        if (size > anchor + 1) size -= brush;
        start = anchor - size + 1;
    } else {
        start = anchor;
    }
}

bool Anchored(const EditorState& editor) { return editor.AnchorX >= 0 && editor.AnchorY >= 0; }

// The names are marked for translation, and the name of a stroke's first press is kept for the
// whole stroke.
std::string StrokeNameFor(const EditorState& editor, bool add) {
    if (!add) return Ui::Mark("erasing");
    if (editor.SelectedBlock == '@') return Ui::Mark("moving the player");
    if (editor.SelectedBlock == '.') return Ui::Mark("clearing");
    return Ui::Mark("drawing");
}

// Only the first call of a stroke saves the level, so undo goes back to before the press however
// many drag steps follow.
void BeginStroke(EditorState& editor, const LevelRecord& level) {
    if (!editor.StrokeStart) {
        editor.StrokeStart = level;
        editor.StrokeName.clear();
    }
}

// A press, or a drag step onto a new cell: choose from the palette, or edit the cell.
void PressOrDrag(EditorState& editor, LevelRecord& level, Board& board, const EditorPointer& pointer, int button,
                 bool shift, EditorUpdate& update) {
    // An anchor is left only after a Shift press or drag step on the board. While one is set, the
    // palette is not chosen from, so passing over it during a rectangle drag keeps the block.
    if (!Anchored(editor) && pointer.PaletteItem != 0) {
        update.SelectionChanged = pointer.PaletteItem != editor.SelectedItem;
        SelectPaletteItem(editor, pointer.PaletteItem);
        return;
    }
    if (!pointer.OverBoard) return;
    if (!Anchored(editor)) {
        editor.AnchorX = pointer.CellX;
        editor.AnchorY = pointer.CellY;
    }
    // Without Shift the cell is edited at once and the anchor dropped, so an anchor survives only
    // while Shift is held.
    if (!shift) {
        const bool add = button == kEditLeftButton;
        BeginStroke(editor, level);
        if (editor.StrokeName.empty()) editor.StrokeName = StrokeNameFor(editor, add);
        update.MapChanged = EditCell(editor, level, board, pointer.CellX, pointer.CellY, add) || update.MapChanged;
        update.SetModified = true;
        editor.AnchorX = editor.AnchorY = -1;
    }
    // The last cell lets EditorMouseMove skip drag steps that stay in the same cell.
    editor.LastCellX = pointer.CellX;
    editor.LastCellY = pointer.CellY;
}

// Ends the stroke: one undo step when it changed the level.
void EndStroke(EditorState& editor, const LevelRecord& level, EditorUpdate& update) {
    if (!editor.StrokeStart) return;
    LevelRecord before = std::move(*editor.StrokeStart);
    editor.StrokeStart.reset();
    update.HistoryChanged = RecordEditStep(editor, before, level, editor.StrokeName);
}

void RebuildAll(const LevelRecord& level, Board& board) {
    board = Board{};
    BuildBoard(board, level, 0, 0, -1, -1);
}

// Any unfinished stroke is dropped first. The flags compare the restored record with the current
// one before it is replaced; then the board is built afresh and the anchor and last cell are
// forgotten.
EditorHistoryUpdate ApplyHistory(EditorState& editor, LevelRecord& level, Board& board, bool undo) {
    EditorHistoryUpdate update;
    editor.StrokeStart.reset();
    auto restored = undo ? editor.History.Undo(level) : editor.History.Redo(level);
    if (!restored) return update;
    update.Done = true;
    update.SizeChanged = restored->Width != level.Width || restored->Height != level.Height;
    update.StylesChanged = restored->Styles != level.Styles;
    update.NameChanged = restored->Name != level.Name;
    level = std::move(*restored);
    RebuildAll(level, board);
    editor.AnchorX = editor.AnchorY = -1;
    editor.LastCellX = editor.LastCellY = -1;
    update.BackAtSave = editor.History.AtSavedState();
    return update;
}

}  // namespace

CellArea EditorRectangle(const EditorState& editor, int cellX, int cellY) {
    CellArea area;
    RectangleSide(editor.AnchorX, cellX, editor.BrushWidth, area.x, area.w);
    RectangleSide(editor.AnchorY, cellY, editor.BrushHeight, area.y, area.h);
    return area;
}

std::string CombineBlocks(char cell, std::optional<char> added) {
    std::string parts = Parts(cell);
    if (added) {
        parts += Parts(*added);
    } else {
        if (ComponentsOf(cell).empty()) return "";
        // A raft, hunter, crocodile, snake, ghost or rabbit leaves the ground it stands on.
        if (parts.size() > 1) parts.pop_back();
        if (parts.size() == 1) return parts;
    }
    std::string wanted = parts;
    std::sort(wanted.begin(), wanted.end());
    for (int code = 33; code <= 126; ++code) {
        std::string components = ComponentsOf(static_cast<char>(code));
        if (components.size() != wanted.size()) continue;
        std::sort(components.begin(), components.end());
        if (components == wanted) return std::string(1, static_cast<char>(code));
    }
    return "";
}

// Placing the character already there does nothing, and so does any cell outside the level.
// Erasing clears the whole footprint of the object at the cell; placing writes the character at
// the top-left and kFillerChar over the rest of the footprint, cut at the level's edges. Only the
// footprint's rectangle is passed to BuildBoard.
void PutBlock(LevelRecord& level, Board& board, int column, int row, std::optional<char> character) {
    if (!Inside(level, column, row)) return;
    const char placed = character ? *character : MapAt(level, column, row);
    if (character && MapAt(level, column, row) == *character) return;
    level.Map.resize(static_cast<std::size_t>(level.Width * level.Height), '.');
    const CellSize size = FootprintOf(placed);
    for (int y = row; y < row + size.h; ++y)
        for (int x = column; x < column + size.w; ++x) {
            if (!Inside(level, x, y)) continue;
            char& cell = level.Map[IndexOf(level, x, y)];
            cell = !character ? '.' : (x == column && y == row) ? *character : kFillerChar;
        }
    BuildBoard(board, level, column, row, column + size.w - 1, row + size.h - 1);
}

// Returns whether the map text changed. A combination under the brush ends the step. Otherwise an
// added player first erases the old one, every object under the brush is erased, and an added
// block is placed at the brush's top-left cell.
bool EditCell(const EditorState& editor, LevelRecord& level, Board& board, int column, int row, bool add) {
    const std::string mapBefore = level.Map;
    const std::optional<char> added = add ? std::optional<char>(editor.SelectedBlock) : std::nullopt;

    // A block that combines with what lies under the brush is the whole step.
    const bool combined = ForBrushCells(editor, level, board, column, row, [&](int x, int y) {
        const char cell = MapAt(level, x, y);
        if (cell == '.') return false;
        const std::string combination = CombineBlocks(cell, added);
        if (combination.empty() || !CompositeFits(level, x, y, cell, combination[0])) return false;
        PutBlock(level, board, x, y, combination[0]);
        return true;
    });
    if (combined) return level.Map != mapBefore;

    if (add) {
        // Adding the block that already stands at the top-left cell does nothing, even if other
        // brush cells differ.
        if (MapAt(level, column, row) == editor.SelectedBlock) return level.Map != mapBefore;
        if (editor.SelectedBlock == '@') {
            // The level keeps one player: the old one goes before the new one is placed.
            const std::size_t player = level.Map.find('@');
            if (player != std::string::npos) {
                // Width is kept at least 1 for the division; a player at index 37 of a 30-wide map
                // stands at (7,1).
                const int width = std::max<int>(level.Width, 1);
                PutBlock(level, board, static_cast<int>(player) % width, static_cast<int>(player) / width, std::nullopt);
            }
        }
    }
    ForBrushCells(editor, level, board, column, row, [&](int x, int y) {
        if (MapAt(level, x, y) != '.') PutBlock(level, board, x, y, std::nullopt);
        return false;
    });
    if (add) PutBlock(level, board, column, row, editor.SelectedBlock);
    return level.Map != mapBefore;
}

// The pointer is held to the brush before it acts; the hint gets the raw pointer and holds it to
// the brush itself.
EditorUpdate EditorMouseDown(EditorState& editor, LevelRecord& level, Board& board, const EditorPointer& pointer,
                             int button, bool shift) {
    EditorUpdate update;
    const EditorPointer at = HeldToBrush(editor, level, pointer);
    PressOrDrag(editor, level, board, at, button, shift, update);
    update.Hint = EditorHintAt(editor, level, pointer, button, shift);
    return update;
}

EditorUpdate EditorMouseMove(EditorState& editor, LevelRecord& level, Board& board, const EditorPointer& pointer,
                             int heldButtons, bool shift) {
    EditorUpdate update;
    const EditorPointer at = HeldToBrush(editor, level, pointer);
    const bool oneButton = heldButtons == kEditLeftButton || heldButtons == kEditRightButton;
    const bool sameCell = at.OverBoard && at.CellX == editor.LastCellX && at.CellY == editor.LastCellY;
    if (oneButton && !sameCell) PressOrDrag(editor, level, board, at, heldButtons, shift, update);
    update.Hint = EditorHintAt(editor, level, pointer, heldButtons, shift);
    return update;
}

EditorUpdate EditorMouseUp(EditorState& editor, LevelRecord& level, Board& board, const EditorPointer& pointer,
                           int button, bool shift) {
    EditorUpdate update;
    const EditorPointer at = HeldToBrush(editor, level, pointer);
    // A right-button rectangle erases any block; a left-button one adds any block but the player,
    // which is never drawn as a rectangle.
    const bool fills = button == kEditRightButton || (button == kEditLeftButton && editor.SelectedBlock != '@');
    if (shift && Anchored(editor) && at.OverBoard && fills) {
        BeginStroke(editor, level);
        editor.StrokeName = Ui::Mark("rectangle");
        const CellArea area = EditorRectangle(editor, at.CellX, at.CellY);
        const bool add = button == kEditLeftButton;
        // Added blocks tile the rectangle a whole brush apart, while erasing visits every cell.
        const int stepX = add ? editor.BrushWidth : 1, stepY = add ? editor.BrushHeight : 1;
        for (int y = area.y; y < area.y + area.h; y += stepY)
            for (int x = area.x; x < area.x + area.w; x += stepX)
                update.MapChanged = EditCell(editor, level, board, x, y, add) || update.MapChanged;
        update.SetModified = true;
    }
    editor.AnchorX = editor.AnchorY = -1;
    EndStroke(editor, level, update);
    update.Hint = EditorHintAt(editor, level, pointer, 0, shift);
    return update;
}

EditorHint EditorHintAt(const EditorState& editor, const LevelRecord& level, const EditorPointer& pointer,
                        int heldButtons, bool shift) {
    EditorHint hint;
    // Over the palette the hint is the selection text; off the board it stays empty, with no
    // marker.
    if (pointer.PaletteItem != 0) {
        hint.Text = Ui::Tr(kSelectBlockHint);
        hint.Shape = EditorPointerShape::UpArrow;
        return hint;
    }
    if (!pointer.OverBoard) return hint;
    const EditorPointer at = HeldToBrush(editor, level, pointer);
    const bool left = (heldButtons & kEditLeftButton) != 0, right = (heldButtons & kEditRightButton) != 0;
    CellArea area{at.CellX, at.CellY, editor.BrushWidth, editor.BrushHeight};
    // The marker covers the brush, or the rectangle while a Shift drag with an anchor would fill
    // it.
    if (shift && Anchored(editor) && ((left && editor.SelectedBlock != '@') || right))
        area = EditorRectangle(editor, at.CellX, at.CellY);
    hint.MarkerVisible = true;
    hint.MarkerX = area.x;
    hint.MarkerY = area.y;
    hint.MarkerWidth = area.w;
    hint.MarkerHeight = area.h;
    hint.Shape = EditorPointerShape::UpArrow;

    auto cell = [](int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; };
    hint.Text = cell(area.x, area.y);
    if (area.w > editor.BrushWidth || area.h > editor.BrushHeight)
        hint.Text += "-" + cell(area.x + area.w - 1, area.y + area.h - 1) +
                     Ui::Tr(" - hold down Shift to draw out a rectangular area");
    else if (editor.SelectedBlock == '.')
        hint.Text += Ui::Tr(" - click to clear a space");
    else if (editor.SelectedBlock == '@')
        hint.Text += Ui::Tr(" - click to move the player");
    else
        hint.Text += Ui::Tr(" - left-click to add a block, right-click to remove it");
    return hint;
}

bool RecordEditStep(EditorState& editor, const LevelRecord& before, const LevelRecord& after, std::string name) {
    if (before == after) return false;
    editor.History.Record(std::move(name), before);
    return true;
}

EditorHistoryUpdate EditorUndo(EditorState& editor, LevelRecord& level, Board& board) {
    return ApplyHistory(editor, level, board, true);
}

EditorHistoryUpdate EditorRedo(EditorState& editor, LevelRecord& level, Board& board) {
    return ApplyHistory(editor, level, board, false);
}
