#pragma once
// Which part of the board the view shows, and the ground buffers that follow it: a
// small scroll shifts the buffers onto themselves and draws only the uncovered cells.

struct Screen;

// A rectangle of ground-buffer cells; all zero for none.
struct BufferCells {
    int column = 0, row = 0, columns = 0, rows = 0;
    bool Contains(int c, int r) const { return c >= column && c < column + columns && r >= row && r < row + rows; }
};

// Shows board pixel (x, y) at the view's top-left corner (held to the board), moves the
// buffers' origin with it, then redraws. Without force nothing happens if nothing moved.
void ScrollView(Screen& screen, int x, int y, bool force);

// Scrolls so the player's one-by-two-cell footprint stands in the middle of the view.
void KeepPlayerInView(Screen& screen, bool force);

// Draws the Terrain layer into the ground buffers (both frames with complex animation),
// every cell but the excluded ones; on the final screen, the night sky and its ape.
void RebuildGroundBuffers(Screen& screen, BufferCells excluded = {});
