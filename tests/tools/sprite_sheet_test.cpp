// Checks the committed sprite sheets against the layout the game copies from:
// both sheets are 565 x 327, the mask is strictly black and white and agrees
// with the colour sheet, every picture has pixels, opaque pictures are solid,
// mirrored copies are true mirror images, the cells written while the game
// runs are left blank, and nothing is painted outside the pictures.

#include "sprite_layout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <set>
#include <string>

namespace {

using spritegen::Cover;
using spritegen::kSpriteLayout;
using spritegen::Origin;
using spritegen::SpriteRect;

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

QImage loadSheet(const char* file)
{
    return QImage(QStringLiteral(QUILLABY_SPRITES_DIR "/") + QString::fromLatin1(file)).convertToFormat(QImage::Format_RGB32);
}

class SpriteSheetTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        colour = new QImage(loadSheet("colour.png"));
        mask = new QImage(loadSheet("mask.png"));
    }
    static void TearDownTestSuite()
    {
        delete colour;
        delete mask;
    }
    static bool isSprite(int x, int y) { return mask->pixel(x, y) == kBlack; }
    static bool isBlank(const SpriteRect& s)
    {
        for (int y = s.y; y < s.y + s.h; ++y)
            for (int x = s.x; x < s.x + s.w; ++x)
                if (isSprite(x, y) || colour->pixel(x, y) != kBlack) return false;
        return true;
    }

    static inline QImage* colour = nullptr;
    static inline QImage* mask = nullptr;
};

std::string describe(const SpriteRect& s) { return std::string(s.name); }

TEST(SpriteLayoutTest, EveryRectangleFitsTheSheetAndEveryMirrorHasAnOriginalOfItsSize)
{
    std::set<std::string_view> names;
    for (const SpriteRect& s : kSpriteLayout) {
        SCOPED_TRACE(describe(s));
        EXPECT_TRUE(names.insert(s.name).second) << "duplicate name";
        EXPECT_GT(s.w, 0);
        EXPECT_GT(s.h, 0);
        EXPECT_GE(s.x, 0);
        EXPECT_GE(s.y, 0);
        EXPECT_LE(s.x + s.w, spritegen::kSheetWidth);
        EXPECT_LE(s.y + s.h, spritegen::kSheetHeight);
        if (s.origin == Origin::MirrorLeftRight || s.origin == Origin::MirrorUpDown) {
            const SpriteRect* original = spritegen::findSprite(s.of);
            ASSERT_NE(original, nullptr);
            EXPECT_EQ(original->w, s.w);
            EXPECT_EQ(original->h, s.h);
        }
        if (s.origin == Origin::InsideOf) {
            const SpriteRect* outer = spritegen::findSprite(s.of);
            ASSERT_NE(outer, nullptr);
            EXPECT_TRUE(QRect(outer->x, outer->y, outer->w, outer->h).contains(QRect(s.x, s.y, s.w, s.h)));
        }
    }
}

TEST_F(SpriteSheetTest, BothSheetsAre565By327)
{
    for (const QImage* sheet : {colour, mask}) {
        ASSERT_FALSE(sheet->isNull());
        EXPECT_EQ(sheet->width(), spritegen::kSheetWidth);
        EXPECT_EQ(sheet->height(), spritegen::kSheetHeight);
    }
}

// Masked copies AND the mask, then OR (or XOR) the colours: a transparent pixel
// must be black in colour, or it would tint whatever lies under the sprite.
TEST_F(SpriteSheetTest, MaskIsBlackAndWhiteAndColourIsBlackWhereMaskIsWhite)
{
    for (int y = 0; y < mask->height(); ++y) {
        for (int x = 0; x < mask->width(); ++x) {
            const QRgb m = mask->pixel(x, y);
            ASSERT_TRUE(m == kBlack || m == kWhite) << "mask pixel (" << x << ", " << y << ")";
            if (m == kWhite) {
                ASSERT_EQ(colour->pixel(x, y), kBlack) << "colour pixel (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(SpriteSheetTest, NothingIsPaintedOutsideThePictures)
{
    QImage covered(mask->size(), QImage::Format_Mono);
    covered.fill(0);
    for (const SpriteRect& s : kSpriteLayout)
        for (int y = s.y; y < s.y + s.h; ++y)
            for (int x = s.x; x < s.x + s.w; ++x) covered.setPixel(x, y, 1);
    for (int y = 0; y < mask->height(); ++y)
        for (int x = 0; x < mask->width(); ++x)
            if (covered.pixelIndex(x, y) == 0) {
                ASSERT_FALSE(isSprite(x, y)) << "stray pixel (" << x << ", " << y << ")";
            }
}

TEST_F(SpriteSheetTest, EachPictureHasPixelsAndRunTimeCellsAreBlank)
{
    for (const SpriteRect& s : kSpriteLayout) {
        SCOPED_TRACE(describe(s));
        if (s.origin == Origin::RunTime) {
            EXPECT_TRUE(isBlank(s)) << "a cell the game writes while running holds pixels";
            continue;
        }
        EXPECT_FALSE(isBlank(s)) << "empty picture";
    }
}

// Pixels painted with OR must add something; only the lake-corner masks hold
// black inside the mask, where the corner is cut out and nothing is added.
TEST_F(SpriteSheetTest, SpritePixelsAreNeverPureBlackOutsideCornerMasks)
{
    for (const SpriteRect& s : kSpriteLayout) {
        if (s.cover == Cover::Cutout) continue;
        SCOPED_TRACE(describe(s));
        for (int y = s.y; y < s.y + s.h; ++y)
            for (int x = s.x; x < s.x + s.w; ++x)
                if (isSprite(x, y)) {
                    ASSERT_NE(colour->pixel(x, y), kBlack) << "at (" << x << ", " << y << ")";
                }
    }
}

TEST_F(SpriteSheetTest, OpaquePicturesAreSolid)
{
    for (const SpriteRect& s : kSpriteLayout) {
        if (s.cover != Cover::Opaque) continue;
        SCOPED_TRACE(describe(s));
        for (int y = s.y; y < s.y + s.h; ++y)
            for (int x = s.x; x < s.x + s.w; ++x) ASSERT_TRUE(isSprite(x, y)) << "hole at (" << x << ", " << y << ")";
    }
}

TEST_F(SpriteSheetTest, MirroredCopiesAreExactMirrorImages)
{
    int mirrors = 0;
    for (const SpriteRect& s : kSpriteLayout) {
        if (s.origin != Origin::MirrorLeftRight && s.origin != Origin::MirrorUpDown) continue;
        ++mirrors;
        SCOPED_TRACE(describe(s));
        const SpriteRect& o = *spritegen::findSprite(s.of);
        const bool leftRight = s.origin == Origin::MirrorLeftRight;
        for (int y = 0; y < s.h; ++y) {
            for (int x = 0; x < s.w; ++x) {
                const int ox = o.x + (leftRight ? s.w - 1 - x : x);
                const int oy = o.y + (leftRight ? y : s.h - 1 - y);
                ASSERT_EQ(colour->pixel(s.x + x, s.y + y), colour->pixel(ox, oy)) << "colour at (" << x << ", " << y << ")";
                ASSERT_EQ(mask->pixel(s.x + x, s.y + y), mask->pixel(ox, oy)) << "mask at (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_GT(mirrors, 0);
}

// The colour dialog offers four colour slots per ground texture; a texture with
// more colours would have some the player cannot change.
TEST_F(SpriteSheetTest, GroundTexturesUseAtMostFourColours)
{
    for (const SpriteRect& s : kSpriteLayout) {
        if (!s.name.starts_with("texture_")) continue;
        SCOPED_TRACE(describe(s));
        std::set<QRgb> colours;
        for (int y = s.y; y < s.y + s.h; ++y)
            for (int x = s.x; x < s.x + s.w; ++x) colours.insert(colour->pixel(x, y));
        EXPECT_LE(colours.size(), 4u);
    }
}

}  // namespace
