#pragma once
// Pictures on disk as surfaces: PNG (and whatever else Qt reads) in, PNG out.

#include <string>

#include "platform/surface.h"

struct SpriteSheet;

// Reads a picture into 0xFFRRGGBB pixels; false (surface untouched) when it cannot be read.
bool LoadSurface(const std::string& path, Surface& surface);
bool SaveSurfacePng(const Surface& surface, const std::string& path);

// Reads "colour.png" and "mask.png" from the folder; false when either is missing.
bool LoadSpriteSheets(const std::string& folder, SpriteSheet& sheets);
