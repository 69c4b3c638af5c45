#pragma once
// The resize dialog's mini-map colours: each character drawn with all its layers into the
// colour sheet's scratch cell and averaged there.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/surface.h"

struct Screen;

// The average of 81 points, every 4 pixels from 2 pixels inside the 36 × 36 cell at (x, y).
std::int32_t AverageCellColour(const Surface& sheet, int x, int y);

// A colour (0xRRGGBB as the map draws it) for each map character.
using MiniMapColours = std::array<std::int32_t, 256>;

// Colours for the characters given; −1 for every other character.
MiniMapColours MakeMiniMapColours(Screen& screen, std::string_view characters);
