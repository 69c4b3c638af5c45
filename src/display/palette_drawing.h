#pragma once
// The editor's palette on the window: the 57 map characters' icons on their 40-pixel grid
// beside the board, and the red frame around the chosen one.

struct Screen;

// The whole palette, with the frame around display.PaletteSelection. Nothing outside Editing.
void DrawPalette(Screen& screen);

// The frame moves to another item: the old frame is drawn over in the window's background.
void MovePaletteFrame(Screen& screen, int item);
