#pragma once
// A 32-bit pixel buffer (0xFFRRGGBB, rows top to bottom) with the rectangle copies the
// drawing code is written in: raster operations, nearest-pixel scaling, single pixels,
// filled boxes and frames. Every operation clips at every edge of both surfaces.

#include <cstdint>
#include <vector>

using Pixel = std::uint32_t;

// The ternary raster-operation codes of the copies.
enum class RasterOp : std::uint32_t {
    Blackness = 0x000042,
    SrcAnd = 0x8800C6,       // D = S & D
    SrcPaint = 0xEE0086,     // D = S | D
    SrcCopy = 0xCC0020,      // D = S
    SrcInvert = 0x660046,    // D = S ^ D
    SrcErase = 0x440328,     // D = S & ~D
    NotSrcErase = 0x1100A6,  // D = ~(S | D)
    NotSrcCopy = 0x330008,   // D = ~S
};

inline constexpr Pixel kOpaque = 0xFF000000u;
inline constexpr Pixel kBlackPixel = kOpaque;
inline constexpr Pixel kWhitePixel = 0xFFFFFFFFu;

// A colour as the level files write it (red + 256 × green + 65536 × blue) and as a pixel.
inline constexpr Pixel PixelFromColour(std::int32_t colour) {
    auto c = static_cast<std::uint32_t>(colour);
    return kOpaque | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline constexpr std::int32_t ColourFromPixel(Pixel p) {
    return static_cast<std::int32_t>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}
inline constexpr Pixel Rgb(int r, int g, int b) {
    return kOpaque | (static_cast<Pixel>(r & 0xFF) << 16) | (static_cast<Pixel>(g & 0xFF) << 8) | static_cast<Pixel>(b & 0xFF);
}

// Which version of a surface's pixels a cache was made from: a surface gets a new identity
// when it is created, copied into or resized, and counts every writing access after that.
// Equal stamps mean the pixels have not been touched since.
struct SurfaceStamp {
    std::uint64_t identity = 0;
    std::uint64_t writes = 0;
    bool operator==(const SurfaceStamp&) const = default;
};

// A rectangle of destination pixels an operation may change, the rest staying untouched.
struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class Surface {
public:
    Surface() : identity_(NewIdentity()) {}
    Surface(int width, int height, Pixel fill = kBlackPixel) : identity_(NewIdentity()) { Resize(width, height, fill); }
    Surface(const Surface& other);
    Surface(Surface&& other) noexcept;
    Surface& operator=(const Surface& other);
    Surface& operator=(Surface&& other) noexcept;

    void Resize(int width, int height, Pixel fill = kBlackPixel);
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // The writing accessors count as a change of the pixels (see Stamp).
    Pixel* Row(int y) {
        ++writes_;
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    Pixel* Data() {
        ++writes_;
        return pixels_.data();
    }
    const Pixel* Data() const { return pixels_.data(); }

    // A single pixel; outside the surface GetPixel gives black and SetPixel does nothing.
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel colour);

    void FillRect(int x, int y, int w, int h, Pixel colour);
    // A one-pixel frame just inside the rectangle.
    void FrameRect(int x, int y, int w, int h, Pixel colour);
    void Fill(Pixel colour) { FillRect(0, 0, width_, height_, colour); }

    SurfaceStamp Stamp() const { return {identity_, writes_}; }

    // Same size and same pixels.
    bool operator==(const Surface& other) const {
        return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
    }

private:
    static std::uint64_t NewIdentity();

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
    std::uint64_t identity_;
    std::uint64_t writes_ = 0;
};

// Copies a w × h rectangle from src (sx, sy) to dst (dx, dy) with a raster operation.
// src and dst may be the same surface, overlapping or not.
void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op);

// Copies and scales src (sx, sy, sw, sh) onto dst (dx, dy, dw, dh), each destination
// pixel taking the source pixel nearest to its centre. src and dst must be different surfaces.
void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                RasterOp op);

// Copies src (sx, sy, sw, sh) onto dst (dx, dy, dw, dh) exactly as StretchBlt does (so as
// BitBlt does when the sizes are equal), changing only the destination pixels inside clip.
// src and dst must be different surfaces.
void CopyRectClipped(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                     RasterOp op, const ClipRect& clip);

// The two copies of a masked sprite in one pass: the rectangle (sx, sy, sw, sh) of first
// with firstOp, then the same rectangle of second with secondOp, each as CopyRectClipped
// would make it. Every destination pixel ends as after the two copies one after the other.
void CopyRectPairClipped(Surface& dst, int dx, int dy, int dw, int dh, const Surface& first, RasterOp firstOp,
                         const Surface& second, RasterOp secondOp, int sx, int sy, int sw, int sh, const ClipRect& clip);

// Covers (x, y, w, h) of the surface with copies of the tw × th texture at (sx, sy) of
// source, doubling the covered area by copies of the surface onto itself.
void TileFill(Surface& surface, int x, int y, int w, int h, const Surface& source, int sx, int sy, int tw, int th);
