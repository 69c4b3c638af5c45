#pragma once
// Text drawn with Qt straight into a Surface's pixels: the window's font (Arial, or the
// desktop's metric-compatible substitute), word-wrapping and centring inside a rectangle.

#include "platform/text_drawer.h"

class QtTextDrawer : public TextDrawer {
public:
    TextRect DrawText(Surface& surface, const std::string& text, TextRect rect, unsigned format,
                      const TextStyle& style) override;
};
