/*
 * Builds the two sheets in passes over the layout table onto one shared ARGB canvas. First, each
 * painted rectangle is drawn by the painter found under its name, with alpha cut to none or full
 * at 128. Next, mirror rectangles copy their already drawn originals. The canvas is then split
 * into the colour sheet and the mask, and finally, outside Cutout rectangles, pure-black sprite
 * pixels become ink. Faults are gathered as text in problems, and the build carries on past them.
 */
#include "sheet_builder.h"

#include "paint_kit.h"
#include "sprite_layout.h"

namespace spritegen {
namespace {

// A pixel at least half covered belongs to the sprite; the sheets know no partial transparency.
constexpr int kSolidAlpha = 128;

QRect rectOf(const SpriteRect& s) { return {s.x, s.y, s.w, s.h}; }

QString describe(const SpriteRect& s) { return QString::fromUtf8(s.name.data(), int(s.name.size())); }

void paintOne(QImage& canvas, const SpriteRect& s, const SpritePainter& painter, QStringList& problems)
{
    QImage picture(s.w, s.h, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        // Cutout pictures get hard, unsmoothed edges. The others are antialiased, and their edges
        // are then cut at kSolidAlpha.
        p.setRenderHint(QPainter::Antialiasing, s.cover != Cover::Cutout);
        p.setRenderHint(QPainter::TextAntialiasing);
        painter(p, s.w, s.h);
    }
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            const QRgb src = picture.pixel(x, y);
            const bool solid = qAlpha(src) >= kSolidAlpha;
            // Every thin pixel of an Opaque picture is reported separately and left out.
            if (s.cover == Cover::Opaque && !solid) {
                problems << QStringLiteral("%1: hole at (%2, %3) in an opaque picture").arg(describe(s)).arg(x).arg(y);
                continue;
            }
            if (!solid) continue;
            // Only a solid pixel already there with a different RGB counts as a clash; an overlap
            // in identical colour passes.
            const QRgb old = canvas.pixel(s.x + x, s.y + y);
            // Rectangles that share a column must agree on it.
            if (qAlpha(old) >= kSolidAlpha && (old & 0xffffff) != (src & 0xffffff))
                problems << QStringLiteral("%1: clashes with a neighbour at (%2, %3)")
                                .arg(describe(s)).arg(s.x + x).arg(s.y + y);
            // Alpha is forced to 255, so a pixel at alpha 128 lands on the canvas fully solid.
            canvas.setPixel(s.x + x, s.y + y, qRgba(qRed(src), qGreen(src), qBlue(src), 255));
        }
    }
}

void copyMirrored(QImage& canvas, const SpriteRect& s, const SpriteRect& original)
{
    // The source is copied out first, so the writes below never read pixels this loop has already
    // changed.
    const QImage source = canvas.copy(rectOf(original));
    // The origin picks the axis: left-right flips horizontally, up-down vertically.
    const QImage flipped = source.mirrored(s.origin == Origin::MirrorLeftRight, s.origin == Origin::MirrorUpDown);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) canvas.setPixel(s.x + x, s.y + y, flipped.pixel(x, y));
}

}  // namespace

SpriteSheets buildSpriteSheets(const PainterTable& painters)
{
    SpriteSheets sheets;
    QImage canvas(kSheetWidth, kSheetHeight, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);

    for (const SpriteRect& s : kSpriteLayout) {
        if (s.origin != Origin::Painted) continue;
        const auto painter = painters.find(s.name);
        if (painter == painters.end()) {
            sheets.problems << describe(s) + QStringLiteral(": no painter");
            continue;
        }
        paintOne(canvas, s, painter->second, sheets.problems);
    }
    // Mirror copies come after every original, in table order, so a mirror of a mirror works.
    for (const SpriteRect& s : kSpriteLayout) {
        if (s.origin != Origin::MirrorLeftRight && s.origin != Origin::MirrorUpDown) continue;
        const SpriteRect* original = findSprite(s.of);
        // A mirror needs an original of exactly its size; otherwise it is reported and its
        // rectangle stays transparent.
        if (original == nullptr || original->w != s.w || original->h != s.h) {
            sheets.problems << describe(s) + QStringLiteral(": bad mirror original");
            continue;
        }
        copyMirrored(canvas, s, *original);
    }

    sheets.colour = QImage(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    sheets.mask = QImage(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    for (int y = 0; y < kSheetHeight; ++y) {
        for (int x = 0; x < kSheetWidth; ++x) {
            const QRgb px = canvas.pixel(x, y);
            // Below the threshold, a pixel is black in the colour sheet and white in the mask.
            if (qAlpha(px) < kSolidAlpha) {
                sheets.colour.setPixel(x, y, qRgb(0, 0, 0));
                sheets.mask.setPixel(x, y, qRgb(255, 255, 255));
                continue;
            }
            sheets.colour.setPixel(x, y, qRgb(qRed(px), qGreen(px), qBlue(px)));
            sheets.mask.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    // Outside the lake-corner masks a sprite pixel must add something when painted with OR.
    for (const SpriteRect& s : kSpriteLayout) {
        // Cutout rectangles may keep true black on solid pixels; every other rectangle turns such
        // pixels into ink.
        if (s.cover == Cover::Cutout) continue;
        for (int y = s.y; y < s.y + s.h; ++y)
            for (int x = s.x; x < s.x + s.w; ++x)
                if (sheets.mask.pixel(x, y) == qRgb(0, 0, 0) && (sheets.colour.pixel(x, y) & 0xffffff) == 0)
                    sheets.colour.setPixel(x, y, kInk.rgb());
    }
    return sheets;
}

}  // namespace spritegen
