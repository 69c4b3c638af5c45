#pragma once
// What the map editor keeps while a level is edited: the palette block chosen and its
// brush, the Shift-rectangle's anchor, the cell the last press or drag step acted on,
// the stroke in progress, and the undo and redo history of the level.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "levels/level_record.h"
#include "levels/undo_history.h"

inline constexpr int kPaletteItems = 57;   // the map alphabet

// The set's levels and the level edited, as a step that changed the set found them. Each
// level's text is shared with every other snapshot that holds the same text, so adding,
// moving or removing a level costs a list of pointers, not a copy of the set.
struct SetSnapshot {
    std::vector<std::shared_ptr<const LevelText>> Levels;
    std::int16_t CurrentLevel = 0;
};

// One state of the history: the level record, and for a step that changed the set (adding,
// removing, moving, pasting, going to another level) the set too. Steps that leave the set
// alone carry no set; unchanged sets are shared between steps, so 200 steps over a large
// set keep only the lists that differ.
struct EditSnapshot : LevelRecord {
    EditSnapshot() = default;
    EditSnapshot(LevelRecord level) : LevelRecord(std::move(level)) {}   // NOLINT: a level step
    EditSnapshot(LevelRecord level, std::shared_ptr<const SetSnapshot> set)
        : LevelRecord(std::move(level)), Set(std::move(set)) {}
    std::shared_ptr<const SetSnapshot> Set;
};

struct EditorState {
    char SelectedBlock = '.';
    int SelectedItem = 1;            // its position 1..57 in the palette
    int BrushWidth = 1, BrushHeight = 1;
    int AnchorX = -1, AnchorY = -1;  // the RectangleAnchor; (−1, −1) when none
    int LastCellX = -1, LastCellY = -1;

    // The press-to-release stroke in progress: the level as it was at the press, and the
    // name its undo step will carry.
    std::optional<LevelRecord> StrokeStart;
    std::string StrokeName;

    UndoHistory<EditSnapshot> History;
    // The set as last snapshotted, handed out again while the set has not changed.
    std::shared_ptr<const SetSnapshot> LastSetSnapshot;

    // The level as the editor had it while it is being test-played; the game plays a copy
    // and the editor takes this back when the test ends.
    std::optional<LevelRecord> LevelUnderTest;
};

// Palette item 1 (the empty cell), no rectangle, no last cell: every level start in the editor.
void ResetEditorTools(EditorState& editor);
// Chooses palette item 1..57; its footprint becomes the brush. False for any other number.
bool SelectPaletteItem(EditorState& editor, int item);
// The palette item of a map character, 0 when it is not in the palette.
int PaletteItemOf(char character);
