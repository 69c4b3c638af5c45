#pragma once
// Where the information panel, the board view and the editor's controls stand for the
// current mode and client size, how far the board is magnified, and the ground buffers'
// size. The window applies the control places that the layout leaves in screen.display.

struct Screen;

// The number if it is whole, else the next whole number away from zero (2.1 → 3, −2.1 → −3).
int RoundAwayFromZero(double value);

// Lays out the whole window afresh: panel, zoom, view, frames, buffers, controls, the
// information bar in full, then scrolls (to the player with keepPlayer) and redraws.
void LayoutView(Screen& screen, bool keepPlayer);

// The client area took a new size (not minimised): lay out again, bringing the player
// into view except in the editor.
void ResizeClient(Screen& screen, int clientWidth, int clientHeight);
