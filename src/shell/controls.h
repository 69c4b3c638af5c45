#pragma once
// The key and mouse bindings kept in the settings store.

#include "game/controls.h"

struct Context;

// Reads the bindings from the settings store, repairing what is out of range.
void ReadControls(Context& ctx);
// Writes the bindings to the sections "Keys" and "Mouse".
void WriteControls(Context& ctx);
