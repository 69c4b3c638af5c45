#pragma once
// The resize dialog's mini-map colours: each character drawn with all its layers into the
// colour sheet's scratch cell and averaged there.

#include <string_view>

#include "levels/resize_dialog.h"

struct Context;

// Colours for the characters given; −1 for every other character.
MiniMapColours MakeMiniMapColours(Context& ctx, std::string_view characters);
