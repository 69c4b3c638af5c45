/*
 * Tests the software Surface and its blit routines, which take raster op codes such as SrcCopy and
 * Blackness. Each op combines source and destination bitwise on the colour bits, and the result is
 * made opaque, which is why the expected values are ORed with kOpaque. Further tests cover
 * clipping against both surfaces, overlapping copies within one surface, nearest-pixel stretching,
 * and conversion between a Pixel and a colour number with red in the low byte.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace {

// Both colours have a full alpha byte; only their lower 24 bits are combined.
constexpr Pixel kA = 0xFF0F0F0Fu, kB = 0xFF3355AAu;

TEST(RasterOps, EachCodeCombinesSourceAndDestinationBitwise) {
    struct Case { RasterOp op; Pixel expected; };
    // SrcErase is source AND NOT destination, NotSrcErase is NOT (source OR destination), and
    // Blackness ignores both.
    const Case cases[] = {
        {RasterOp::SrcAnd, kOpaque | (0x0F0F0F & 0x3355AA)},  {RasterOp::SrcPaint, kOpaque | (0x0F0F0F | 0x3355AA)},
        {RasterOp::SrcCopy, kA},                                {RasterOp::SrcInvert, kOpaque | (0x0F0F0F ^ 0x3355AA)},
        {RasterOp::SrcErase, kOpaque | (0x0F0F0F & ~0x3355AAu)}, {RasterOp::NotSrcErase, kOpaque | (~(0x0F0F0Fu | 0x3355AA))},
        {RasterOp::NotSrcCopy, kOpaque | ~0x0F0F0Fu},          {RasterOp::Blackness, kBlackPixel},
    };
    for (const auto& c : cases) {
        Surface src(2, 2, kA), dst(2, 2, kB);
        BitBlt(dst, 0, 0, 2, 2, src, 0, 0, c.op);
        EXPECT_EQ(dst.GetPixel(1, 1), c.expected) << std::hex << static_cast<std::uint32_t>(c.op);
    }
}

// The mask is black where the sprite is and white elsewhere. ANDing it clears the sprite's area
// and keeps the background (kB AND white is kB). ORing the colour picture, which is black outside
// the sprite, then paints only that area.
TEST(BitBlt, TheMaskedCopyKeepsTheBackgroundAroundASprite) {
    Surface colour(2, 1, kBlackPixel), mask(2, 1, kWhitePixel), dst(2, 1, kB);
    colour.SetPixel(0, 0, Rgb(200, 10, 10));
    mask.SetPixel(0, 0, kBlackPixel);
    BitBlt(dst, 0, 0, 2, 1, mask, 0, 0, RasterOp::SrcAnd);
    BitBlt(dst, 0, 0, 2, 1, colour, 0, 0, RasterOp::SrcPaint);
    EXPECT_EQ(dst.GetPixel(0, 0), Rgb(200, 10, 10));
    EXPECT_EQ(dst.GetPixel(1, 0), kB);
}

TEST(BitBlt, ClipsAtEveryEdgeOfBothSurfaces) {
    Surface src(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) src.SetPixel(x, y, Rgb(x, y, 1));
    Surface dst(3, 3, kWhitePixel);
    // The destination starts at (-1, -1), so dst(0, 0) receives src(1, 1). The width of 10 is cut
    // to the 3 pixels the destination holds.
    BitBlt(dst, -1, -1, 10, 10, src, 0, 0, RasterOp::SrcCopy);   // shifted up-left, source clipped too
    EXPECT_EQ(dst.GetPixel(0, 0), Rgb(1, 1, 1));
    EXPECT_EQ(dst.GetPixel(2, 2), Rgb(3, 3, 1));
    Surface dst2(3, 3, kWhitePixel);
    BitBlt(dst2, 1, 1, 4, 4, src, 2, 2, RasterOp::SrcCopy);      // source runs out first
    EXPECT_EQ(dst2.GetPixel(0, 0), kWhitePixel);
    EXPECT_EQ(dst2.GetPixel(1, 1), Rgb(2, 2, 1));
    EXPECT_EQ(dst2.GetPixel(2, 2), Rgb(3, 3, 1));
    BitBlt(dst2, 5, 5, 2, 2, src, 0, 0, RasterOp::SrcCopy);      // wholly outside: nothing
    // A source x of -9 with width 2 leaves no pixel to copy, so dst2(0, 0) stays white.
    BitBlt(dst2, 0, 0, 2, 2, src, -9, 0, RasterOp::SrcCopy);
    EXPECT_EQ(dst2.GetPixel(0, 0), kWhitePixel);
}

// Copying a surface onto itself with an overlap must give the same result as copying from an
// untouched snapshot. For each shift direction the pixels must be visited in an order that reads
// each source pixel before it is overwritten. SrcInvert also reads the destination, so both
// operands are tested.
TEST(BitBlt, SelfCopiesOverlapSafelyInEveryDirection) {
    struct Case { int dx, dy; };
    for (Case c : {Case{1, 0}, Case{-1, 0}, Case{0, 1}, Case{0, -1}, Case{2, 1}, Case{-1, -2}}) {
        for (RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcInvert}) {
            Surface s(6, 6), reference(6, 6);
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x) s.SetPixel(x, y, Rgb(x * 10, y * 10, 7)), reference.SetPixel(x, y, Rgb(x * 10, y * 10, 7));
            Surface copy = s;
            BitBlt(s, 2 + c.dx, 2 + c.dy, 3, 3, s, 2, 2, op);
            BitBlt(reference, 2 + c.dx, 2 + c.dy, 3, 3, copy, 2, 2, op);
            EXPECT_EQ(s, reference) << c.dx << ',' << c.dy;
        }
    }
}

// Each destination pixel takes the source pixel under its centre. At 2 → 4, pixel 1 has its centre
// at 0.75, which falls in source pixel 0. At 3 → 2, centres 0.5 and 1.5 scale by 1.5 to 0.75 and
// 2.25, so pixels 0 and 2 are used.
TEST(StretchBlt, SamplesTheNearestPixelAndClips) {
    Surface src(2, 2);
    src.SetPixel(0, 0, Rgb(1, 0, 0));
    src.SetPixel(1, 0, Rgb(2, 0, 0));
    src.SetPixel(0, 1, Rgb(3, 0, 0));
    src.SetPixel(1, 1, Rgb(4, 0, 0));
    Surface dst(4, 4);
    StretchBlt(dst, 0, 0, 4, 4, src, 0, 0, 2, 2, RasterOp::SrcCopy);
    EXPECT_EQ(dst.GetPixel(1, 1), Rgb(1, 0, 0));
    EXPECT_EQ(dst.GetPixel(2, 1), Rgb(2, 0, 0));
    EXPECT_EQ(dst.GetPixel(3, 3), Rgb(4, 0, 0));
    Surface big(3, 1), small(3, 1);   // 3 → 2 pixels: centres at 0.75 and 2.25
    big.SetPixel(0, 0, Rgb(1, 0, 0));
    big.SetPixel(1, 0, Rgb(2, 0, 0));
    big.SetPixel(2, 0, Rgb(3, 0, 0));
    StretchBlt(small, 0, 0, 2, 1, big, 0, 0, 3, 1, RasterOp::SrcCopy);
    EXPECT_EQ(small.GetPixel(0, 0), Rgb(1, 0, 0));
    EXPECT_EQ(small.GetPixel(1, 0), Rgb(3, 0, 0));
    Surface edge(4, 4, kWhitePixel);
    // Drawn from (-2, -2), only the lower-right quarter lands: edge(0, 0) shows src(1, 1), and
    // edge(2, 2) is outside the drawn area.
    StretchBlt(edge, -2, -2, 4, 4, src, 0, 0, 2, 2, RasterOp::SrcCopy);
    EXPECT_EQ(edge.GetPixel(0, 0), Rgb(4, 0, 0));
    EXPECT_EQ(edge.GetPixel(2, 2), kWhitePixel);
}

TEST(Surface, PixelsBoxesAndFramesClip) {
    Surface s(4, 3, kBlackPixel);
    // A write outside the surface is ignored.
    s.SetPixel(9, 9, kWhitePixel);
    EXPECT_EQ(s.GetPixel(9, 9), kBlackPixel);
    // The rectangle from (-2, -2) of size 4 is clipped to columns and rows 0 and 1.
    s.FillRect(-2, -2, 4, 4, kWhitePixel);
    EXPECT_EQ(s.GetPixel(1, 1), kWhitePixel);
    EXPECT_EQ(s.GetPixel(2, 2), kBlackPixel);
    s.Fill(kBlackPixel);
    s.FrameRect(0, 0, 4, 3, kWhitePixel);
    EXPECT_EQ(s.GetPixel(3, 2), kWhitePixel);
    EXPECT_EQ(s.GetPixel(1, 1), kBlackPixel);
    // The colour number holds red in its low byte, then green (× 256), then blue (× 65536).
    EXPECT_EQ(PixelFromColour(255 + 256 * 128), Rgb(255, 128, 0));
    EXPECT_EQ(ColourFromPixel(Rgb(1, 2, 3)), 1 + 256 * 2 + 65536 * 3);
}

}  // namespace
