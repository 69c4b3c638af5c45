#pragma once
// A level in the editor without a window: the record, its board and the editor's state,
// driven by presses, drags and releases on board cells and palette items.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/board.h"
#include "levels/map_editor.h"

class EditorTest : public ::testing::Test {
protected:
    // Equal-length rows; "`" fills the other cells of a multi-cell object.
    void Load(std::initializer_list<std::string> rows) {
        level = LevelRecord{};
        level.Width = static_cast<std::int16_t>(rows.begin()->size());
        level.Height = static_cast<std::int16_t>(rows.size());
        for (const auto& row : rows) level.Map += row;
        board = Board{};
        BuildBoard(board, level, 0, 0, -1, -1);
        editor = EditorState{};
        ResetEditorTools(editor);
        editor.History.Clear();
    }
    // An empty w × h floor.
    void LoadEmpty(int w, int h) {
        Load({std::string(static_cast<std::size_t>(w), '.')});
        level.Height = static_cast<std::int16_t>(h);
        level.Map = std::string(static_cast<std::size_t>(w * h), '.');
        BuildBoard(board, level, 0, 0, -1, -1);
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int y = 0; y < level.Height; ++y)
            rows.push_back(level.Map.substr(static_cast<std::size_t>(y * level.Width), static_cast<std::size_t>(level.Width)));
        return rows;
    }
    char At(int x, int y) const { return level.Map[static_cast<std::size_t>(x + y * level.Width)]; }

    void Select(char block) { ASSERT_TRUE(SelectPaletteItem(editor, PaletteItemOf(block))) << block; }

    static EditorPointer Cell(int x, int y) { return EditorPointer{0, true, x, y}; }
    EditorUpdate Down(int x, int y, int button = kEditLeftButton, bool shift = false) {
        return EditorMouseDown(editor, level, board, Cell(x, y), button, shift);
    }
    EditorUpdate Move(int x, int y, int buttons = kEditLeftButton, bool shift = false) {
        return EditorMouseMove(editor, level, board, Cell(x, y), buttons, shift);
    }
    EditorUpdate Up(int x, int y, int button = kEditLeftButton, bool shift = false) {
        return EditorMouseUp(editor, level, board, Cell(x, y), button, shift);
    }
    void Click(int x, int y, int button = kEditLeftButton) {
        Down(x, y, button);
        Up(x, y, button);
    }
    // A Shift-drag from one cell to another.
    EditorUpdate Rect(int x1, int y1, int x2, int y2, int button = kEditLeftButton) {
        Down(x1, y1, button, true);
        Move(x2, y2, button, true);
        return Up(x2, y2, button, true);
    }

    // The board agrees with the map: rebuilt from scratch it is the same.
    void ExpectBoardMatchesMap() const {
        Board fresh{};
        BuildBoard(fresh, level, 0, 0, -1, -1);
        for (int layer = TerrainLayer; layer <= ObjectLayer; ++layer)
            for (int y = 0; y < level.Height; ++y)
                for (int x = 0; x < level.Width; ++x)
                    ASSERT_EQ(board.At(layer, x, y), fresh.At(layer, x, y)) << "layer " << layer << " at " << x << "," << y;
    }

    LevelRecord level;
    Board board{};
    EditorState editor;
};
