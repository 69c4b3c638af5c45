#pragma once
// The slow-drawing watch: it times twelve scaled redraws at a time and, when they average
// more than a tenth of a second with Stretch on, offers to switch stretching off.

struct Context;

// Seconds on the display's clock (the steady clock unless a test installed its own).
double TimeOfDay(const Context& ctx);

// Counts one redraw that began at the given time.
void WatchRedraw(Context& ctx, double started);
