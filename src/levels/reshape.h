#pragma once
// Changing the level's area: a new rectangle in old-board cells (it may reach beyond the
// old board, where it adds empty cells), and mirroring, which turns the blocks that face
// a direction to face the other way.

#include <string>

#include "levels/level_record.h"
#include "platform/ui_text.h"

struct Board;
struct EditorState;

// The new area's left column and top row (both may be negative), width and height (4..40
// in magnitude; a negative width mirrors left to right, a negative height top to bottom).
// False when the area is the whole board as it stands, and nothing changes.
bool ReshapeLevel(LevelRecord& level, int left, int top, int width, int height);
// Mirrors the whole map left to right (horizontal) or top to bottom.
bool FlipLevel(LevelRecord& level, bool horizontally);
// The partner of a block that faces the other way after mirroring; the character itself
// when it has none.
char MirrorPartner(char character, bool leftToRight);

// The editor's form: one undo step named "resize" (or "flip"), the board rebuilt, and the
// palette back at its first item as at every level start in the editor. The window then
// lays the view out again and marks the set Modified. False when nothing changed.
bool EditorReshape(EditorState& editor, LevelRecord& level, Board& board, int left, int top, int width, int height,
                   const std::string& stepName = Ui::Mark("resize"));
bool EditorFlip(EditorState& editor, LevelRecord& level, Board& board, bool horizontally);
