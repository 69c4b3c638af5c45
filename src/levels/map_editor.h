#pragma once
// The map editor: the left button adds the chosen block under the brush, the right button
// takes away what lies there, Shift with a drag fills a rectangle, and the player is moved
// rather than copied. Blocks combine (a banana on an ape gives an ape holding it) and are
// taken apart one component at a time. Every change goes into the level's map and the
// board's cells concerned; each click, drag stroke or rectangle is one undo step.
//
// The window calls EditorMouseDown / Move / Up with what lies under the pointer and acts
// on the update returned: it sets the set's Modified flag, redraws the palette's frame,
// rebuilds the ground buffers and redraws the board, shows the status text and pointer.

#include <optional>
#include <string>

#include "levels/editor_state.h"
#include "platform/ui_text.h"

struct Board;

inline constexpr int kEditLeftButton = 1;   // bits of the held buttons, as the window counts them
inline constexpr int kEditRightButton = 2;

// What lies under the pointer, as the window found it.
struct EditorPointer {
    int PaletteItem = 0;       // 1..57 when on a palette icon, else 0
    bool OverBoard = false;    // inside the view over the level
    int CellX = 0, CellY = 0;  // the board cell when over the board
};

enum class EditorPointerShape { Default, UpArrow };

// The status text, pointer shape and marker (in board cells) for the pointer's place.
// The hint over the palette.
inline constexpr const char* kSelectBlockHint = Ui::Mark("Click to select this block.");

struct EditorHint {
    std::string Text;
    EditorPointerShape Shape = EditorPointerShape::Default;
    bool MarkerVisible = false;
    int MarkerX = 0, MarkerY = 0, MarkerWidth = 0, MarkerHeight = 0;
    bool operator==(const EditorHint&) const = default;
};

struct EditorUpdate {
    bool SelectionChanged = false;  // the palette's red frame moves
    bool MapChanged = false;        // cells changed: rebuild the ground buffers and redraw
    bool SetModified = false;       // the set counts as changed
    bool HistoryChanged = false;    // the Undo and Redo captions change
    EditorHint Hint;
};

// The Shift-rectangle from the anchor to a cell, each side grown to whole brushes.
struct CellArea {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const CellArea&) const = default;
};
CellArea EditorRectangle(const EditorState& editor, int cellX, int cellY);

EditorUpdate EditorMouseDown(EditorState& editor, LevelRecord& level, Board& board, const EditorPointer& pointer,
                             int button, bool shift);
// A move with heldButtons (bits) down; a move without exactly one button held only updates the hint.
EditorUpdate EditorMouseMove(EditorState& editor, LevelRecord& level, Board& board, const EditorPointer& pointer,
                             int heldButtons, bool shift);
EditorUpdate EditorMouseUp(EditorState& editor, LevelRecord& level, Board& board, const EditorPointer& pointer,
                           int button, bool shift);

// The status text and pointer for the pointer's place with these buttons held.
EditorHint EditorHintAt(const EditorState& editor, const LevelRecord& level, const EditorPointer& pointer,
                        int heldButtons, bool shift);

// The one editing step at a cell: adds the selected block (or combines it with what is
// there), or takes the top component away. False when the map did not change.
bool EditCell(const EditorState& editor, LevelRecord& level, Board& board, int column, int row, bool add);
// Writes one object (its character top-left and the filler in the rest of its footprint),
// or with no character clears the footprint of the object there; rebuilds those cells.
void PutBlock(LevelRecord& level, Board& board, int column, int row, std::optional<char> character);
// The composite of a cell's character with an added one, or with nothing added the cell's
// character less its last component; "" when there is no such character.
std::string CombineBlocks(char cell, std::optional<char> added);

// Undo and redo of the level being edited: the record is replaced and the whole board
// rebuilt. The update tells whether the set is back at its last saved state.
struct EditorHistoryUpdate {
    bool Done = false;             // false when there was nothing to take back or put back
    bool SizeChanged = false;      // lay the view out again
    bool StylesChanged = false;    // make the ground tiles again
    bool NameChanged = false;      // refresh the level list
    bool BackAtSave = false;       // the level is as last saved: the set is not Modified
};
EditorHistoryUpdate EditorUndo(EditorState& editor, LevelRecord& level, Board& board);
EditorHistoryUpdate EditorRedo(EditorState& editor, LevelRecord& level, Board& board);

// Records a finished change made outside the mouse (a flip, a resize, a dialog's OK) as
// one undo step, when the level differs from `before`. True when a step was recorded.
bool RecordEditStep(EditorState& editor, const LevelRecord& before, const LevelRecord& after, std::string name);
