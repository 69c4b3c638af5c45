#pragma once
// OK in the editor's dialogs as one undo step each: the level properties, the colour and
// texture of a style, and the resize. The window closes the dialog when these say so,
// marks the set Modified, and refreshes what the result names.

#include "levels/editor_state.h"
#include "shell/level_properties.h"
#include "shell/resize_dialog.h"
#include "shell/style_dialog.h"

struct Board;

// The properties dialog's OK; not accepted keeps the dialog open with the focus in FocusBox.
LevelPropertiesResult EditorApplyProperties(EditorState& editor, LevelPropertiesDialog& dialog, Services& services,
                                            LevelRecord& level);
// The colour dialog's OK; true when the style changed (make the ground tiles again).
bool EditorApplyStyle(EditorState& editor, StyleDialog& dialog, LevelRecord& level);

enum class ResizeOutcome { StayOpen, ClosedUnchanged, Resized };
// The resize dialog's OK: the boxes' checks and the loss question, then the level reshaped.
ResizeOutcome EditorApplyResize(EditorState& editor, ResizeDialog& dialog, Services& services, LevelRecord& level,
                                Board& board);
