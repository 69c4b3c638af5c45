/*
 * Each override hands the context to the free function of the same name, so the window and the
 * tools share one implementation.
 */
#include "display/display_host.h"

#include <cmath>

#include "display/info_bar.h"
#include "display/redraw.h"
#include "display/view_layout.h"
#include "display/view_menu.h"
#include "display/view_scroll.h"
#include "shell/context.h"

void DisplayHost::LayoutView(bool bringPlayerIntoView) { ::LayoutView(ctx_, bringPlayerIntoView); }

void DisplayHost::RedrawView() { ::RedrawView(ctx_); }

void DisplayHost::DrawInfoBar(int mode) { ::DrawInfoBar(ctx_, mode); }

// The zoom is rounded to the nearest whole number (halves away from zero) before use.
void DisplayHost::ChangeZoom(double zoom) { ::ChangeZoom(ctx_, static_cast<int>(std::lround(zoom))); }

void DisplayHost::KeepPlayerInView() { ::KeepPlayerInView(ctx_, false); }

bool DisplayHost::MouseOverGame(int& cellX, int& cellY) {
    // The brush size comes from the virtual hooks, so a derived class can make the pointer test
    // leave room for a larger brush.
    return ::MouseOverGame(ctx_, cellX, cellY, BrushWidth(), BrushHeight());
}
