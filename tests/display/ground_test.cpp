// Ground cells drawn from synthetic sheets: textures, wall edges, bushes growing into
// hedges, fences, and the lake corners composed in the scratch cell.

#include <gtest/gtest.h>

#include "display/ground.h"
#include "game/tile_codes.h"
#include "synthetic_sheets.h"
#include "test_context.h"

namespace {

constexpr int kFloorX = 271, kLakeX = 307, kWallX = 343, kTextureY = 259;

class GroundTest : public ::testing::Test {
protected:
    void SetUp() override { ctx.sheets = CoordinateSheets(); }
    Surface Draw(int type, int bits, int frame) {
        Surface cell = PatternedSurface(36, 36);
        DrawGround(ctx, cell, 0, 0, type, bits, frame);
        return cell;
    }
    Pixel Sheet(int x, int y) const { return ctx.sheets.colour.GetPixel(x, y); }

    TestContext tc;
    Context& ctx = tc.ctx;
};

TEST_F(GroundTest, TexturesAndTheMovingWater) {
    for (int frame : {-1, 0, 1}) {
        Surface floor = Draw(terrain::Floor, 0, frame), lake = Draw(terrain::Lake, 0, frame);
        for (int y = 0; y < 36; ++y) {
            for (int x = 0; x < 36; ++x) {
                ASSERT_EQ(floor.GetPixel(x, y), Sheet(kFloorX + x, kTextureY + y));
                // In frame 1 the water has moved up by six rows, wrapping round.
                int row = frame == 1 ? (y + 6) % 36 : y;
                ASSERT_EQ(lake.GetPixel(x, y), Sheet(kLakeX + x, kTextureY + row)) << frame;
            }
        }
    }
}

TEST_F(GroundTest, WallFinishesItsOpenSides) {
    // The top 6 × 9 of an open side repeats on rows 9..17 and 27..35.
    auto finished = [&](const Surface& cell, int column) {
        for (int y = 0; y < 36; ++y) {
            for (int x = column; x < column + 6; ++x) {
                int row = (y >= 9 && y < 18) || y >= 27 ? y % 9 : y;
                if (cell.GetPixel(x, y) != Sheet(kWallX + x, kTextureY + row)) return false;
            }
        }
        return true;
    };
    auto plain = [&](const Surface& cell, int column) {
        for (int y = 0; y < 36; ++y)
            for (int x = column; x < column + 6; ++x)
                if (cell.GetPixel(x, y) != Sheet(kWallX + x, kTextureY + y)) return false;
        return true;
    };
    struct Case {
        int bits, frame;
        bool left, right;
    };
    const Case cases[] = {{0, 0, false, false}, {1, 0, true, false}, {2, 0, false, true},
                          {12, 0, false, false}, {15, 1, true, true},
                          {0, kIconFrame, true, true}};   // a palette icon shows both edges finished
    for (const Case& c : cases) {
        Surface cell = Draw(terrain::Wall, c.bits, c.frame);
        EXPECT_TRUE(c.left ? finished(cell, 0) : plain(cell, 0)) << c.bits;
        EXPECT_TRUE(c.right ? finished(cell, 30) : plain(cell, 30)) << c.bits;
        EXPECT_TRUE(plain(cell, 6) && plain(cell, 24)) << c.bits;
    }
}

TEST_F(GroundTest, BushesGrowIntoAHedge) {
    ctx.sheets = SievedSheets();
    const std::vector<Copy> floor{{kFloorX, kTextureY, 36, 36, 0, 0}};
    struct Case {
        int type, bits, frame;
        bool onFloor;
        std::vector<Copy> pieces;
    };
    const std::vector<Copy> closedAllRound{
        {253, 277, 18, 18, 0, 0},  {163, 277, 36, 18, 0, 0}, {199, 277, 18, 18, 18, 0},
        {217, 259, 18, 36, 0, 0},  {235, 259, 36, 36, 0, 0}, {163, 259, 18, 36, 18, 0},
        {181, 259, 18, 18, 0, 18}, {199, 259, 36, 18, 0, 18}, {235, 259, 18, 18, 18, 18},
    };
    const Case cases[] = {
        {3, 0, 0, false, closedAllRound},                                  // nine pieces, no floor
        {3, 15, 0, true, {{235, 259, 36, 36, 0, 0}}},                      // one bush of look (3 + 2) mod 3
        {4, 15, 1, true, {{163, 259, 36, 36, 0, 0}}},
        {5, 0, kIconFrame, false, {{199, 259, 36, 36, 0, 0}}},             // icon: one bush, no floor
        {3, 1 | 4 | 8, 0, true, {{235, 259, 36, 36, 0, 0}, {163, 259, 18, 36, 18, 0}}},   // closed on the right
    };
    for (const Case& c : cases) {
        Surface cell = Draw(c.type, c.bits, c.frame);
        Surface want = PatternedSurface(36, 36);
        if (c.onFloor) ApplyCopies(want, ctx.sheets, floor, RasterOp::SrcCopy, RasterOp::SrcCopy);
        ApplyCopies(want, ctx.sheets, c.pieces, RasterOp::SrcAnd, RasterOp::SrcInvert);
        EXPECT_EQ(cell, want) << c.type << "/" << c.bits << "/" << c.frame;
    }
}

TEST_F(GroundTest, FencePieces) {
    const Copy floor{kFloorX, kTextureY, 36, 36, 0, 0};
    const Copy across{529, 28, 36, 24, 0, 6}, down{64, 259, 24, 36, 6, 0};
    struct Case {
        int bits, frame;
        std::vector<Copy> copies;
    };
    const Case cases[] = {
        {15, 0, {floor, across, down}},   // a crossing: the upright over the rail
        {0, 0, {floor}},
        {kRunLeft, 1, {floor, across}},
        {kRunDown, 0, {floor, down}},
        {kRunLeft | kRunRight, kIconFrame, {across}},   // an icon without floor
    };
    for (const Case& c : cases) {
        Surface want = PatternedSurface(36, 36);
        ApplyCopies(want, ctx.sheets, c.copies, RasterOp::SrcCopy, RasterOp::SrcCopy);
        EXPECT_EQ(Draw(terrain::Fence, c.bits, c.frame), want) << c.bits;
    }
}

// The corner row of the sheets: in each 12 × 12 square the mask of the cell's own part
// is white above the diagonal and the mask of the inserted part white below it, and
// the colour squares carry coordinate "shore lines".
class CornerTest : public GroundTest {
protected:
    void SetUp() override {
        GroundTest::SetUp();
        for (int u = 0; u < 96; u += 24) {
            for (int r = 0; r < 12; ++r) {
                for (int c = 0; c < 12; ++c) {
                    ctx.sheets.mask.SetPixel(u + c, 235 + r, c + r < 12 ? kWhitePixel : kBlackPixel);
                    ctx.sheets.mask.SetPixel(u + 12 + c, 235 + r, c + r < 12 ? kBlackPixel : kWhitePixel);
                }
            }
        }
    }
    // The composition, pixel by pixel: own & ownMask ^ ((other & insertedMask) ^ shore).
    Pixel Composed(Pixel own, Pixel other, Pixel ownMask, Pixel insertedMask, Pixel shore) const {
        return ((own & ownMask) ^ ((other & insertedMask) ^ shore)) | kOpaque;
    }
};

TEST_F(CornerTest, LakeCornersReplaceTheFlaggedCornersAlongTheShore) {
    for (int type : {terrain::Floor, terrain::Lake}) {
        for (int bits : {1, 2, 4, 8, 6, 15}) {
            for (int frame : {0, 1}) {
                Surface cell = Draw(type, bits, frame);
                const int ownX = type == terrain::Lake ? kLakeX : kFloorX;
                const int otherX = type == terrain::Lake ? kFloorX : kLakeX;
                for (int y = 0; y < 36; ++y) {
                    for (int x = 0; x < 36; ++x) {
                        auto rowOf = [&](int texture, int row) {
                            return texture == kLakeX && frame == 1 ? (row + 6) % 36 : row;
                        };
                        const Pixel own = Sheet(ownX + x, kTextureY + rowOf(ownX, y));
                        const int i = y / 24, j = x / 24;
                        const bool inCorner = y % 24 < 12 && x % 24 < 12 && (y < 12 || y >= 24) &&
                                              (x < 12 || x >= 24) && (bits & (1 << (j + 2 * i)));
                        if (!inCorner) {
                            ASSERT_EQ(cell.GetPixel(x, y), own) << type << "/" << bits << " at " << x << "," << y;
                            continue;
                        }
                        const int u = 48 * i + 24 * j, c = x % 12, r = y % 12;
                        const Pixel other = Sheet(otherX + x, kTextureY + rowOf(otherX, y));
                        const Pixel shore = Sheet((type == terrain::Lake ? u + 12 : u) + c, 235 + r);
                        const Pixel want = Composed(own, other, ctx.sheets.mask.GetPixel(u + c, 235 + r),
                                                    ctx.sheets.mask.GetPixel(u + 12 + c, 235 + r), shore);
                        ASSERT_EQ(cell.GetPixel(x, y), want) << type << "/" << bits << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST_F(CornerTest, IconsHaveNoCornersAndOnlyLakePartsMoveBetweenFrames) {
    EXPECT_EQ(Draw(terrain::Floor, 15, kIconFrame), Draw(terrain::Floor, 0, 0));
    EXPECT_EQ(Draw(terrain::Lake, 15, kIconFrame), Draw(terrain::Lake, 0, 0));

    // A floor cell with four lake corners: frames differ only where the lake shows.
    Surface frame0 = Draw(terrain::Floor, 15, 0), frame1 = Draw(terrain::Floor, 15, 1);
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 36; ++x) {
            const bool inCorner = (y < 12 || y >= 24) && (x < 12 || x >= 24);
            const bool lakePart = inCorner && (x % 24) + (y % 24) >= 12;
            if (!lakePart) {
                EXPECT_EQ(frame0.GetPixel(x, y), frame1.GetPixel(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_NE(frame0, frame1);
    for (int type : {terrain::Wall, terrain::BushFirst, terrain::Fence}) {
        EXPECT_EQ(Draw(type, 5, 0), Draw(type, 5, 1)) << type;
    }
}

}  // namespace
