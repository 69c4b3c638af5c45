#pragma once
// Qt's key events in the numbering the game's key bindings use (virtual-key numbers:
// 65..90 letters, 48..57 digits, 37..40 arrows, 96..105 keypad digits, 16 Shift, ...).

#include <Qt>

// The virtual-key number of a Qt key; 0 for a key without one. The keypad modifier tells
// the keypad's digits and operators from the main keyboard's.
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// The shift state the game's events take: 1 Shift, 2 Control, 4 Alt.
int ShiftStateFromQt(Qt::KeyboardModifiers modifiers);
