#pragma once
// The view drawn on the window: the ground buffer copied (scaled when the view is),
// the floor items, objects and flying things over it, and the mode's message.

#include <vector>

#include "display/draw_tile.h"

struct Screen;

// Draws the view. Only the blocks of the view (the board's cells, as scaled) whose ground or
// tiles changed since the last redraw are composed again; the pixels are those of drawing
// everything anew.
void RedrawView(Screen& screen);

// Every copy the view's redraw makes over the ground, in drawing order: the floor items, the
// objects, the attacker and the flying objects, or the falling scene.
void PlanViewCopies(const Screen& screen, std::vector<TileCopy>& copies);

// Whether the view is magnified or shrunk (the window size differs from the board size shown).
bool ViewIsScaled(const Screen& screen);
