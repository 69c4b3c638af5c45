// Things lying on the floor: bananas, keys and the gates they open, force
// arrows, holes, rafts, signs, pickups, splashes, cages and flying arrows.

#include "paint_kit.h"
#include "sprite_painters.h"

#include <QImage>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace spritegen {
namespace {

// --- bananas -------------------------------------------------------------

void bananaPile(QPainter& p, int w, int h, int count)
{
    // The stem point is used only to centre the cap horizontally at w / 2; its y value is not
    // read, and the cap's rectangle sets its own top at y = 1.
    const QPointF stem(w / 2.0, 3.5);
    // A count of 1 draws one banana and 2 draws a fanned pair. Any other count, including 0 or a
    // negative one, falls through to the three-banana pile; the table registers only 1 to 3.
    if (count == 1) {
        banana(p, QPointF(w / 2.0 - 1, 4), QPointF(w / 2.0 + 1, h - 3), -5, 4.5);
    } else if (count == 2) {
        banana(p, QPointF(w / 2.0 - 1, 4), QPointF(4, h - 4), -3.5, 4.5);
        banana(p, QPointF(w / 2.0 + 1, 4), QPointF(w - 4, h - 4), 3.5, 4.5);
    } else {
        banana(p, QPointF(w / 2.0 - 2, 4), QPointF(3.5, h - 6), -3.5, 4.3);
        banana(p, QPointF(w / 2.0 + 2, 4), QPointF(w - 3.5, h - 6), 3.5, 4.3);
        // The middle banana is drawn last, so it lies over the inner ends of the two side bananas.
        banana(p, QPointF(w / 2.0, 4.5), QPointF(w / 2.0 + 1, h - 2.5), -3.5, 4.5);
    }
    // The cap is painted after every banana, so it covers the point near (w / 2, 4) where their
    // stalks meet.
    QPainterPath cap;
    cap.addRoundedRect(QRectF(stem.x() - 2.5, 1, 5, 5), 1.5, 1.5);
    shade(p, cap, QColor(110, 150, 50), 1.0);
}

// --- keys, locks and gates -------------------------------------------------

void key(QPainter& p, int, int h, int colour)
{
    // Width is ignored: the key is laid out in fixed pixel coordinates and centred only
    // vertically, on cy = h / 2.
    const QColor c = keyColour(colour);
    const qreal cy = h / 2.0;
    QPainterPath shaft;
    shaft.addRoundedRect(QRectF(11, cy - 2, 18.5, 4), 1.5, 1.5);
    // The two bit rectangles start at cy + 1, inside the shaft's lower edge at cy + 2, so they
    // overlap it and hang below as teeth.
    shaft.addRect(QRectF(22, cy + 1, 3, 4.5));
    shaft.addRect(QRectF(26.5, cy + 1, 3, 3.5));
    // The shaft and teeth are three overlapping subpaths; the merged path is what gets shaded.
    shade(p, merged(shaft), c, 1.1);
    // The bow is centred at x = 7.5 with size 5.6 and is painted after the shaft, which starts at
    // x = 11, so it covers the join.
    const QPainterPath bow = keyShape(colour, QPointF(7.5, cy), 5.6);
    shade(p, bow, c, 1.3);
    // A hole through the bow, punched in the bow's own shape.
    QPainterPath hole = keyShape(colour, QPointF(7.5, cy + (colour == 2 ? 1 : 0)), 2.0);
    // darker(220) divides the key colour's brightness by 2.2, so the hole reads as a gap rather
    // than a second shape.
    p.fillPath(hole, c.darker(220));
    highlight(p, QRectF(3, cy - 5, 5, 4), 190);
}

const QColor kPlateBorder(40, 36, 44);

// Lock and gate-arrow plates: every pixel painted, and the same border colour all
// round, because neighbouring plates share their border column on the sheet.
void plate(QPainter& p, int w, int h, const QColor& face)
{
    // The whole rectangle is filled with the border colour first. The inset gradient then leaves
    // exactly a one-pixel ring of kPlateBorder on every side.
    p.fillRect(0, 0, w, h, kPlateBorder);
    // The gradient runs top to bottom between the rows just inside the border, from lighter(130)
    // to darker(125) of the face colour.
    QLinearGradient g(0, 1, 0, h - 1);
    g.setColorAt(0, face.lighter(130));
    g.setColorAt(1, face.darker(125));
    p.fillRect(1, 1, w - 2, h - 2, g);
}

void lock(QPainter& p, int w, int h, int colour)
{
    plate(p, w, h, QColor(84, 80, 92));
    const QColor c = keyColour(colour);
    shade(p, keyShape(colour, QPointF(7, h / 2.0), 3.6), c, 1.0);
    // Keyhole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 22, 28));
    // The circle (centre y 4.8, radius 1.8) and the slot (y 5 to 9.5) overlap, so together they
    // form one keyhole shape.
    p.drawEllipse(QPointF(15.5, 4.8), 1.8, 1.8);
    p.drawRect(QRectF(14.8, 5, 1.4, 4.5));
}

void gateArrow(QPainter& p, int w, int h, bool up)
{
    plate(p, w, h, QColor(84, 80, 92));
    // save() and restore() keep the rotation from leaking into anything drawn later with the same
    // painter.
    p.save();
    if (up) {
        // Translating by w and then rotating 90 maps (x, y) to (w − y, x). The left-pointing tip
        // at (2, 6) lands at (w − 6, 2), so the arrow points up.
        p.translate(w, 0);
        p.rotate(90);
    }
    // Pointing left.
    const QPainterPath arrow = polygon({{2, 6}, {6.5, 2}, {6.5, 4.5}, {10, 4.5}, {10, 7.5}, {6.5, 7.5}, {6.5, 10}});
    // The arrow is filled first and stroked second, so the outline sits on top of the fill's edge.
    p.fillPath(arrow, QColor(255, 226, 90));
    p.strokePath(arrow, QPen(QColor(120, 80, 20), 0.6));
    p.restore();
}

// Wooden boards filling the whole piece: the gate is drawn without a mask.
void boards(QPainter& p, int w, int h, bool across)
{
    // The dark fill shows through the one-pixel gaps between boards, because each board is inset
    // by half a pixel on every side.
    p.fillRect(0, 0, w, h, palette::woodDark.darker(150));
    const int count = 3;
    // Three boards share the span. For example, h = 36 drawn across gives span 12 and boards at y
    // 0.5 to 11.5, 12.5 to 23.5 and 24.5 to 35.5.
    const qreal span = (across ? h : w) / qreal(count);
    for (int i = 0; i < count; ++i) {
        const QRectF r = across ? QRectF(0.5, i * span + 0.5, w - 1, span - 1) : QRectF(i * span + 0.5, 0.5, span - 1, h - 1);
        // The gradient runs across each board's short side, lit at the top or left edge.
        QLinearGradient g(r.topLeft(), across ? r.bottomLeft() : r.topRight());
        g.setColorAt(0, palette::wood.lighter(122));
        g.setColorAt(1, palette::woodDark);
        p.setPen(QPen(kInk, 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 1.5, 1.5);
        // Grain and two nails on each board.
        const QColor grain = palette::woodDark.darker(115);
        if (across) {
            // The grain strokes use fixed pixel positions (6 to 14 and 20 to 29 along the board)
            // that do not scale with w or h.
            line(p, QPointF(6, r.center().y() - 1), QPointF(14, r.center().y() - 1), 0.7, grain);
            line(p, QPointF(20, r.center().y() + 1.5), QPointF(29, r.center().y() + 1.5), 0.7, grain);
        } else {
            line(p, QPointF(r.center().x() - 1, 6), QPointF(r.center().x() - 1, 14), 0.7, grain);
            line(p, QPointF(r.center().x() + 1.5, 21), QPointF(r.center().x() + 1.5, 30), 0.7, grain);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 64, 70));
        // Each board gets one nail 3.5 pixels in from each end of its long axis, centred across
        // its width.
        const QPointF a = across ? QPointF(3.5, r.center().y()) : QPointF(r.center().x(), 3.5);
        const QPointF b = across ? QPointF(w - 3.5, r.center().y()) : QPointF(r.center().x(), h - 3.5);
        p.drawEllipse(a, 1.1, 1.1);
        p.drawEllipse(b, 1.1, 1.1);
    }
}

// --- force arrows ------------------------------------------------------------

// A stone floor plate, exactly symmetric both ways: neighbouring arrows share a
// column, and each arrow's mirror image must meet its neighbour in that column.
void forcePlate(QPainter& p, int w, int h)
{
    // The plate is painted into an image first, so its pixels can be mirrored afterwards.
    QImage plate(w, h, QImage::Format_ARGB32);
    plate.fill(Qt::transparent);
    {
        QPainter q(&plate);
        q.setRenderHint(QPainter::Antialiasing);
        QPainterPath tile;
        tile.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
        q.fillPath(tile, QColor(96, 100, 124));
        q.strokePath(tile, QPen(kInk, 1));
        QPainterPath inner;
        inner.addRoundedRect(QRectF(2.5, 2.5, w - 5, h - 5), 2, 2);
        q.fillPath(inner, QColor(128, 134, 164));
    }
    // Each pixel copies its mirror in the top-left quadrant. With w = 24, x = 20 reads x = min(20,
    // 3) = 3. Quadrant pixels read themselves and never change, so the result is exactly symmetric
    // about both axes.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) plate.setPixel(x, y, plate.pixel(std::min(x, w - 1 - x), std::min(y, h - 1 - y)));
    // The finished image is drawn at the origin through the caller's painter, under its current
    // transform.
    p.drawImage(0, 0, plate);
}

void forceArrow(QPainter& p, int w, int h, bool up)
{
    forcePlate(p, w, h);
    p.save();
    if (up) {
        // Here the rotation is about the centre, unlike gateArrow's corner rotation; when w equals
        // h the plate and chevrons stay inside the piece. Left-pointing chevrons turn to point up.
        p.translate(w / 2.0, h / 2.0);
        p.rotate(90);
        p.translate(-w / 2.0, -h / 2.0);
    }
    // Two chevrons pointing left, bright on the dark plate.
    for (qreal x : {5.0, 11.5}) {
        const QPainterPath chevron = polygon({{x, 12}, {x + 6, 5.5}, {x + 9, 5.5}, {x + 3, 12}, {x + 9, 18.5}, {x + 6, 18.5}});
        // The gradient is set in the unrotated coordinates, covering the chevrons' y range of 5.5
        // to 18.5, and it turns with them.
        QLinearGradient g(0, 5, 0, 19);
        g.setColorAt(0, QColor(255, 240, 120));
        g.setColorAt(1, QColor(250, 160, 40));
        p.fillPath(chevron, g);
        p.strokePath(chevron, QPen(kInk, 0.8));
    }
    p.restore();
}

// --- other floor items ---------------------------------------------------------

void hole(QPainter& p, int w, int h)
{
    QPainterPath rim;
    rim.addEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
    shade(p, rim, QColor(140, 100, 62), 1.1);
    // The gradient's centre is lowered one pixel and it has radius w / 2. It is darkest at the
    // centre and lighter towards the pit's edge.
    QRadialGradient g(w / 2.0, h / 2.0 + 1, w / 2.0);
    g.setColorAt(0, QColor(26, 18, 14));
    g.setColorAt(1, QColor(70, 46, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The pit is inset 2 pixels from the rim at the top but only 1 at the bottom (rows 2.5 to h −
    // 1.5), so more rim shows along the far edge.
    p.drawEllipse(QRectF(3, 2.5, w - 6, h - 4));
}

void raft(QPainter& p, int w, int h, bool sinking)
{
    // Every later colour in the raft derives from log, so the sinking raft is duller throughout,
    // not just in its body.
    const QColor log = sinking ? QColor(120, 100, 70) : QColor(196, 140, 76);
    QPainterPath body;
    body.addRoundedRect(QRectF(0.5, 1, w - 1, h - 2), 5, 5);
    shade(p, body, log, 1.1);
    // Log end rings and a rope binding.
    p.setPen(QPen(log.darker(150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 2.5, 4, h - 5));
    p.drawEllipse(QRectF(w - 5.5, 2.5, 4, h - 5));
    // Rope bands sit 10 pixels from the left edge and 11 from the right, each 2.5 pixels wide,
    // with a dark line down the band's left edge.
    for (qreal x : {10.0, w - 11.0}) {
        p.fillRect(QRectF(x, 1, 2.5, h - 2), QColor(222, 200, 140));
        line(p, QPointF(x, 1.5), QPointF(x, h - 1.5), 0.6, QColor(120, 90, 50));
    }
    if (sinking) {  // water washing over the log
        p.setPen(QPen(QColor(190, 226, 250), 1.2));
        // The wave strokes use fixed x positions up to 33 and straddle the raft's middle row h /
        // 2.
        p.drawLine(QPointF(3, h / 2.0 + 1), QPointF(9, h / 2.0 - 1));
        p.drawLine(QPointF(15, h / 2.0 + 2), QPointF(22, h / 2.0));
        p.drawLine(QPointF(26, h / 2.0 - 1), QPointF(33, h / 2.0 + 1));
    }
}

void hintSign(QPainter& p, int w, int h)
{
    QPainterPath post;
    // The post starts at y = 16, inside the board (y 1 to 19), and is painted first, so the board
    // hides its top.
    post.addRect(QRectF(w / 2.0 - 2, 16, 4, h - 17));
    shade(p, post, palette::woodDark, 1.0);
    QPainterPath board;
    board.addRoundedRect(QRectF(1, 1, w - 2, 18), 3, 3);
    shade(p, board, palette::wood.lighter(115), 1.3);
    // If this font family is not installed, Qt's font matching substitutes another, which changes
    // the glyph's shape.
    QFont font(QStringLiteral("DejaVu Sans"), 11, QFont::Bold);
    QPainterPath mark;
    // addText puts the baseline at y = 0, so the glyph starts above the origin. The translate then
    // moves its bounding-box centre to (w / 2, 10), the board's middle.
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF b = mark.boundingRect();
    mark.translate(w / 2.0 - b.center().x(), 10 - b.center().y());
    p.fillPath(mark, QColor(200, 40, 40));
    p.strokePath(mark, QPen(kInk, 0.6));
}

void clock(QPainter& p, int w, int h)
{
    // Two bells, legs, then the round face with its hands.
    shadeEllipse(p, QRectF(1.5, 1.5, 9, 8), QColor(230, 190, 60), 1.1);
    // Both bells are painted before the red face, so the face covers their lower halves.
    shadeEllipse(p, QRectF(w - 10.5, 1.5, 9, 8), QColor(230, 190, 60), 1.1);
    line(p, QPointF(8, h - 5), QPointF(5, h - 1.5), 2.2);
    line(p, QPointF(w - 8, h - 5), QPointF(w - 5, h - 1.5), 2.2);
    // The face circle is w − 3 across and starts at y = 4.5. It fits only if h is at least about w
    // + 1.5.
    shadeEllipse(p, QRectF(1.5, 4.5, w - 3, w - 3), QColor(226, 64, 56), 1.3);
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(palette::white);
    // c is the centre of that face circle; for w = 32 it is (16, 19).
    const QPointF c(w / 2.0, 4.5 + (w - 3) / 2.0);
    // The white dial has a fixed radius of 9 whatever w is.
    p.drawEllipse(c, 9.0, 9.0);
    // Stepping i by 3 draws only the four quarter marks, at angles 0, π/2, π and 3π/2. The offset
    // (sin a, −cos a) puts a = 0 at the top, since y grows downwards.
    for (int i = 0; i < 12; i += 3) {
        const qreal a = i * M_PI / 6;
        line(p, c + QPointF(std::sin(a), -std::cos(a)) * 7.5, c + QPointF(std::sin(a), -std::cos(a)) * 8.6, 1.0);
    }
    // The long hand points straight up, and the short one just below three o'clock.
    line(p, c, c + QPointF(0, -6.5), 1.4);
    line(p, c, c + QPointF(4.5, 1.5), 1.4);
    highlight(p, QRectF(4, 7, 8, 6), 150);
}

// The heart starts at its bottom tip. Each lobe is built from two cubics, and the lobes meet at
// the notch (w / 2, 0.24h). Control points at −0.05w and 1.05w let the lobes bulge slightly
// outside r.
QPainterPath heartPath(const QRectF& r)
{
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QPainterPath path(QPointF(x + w / 2, y + h));
    path.cubicTo(QPointF(x - w * 0.05, y + h * 0.6), QPointF(x - w * 0.02, y + h * 0.05), QPointF(x + w * 0.27, y + h * 0.02));
    path.cubicTo(QPointF(x + w * 0.42, y), QPointF(x + w / 2, y + h * 0.14), QPointF(x + w / 2, y + h * 0.24));
    path.cubicTo(QPointF(x + w / 2, y + h * 0.14), QPointF(x + w * 0.58, y), QPointF(x + w * 0.73, y + h * 0.02));
    // The last curve ends back at the start point; a fill treats the path as closed.
    path.cubicTo(QPointF(x + w * 1.02, y + h * 0.05), QPointF(x + w * 1.05, y + h * 0.6), QPointF(x + w / 2, y + h));
    return path;
}

// The two frames' rectangles overlap by six rows on the sheet, which stay empty:
// the heart hops, high in one frame and landing squashed in the other.
void heart(QPainter& p, const QRectF& r)
{
    // The heart's size comes only from r, so the piece's own w and h play no part.
    shade(p, heartPath(r), QColor(236, 48, 72), 1.3);
    highlight(p, QRectF(r.x() + r.width() * 0.16, r.y() + r.height() * 0.12, r.width() * 0.32, r.height() * 0.26), 200);
}

void bonusStar(QPainter& p, int w, int h, bool bright)
{
    const QPointF c(w / 2.0, h / 2.0 + 1);
    // The bright frame has outer radius 15 and no turn; the other has 13 and a 0.12 turn. The
    // inner radius is 0.45 of the outer (6.75 against 5.85), so the star shrinks and twists
    // between frames.
    const qreal outer = bright ? 15 : 13, turn = bright ? 0.0 : 0.12;
    shade(p, star(c, outer, outer * 0.45, 5, turn), bright ? QColor(255, 222, 40) : QColor(250, 196, 30), 1.3);
    highlight(p, QRectF(c.x() - 6, c.y() - 8, 7, 6), 200);
    eye(p, c + QPointF(-2.6, -0.5), 1.6, {0, 0.3});
    eye(p, c + QPointF(2.6, -0.5), 1.6, {0, 0.3});
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree. Starting at 200° and sweeping 140°
    // counter-clockwise to 340° covers the ellipse's lower side: a smile.
    p.drawArc(QRectF(c.x() - 2.5, c.y() + 0.5, 5, 3.5), 200 * 16, 140 * 16);
    // Sparkles that move between the two frames.
    const QPointF sparkles[2][2] = {{{3, 4}, {28, 27}}, {{28, 3}, {3, 28}}};
    for (const QPointF& s : sparkles[bright ? 0 : 1]) {
        p.fillPath(star(s, 3.2, 0.9, 4), QColor(255, 255, 220));
    }
}

void splash(QPainter& p, int w, int h, bool big)
{
    const QPointF c(w / 2.0, h / 2.0);
    p.setBrush(Qt::NoBrush);
    // The same ellipse is stroked twice, wide and dark, then narrow and light. For the small
    // splash, 2.2 and 1.2 leave half a pixel of dark on each side of the light ring.
    p.setPen(QPen(QColor(40, 90, 170), big ? 2.8 : 2.2));
    p.drawEllipse(c, w / 2.0 - 1.6, h / 2.0 - 1.6);
    p.setPen(QPen(QColor(214, 238, 255), big ? 1.6 : 1.2));
    p.drawEllipse(c, w / 2.0 - 1.6, h / 2.0 - 1.6);
    if (big) {
        p.setPen(QPen(QColor(40, 90, 170), 0.7));
        p.setBrush(QColor(214, 238, 255));
        for (int i = 0; i < 5; ++i) {
            // Five droplets are spaced 72° apart, starting 0.3 rad from the right, each 5.5 pixels
            // from the centre.
            const qreal a = i * 2 * M_PI / 5 + 0.3;
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 5.5, 1.6, 1.6);
        }
    }
}

void starfish(QPainter& p, int w, int h)
{
    const QPointF c(w / 2.0, h / 2.0 + 1);
    QPainterPath body = star(c, 15, 6.5, 5, 0.2);
    shade(p, body, QColor(250, 128, 90), 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 170));
    for (int i = 0; i < 5; ++i) {
        // Angle −π/2 points up. With the 0.2 offset and 72° steps this gives five directions, each
        // with dots at distances 5 and 9 from the centre: ten dots in all.
        const qreal a = 0.2 + i * 2 * M_PI / 5 - M_PI / 2;
        for (qreal r : {5.0, 9.0}) p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r, 1.1, 1.1);
    }
    highlight(p, QRectF(c.x() - 5, c.y() - 6, 6, 5), 160);
}

// A cage of bars; sunk in a lake only its top shows above a ring of ripples.
void cage(QPainter& p, int w, int h, bool sunken)
{
    // Sunken, the cage is bluer, its top is lowered to y = 8 and its bottom fixed at 24 instead of
    // h − 3.
    const QColor iron = sunken ? QColor(110, 140, 160) : QColor(150, 156, 176);
    const qreal top = sunken ? 8 : 3;
    const qreal bottom = sunken ? 24 : h - 3.0;
    for (int i = 0; i < 5; ++i) {
        // The bar centres fall at x = 5, 11.5, 18, 24.5 and 31.
        const qreal x = 5 + i * 6.5;
        QPainterPath bar;
        bar.addRoundedRect(QRectF(x - 1.6, top, 3.2, bottom - top), 1.5, 1.5);
        shade(p, bar, iron, 0.9);
    }
    QPainterPath band;
    band.addRoundedRect(QRectF(1.5, top, w - 3, 4.5), 2, 2);
    // Only the standing cage gets a bottom band; the sunken one's lower part is under water.
    if (!sunken) band.addRoundedRect(QRectF(1.5, h - 6, w - 3, 4.5), 2, 2);
    shade(p, band, iron.darker(110), 1.1);
    QPainterPath ring;
    // The ring path holds two ellipses. Under the path's default odd-even fill rule the small one
    // is a hole, leaving a loop at the top centre.
    ring.addEllipse(QPointF(w / 2.0, top - 0.5), 3, 2.5);
    ring.addEllipse(QPointF(w / 2.0, top - 0.5), 1.3, 1.0);
    shade(p, ring, iron, 0.8);
    if (sunken) {  // the water line cutting across the bars, with ripples spreading out
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 96, 176), 2.4));
        // The water line is centred just above bottom (rows bottom − 5 to bottom + 4) and uses the
        // same dark-then-light double stroke as splash.
        p.drawEllipse(QRectF(1.5, bottom - 5, w - 3, 9));
        p.setPen(QPen(QColor(210, 236, 255), 1.2));
        p.drawEllipse(QRectF(1.5, bottom - 5, w - 3, 9));
        // The extra arc sweeps the same 200° to 340° as a smile, giving a ripple below the water
        // line.
        p.drawArc(QRectF(4, bottom + 3, w - 8, 7), 200 * 16, 140 * 16);
    }
}

// A flying arrow, head up, in a 6 x 30 strip.
void arrowUp(QPainter& p, int w, int h)
{
    const qreal cx = w / 2.0;
    QPainterPath shaft;
    // The shaft runs from y = 6, under the head (which ends at 8), down to h − 3, inside the
    // feathers (from h − 9).
    shaft.addRect(QRectF(cx - 0.9, 6, 1.8, h - 9));
    shade(p, shaft, QColor(190, 140, 80), 0.6);
    const QPainterPath head = polygon({{cx, 0.5}, {w - 0.3, 8}, {0.3, 8}});
    shade(p, head, palette::metal, 0.8);
    const QPainterPath feathers = polygon({{cx, h - 9.0}, {w - 0.3, h - 5.0}, {w - 0.3, h - 0.5}, {cx, h - 3.0}, {0.3, h - 0.5}, {0.3, h - 5.0}});
    shade(p, feathers, QColor(230, 60, 60), 0.7);
}

void arrowLeft(QPainter& p, int w, int h)
{
    // Translating by (0, h) and rotating −90 maps (x, y) to (y, h − x). The head near y = 0 lands
    // at the left edge, so the arrow points left.
    p.translate(0, h);
    p.rotate(-90);
    // Width and height are swapped, so arrowUp's long axis runs across the piece.
    arrowUp(p, h, w);
}

}  // namespace

void addFloorItemPainters(PainterTable& table)
{
    // This registers banana_pile_1, banana_pile_2 and banana_pile_3, each capturing its count by
    // value.
    for (int n = 1; n <= 3; ++n)
        table["banana_pile_" + std::to_string(n)] = [n](QPainter& p, int w, int h) { bananaPile(p, w, h, n); };
    // Key and lock painters are registered for colours 0 to 4, and the same index goes to both.
    for (int c = 0; c < 5; ++c) {
        table["key_" + std::to_string(c)] = [c](QPainter& p, int w, int h) { key(p, w, h, c); };
        table["lock_" + std::to_string(c)] = [c](QPainter& p, int w, int h) { lock(p, w, h, c); };
    }
    table["gate_arrow_left"] = [](QPainter& p, int w, int h) { gateArrow(p, w, h, false); };
    table["gate_arrow_up"] = [](QPainter& p, int w, int h) { gateArrow(p, w, h, true); };
    table["gate_horizontal"] = [](QPainter& p, int w, int h) { boards(p, w, h, true); };
    table["gate_vertical"] = [](QPainter& p, int w, int h) { boards(p, w, h, false); };
    table["force_arrow_left"] = [](QPainter& p, int w, int h) { forceArrow(p, w, h, false); };
    table["force_arrow_up"] = [](QPainter& p, int w, int h) { forceArrow(p, w, h, true); };
    // Painters whose signature already matches the table are stored directly, without a lambda.
    table["hole"] = hole;
    table["raft"] = [](QPainter& p, int w, int h) { raft(p, w, h, false); };
    table["raft_sinking"] = [](QPainter& p, int w, int h) { raft(p, w, h, true); };
    table["hint_sign"] = hintSign;
    table["extra_time"] = clock;
    // Frame 1's heart fills rows 0.8 to 16.8. Frame 0's is shorter (14.4 instead of 16.0) and sits
    // lower, at 7.8 to 22.2.
    table["extra_life_1"] = [](QPainter& p, int, int) { heart(p, QRectF(0.8, 0.8, 16.4, 16.0)); };
    table["extra_life_0"] = [](QPainter& p, int, int) { heart(p, QRectF(0.8, 7.8, 16.4, 14.4)); };
    // Frame 0 is the bright, larger star.
    table["bonus_star_0"] = [](QPainter& p, int w, int h) { bonusStar(p, w, h, true); };
    table["bonus_star_1"] = [](QPainter& p, int w, int h) { bonusStar(p, w, h, false); };
    table["splash_small"] = [](QPainter& p, int w, int h) { splash(p, w, h, false); };
    table["splash_big"] = [](QPainter& p, int w, int h) { splash(p, w, h, true); };
    table["starfish"] = starfish;
    table["cage"] = [](QPainter& p, int w, int h) { cage(p, w, h, false); };
    table["sunken_cage"] = [](QPainter& p, int w, int h) { cage(p, w, h, true); };
    table["arrow_up"] = arrowUp;
    table["arrow_left"] = arrowLeft;
}

}  // namespace spritegen
