/*
 * Builds a new map by copying old cells into a rectangle that may be mirrored or reach past the
 * board. It then moves each multi-cell object's character back to its new top-left corner, swaps
 * blocks that face a direction, and normalizes the result with CheckLevel. EditorReshape wraps
 * this: it copies the level first so the change becomes one undo step, resets the editor tools and
 * builds a fresh board.
 */
#include "levels/reshape.h"

#include <cstdlib>

#include "game/board.h"
#include "levels/editor_state.h"
#include "levels/map_editor.h"
#include "levels/validation.h"
#include "platform/ui_text.h"

namespace {

struct MirrorPair {
    char a, b;
};
// Each pair swaps under mirroring along that axis, in both directions; a character in no pair is
// kept as it is.
constexpr MirrorPair kLeftRightPairs[] = {{'<', '>'}, {'l', 'r'}, {'L', 'R'}, {'E', 'e'}};
constexpr MirrorPair kTopBottomPairs[] = {{'/', '\\'}, {'u', 'd'}, {'U', 'D'}};

}  // namespace

char MirrorPartner(char character, bool leftToRight) {
    auto swap = [character](const auto& pairs) {
        for (const MirrorPair& pair : pairs) {
            if (character == pair.a) return pair.b;
            if (character == pair.b) return pair.a;
        }
        return character;
    };
    return leftToRight ? swap(kLeftRightPairs) : swap(kTopBottomPairs);
}

bool ReshapeLevel(LevelRecord& level, int left, int top, int width, int height) {
    // Only the identical area returns false; a flip always passes a negative size, so it never
    // stops here.
    if (left == 0 && top == 0 && width == level.Width && height == level.Height) return false;
    const int newWidth = std::abs(width), newHeight = std::abs(height);
    const bool mirrorX = width < 0, mirrorY = height < 0;
    const int oldWidth = level.Width, oldHeight = level.Height;

    std::string map(static_cast<std::size_t>(newWidth * newHeight), '.');
    for (int j = 0; j < newHeight; ++j) {
        for (int i = 0; i < newWidth; ++i) {
            // A mirrored axis reads from the far side: with left 0 and a new width of 5, target
            // column 0 reads old column 4. Cells that map outside the old board keep '.'.
            const int x = mirrorX ? left + newWidth - 1 - i : left + i;
            const int y = mirrorY ? top + newHeight - 1 - j : top + j;
            const std::size_t from = static_cast<std::size_t>(x + y * oldWidth);
            if (x >= 0 && y >= 0 && x < oldWidth && y < oldHeight && from < level.Map.size())
                map[static_cast<std::size_t>(i + j * newWidth)] = level.Map[from];
        }
    }

    if (mirrorX || mirrorY) {
        // A multi-cell object's character now stands at its object's far corner: it goes
        // back to the new top-left cell, and the filler takes its place. Going from the
        // first cell to the last, a character moved up or left is never met again.
        for (std::size_t at = 0; at < map.size(); ++at) {
            char c = map[at];
            if (mirrorX) c = MirrorPartner(c, true);
            if (mirrorY) c = MirrorPartner(c, false);
            map[at] = c;
            const CellSize size = Footprint(TileForChar(c, ObjectLayer));
            // Example: with width 5 mirrored, a 2-wide object whose character stood at old column
            // 3 lands at new column 1 and its filler at column 0; ti = 1 − (2 − 1) = 0, so the
            // character moves to column 0.
            if (size.w * size.h <= 1) continue;
            const int i = static_cast<int>(at) % newWidth, j = static_cast<int>(at) / newWidth;
            const int ti = mirrorX ? i - (size.w - 1) : i, tj = mirrorY ? j - (size.h - 1) : j;
            map[at] = kFillerChar;
            if (ti < 0 || tj < 0) continue;   // its top-left cell lies outside the area: it goes
            map[static_cast<std::size_t>(ti + tj * newWidth)] = c;
        }
    }

    level.Map = std::move(map);
    level.Width = static_cast<std::int16_t>(newWidth);
    level.Height = static_cast<std::int16_t>(newHeight);
    // Called without a report, CheckLevel only normalizes: it pads the map, spreads filler over
    // the moved footprints and drops overlaps and extra players.
    CheckLevel(level, nullptr);
    return true;
}

bool FlipLevel(LevelRecord& level, bool horizontally) {
    return horizontally ? ReshapeLevel(level, 0, 0, -level.Width, level.Height)
                        : ReshapeLevel(level, 0, 0, level.Width, -level.Height);
}

bool EditorReshape(EditorState& editor, LevelRecord& level, Board& board, int left, int top, int width, int height,
                   const std::string& stepName) {
    // The copy from before the change lets RecordEditStep compare the two states and store the old
    // one.
    LevelRecord before = level;
    if (!ReshapeLevel(level, left, top, width, height)) return false;
    RecordEditStep(editor, before, level, stepName);
    editor.StrokeStart.reset();
    ResetEditorTools(editor);
    // A fresh Board drops every cell of the old size before BuildBoard fills it from the new
    // record.
    board = Board{};
    BuildBoard(board, level, 0, 0, -1, -1);
    return true;
}

bool EditorFlip(EditorState& editor, LevelRecord& level, Board& board, bool horizontally) {
    return horizontally ? EditorReshape(editor, level, board, 0, 0, -level.Width, level.Height, Ui::Mark("flip"))
                        : EditorReshape(editor, level, board, 0, 0, level.Width, -level.Height, Ui::Mark("flip"));
}
