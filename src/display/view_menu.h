#pragma once
// The View menu's commands and the editor's zoom and scroll bars: each changes an option,
// writes it to the settings when it is stored, and lays the view out again.

#include <string>

struct Context;

inline constexpr const char* kStretchCaption = "&Stretch to fill screen";   // mnuStretch
// The caption as a sentence shows it: without the access-key marker.
std::string StretchCaptionWithoutAccessKey();

// Stores a new editor zoom (1 normal, 2 in, −2 out); false when it is the zoom already.
// The window's check marks follow EditorZoom: normal for ±1, in above 1, out below −1.
bool ChangeZoom(Context& ctx, int zoom);
// mnuZoomNormal, mnuZoomIn, mnuZoomOut.
void ZoomMenu(Context& ctx, int zoom);
// mnuStretch: toggles stretching, stores it and resets the slow-drawing watch.
void ToggleStretch(Context& ctx);
// mnuAnimation(index): 1 complex, 0 simple.
void ChooseAnimation(Context& ctx, int index);
// mnuInfoBar(index): 0 left, 1 right, 2 above and below.
void ChooseInfoBarPosition(Context& ctx, int index);
// The Change event of hscLevel (horizontal) or vscLevel.
void ScrollBarChanged(Context& ctx, bool horizontal, int value);

// The board cell under the last pointer position, while Playing or Editing and only over
// the view; in the editor held so that a brush of the given size fits on the board.
bool MouseOverGame(const Context& ctx, int& cellX, int& cellY, int brushWidth = 1, int brushHeight = 1);
