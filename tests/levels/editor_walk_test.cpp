// A long random walk through the editor's operations: after every step the board agrees
// with the map and the map is in its normal form; undoing every step gives back the start.

#include <random>

#include "editor_fixture.h"
#include "levels/reshape.h"
#include "levels/validation.h"

namespace {

TEST_F(EditorTest, ARandomWalkKeepsMapAndBoardInStepAndUndoesToTheStart) {
    std::mt19937 rng(20261213);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    LoadEmpty(9, 7);
    const LevelRecord start = level;
    editor.History.Clear();
    for (int i = 0; i < 3000; ++i) {
        // Undoing often enough that the oldest step is never dropped.
        const int kind = editor.History.UndoCount() + 1 >= kUndoSteps ? 19 : pick(20);
        const int x = pick(level.Width + 2) - 1, y = pick(level.Height + 2) - 1;   // also off the board
        const int button = pick(2) == 0 ? kEditLeftButton : kEditRightButton;
        if (kind < 8) {
            Select(kMapAlphabet[static_cast<std::size_t>(pick(57))]);
            Click(x, y, button);
        } else if (kind < 12) {
            Rect(x, y, pick(level.Width), pick(level.Height), button);
        } else if (kind < 15) {
            Down(x, y, button, pick(3) == 0);
            for (int m = pick(5); m > 0; --m) Move(pick(level.Width), pick(level.Height), button, pick(4) == 0);
            Up(pick(level.Width), pick(level.Height), button, pick(3) == 0);
        } else if (kind < 17) {
            EditorFlip(editor, level, board, pick(2) == 0);
        } else if (kind == 17) {
            const int w = 4 + pick(8), h = 4 + pick(8);
            EditorReshape(editor, level, board, pick(5) - 2, pick(5) - 2, w, h);
        } else {
            EditorUndo(editor, level, board);
        }
        ASSERT_NO_FATAL_FAILURE(ExpectBoardMatchesMap()) << "step " << i;
        LevelRecord normal = level;
        CheckLevel(normal, nullptr);
        ASSERT_EQ(normal.Map, level.Map) << "step " << i;
        ASSERT_LE(std::count(level.Map.begin(), level.Map.end(), '@'), 1) << "step " << i;
    }
    while (EditorUndo(editor, level, board).Done) {
    }
    EXPECT_EQ(level, start);
}

}  // namespace
