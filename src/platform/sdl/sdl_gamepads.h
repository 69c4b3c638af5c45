#pragma once
// The pads read through SDL's game-controller layer, which knows the button layout of the
// common pads. SDL is started for pads alone (no SDL window). Where it cannot start (no device
// access, no joystick support), there are no pads and nothing is said.

#include <memory>

#include "platform/gamepad.h"

// The pads, or nothing when SDL's game-controller layer cannot start.
std::unique_ptr<Gamepads> OpenSdlGamepads();
