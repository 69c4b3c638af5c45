#pragma once
// The View menu's commands: each changes an option, writes it to the settings and lays
// the view out again.

#include "display/view_menu.h"

struct Context;

// mnuZoomNormal, mnuZoomIn, mnuZoomOut.
void ZoomMenu(Context& ctx, int zoom);
// mnuStretch: toggles stretching, stores it and resets the slow-drawing watch.
void ToggleStretch(Context& ctx);
// mnuAnimation(index): 1 complex, 0 simple.
void ChooseAnimation(Context& ctx, int index);
// mnuInfoBar(index): 0 left, 1 right, 2 above and below.
void ChooseInfoBarPosition(Context& ctx, int index);
// After a redraw that found the stretched view too slow: offers to stop stretching.
void OfferToStopStretching(Context& ctx);
