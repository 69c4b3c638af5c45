#pragma once
// Text drawn into a rectangle of a surface with format flags: measuring, word-wrapping,
// centring. The window supplies a Qt implementation; tests use the fixed-width fake.

#include <string>

#include "platform/surface.h"

namespace text_format {
inline constexpr unsigned Centre = 0x1;
inline constexpr unsigned WordBreak = 0x10;
inline constexpr unsigned CalculateRect = 0x400;   // measure only: the rectangle grows to fit
inline constexpr unsigned NoPrefix = 0x800;        // "&" is an ordinary character
}  // namespace text_format

struct TextRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct TextStyle {
    int pointSize = 8;
    bool bold = false;
    Pixel colour = kWhitePixel;
};

class TextDrawer {
public:
    virtual ~TextDrawer() = default;
    // Draws (or with CalculateRect measures) the text in the rectangle; returns the
    // rectangle the text takes: the same left and top, with the width and height used.
    virtual TextRect DrawText(Surface& surface, const std::string& text, TextRect rect, unsigned format,
                              const TextStyle& style) = 0;
};

// Every character a cell of (pointSize × 3 / 4) × (pointSize × 3 / 2) pixels, drawn as a
// filled box: predictable sizes for tests of layouts that depend on text.
class FixedWidthTextDrawer : public TextDrawer {
public:
    TextRect DrawText(Surface& surface, const std::string& text, TextRect rect, unsigned format,
                      const TextStyle& style) override;
};
