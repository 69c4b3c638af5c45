#pragma once
// The black message box over the view that announces level starts and ends.

#include <string>

#include "platform/surface.h"

struct Screen;

// One line of a message: a size below 0 is that size in regular weight, above 1 bold;
// a size of 0 or a text of blanks leaves the line out.
struct OverlayLine {
    std::string Text;
    Pixel Colour = kWhitePixel;
    int Size = 0;
};

struct OverlayMessage {
    OverlayLine Title;
    OverlayLine Second;
    OverlayLine Third{};   // the way on from a failed level, when there is more than one
};

struct OverlayBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The message of the current mode; both lines left out when the mode announces nothing.
OverlayMessage ModeMessage(const Screen& screen);

// Measures the lines within the view's width less 40, then draws the box centred in the
// view with the lines centred in it. Returns the box (all zero when nothing was drawn).
OverlayBox ShowOverlay(Screen& screen, const OverlayLine& title, const OverlayLine& second,
                       const OverlayLine& third = {});

// The display's banner (watching a run: how to take over), if any, across the view's top, or
// its bottom while the player is in the view's upper half.
void ShowBanner(Screen& screen);

// The current mode's message, if any, over the view.
void ShowModeMessage(Screen& screen);
