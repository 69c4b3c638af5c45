#pragma once
// The view drawn on the window: the ground buffer copied (scaled when the view is),
// the floor items, objects and flying things over it, and the mode's message.

struct Screen;

void RedrawView(Screen& screen);

// Whether the view is magnified or shrunk (the window size differs from the board size shown).
bool ViewIsScaled(const Screen& screen);
