#pragma once
// The editor's zoom, the scroll bars, and the board cell under the pointer.

#include <string>
#include "platform/ui_text.h"

struct Screen;

inline constexpr const char* kStretchCaption = Ui::Mark("&Stretch to fill screen");   // mnuStretch
// The caption as a sentence shows it: without the access-key marker.
std::string StretchCaptionWithoutAccessKey();

// Stores a new editor zoom (1 normal, 2 in, −2 out); false when it is the zoom already.
// The window's check marks follow EditorZoom: normal for ±1, in above 1, out below −1.
bool ChangeZoom(Screen& screen, int zoom);
// The Change event of hscLevel (horizontal) or vscLevel.
void ScrollBarChanged(Screen& screen, bool horizontal, int value);

// The board cell under the last pointer position, while Playing or Editing and only over
// the view; in the editor held so that a brush of the given size fits on the board.
bool MouseOverGame(const Screen& screen, int& cellX, int& cellY, int brushWidth = 1, int brushHeight = 1);
