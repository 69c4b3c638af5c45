// Resizing and mirroring the level, and the resize dialog's boxes, handles, Trim and the
// question asked before contents are lost.

#include "editor_fixture.h"
#include "shell/editor_dialogs.h"
#include "levels/reshape.h"
#include "fake_services.h"
#include "test_context.h"

namespace {

using MapRows = std::vector<std::string>;

// Every block that faces a direction or covers more than one cell, near every edge.
const std::initializer_list<std::string> kMixedLevel = {
    "@a`<>lr.",
    "```LRUD/",
    "E`e`..U\\",
    "O`ud.O`1",
    "``..q``.",
};

// For each direction, one flip must change the map (the mixed level has direction blocks and large
// objects near every edge, so no flip leaves it alike) and a second flip the same way must restore
// it exactly, so FlipLevel has to be its own inverse, including where it puts each large object's
// character.
TEST_F(EditorTest, FlippingTwiceGivesBackTheMap) {
    for (bool horizontally : {true, false}) {
        Load(kMixedLevel);
        const std::string original = level.Map;
        // FlipLevel reports success as a bool; ASSERT stops this case before the map is compared
        // if it fails.
        ASSERT_TRUE(FlipLevel(level, horizontally));
        EXPECT_NE(level.Map, original);
        ASSERT_TRUE(FlipLevel(level, horizontally));
        EXPECT_EQ(level.Map, original) << (horizontally ? "horizontally" : "vertically");
    }
}

TEST_F(EditorTest, FlippingTurnsBlocksAndKeepsObjectsWhole) {
    // Left to right: the left-right pairs swap, large objects keep their character in
    // their new top-left cell, the rodents sit in their left cells.
    Load(kMixedLevel);
    // Row 1 "```LRUD/" read backwards is "/DURL```"; swapping L and R gives the expected
    // "/DULR```". The ape at columns 1..2 of row 0 lands on columns 5..6 with 'a' in column 5, and
    // the player in column 0 moves to column 7.
    FlipLevel(level, true);
    EXPECT_EQ(Rows(), (MapRows{
                          ".lr<>a`@",
                          "/DULR```",
                          "\\U..E`e`",
                          "1O`.duO`",
                          ".``q..``",
                      }));
    // Top to bottom: the up-down pairs swap and the player's character is again its upper cell.
    Load(kMixedLevel);
    // Row 4 "``..q``." becomes row 0, but each large object's character moves to its new top row,
    // giving "O`..qO`.". In row 2, 'U' becomes 'D' and '\\' becomes '/', while "E`e`" stays as it
    // is.
    FlipLevel(level, false);
    EXPECT_EQ(Rows(), (MapRows{
                          "O`..qO`.",
                          "``du.``1",
                          "E`e`..D/",
                          "@a`LRDU\\",
                          "```<>lr.",
                      }));
}

// EditorFlip must redraw the board, record exactly one undo step captioned "flip", and set the
// selection back to '.', even though 'a' was selected before.
TEST_F(EditorTest, AFlipIsOneUndoStepAndResetsThePalette) {
    Load(kMixedLevel);
    const std::string original = level.Map;
    Select('a');
    ASSERT_TRUE(EditorFlip(editor, level, board, true));
    ExpectBoardMatchesMap();
    EXPECT_EQ(editor.SelectedBlock, '.');
    EXPECT_EQ(UndoCaption(editor.History), "&Undo flip");
    EditorUndo(editor, level, board);
    EXPECT_EQ(level.Map, original);
    ExpectBoardMatchesMap();
}

// EditorReshape takes left, top, width and height of the new area in old cell coordinates; a
// negative left adds empty columns before the old first one.
TEST_F(EditorTest, ResizingAddsEmptyCellsAndCutsObjectsThatNoLongerFit) {
    Load({"@a`.", "```.", "..1.", "...o"});
    // Two empty columns on the left.
    ASSERT_TRUE(EditorReshape(editor, level, board, -2, 0, 6, 4));
    EXPECT_EQ(Rows(), (MapRows{"..@a`.", "..```.", "....1.", ".....o"}));
    ExpectBoardMatchesMap();
    // The area from column 4 on: the ape's top-left cell falls outside and it goes whole.
    ASSERT_TRUE(EditorReshape(editor, level, board, 4, 0, 4, 4));
    EXPECT_EQ(Rows(), (MapRows{"....", "....", "1...", ".o.."}));
    // The whole board unchanged is no step.
    EXPECT_FALSE(EditorReshape(editor, level, board, 0, 0, 4, 4));
    EXPECT_EQ(editor.History.UndoCount(), 2u);
    EXPECT_EQ(UndoCaption(editor.History), "&Undo resize");
    // Undoing a resize reports SizeChanged and brings back the width of 6 from the first resize.
    EXPECT_TRUE(EditorUndo(editor, level, board).SizeChanged);
    EXPECT_EQ(level.Width, 6);
}

// '/' and '\\' swap only top to bottom, 'E' and 'e' only left to right, and characters with no
// partner, such as 'a', '-' and '|', map to themselves both ways.
TEST(MirrorPairs, EachDirectionSwapsOnlyItsOwnPairs) {
    struct Case {
        char character;
        char leftToRight, topToBottom;
    };
    const Case cases[] = {
        {'<', '>', '<'}, {'>', '<', '>'}, {'l', 'r', 'l'}, {'r', 'l', 'r'}, {'L', 'R', 'L'}, {'R', 'L', 'R'},
        {'E', 'e', 'E'}, {'e', 'E', 'e'}, {'/', '/', '\\'}, {'\\', '\\', '/'}, {'u', 'u', 'd'}, {'d', 'd', 'u'},
        {'U', 'U', 'D'}, {'D', 'D', 'U'}, {'a', 'a', 'a'}, {'-', '-', '-'}, {'|', '|', '|'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MirrorPartner(c.character, true), c.leftToRight) << c.character;
        EXPECT_EQ(MirrorPartner(c.character, false), c.topToBottom) << c.character;
    }
}

}  // namespace

namespace {

// A 10 × 6 level whose only blocks are a banana at (5, 2) and a rock at (8, 3).
LevelRecord SparseLevel() {
    LevelRecord level;
    level.Width = 10;
    level.Height = 6;
    level.Map = std::string(60, '.');
    // Cells are stored row by row, so (x, y) is at x + y × Width.
    level.Map[5 + 2 * 10] = '1';
    level.Map[8 + 3 * 10] = 'o';
    return level;
}

// The boxes are in the order left, top, width and height, the order the LeftBox, TopBox, WidthBox
// and HeightBox indices are used in.
std::array<std::string, 4> Boxes(const char* left, const char* top, const char* width, const char* height) {
    return {left, top, width, height};
}

TEST(ResizeDialog, OpensOnTheWholeBoardAndTrimsToTheContents) {
    ResizeDialog dialog = OpenResizeDialog(SparseLevel());
    EXPECT_EQ(dialog.Boxes, Boxes("0", "0", "10", "6"));
    EXPECT_TRUE(dialog.Occupied);
    ResizeTrim(dialog);
    // Columns 5..8 and rows 2..3, the height widened to 4 by the bottom edge.
    EXPECT_EQ(dialog.Boxes, Boxes("5", "2", "4", "4"));
    ResizeReset(dialog);
    EXPECT_EQ(dialog.Boxes, Boxes("0", "0", "10", "6"));

    // Only columns 5..6 occupied: Left 5 and Width 4.
    LevelRecord narrow = SparseLevel();
    narrow.Map = std::string(60, '.');
    narrow.Map[5] = 'a';   // a 2 × 2 ape covers columns 5..6, rows 0..1
    dialog = OpenResizeDialog(narrow);
    ResizeTrim(dialog);
    // Columns 5..6 and rows 0..1 are each only 2 cells, and both sizes are raised to 4 from the
    // same left and top.
    EXPECT_EQ(dialog.Boxes, Boxes("5", "0", "4", "4"));

    LevelRecord empty = SparseLevel();
    empty.Map = std::string(60, '.');
    dialog = OpenResizeDialog(empty);
    // Occupied is false when every cell is '.', and it alone decides whether Trim can be used.
    EXPECT_FALSE(dialog.Occupied);   // "Trim" disabled
}

TEST(ResizeDialog, BoxesRefuseWhatIsNotANumberAndKeepTheAreaOnTheBoard) {
    struct Case {
        int box;
        const char* typed;
        std::array<std::string, 4> before, after;
        bool accepted;
    };
    // As the cases show, width and height are kept between 4 and 40 and rounded, with 4.5 giving 4
    // and 5.5 giving 6. The area must keep touching the board: width 4 at left -10 would cover
    // only columns -10..-7, so left moves to -3. Left 20 stops at 9, and a left of -5 widens the
    // area to 6 so column 0 stays inside. A refused entry keeps its text and shows one message; an
    // empty box is accepted unchanged.
    const Case cases[] = {
        {WidthBox, "55", Boxes("0", "0", "10", "6"), Boxes("0", "0", "40", "6"), true},
        {WidthBox, " 4.5 ", Boxes("0", "0", "10", "6"), Boxes("0", "0", "4", "6"), true},
        {WidthBox, "5.5", Boxes("0", "0", "10", "6"), Boxes("0", "0", "6", "6"), true},
        {WidthBox, "4", Boxes("-10", "0", "14", "6"), Boxes("-3", "0", "4", "6"), true},
        {HeightBox, "1e300", Boxes("0", "0", "10", "6"), Boxes("0", "0", "10", "40"), true},
        {LeftBox, "-5", Boxes("0", "0", "4", "6"), Boxes("-5", "0", "6", "6"), true},
        {LeftBox, "20", Boxes("0", "0", "10", "6"), Boxes("9", "0", "10", "6"), true},
        {TopBox, "-50", Boxes("0", "0", "10", "6"), Boxes("0", "-39", "10", "40"), true},
        {WidthBox, "ten", Boxes("0", "0", "10", "6"), Boxes("0", "0", "ten", "6"), false},
        {LeftBox, "", Boxes("0", "0", "10", "6"), Boxes("0", "0", "10", "6"), true},
    };
    for (const Case& c : cases) {
        FakeServices services;
        ResizeDialog dialog = OpenResizeDialog(SparseLevel());
        dialog.Boxes = c.before;
        dialog.Boxes[static_cast<std::size_t>(c.box)] = c.typed;
        EXPECT_EQ(ResizeBoxLostFocus(dialog, services, c.box), c.accepted) << c.typed;
        EXPECT_EQ(dialog.Boxes, c.after) << c.typed;
        EXPECT_EQ(services.MessageTexts(),
                  c.accepted ? std::vector<std::string>{} : std::vector<std::string>{"Please enter a valid number."});
    }
}

TEST(ResizeDialog, AsksBeforeContentsAreLost) {
    struct Case {
        std::array<std::string, 4> boxes;
        bool asks;
    };
    // Width 8 covers columns 0..7, so the rock in column 8 would be lost; with width 9 it stays.
    // Both answers are tried for every case.
    const Case cases[] = {
        {Boxes("0", "0", "8", "6"), true},     // the rock's column 8 falls just outside
        {Boxes("0", "0", "9", "6"), false},    // it stays inside
        {Boxes("6", "0", "4", "6"), true},     // the banana's column 5 falls outside
        {Boxes("-3", "-2", "20", "10"), false},
        {Boxes("0", "0", "10", "6"), false},   // no change at all
    };
    for (const Case& c : cases) {
        for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            FakeServices services;
            services.answers = {answer};
            ResizeDialog dialog = OpenResizeDialog(SparseLevel());
            dialog.Boxes = c.boxes;
            // The result is empty only when the question was asked and answered No.
            const auto area = ResizeOkPressed(dialog, services);
            ASSERT_EQ(services.messages.size(), c.asks ? 1u : 0u) << c.boxes[0] << "," << c.boxes[2];
            if (c.asks) {
                EXPECT_EQ(services.messages[0].text, kResizeLossQuestion);
                EXPECT_EQ(services.messages[0].icon, MessageIcon::Warning);
                EXPECT_EQ(services.messages[0].buttons, MessageButtons::YesNo);
            }
            EXPECT_EQ(area.has_value(), !c.asks || answer == MessageAnswer::Yes);
        }
    }
    // A level with nothing on it never asks.
    LevelRecord empty = SparseLevel();
    empty.Map = std::string(60, '.');
    FakeServices services;
    ResizeDialog dialog = OpenResizeDialog(empty);
    dialog.Boxes = Boxes("0", "0", "4", "4");
    EXPECT_TRUE(ResizeOkPressed(dialog, services).has_value());
    EXPECT_TRUE(services.messages.empty());
}

TEST(ResizeDialog, OkReshapesTheLevelAsOneStep) {
    FakeServices services;
    services.answers = {MessageAnswer::Yes};
    LevelRecord level = SparseLevel();
    Board board{};
    EditorState editor;
    editor.History.Clear();
    ResizeDialog dialog = OpenResizeDialog(level);
    // Pressing OK with the boxes still covering the whole board closes the dialog with the level
    // unchanged.
    EXPECT_EQ(EditorApplyResize(editor, dialog, services, level, board), ResizeOutcome::ClosedUnchanged);
    dialog.Boxes = Boxes("5", "2", "4", "4");
    EXPECT_EQ(EditorApplyResize(editor, dialog, services, level, board), ResizeOutcome::Resized);
    // The area has columns 5..8 and rows 2..5, so the banana at (5, 2) moves to (0, 0) and the
    // rock at (8, 3) moves to (3, 1).
    EXPECT_EQ(level.Map, "1..." "...o" "...." "....");
    EXPECT_EQ(UndoCaption(editor.History), "&Undo resize");
}

class ResizeHandles : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = OpenResizeDialog(SparseLevel());
        // A 10 × 6 board of 4-pixel cells is 40 × 24 pixels; centred in 200 × 120 it starts at
        // ((200 − 40) / 2, (120 − 24) / 2) = (80, 48) and covers x 80..119 and y 48..71.
        LayoutMiniMap(dialog, 200, 120);   // cells of 4 pixels, the board at (80, 48)
    }
    // A drag here is one press, a single move and a release at the move's end point.
    void Drag(int x1, int y1, int x2, int y2) {
        ResizeMouseDown(dialog, x1, y1);
        ResizeMouseMove(dialog, x2, y2);
        ResizeMouseUp(dialog, x2, y2);
    }
    ResizeDialog dialog;
};

TEST_F(ResizeHandles, ShapesAndPointersUnderThePointer) {
    EXPECT_EQ(dialog.CellSize, 4);
    EXPECT_EQ(dialog.OriginX, 80);
    EXPECT_EQ(dialog.OriginY, 48);
    struct Case {
        int x, y, shape;
        ResizePointer pointer;
    };
    // Shape 0 is inside the area and 1..8 are the eight handles, tested about 4 pixels outside the
    // corners and edges; -1 is far from all of them.
    const Case cases[] = {
        {100, 60, 0, ResizePointer::Default},   {76, 44, 1, ResizePointer::DiagonalDown},
        {100, 44, 2, ResizePointer::UpDown},    {123, 44, 3, ResizePointer::DiagonalUp},
        {76, 60, 4, ResizePointer::LeftRight},  {123, 60, 5, ResizePointer::LeftRight},
        {76, 75, 6, ResizePointer::DiagonalUp}, {100, 75, 7, ResizePointer::UpDown},
        {123, 75, 8, ResizePointer::DiagonalDown}, {10, 10, -1, ResizePointer::Default},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResizeShapeAt(dialog, c.x, c.y), c.shape) << c.x << "," << c.y;
        EXPECT_EQ(ResizePointerAt(dialog, c.x, c.y), c.pointer) << c.x << "," << c.y;
    }
    // After a press inside the area the pointer shows Move wherever it goes, even off the mini
    // map.
    ResizeMouseDown(dialog, 100, 60);
    EXPECT_EQ(ResizePointerAt(dialog, 300, 300), ResizePointer::Move);
}

TEST_F(ResizeHandles, DraggingKeepsTheLimits) {
    struct Case {
        int x1, y1, x2, y2;
        std::array<std::string, 4> boxes;
    };
    // The left handle dragged 400 pixels right keeps the right edge at column 10 and stops at the
    // minimum width of 4, so left is 6. Moving the whole area far down-left leaves one column
    // (left -9, width 10) and one row (top 5) on the board. A 7-pixel move counts as 1 cell at 4
    // pixels per cell, and 3 pixels down counts as none.
    const Case cases[] = {
        {76, 60, 476, 60, Boxes("6", "0", "4", "6")},      // the left handle far right: 4 wide
        {76, 60, -400, 60, Boxes("-30", "0", "40", "6")},  // far left: 40 wide
        {123, 60, 900, 60, Boxes("0", "0", "40", "6")},    // the right handle far right
        {123, 75, 0, 0, Boxes("0", "0", "4", "4")},        // the bottom-right handle far up-left
        {100, 60, -900, 900, Boxes("-9", "5", "10", "6")}, // the area stays on the board
        {100, 60, 107, 63, Boxes("1", "0", "10", "6")},    // whole cells only: 7 pixels are one cell
        {100, 44, 100, 500, Boxes("0", "2", "10", "4")},   // the top handle far down: 4 high
    };
    for (const Case& c : cases) {
        // The fixture runs SetUp once per test, so each case calls it again to start from a fresh
        // dialog.
        SetUp();
        Drag(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(dialog.Boxes, c.boxes) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
        // After the release no handle is being dragged, shown by the -1.
        EXPECT_EQ(dialog.Dragging, -1);
    }
}

TEST(MiniMap, AveragesEightyOnePointsAndDrawsTheBoard) {
    Surface sheet(40, 40, kWhitePixel);
    sheet.FillRect(0, 0, 36, 36, Rgb(10, 20, 30));
    sheet.SetPixel(0, 0, kWhitePixel);   // not a sampled point
    sheet.SetPixel(3, 3, kWhitePixel);
    // Colours are packed as red + 256 × green + 65536 × blue; the white pixels at (0, 0) and (3,
    // 3) are not sampled, so they leave the average unchanged.
    EXPECT_EQ(AverageCellColour(sheet, 0, 0), 10 + 256 * 20 + 65536 * 30);
    sheet.SetPixel(34, 34, Rgb(91, 20, 30));   // the last sampled point
    // Raising one of the 81 samples from red 10 to 91 adds 81 to the sum, so the red average
    // becomes (80 × 10 + 91) / 81 = 11.
    EXPECT_EQ(AverageCellColour(sheet, 0, 0), 11 + 256 * 20 + 65536 * 30);

    ResizeDialog dialog = OpenResizeDialog(SparseLevel());
    // Each character used in the map appears once: '.', '1' and 'o'.
    EXPECT_EQ(MiniMapCharacters(dialog), ".1o");
    LayoutMiniMap(dialog, 200, 120);
    MiniMapColours colours;
    // Only the three characters in use get a colour; every other entry stays at -1.
    colours.fill(-1);
    colours['.'] = 0x00FF00;
    colours['1'] = 0x00FFFF;
    colours['o'] = 0x808080;
    Surface picture(200, 120);
    DrawMiniMap(picture, dialog, colours);
    // A pixel outside the board is drawn in the colour given for '.'.
    EXPECT_EQ(picture.GetPixel(5, 5), PixelFromColour(0x00FF00));
    // The rock's cell (8, 3) starts at pixel (80 + 8 × 4, 48 + 3 × 4), so one pixel in from that
    // corner lies inside it.
    EXPECT_EQ(picture.GetPixel(80 + 8 * 4 + 1, 48 + 3 * 4 + 1), PixelFromColour(0x808080));
    EXPECT_EQ(picture.GetPixel(80 + 5 * 4 + 3, 48 + 2 * 4 + 3), PixelFromColour(0x00FFFF));
    // Column 79 is just left of the board's first pixel at x 80, where a black frame is drawn.
    EXPECT_EQ(picture.GetPixel(79, 60), kBlackPixel);   // the frame around the old board
}

}  // namespace
