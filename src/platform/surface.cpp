#include "platform/surface.h"

#include <algorithm>
#include <atomic>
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

// The two copies of a masked sprite (mask, then colours) over one run, pixel by pixel. The
// destination never overlaps the sources here, which lets the compiler work on several
// pixels at once.
void ApplyMaskedRun(Pixel* __restrict d, const Pixel* __restrict mask, const Pixel* __restrict colour, int n) {
    for (int i = 0; i < n; ++i) d[i] = (d[i] & (mask[i] | kOpaque)) | colour[i];
}
void ApplyInvertedRun(Pixel* __restrict d, const Pixel* __restrict mask, const Pixel* __restrict colour, int n) {
    for (int i = 0; i < n; ++i) d[i] = ~(colour[i] | ((mask[i] & ~d[i]) | kOpaque)) | kOpaque;
}
void ApplyPairRun(Pixel* d, const Pixel* first, RasterOp firstOp, const Pixel* second, RasterOp secondOp, int n) {
    if (firstOp == RasterOp::SrcAnd && secondOp == RasterOp::SrcPaint) {
        ApplyMaskedRun(d, first, second, n);
    } else if (firstOp == RasterOp::SrcErase && secondOp == RasterOp::NotSrcErase) {
        ApplyInvertedRun(d, first, second, n);
    } else {
        ApplyRun(d, first, n, firstOp);
        ApplyRun(d, second, n, secondOp);
    }
}

// The destination pixels [from, to) along one axis of a copy and the source pixel each
// takes: source + (d − dest) when the sizes are equal, else the source pixel nearest to
// the destination pixel's centre, source + ⌊(2(d − dest) + 1) · sourceSize / (2 · destSize)⌋.
struct Axis {
    int from = 0, to = 0;
    int dest = 0, destSize = 0, source = 0, sourceSize = 0;

    bool Plain() const { return destSize == sourceSize; }
    int SourceOf(int d) const {
        if (Plain()) return source + (d - dest);
        return source + static_cast<int>((2LL * (d - dest) + 1) * sourceSize / (2LL * destSize));
    }
};

// The pixels of one axis that a copy changes: inside the destination and the clip, and
// taking a source pixel that lies on the source.
Axis MakeAxis(int dest, int destSize, int destLimit, int source, int sourceSize, int sourceLimit, int clipFrom,
              int clipSize) {
    Axis a{0, 0, dest, destSize, source, sourceSize};
    a.from = std::max({dest, 0, clipFrom});
    a.to = std::min({dest + destSize, destLimit, clipFrom + clipSize});
    if (a.Plain()) {
        a.from = std::max(a.from, dest - source);
        a.to = std::min(a.to, dest - source + sourceLimit);
    } else {
        // The source pixel grows with the destination pixel, so the ends are trimmed.
        while (a.from < a.to && a.SourceOf(a.from) < 0) ++a.from;
        while (a.to > a.from && a.SourceOf(a.to - 1) >= sourceLimit) --a.to;
    }
    return a;
}

// The source pixel of every destination pixel of a scaled axis, stepped without a division each.
void SourceMap(const Axis& a, std::vector<int>& map) {
    map.resize(static_cast<std::size_t>(std::max(a.to - a.from, 0)));
    if (map.empty()) return;
    const long long twiceDest = 2LL * a.destSize;
    const long long start = (2LL * (a.from - a.dest) + 1) * a.sourceSize;
    long long quotient = start / twiceDest, remainder = start % twiceDest;
    const long long step = 2LL * a.sourceSize;
    const long long stepQuotient = step / twiceDest, stepRemainder = step % twiceDest;
    for (std::size_t i = 0; i < map.size(); ++i) {
        map[i] = a.source + static_cast<int>(quotient);
        quotient += stepQuotient;
        remainder += stepRemainder;
        if (remainder >= twiceDest) {
            remainder -= twiceDest;
            ++quotient;
        }
    }
}

// Scratch rows for the gathered source pixels of scaled copies, kept between calls.
struct GatherScratch {
    std::vector<int> columns;
    std::vector<Pixel> first, second;
};
GatherScratch& Scratch() {
    thread_local GatherScratch scratch;
    return scratch;
}

bool OnSurface(const ClipRect& clip, const Surface& dst) {
    return clip.w > 0 && clip.h > 0 && clip.x < dst.Width() && clip.y < dst.Height() && clip.x + clip.w > 0 &&
           clip.y + clip.h > 0;
}

void FillClipped(Surface& dst, int dx, int dy, int dw, int dh, const ClipRect& clip) {
    const int x1 = std::max(dx, clip.x), y1 = std::max(dy, clip.y);
    const int x2 = std::min(dx + dw, clip.x + clip.w), y2 = std::min(dy + dh, clip.y + clip.h);
    if (x1 < x2 && y1 < y2) dst.FillRect(x1, y1, x2 - x1, y2 - y1, kBlackPixel);
}

// One copy, or the pair of a masked sprite when second is given, restricted to clip.
void CopyClipped(Surface& dst, int dx, int dy, int dw, int dh, const Surface& first, RasterOp firstOp,
                 const Surface* second, RasterOp secondOp, int sx, int sy, int sw, int sh, const ClipRect& clip) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || !OnSurface(clip, dst)) return;
    const bool plain = dw == sw && dh == sh;
    // A plain copy takes its size from the destination alone, a scaled one from each side.
    const Axis xs = plain ? MakeAxis(dx, dw, dst.Width(), sx, dw, first.Width(), clip.x, clip.w)
                          : MakeAxis(dx, dw, dst.Width(), sx, sw, first.Width(), clip.x, clip.w);
    const Axis ys = plain ? MakeAxis(dy, dh, dst.Height(), sy, dh, first.Height(), clip.y, clip.h)
                          : MakeAxis(dy, dh, dst.Height(), sy, sh, first.Height(), clip.y, clip.h);
    const int n = xs.to - xs.from;
    if (n <= 0 || ys.from >= ys.to) return;
    Pixel* const base = dst.Row(0);
    const auto rowOf = [&](int y) { return base + static_cast<std::size_t>(y) * static_cast<std::size_t>(dst.Width()); };

    if (plain) {
        const int sourceX = xs.SourceOf(xs.from);
        for (int y = ys.from; y < ys.to; ++y) {
            const int sourceY = ys.SourceOf(y);
            const Pixel* f = first.Row(sourceY) + sourceX;
            if (second) {
                ApplyPairRun(rowOf(y) + xs.from, f, firstOp, second->Row(sourceY) + sourceX, secondOp, n);
            } else {
                ApplyRun(rowOf(y) + xs.from, f, n, firstOp);
            }
        }
        return;
    }

    GatherScratch& scratch = Scratch();
    SourceMap(xs, scratch.columns);
    scratch.first.resize(static_cast<std::size_t>(n));
    if (second) scratch.second.resize(static_cast<std::size_t>(n));
    const int* columns = scratch.columns.data();
    Pixel* firstRun = scratch.first.data();
    Pixel* secondRun = scratch.second.data();
    int previousSourceY = -1;
    for (int y = ys.from; y < ys.to; ++y) {
        const int sourceY = ys.SourceOf(y);
        if (sourceY != previousSourceY) {
            const Pixel* f = first.Row(sourceY);
            for (int i = 0; i < n; ++i) firstRun[i] = f[columns[i]];
            if (second) {
                const Pixel* s = second->Row(sourceY);
                for (int i = 0; i < n; ++i) secondRun[i] = s[columns[i]];
            }
            previousSourceY = sourceY;
        }
        if (second) {
            ApplyPairRun(rowOf(y) + xs.from, firstRun, firstOp, secondRun, secondOp, n);
        } else {
            ApplyRun(rowOf(y) + xs.from, firstRun, n, firstOp);
        }
    }
}

std::atomic<std::uint64_t> nextIdentity{1};

}  // namespace

std::uint64_t Surface::NewIdentity() { return nextIdentity.fetch_add(1, std::memory_order_relaxed); }

Surface::Surface(const Surface& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_), identity_(NewIdentity()) {}

Surface::Surface(Surface&& other) noexcept
    : width_(other.width_), height_(other.height_), pixels_(std::move(other.pixels_)), identity_(NewIdentity()) {
    other.width_ = other.height_ = 0;
    other.pixels_.clear();
    other.identity_ = NewIdentity();
}

Surface& Surface::operator=(const Surface& other) {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = other.pixels_;
        identity_ = NewIdentity();
        writes_ = 0;
    }
    return *this;
}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = std::move(other.pixels_);
        identity_ = NewIdentity();
        writes_ = 0;
        other.width_ = other.height_ = 0;
        other.pixels_.clear();
        other.identity_ = NewIdentity();
    }
    return *this;
}

void Surface::Resize(int width, int height, Pixel fill) {
    identity_ = NewIdentity();
    writes_ = 0;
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

void CopyRectClipped(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                     RasterOp op, const ClipRect& clip) {
    if (op == RasterOp::Blackness) {
        FillClipped(dst, dx, dy, dw, dh, clip);
        return;
    }
    CopyClipped(dst, dx, dy, dw, dh, src, op, nullptr, op, sx, sy, sw, sh, clip);
}

void CopyRectPairClipped(Surface& dst, int dx, int dy, int dw, int dh, const Surface& first, RasterOp firstOp,
                         const Surface& second, RasterOp secondOp, int sx, int sy, int sw, int sh, const ClipRect& clip) {
    // One pass needs both copies to cover the same pixels: sources of one size, no blackness.
    if (first.Width() != second.Width() || first.Height() != second.Height() || firstOp == RasterOp::Blackness ||
        secondOp == RasterOp::Blackness) {
        CopyRectClipped(dst, dx, dy, dw, dh, first, sx, sy, sw, sh, firstOp, clip);
        CopyRectClipped(dst, dx, dy, dw, dh, second, sx, sy, sw, sh, secondOp, clip);
        return;
    }
    CopyClipped(dst, dx, dy, dw, dh, first, firstOp, &second, secondOp, sx, sy, sw, sh, clip);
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
