#pragma once
// The start-up screen around the animated level: the title panel with the plant, the
// logo and the caption strip, and the three large buttons along the bottom.

#include <array>

#include "platform/surface.h"
#include "platform/ui_text.h"

struct Screen;

// cmdSplash(0..2): start a new game, load a game, create levels.
inline constexpr std::array<const char*, 3> kSplashCaptions = {
    Ui::Mark("Start a new game"), Ui::Mark("Load an existing game"), Ui::Mark("Create your own levels")};
inline constexpr Pixel kSplashButtonColour = Rgb(255, 192, 128);

// The client width the three buttons need side by side, with their gaps and the margins.
int SplashButtonRowWidth(const Screen& screen);

// The height the buttons take from the client area (the tallest of them).
int SplashButtonHeight(const Screen& screen);

// After the view is placed: the buttons are centred along the bottom, the panel follows the
// view but never stands right of the first button, and the information panel starts at
// the panel's left. Draws the plant, the logo and the caption strip on the window.
void LayOutStartupScreen(Screen& screen);
