/*
 * Turns each editor dialog's OK into a single undo step. The level is copied before the dialog's
 * apply function changes it in place. When that apply reports a change, the copy and the new level
 * go to RecordEditStep under a marked caption; without the copy the step would have no earlier
 * state.
 */
#include "shell/editor_dialogs.h"

#include "levels/map_editor.h"
#include "levels/reshape.h"
#include "platform/ui_text.h"

LevelPropertiesResult EditorApplyProperties(EditorState& editor, LevelPropertiesDialog& dialog, Services& services,
                                            LevelRecord& level) {
    const LevelRecord before = level;
    LevelPropertiesResult result = ApplyLevelProperties(dialog, services, level);
    if (result.Accepted) RecordEditStep(editor, before, level, Ui::Mark("level properties"));
    return result;
}

bool EditorApplyStyle(EditorState& editor, StyleDialog& dialog, LevelRecord& level) {
    const LevelRecord before = level;
    if (!ApplyStyle(dialog, level)) return false;
    RecordEditStep(editor, before, level, Ui::Mark("colour and texture"));
    return true;
}

ResizeOutcome EditorApplyResize(EditorState& editor, ResizeDialog& dialog, Services& services, LevelRecord& level,
                                Board& board) {
    const auto area = ResizeOkPressed(dialog, services);
    // An empty area keeps the dialog open. Otherwise the outcome follows whether EditorReshape
    // reports a change.
    if (!area) return ResizeOutcome::StayOpen;
    return EditorReshape(editor, level, board, area->Left, area->Top, area->Width, area->Height)
               ? ResizeOutcome::Resized
               : ResizeOutcome::ClosedUnchanged;
}
