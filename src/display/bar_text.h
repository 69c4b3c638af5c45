#pragma once
// Numbers and short texts of the information bar in the picture digits of the sprite sheet.

#include <string>

struct Screen;
class Surface;

// What a text becomes in a field of that many pixels: a number too long for it is shown in
// thousands with "K", and anything still too long as a row of "+" (positive) or "-".
std::string FitBarText(const std::string& text, int fieldWidth);

// Draws the text with its top-left at (x, y), or with rightAlign ending at x + fieldWidth;
// a field (fieldWidth > 0) is cleared to black first unless masked. Returns the width drawn.
int DrawBarText(Screen& screen, Surface& surface, const std::string& text, int x, int y, int fieldWidth,
                bool rightAlign, bool masked);
