#include "shell/editor_mouse.h"

#include "display/palette_drawing.h"
#include "display/redraw.h"
#include "display/view_menu.h"
#include "display/view_scroll.h"
#include "game/status_line.h"
#include "levels/map_editor.h"
#include "shell/context.h"
#include "shell/world_driver.h"

namespace {

// The palette item, or the board cell where the brush (kept on the board) would go.
EditorPointer PointerAt(const Context& ctx, int x, int y) {
    EditorPointer pointer;
    pointer.PaletteItem = PaletteItemAt(ctx, x, y);
    pointer.OverBoard =
        MouseOverGame(ctx, pointer.CellX, pointer.CellY, ctx.Editor.BrushWidth, ctx.Editor.BrushHeight);
    return pointer;
}

void Show(Context& ctx, const EditorUpdate& update) {
    if (update.SetModified) ctx.Set.Modified = true;
    if (update.SelectionChanged) MovePaletteFrame(ctx, ctx.Editor.SelectedItem);
    if (update.MapChanged) {
        RebuildGroundBuffers(ctx);
        RedrawView(ctx);
    }
    SetStatusText(ctx, update.Hint.Text, true);
    CarryOut(ctx);
    ctx.host->PresentView();
    if (update.HistoryChanged || update.SetModified) ctx.host->UpdateInterface();   // Undo's caption, the caption's mark
    ctx.host->UpdatePointer();
}

}  // namespace

bool EditorMouseEvent(Context& ctx, EditorMouseKind kind, int button, bool shift, int x, int y) {
    if (ctx.Mode != GameMode::Editing) return false;
    ctx.input.PointerX = x;
    ctx.input.PointerY = y;
    ctx.input.Shift = shift ? 1 : 0;
    const EditorPointer pointer = PointerAt(ctx, x, y);
    // The buttons held as the hint and marker count them, before they are shown.
    if (kind == EditorMouseKind::Down) ctx.input.HeldButtons |= button;
    if (kind == EditorMouseKind::Up) ctx.input.HeldButtons &= ~button;
    EditorUpdate update;
    switch (kind) {
        case EditorMouseKind::Down:
            if (button != kEditLeftButton && button != kEditRightButton) return false;
            update = EditorMouseDown(ctx.Editor, ctx.Level, ctx.board, pointer, button, shift);
            break;
        case EditorMouseKind::Move:
            update = EditorMouseMove(ctx.Editor, ctx.Level, ctx.board, pointer, button, shift);
            break;
        case EditorMouseKind::Up:
            if (button != kEditLeftButton && button != kEditRightButton) return false;
            update = EditorMouseUp(ctx.Editor, ctx.Level, ctx.board, pointer, button, shift);
            break;
    }
    Show(ctx, update);
    // A press used by the editor ends there; elsewhere (off the board and the palette) the
    // button's own action, such as the pop-up menu, still applies.
    return kind != EditorMouseKind::Down || pointer.PaletteItem != 0 || pointer.OverBoard;
}

EditorPointerInputs EditorPointerInputsOf(const EditorState& editor) {
    return {editor.SelectedBlock, editor.BrushWidth, editor.BrushHeight, editor.AnchorX, editor.AnchorY};
}
