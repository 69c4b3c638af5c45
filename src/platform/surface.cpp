#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace {

// Applies the raster operation to a run of pixels. Results keep the opaque alpha byte.
void ApplyRun(Pixel* d, const Pixel* s, int n, RasterOp op) {
    switch (op) {
        case RasterOp::SrcCopy: std::memmove(d, s, static_cast<std::size_t>(n) * sizeof(Pixel)); return;
        case RasterOp::SrcAnd: for (int i = 0; i < n; ++i) d[i] &= s[i] | kOpaque; return;
        case RasterOp::SrcPaint: for (int i = 0; i < n; ++i) d[i] |= s[i]; return;
        case RasterOp::SrcInvert: for (int i = 0; i < n; ++i) d[i] = (d[i] ^ s[i]) | kOpaque; return;
        case RasterOp::SrcErase: for (int i = 0; i < n; ++i) d[i] = (s[i] & ~d[i]) | kOpaque; return;
        case RasterOp::NotSrcErase: for (int i = 0; i < n; ++i) d[i] = ~(s[i] | d[i]) | kOpaque; return;
        case RasterOp::NotSrcCopy: for (int i = 0; i < n; ++i) d[i] = ~s[i] | kOpaque; return;
        case RasterOp::Blackness: for (int i = 0; i < n; ++i) d[i] = kBlackPixel; return;
    }
}

// The pixel-wise form, for runs whose source is gathered pixel by pixel.
Pixel ApplyOne(Pixel d, Pixel s, RasterOp op) {
    ApplyRun(&d, &s, 1, op);
    return d;
}

}  // namespace

void Surface::Resize(int width, int height, Pixel fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
}

Pixel Surface::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlackPixel;
    return Row(y)[x];
}

void Surface::SetPixel(int x, int y, Pixel colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Row(y)[x] = colour;
}

void Surface::FillRect(int x, int y, int w, int h, Pixel colour) {
    int x1 = std::max(x, 0), y1 = std::max(y, 0);
    int x2 = std::min(x + w, width_), y2 = std::min(y + h, height_);
    for (int row = y1; row < y2; ++row) std::fill(Row(row) + x1, Row(row) + std::max(x1, x2), colour);
}

void Surface::FrameRect(int x, int y, int w, int h, Pixel colour) {
    if (w <= 0 || h <= 0) return;
    FillRect(x, y, w, 1, colour);
    FillRect(x, y + h - 1, w, 1, colour);
    FillRect(x, y, 1, h, colour);
    FillRect(x + w - 1, y, 1, h, colour);
}

void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
    if (op == RasterOp::Blackness) {
        dst.FillRect(dx, dy, w, h, kBlackPixel);
        return;
    }
    // Clip against the source and the destination together, moving both origins alike.
    auto clip = [](int& d, int& s, int& size, int dLimit, int sLimit) {
        int shift = std::max({0, -d, -s});
        d += shift;
        s += shift;
        size = std::min({size - shift, dLimit - d, sLimit - s});
    };
    clip(dx, sx, w, dst.Width(), src.Width());
    clip(dy, sy, h, dst.Height(), src.Height());
    if (w <= 0 || h <= 0) return;

    // Within one surface, a copy moving down runs bottom-up and one moving right along
    // the same rows runs right to left, so nothing is read after it was overwritten.
    const bool sameSurface = &dst == &src;
    const bool bottomUp = sameSurface && dy > sy;
    const bool rightToLeft = sameSurface && dy == sy && dx > sx && op != RasterOp::SrcCopy;
    for (int i = 0; i < h; ++i) {
        int row = bottomUp ? h - 1 - i : i;
        Pixel* d = dst.Row(dy + row) + dx;
        const Pixel* s = src.Row(sy + row) + sx;
        if (rightToLeft) {
            for (int k = w - 1; k >= 0; --k) d[k] = ApplyOne(d[k], s[k], op);
        } else {
            ApplyRun(d, s, w, op);
        }
    }
}

void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                RasterOp op) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    if (dw == sw && dh == sh) {
        BitBlt(dst, dx, dy, dw, dh, src, sx, sy, op);
        return;
    }
    if (op == RasterOp::Blackness) {
        dst.FillRect(dx, dy, dw, dh, kBlackPixel);
        return;
    }
    auto sourceOf = [](int d, int origin, int dSize, int sOrigin, int sSize) {
        return sOrigin + static_cast<int>((2LL * (d - origin) + 1) * sSize / (2LL * dSize));
    };
    // Destination columns whose nearest source pixel lies on the source surface.
    int x1 = std::max(dx, 0), x2 = std::min(dx + dw, dst.Width());
    while (x1 < x2 && sourceOf(x1, dx, dw, sx, sw) < 0) ++x1;
    while (x2 > x1 && sourceOf(x2 - 1, dx, dw, sx, sw) >= src.Width()) --x2;
    const int y1 = std::max(dy, 0), y2 = std::min(dy + dh, dst.Height());
    if (x1 >= x2 || y1 >= y2) return;

    std::vector<int> columns(static_cast<std::size_t>(x2 - x1));
    for (int x = x1; x < x2; ++x) columns[static_cast<std::size_t>(x - x1)] = sourceOf(x, dx, dw, sx, sw);
    std::vector<Pixel> run(columns.size());
    int previousSourceY = -1;
    for (int y = y1; y < y2; ++y) {
        const int sourceY = sourceOf(y, dy, dh, sy, sh);
        if (sourceY < 0 || sourceY >= src.Height()) continue;
        if (sourceY != previousSourceY) {
            const Pixel* sourceRow = src.Row(sourceY);
            for (std::size_t i = 0; i < columns.size(); ++i) run[i] = sourceRow[columns[i]];
            previousSourceY = sourceY;
        }
        ApplyRun(dst.Row(y) + x1, run.data(), x2 - x1, op);
    }
}

void TileFill(Surface& surface, int x, int y, int w, int h, const Surface& source, int sx, int sy, int tw, int th) {
    int filledW = std::min(w, tw);
    int filledH = std::min(h, th);
    if (filledW <= 0 || filledH <= 0) return;
    BitBlt(surface, x, y, filledW, filledH, source, sx, sy, RasterOp::SrcCopy);
    // Double what is covered by copying the surface onto itself: a logarithmic number of copies.
    while (filledW < w) {
        int step = std::min(filledW, w - filledW);
        BitBlt(surface, x + filledW, y, step, filledH, surface, x, y, RasterOp::SrcCopy);
        filledW += step;
    }
    while (filledH < h) {
        int step = std::min(filledH, h - filledH);
        BitBlt(surface, x, y + filledH, w, step, surface, x, y, RasterOp::SrcCopy);
        filledH += step;
    }
}
