#pragma once
// The information bar: how many apes hold 0..3 bananas, the lives, the time left and the
// score (on a bonus level the bananas caught), and the status area with its message or
// the keys held. Drawn in full after a layout and value by value during play.

#include <string>

#include "platform/text_drawer.h"

struct Screen;

// How the status area's messages are written (bold, in the bar's light orange).
TextStyle StatusTextStyle();

// The time left in whole seconds as minutes and seconds ("9:59"); "----" when negative.
std::string TimeText(int seconds);
// The score with at least seven digits ("0000123").
std::string ScoreText(long long score);

// full −1 draws everything; 0 draws only the values that differ from the ones last drawn.
// In the editor and on the start-up screen only the status area is drawn.
void DrawInfoBar(Screen& screen, int full);

// Places the status area for the mode, the bar's position and the panel.
void SetStatusRect(Screen& screen);
