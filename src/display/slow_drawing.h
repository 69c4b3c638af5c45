#pragma once
// The slow-drawing watch: it times twelve scaled redraws at a time and, when they average
// more than a tenth of a second with Stretch on, offers to switch stretching off.

struct Screen;

// Seconds on the display's clock (the steady clock unless a test installed its own).
double TimeOfDay(const Screen& screen);

// Counts one redraw that began at the given time; after twelve slow ones it sets
// SlowDrawingNoticed for the shell to act on.
void WatchRedraw(Screen& screen, double started);
