#pragma once
// Pictures on disk as surfaces: PNG (and whatever else Qt reads) in, PNG out.

#include <string>

#include "platform/surface.h"

class QImage;

// Reads a picture into 0xFFRRGGBB pixels; false (surface untouched) when it cannot be read.
bool LoadSurface(const std::string& path, Surface& surface);
// A copy of the surface's pixels as an RGB32 image (null for an empty surface).
QImage ImageOfSurface(const Surface& surface);
bool SaveSurfacePng(const Surface& surface, const std::string& path);

// Reads the sprite sheets "colour.png" and "mask.png" from the folder; false (both
// untouched) when either is missing.
bool LoadSpriteSheets(const std::string& folder, Surface& colourSheet, Surface& maskSheet);
