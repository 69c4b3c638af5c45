// The map editor through its mouse entry points: combining and taking apart, the one
// player, the Shift-rectangle, the last-cell rule, the hint line, and undo and redo.

#include <optional>

#include "editor_fixture.h"
#include "levels/palette_layout.h"

namespace {

using MapRows = std::vector<std::string>;

TEST(CombineBlocks, BuildsUpAndTakesApartOneComponentAtATime) {
    struct Case {
        char cell;
        std::optional<char> added;
        std::string expected;
    };
    const Case cases[] = {
        {'a', '1', "A"}, {'A', '1', "b"}, {'b', '1', "B"}, {'B', '1', ""},   // the ape ladder ends at three
        {'1', 'a', "A"}, {'1', '1', "2"}, {'2', '1', "3"}, {'3', '1', ""},
        {'C', '1', "%"}, {'%', '1', "&"}, {'1', 'C', "%"}, {'~', 'C', "c"},
        {'|', 'l', "<"}, {'|', 'r', ">"}, {'-', 'u', "/"}, {'-', 'd', "\\"},
        {'-', '5', "V"}, {'|', '9', "z"}, {'=', '!', "+"}, {'~', 'q', ""},
        {'a', 'a', ""},  {'o', '1', ""},
        // Taking away: the last component first; a single one left is that character.
        {'A', std::nullopt, "a"}, {'B', std::nullopt, "b"}, {'b', std::nullopt, "A"},
        {'$', std::nullopt, "3"}, {'%', std::nullopt, "1"}, {'3', std::nullopt, "2"}, {'2', std::nullopt, "1"},
        {'+', std::nullopt, "="}, {'<', std::nullopt, "|"}, {'V', std::nullopt, "-"}, {'c', std::nullopt, "~"},
        // A raft, hunter, crocodile, snake, ghost or rabbit leaves its ground or hole.
        {'q', std::nullopt, "~"}, {'h', std::nullopt, "F"}, {'K', std::nullopt, "~"}, {'Q', std::nullopt, "~"},
        {'k', std::nullopt, "="}, {'J', std::nullopt, "j"},
        {'a', std::nullopt, ""}, {'1', std::nullopt, ""}, {'.', std::nullopt, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CombineBlocks(c.cell, c.added), c.expected) << c.cell << " + " << (c.added ? *c.added : '-');
}

TEST_F(EditorTest, BananasOnAnApeClimbTheLadderAndAFourthClearsIt) {
    Load({"......", ".a`...", ".``...", "......", "......"});
    Select('1');
    Click(1, 1);
    EXPECT_EQ(At(1, 1), 'A');
    Click(2, 2);   // any cell of the ape stands for it
    EXPECT_EQ(At(1, 1), 'b');
    Click(1, 1);
    EXPECT_EQ(At(1, 1), 'B');
    Click(2, 1);
    EXPECT_EQ(Rows(), (MapRows{"......", "..1...", "......", "......", "......"}));
    ExpectBoardMatchesMap();
}

TEST_F(EditorTest, RightClicksTakeACompositeApart) {
    Load({"......", ".A`...", ".``...", "...c..", "......"});
    Click(2, 2, kEditRightButton);
    EXPECT_EQ(At(1, 1), 'a');
    Click(1, 1, kEditRightButton);
    EXPECT_EQ(Rows(), (MapRows{"......", "......", "......", "...c..", "......"}));
    Click(3, 3, kEditRightButton);
    EXPECT_EQ(At(3, 3), '~');
    Click(3, 3, kEditRightButton);
    EXPECT_EQ(At(3, 3), '.');
    ExpectBoardMatchesMap();
}

TEST_F(EditorTest, ThePlayerMovesAndStaysAlone) {
    Load({"......", "..@...", "..`...", "......", "......"});
    Select('@');
    Click(2, 1);   // its own top cell
    EXPECT_EQ(Rows(), (MapRows{"......", "..@...", "..`...", "......", "......"}));
    Click(2, 2);   // its lower cell: one down
    EXPECT_EQ(Rows(), (MapRows{"......", "......", "..@...", "..`...", "......"}));
    Click(4, 0);
    EXPECT_EQ(Rows(), (MapRows{"....@.", "....`.", "......", "......", "......"}));
    // The brush keeps the player on the board: a click on the bottom row lands one higher.
    Click(5, 4);
    EXPECT_EQ(Rows(), (MapRows{"......", "......", "......", ".....@", ".....`"}));
    ExpectBoardMatchesMap();
}

TEST_F(EditorTest, ClearingAnyCellOfALargeObjectClearsAllOfIt) {
    Load({"......", ".O`o..", ".``...", "......"});
    Select('.');
    Click(2, 2);
    EXPECT_EQ(Rows(), (MapRows{"......", "...o..", "......", "......"}));
    ExpectBoardMatchesMap();
}

TEST_F(EditorTest, AnApeOnABananaNeverOverwritesItsNeighbours) {
    // The ape made from the banana at (2, 1) would cover the rock at (3, 1): the banana
    // is not combined; the ape replaces what lies under the brush instead.
    Load({"......", "..1o..", "......", "......"});
    Select('a');
    Click(1, 0);
    EXPECT_EQ(Rows(), (MapRows{".a`...", ".``o..", "......", "......"}));
    // With room around it, the banana becomes an ape holding it, in the banana's cell.
    Load({"......", "..1...", "......", "......"});
    Select('a');
    Click(1, 0);
    EXPECT_EQ(Rows(), (MapRows{"......", "..A`..", "..``..", "......"}));
    ExpectBoardMatchesMap();
}

TEST_F(EditorTest, ShiftRectanglesGrowToWholeBrushes) {
    struct Case {
        int x1, y1, x2, y2;
        MapRows expected;
    };
    const Case cases[] = {
        {2, 2, 5, 3, {"........", "........", "..a`a`..", "..````..", "........", "........", "........", "........"}},
        {5, 5, 2, 5, {"........", "........", "........", "........", "........", "..a`a`..", "..````..", "........"}},
        {1, 1, 1, 1, {"........", ".a`.....", ".``.....", "........", "........", "........", "........", "........"}},
    };
    for (const Case& c : cases) {
        LoadEmpty(8, 8);
        Select('a');
        const EditorUpdate update = Rect(c.x1, c.y1, c.x2, c.y2);
        EXPECT_TRUE(update.MapChanged);
        EXPECT_EQ(Rows(), c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        ExpectBoardMatchesMap();
    }
}

TEST_F(EditorTest, TheRightButtonsRectangleTakesApartThenRemoves) {
    Load({"A`....", "``.1..", "..2...", "......"});
    Select('1');
    Rect(0, 0, 3, 2, kEditRightButton);
    // The ape is touched at four cells: first it drops its banana, then it goes. A single
    // banana goes whole; a pile of two, touched once, loses one.
    EXPECT_EQ(Rows(), (MapRows{"......", "......", "..1...", "......"}));
    ExpectBoardMatchesMap();
}

TEST_F(EditorTest, RectangleRulesForShiftAndThePlayer) {
    // Letting go of Shift before the release changes nothing.
    LoadEmpty(6, 6);
    Select('o');
    Down(1, 1, kEditLeftButton, true);
    Move(3, 3, kEditLeftButton, true);
    Up(3, 3, kEditLeftButton, false);
    EXPECT_EQ(level.Map, std::string(36, '.'));
    EXPECT_EQ(editor.AnchorX, -1);

    // Moving on without Shift paints there and the rest of the drag paints too.
    Down(1, 1, kEditLeftButton, true);
    Move(2, 1, kEditLeftButton, false);
    Move(3, 1, kEditLeftButton, false);
    Up(3, 1, kEditLeftButton, true);
    EXPECT_EQ(Rows()[1], "..oo..");

    // The player is never copied over a rectangle.
    LoadEmpty(6, 6);
    Select('@');
    Rect(0, 0, 4, 3);
    EXPECT_EQ(level.Map, std::string(36, '.'));
}

TEST_F(EditorTest, TheLastCellRuleAndTheDragStroke) {
    LoadEmpty(6, 4);
    Select('1');
    Down(1, 1);
    Move(1, 1);   // the same cell: no second banana
    EXPECT_EQ(At(1, 1), '1');
    Move(2, 1);
    Move(3, 1);
    Move(3, 2, kEditLeftButton | kEditRightButton);   // both buttons: nothing
    Up(3, 1);
    EXPECT_EQ(Rows(), (MapRows{"......", ".111..", "......", "......"}));
    // The whole stroke is one step.
    EXPECT_EQ(editor.History.UndoCount(), 1u);
    EXPECT_EQ(UndoCaption(editor.History), "&Undo drawing");
}

TEST_F(EditorTest, PaletteChoiceByPressOrDrag) {
    LoadEmpty(6, 6);
    EditorUpdate update = EditorMouseDown(editor, level, board, EditorPointer{PaletteItemOf('O'), false, 0, 0},
                                          kEditLeftButton, false);
    EXPECT_TRUE(update.SelectionChanged);
    EXPECT_EQ(editor.SelectedBlock, 'O');
    EXPECT_EQ(editor.BrushWidth, 2);
    EXPECT_EQ(editor.BrushHeight, 2);
    EXPECT_EQ(update.Hint.Text, "Click to select this block.");
    EXPECT_EQ(update.Hint.Shape, EditorPointerShape::UpArrow);
    EditorMouseMove(editor, level, board, EditorPointer{PaletteItemOf('E'), false, 0, 0}, kEditLeftButton, false);
    EXPECT_EQ(editor.SelectedBlock, 'E');
    EXPECT_EQ(editor.BrushWidth, 2);
    EXPECT_EQ(editor.BrushHeight, 1);
    EditorMouseUp(editor, level, board, EditorPointer{}, kEditLeftButton, false);
    EXPECT_EQ(level.Map, std::string(36, '.'));
    EXPECT_FALSE(editor.History.CanUndo());
}

TEST_F(EditorTest, HintTextsAndPointerShapes) {
    LoadEmpty(10, 10);
    struct Case {
        char block;
        EditorPointer pointer;
        int buttons;
        bool shift;
        bool anchored;
        std::string text;
        EditorPointerShape shape;
    };
    const Case cases[] = {
        {'.', {0, true, 3, 4}, 0, false, false, "(3,4) - click to clear a space", EditorPointerShape::UpArrow},
        {'@', {0, true, 3, 4}, 0, false, false, "(3,4) - click to move the player", EditorPointerShape::UpArrow},
        {'o', {0, true, 3, 4}, 0, false, false, "(3,4) - left-click to add a block, right-click to remove it",
         EditorPointerShape::UpArrow},
        // A 2 × 2 brush on a 10 × 10 board stops at column 8.
        {'a', {0, true, 9, 9}, 0, false, false, "(8,8) - left-click to add a block, right-click to remove it",
         EditorPointerShape::UpArrow},
        {'o', {0, true, 5, 6}, kEditLeftButton, true, true,
         "(2,2)-(5,6) - hold down Shift to draw out a rectangular area", EditorPointerShape::UpArrow},
        {'@', {0, true, 5, 6}, kEditLeftButton, true, true, "(5,6) - click to move the player",
         EditorPointerShape::UpArrow},
        {'@', {0, true, 5, 6}, kEditRightButton, true, true,
         "(2,2)-(5,7) - hold down Shift to draw out a rectangular area", EditorPointerShape::UpArrow},
        {'o', {12, false, 0, 0}, 0, false, false, "Click to select this block.", EditorPointerShape::UpArrow},
        {'o', {0, false, 0, 0}, 0, false, false, "", EditorPointerShape::Default},
    };
    for (const Case& c : cases) {
        Select(c.block);
        editor.AnchorX = editor.AnchorY = c.anchored ? 2 : -1;
        const EditorHint hint = EditorHintAt(editor, level, c.pointer, c.buttons, c.shift);
        EXPECT_EQ(hint.Text, c.text);
        EXPECT_EQ(hint.Shape, c.shape);
        EXPECT_EQ(hint.MarkerVisible, c.pointer.OverBoard);
    }
}

TEST(PaletteLayout, ItemsOnAFortyPixelPitch) {
    const PaletteGrid grid{500, 60, 6};
    EXPECT_EQ(PaletteIconRect(grid, 1), (PixelRect{500, 60, 36, 36}));
    EXPECT_EQ(PaletteIconRect(grid, 8), (PixelRect{540, 100, 36, 36}));
    EXPECT_EQ(PaletteIconRect(grid, 57), (PixelRect{580, 420, 36, 36}));
    EXPECT_EQ(PaletteIconRect(grid, 58), PixelRect{});
    EXPECT_EQ(PaletteFrameRect(grid, 1), (PixelRect{498, 58, 40, 40}));
    struct Case {
        int x, y, item;
    };
    const Case cases[] = {
        {500, 60, 1},  {535, 95, 1},  {536, 60, 0},  {500, 96, 0},   // the 4-pixel gaps
        {540, 100, 8}, {700, 60, 6},  {740, 60, 0},  {499, 60, 0},   // off the grid's columns
        {580, 420, 57}, {620, 420, 0},                                // past the last item
    };
    for (const Case& c : cases) EXPECT_EQ(PaletteItemAtPoint(grid, c.x, c.y), c.item) << c.x << "," << c.y;
}

TEST_F(EditorTest, UndoAndRedoOverClicksStrokesAndRectangles) {
    LoadEmpty(6, 6);
    const std::string empty = level.Map;
    Select('o');
    Click(0, 0);
    const std::string afterClick = level.Map;
    Rect(2, 2, 4, 3);
    const std::string afterRect = level.Map;
    Down(0, 5, kEditRightButton);   // erasing an empty cell changes nothing: no step
    Up(0, 5, kEditRightButton);
    Down(0, 0, kEditRightButton);
    Move(1, 0, kEditRightButton);
    Up(1, 0, kEditRightButton);
    EXPECT_EQ(editor.History.UndoCount(), 3u);
    EXPECT_EQ(UndoCaption(editor.History), "&Undo erasing");

    EXPECT_TRUE(EditorUndo(editor, level, board).Done);
    EXPECT_EQ(level.Map, afterRect);
    EXPECT_EQ(UndoCaption(editor.History), "&Undo rectangle");
    EXPECT_EQ(RedoCaption(editor.History), "&Redo erasing");
    EditorUndo(editor, level, board);
    EXPECT_EQ(level.Map, afterClick);
    ExpectBoardMatchesMap();
    const EditorHistoryUpdate back = EditorUndo(editor, level, board);
    EXPECT_EQ(level.Map, empty);
    EXPECT_TRUE(back.BackAtSave);
    EXPECT_FALSE(EditorUndo(editor, level, board).Done);

    EXPECT_FALSE(EditorRedo(editor, level, board).BackAtSave);
    EditorRedo(editor, level, board);
    EXPECT_EQ(level.Map, afterRect);
    // A new step after undoing drops what could have been redone.
    EditorUndo(editor, level, board);
    Click(5, 5);
    EXPECT_FALSE(editor.History.CanRedo());
    EXPECT_EQ(RedoCaption(editor.History), "&Redo");
}

TEST_F(EditorTest, UndoingBackToTheSavedStateAndTheStepLimit) {
    LoadEmpty(20, 20);
    Select('1');
    Click(0, 0);
    editor.History.MarkSaved();
    Click(1, 0);
    EXPECT_TRUE(EditorUndo(editor, level, board).BackAtSave);
    EXPECT_FALSE(EditorUndo(editor, level, board).BackAtSave);
    EXPECT_TRUE(EditorRedo(editor, level, board).BackAtSave);

    for (int i = 0; i < 250; ++i) Click(i % 20, 1 + i / 20);
    EXPECT_EQ(editor.History.UndoCount(), kUndoSteps);
    int undone = 0;
    while (EditorUndo(editor, level, board).Done) ++undone;
    EXPECT_EQ(undone, 200);
    // The oldest steps are gone: the bananas of the first 50 of those clicks stay.
    EXPECT_EQ(At(0, 1), '1');
    EXPECT_EQ(At(10, 3), '.');
}

}  // namespace
