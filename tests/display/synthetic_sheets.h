#pragma once
// Sprite sheets for pixel tests: every colour-sheet pixel encodes its own coordinates, so
// a copied rectangle can be traced back to exactly where it came from.

#include <vector>

#include "display/sprite_sheet.h"
#include "platform/surface.h"

// Never black: y is stored plus one.
inline Pixel CoordinatePixel(int x, int y) {
    return kOpaque | (static_cast<Pixel>(x) << 10) | static_cast<Pixel>(y + 1);
}

// The colour sheet of coordinate pixels with an all-black mask: every pixel is a sprite pixel.
inline SpriteSheet CoordinateSheets() {
    SpriteSheet sheets;
    sheets.colour.Resize(kSheetWidth, kSheetHeight);
    sheets.mask.Resize(kSheetWidth, kSheetHeight, kBlackPixel);
    for (int y = 0; y < kSheetHeight; ++y)
        for (int x = 0; x < kSheetWidth; ++x) sheets.colour.SetPixel(x, y, CoordinatePixel(x, y));
    return sheets;
}

// Transparent wherever (x + y) is a multiple of 3, the colour sheet black there as the
// sheets are drawn.
inline SpriteSheet SievedSheets() {
    SpriteSheet sheets = CoordinateSheets();
    for (int y = 0; y < kSheetHeight; ++y) {
        for (int x = 0; x < kSheetWidth; ++x) {
            if ((x + y) % 3 != 0) continue;
            sheets.mask.SetPixel(x, y, kWhitePixel);
            sheets.colour.SetPixel(x, y, kBlackPixel);
        }
    }
    return sheets;
}

// A background that a transparent pixel leaves visible.
inline Surface PatternedSurface(int w, int h) {
    Surface surface(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) surface.SetPixel(x, y, Rgb(200, (x * 7) & 0xFF, (y * 5) & 0xFF));
    return surface;
}

// One expected copy: the source rectangle and where it lands.
struct Copy {
    int sx, sy, w, h;
    int dx, dy;
    int dw = 0, dh = 0;   // the scaled size; 0: unscaled
};

// What the masked copies of the pieces produce, drawn independently of the code under test.
inline void ApplyCopies(Surface& surface, const SpriteSheet& sheets, const std::vector<Copy>& copies,
                        RasterOp maskOp = RasterOp::SrcAnd, RasterOp paintOp = RasterOp::SrcPaint) {
    for (const Copy& c : copies) {
        int dw = c.dw ? c.dw : c.w, dh = c.dh ? c.dh : c.h;
        StretchBlt(surface, c.dx, c.dy, dw, dh, sheets.mask, c.sx, c.sy, c.w, c.h, maskOp);
        StretchBlt(surface, c.dx, c.dy, dw, dh, sheets.colour, c.sx, c.sy, c.w, c.h, paintOp);
    }
}
