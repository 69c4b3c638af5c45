/*
 * Keeps the editor's palette choice and brush together: choosing an item takes its block from the
 * map alphabet and the brush size from that block's footprint, and resetting drops any anchor,
 * last cell and unfinished stroke.
 */
#include "levels/editor_state.h"

#include "game/board.h"

void ResetEditorTools(EditorState& editor) {
    SelectPaletteItem(editor, 1);
    editor.AnchorX = editor.AnchorY = -1;
    editor.LastCellX = editor.LastCellY = -1;
    editor.StrokeStart.reset();   // a stroke never carries over into another level start
}

bool SelectPaletteItem(EditorState& editor, int item) {
    if (item < 1 || item > kPaletteItems) return false;
    editor.SelectedItem = item;
    // Item 1 is alphabet index 0; the range check above keeps the index below kPaletteItems.
    editor.SelectedBlock = kMapAlphabet[static_cast<std::size_t>(item - 1)];
    const CellSize brush = Footprint(TileForChar(editor.SelectedBlock, ObjectLayer));
    editor.BrushWidth = brush.w;
    editor.BrushHeight = brush.h;
    return true;
}

int PaletteItemOf(char character) {
    const std::size_t at = kMapAlphabet.find(character);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}
