#pragma once
// The window's keyboard, mouse and clock events, turned into game steps. The window
// passes virtual-key numbers, button numbers and the pointer's board cell.

#include <functional>

struct Context;

// Mouse buttons as numbered by the events: 1 left, 2 right (a bit set in HeldButtons).
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// What the window keeps between events for the game and the editor.
struct InputState {
    int HeldButtons = 0;
    int Shift = 0;
    int PointerX = 0, PointerY = 0;     // the last pointer position over the window, in pixels
};

void KeyDown(Context& ctx, int keyCode, int shift);
void KeyUp(Context& ctx, int keyCode, int shift);
// A button pressed at window pixel (x, y). In Editing the map editor sees the click first;
// editorClick returns true when it used it.
void MouseDown(Context& ctx, int button, int shift, int x, int y,
               const std::function<bool()>& editorClick = nullptr);
void MouseUp(Context& ctx, int button, int shift, int x, int y);
// Every button counts as up: the window lost sight of them (a menu or dialog took the
// pointer or the focus), and a release it never sees must not leave a button held.
void ReleaseMouseButtons(Context& ctx);
void DblClick(Context& ctx);
// The game clock; windowActive tells whether the main window is the desktop's active window.
void ClockTick(Context& ctx, bool windowActive);

// The action of the held buttons: the left button's binding, else the right one's, else 0.
int MouseAction(const Context& ctx, int buttons);
