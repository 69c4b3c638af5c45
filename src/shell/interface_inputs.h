#pragma once
// What the window's menus, buttons and caption follow, gathered from the program's context.

#include <string>

#include "display/window_state.h"

struct Context;

InterfaceInputs InterfaceInputsOf(const Context& ctx, int lastSavedSlot, const std::string& lastSavedName,
                                  bool previousLevelShown);
