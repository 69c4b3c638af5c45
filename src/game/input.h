#pragma once
// The window's keyboard, mouse and clock events, turned into game steps. The window
// passes virtual-key numbers, button numbers and the pointer's board cell.

struct GameWorld;

// Mouse buttons as numbered by the events: 1 left, 2 right (a bit set in HeldButtons).
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// What the window keeps between events for the game and the editor.
struct InputState {
    int HeldButtons = 0;
    int Shift = 0;
    int PointerX = 0, PointerY = 0;     // the last pointer position over the window, in pixels
    // The board cell under the pointer, as the view showed it when the event came in.
    bool PointerOnBoard = false;
    int PointerCellX = 0, PointerCellY = 0;
    bool operator==(const InputState&) const = default;
};

void KeyDown(GameWorld& world, int keyCode, int shift);
void KeyUp(GameWorld& world, int keyCode, int shift);
// A pad button pressed (a PadButton number), or pressed again by holding a direction: as a
// key, it first moves the game on from a level's intro or end, then performs the control it
// is bound to; the d-pad and the stick always walk, and Start pauses and resumes.
void PadButtonDown(GameWorld& world, int button);
// A button pressed at window pixel (x, y). In Editing the map editor sees the click first;
// takenByEditor tells that it used it.
void MouseDown(GameWorld& world, int button, int shift, int x, int y, bool takenByEditor = false);
void MouseUp(GameWorld& world, int button, int shift, int x, int y);
// Every button counts as up: the window lost sight of them (a menu or dialog took the
// pointer or the focus), and a release it never sees must not leave a button held.
void ReleaseMouseButtons(GameWorld& world);
void DblClick(GameWorld& world);
// The game clock; windowActive tells whether the main window is the desktop's active window.
void ClockTick(GameWorld& world, bool windowActive);

// The action of the held buttons: the left button's binding, else the right one's, else 0.
int MouseAction(const GameWorld& world, int buttons);
