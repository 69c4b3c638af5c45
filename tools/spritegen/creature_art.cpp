// The creatures and the things that roll: tortoise, rodent, boulder, rock,
// ball, hunter, ghost, crocodile, snake, rabbit, bee and scorpion.

#include "paint_kit.h"
#include "sprite_painters.h"

#include <QImage>
#include <QLinearGradient>

#include <cmath>

namespace spritegen {
namespace {

// Runs `paint` on a canvas of size w x h turned a quarter clockwise into the
// painter's w x h box (so a picture made for h x w appears rotated).
template <typename Paint>
void rotatedQuarter(QPainter& p, int w, int h, bool clockwise, Paint paint)
{
    // save/restore keeps the rotation from reaching whatever the caller paints afterwards.
    p.save();
    if (clockwise) {
        // Clockwise, an inner point (x, y) lands at (w - y, x), so the inner picture's left edge
        // becomes the top edge; e.g. the inner origin sits at (w, 0).
        p.translate(w, 0);
        p.rotate(90);
    } else {
        // Counter-clockwise, (x, y) lands at (y, h - x), so the inner top edge becomes the left
        // edge and the inner left edge the bottom.
        p.translate(0, h);
        p.rotate(-90);
    }
    // Width and height are swapped because the picture is laid out in the rotated frame, where the
    // box is h across and w down.
    paint(p, h, w);
    p.restore();
}

// --- tortoise (seen from above) -------------------------------------------------

const QColor kTortoiseSkin(150, 176, 80);
// Plate lines and the lighter centre are darker and lighter variants of this colour.
const QColor kShell(118, 140, 56);

// Shell with the head poking out on the left, in a 36 x 26 box.
void tortoiseShellLeft(QPainter& p, int w, int h)
{
    QPainterPath head;
    // The head is painted before the shell, so the shell (starting at x 7.5) covers its right part
    // and only the front of the head shows.
    head.addEllipse(QRectF(0.8, h / 2.0 - 5, 11, 10));
    shade(p, head, kTortoiseSkin, 1.2);
    eye(p, QPointF(4.3, h / 2.0 - 2.6), 1.6, {-1, 0});
    eye(p, QPointF(4.3, h / 2.0 + 2.6), 1.6, {-1, 0});
    // The tail triangle sits against the right edge; the shell ends at w - 3.5, so only its tip
    // beyond that shows.
    QPainterPath tail = polygon({{w - 4.0, h / 2.0 - 1.5}, {w - 0.5, h / 2.0}, {w - 4.0, h / 2.0 + 1.5}});
    shade(p, tail, kTortoiseSkin, 0.9);
    // The inset leaves room for the head on the left and the tail tip on the right; in the stated
    // 36 x 26 box the shell is 25 x 24.
    const QRectF shellBox(7.5, 1, w - 11, h - 2);
    shadeEllipse(p, shellBox, kShell, 1.4);
    // Plates: a middle hexagon and the ring around it.
    const QPointF c = shellBox.center();
    QPainterPath plates;
    plates.addEllipse(c, 6.5, 5);
    for (int i = 0; i < 6; ++i) {
        // Six spokes every 60 degrees run from the rim of the 6.5 x 5 centre plate out to 95% of
        // the shell's radii, so they stop just inside its edge.
        const qreal a = i * M_PI / 3;
        plates.moveTo(c + QPointF(std::cos(a) * 6.5, std::sin(a) * 5));
        plates.lineTo(c + QPointF(std::cos(a) * shellBox.width() / 2 * 0.95, std::sin(a) * shellBox.height() / 2 * 0.95));
    }
    p.strokePath(plates, QPen(kShell.darker(170), 1.1));
    // This fill is smaller than the stroked 6.5 x 5 outline, leaving a band of shell colour
    // between the lighter centre and its edge.
    p.fillPath([&] { QPainterPath m; m.addEllipse(c, 5.5, 4); return m; }(), kShell.lighter(125));
    highlight(p, QRectF(shellBox.left() + 5, shellBox.top() + 2, 10, 6), 150);
}

void tortoiseShellUp(QPainter& p, int w, int h)
{
    // A clockwise turn puts the head, drawn on the left, at the top of the box.
    rotatedQuarter(p, w, h, true, tortoiseShellLeft);
}

// Two stubby legs at the ends of a 36 x 12 strip, leaning up; the strip's
// mirror image is the other step of the walk.
void tortoiseLegsAcross(QPainter& p, int w, int h)
{
    for (int side : {0, 1}) {
        // One leg sits 5 px in from each end of the strip.
        const qreal x = side == 0 ? 5.0 : w - 5.0;
        p.save();
        // Moving the origin to the leg's centre makes the rotation tilt it about its own middle.
        p.translate(x, h / 2.0 + 0.5);
        // Opposite tilts lean the two legs mirror-wise; the claw marks below are drawn in the same
        // rotated frame, so they follow the tilt.
        p.rotate(side == 0 ? 25 : -25);
        QPainterPath leg;
        leg.addEllipse(QRectF(-4.2, -5.2, 8.4, 10.4));
        shade(p, leg, kTortoiseSkin, 1.1);
        p.setPen(QPen(kInk, 0.6));
        // Three short ink marks across the top end of the leg.
        p.drawLine(QPointF(-2, -4.6), QPointF(-2, -3.6));
        p.drawLine(QPointF(0, -5), QPointF(0, -4));
        p.drawLine(QPointF(2, -4.6), QPointF(2, -3.6));
        p.restore();
    }
}

void tortoiseLegsAlong(QPainter& p, int w, int h)
{
    // A counter-clockwise turn stands the strip upright, so the legs sit at the top and bottom of
    // the box.
    rotatedQuarter(p, w, h, false, tortoiseLegsAcross);
}

// --- rodent (side view, facing left, 72 x 36 across its two cells) ---------------

QImage rodent(int frame)
{
    // The whole rodent is painted offscreen at its full two-cell size on each call; the
    // transparent fill keeps everything it does not paint see-through when pieces are cut out.
    QImage img(72, 36, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // The painter is new, so it needs its own antialiasing hint.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fur(150, 120, 96);
    // Tail and legs first, body over them.
    QPainterPath tail(QPointF(62, 22));
    tail.cubicTo(QPointF(68, 22), QPointF(70, 28), QPointF(66, 31));
    // Drawn twice: a 3.6 px ink stroke, then a 2.0 px pink one over it, leaving a 0.8 px outline
    // on each side.
    p.strokePath(tail, QPen(kInk, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(tail, QPen(QColor(230, 160, 150), 2.0, Qt::SolidLine, Qt::RoundCap));
    // Frame 0 spreads the legs by 5 px. Frame 1 pulls them 1 px the other way.
    const qreal spread = frame == 0 ? 5 : -1;
    // The outer pair (x 30 and 56) lean the full amount in opposite directions and the inner pair
    // 60% of it; e.g. in frame 0 the foot at 30 ends at 25 and the one at 56 ends at 61.
    for (auto [x, lean] : {std::pair{30.0, -spread}, {56.0, spread}, {36.0, spread * 0.6}, {50.0, -spread * 0.6}}) {
        const QPainterPath leg = limb(QPointF(x, 24), QPointF(x + lean, 32), 4.5);
        shade(p, leg, fur.darker(115), 1.0);
    }
    QPainterPath body;
    // The body goes over the legs, hiding their tops.
    body.addEllipse(QRectF(21, 3, 44, 28));
    shade(p, body, fur, 1.4);
    highlight(p, QRectF(30, 5, 20, 8), 110);
    // Head: a round skull and a snout pointing left.
    QPainterPath head;
    head.addEllipse(QRectF(8, 4, 20, 20));
    // The second ellipse is the snout, reaching left to x 1.5; merging gives one outline for the
    // shading.
    head.addEllipse(QRectF(1.5, 11, 14, 10));
    head = merged(head);
    shade(p, head, fur.lighter(108), 1.3);
    QPainterPath ear;
    ear.addEllipse(QRectF(17, 2.5, 8, 9));
    shade(p, ear, fur, 1.1);
    p.fillPath([&] { QPainterPath e; e.addEllipse(QRectF(18.8, 4.5, 4.4, 5)); return e; }(), QColor(230, 160, 150));
    eye(p, QPointF(12.5, 11.5), 2.4, {-1, 0});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 30));
    // The nose sits at the snout's tip.
    p.drawEllipse(QPointF(2.6, 15), 1.6, 1.4);
    // A single white front tooth, outlined in ink.
    p.fillRect(QRectF(6, 20, 2.5, 3), palette::white);
    p.setPen(QPen(kInk, 0.6));
    p.drawRect(QRectF(6, 20, 2.5, 3));
    // Whiskers fan left from the snout.
    line(p, QPointF(5, 16), QPointF(0.5, 13.5), 0.5);
    line(p, QPointF(5, 17), QPointF(0.5, 18.5), 0.5);
    return img;
}

void rodentPiece(QPainter& p, int frame, int x, int y, int w, int h)
{
    // Copies the w x h region whose top-left is (x, y) in the full rodent image to the painter's
    // origin.
    p.drawImage(0, 0, rodent(frame), x, y, w, h);
}

// --- boulder, rock and ball ------------------------------------------------------------

void stoneLump(QPainter& p, const QRectF& r, const QColor& base, int seed)
{
    QPainterPath path;
    const QPointF c = r.center();
    const int n = 11;
    // The loop runs to i == n, so the last point repeats the first at a full turn.
    for (int i = 0; i <= n; ++i) {
        const qreal a = i * 2 * M_PI / n;
        // Shrinks each vertex's radius by 0, 1/3, 2/3 or all of 5%, following a fixed pattern of i
        // and seed, so the same seed always gives the same outline; e.g. seed 1 and i 2 give (14 +
        // 3) % 4 = 1, so wobble ≈ 0.983.
        const qreal wobble = 1.0 - 0.05 * ((i * 7 + seed * 3) % 4) / 3.0;
        const QPointF pt(c.x() + std::cos(a) * r.width() / 2 * wobble, c.y() + std::sin(a) * r.height() / 2 * wobble);
        if (i == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    path.closeSubpath();
    // Round the corners of the polygon a little with a thick stroke of the same fill.
    QPainterPathStroker stroker;
    // A 3 px round-joined stroke of the outline, united with the polygon, pushes the edge out 1.5
    // px and rounds its corners.
    stroker.setWidth(3);
    stroker.setJoinStyle(Qt::RoundJoin);
    path = merged(path + stroker.createStroke(path));
    shade(p, path, base, 1.4);
}

void boulder(QPainter& p, int w, int h)
{
    // The insets keep the rounded outline and its shading inside the box.
    const QRectF r(2.5, 2, w - 5, h - 4.5);
    stoneLump(p, r, QColor(158, 150, 142), 1);
    // Cracks and moss, then a broad highlight on the upper left.
    p.setPen(QPen(QColor(90, 84, 80), 1.2, Qt::SolidLine, Qt::RoundCap));
    // The crack and moss positions are fixed pixels, independent of w and h.
    p.drawPolyline(QPolygonF({{18, 42}, {26, 46}, {30, 54}}));
    p.drawPolyline(QPolygonF({{46, 20}, {52, 24}, {54, 32}}));
    p.drawPolyline(QPolygonF({{38, 58}, {44, 56}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 150, 70, 200));
    p.drawEllipse(QRectF(46, 50, 9, 6));
    p.drawEllipse(QRectF(12, 28, 6, 4));
    highlight(p, QRectF(18, 9, 26, 16), 150);
}

void rock(QPainter& p, int w, int h)
{
    stoneLump(p, QRectF(2, 3, w - 4, h - 5), QColor(170, 160, 150), 2);
    p.setPen(QPen(QColor(100, 94, 88), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF({{20, 22}, {24, 24}, {25, 28}}));
    highlight(p, QRectF(8, 7, 12, 8), 160);
}

// A beach ball; `turn` rotates its coloured segments as it rolls.
void ball(QPainter& p, int w, int h, qreal turn)
{
    const QPointF c(w / 2.0, h / 2.0);
    // The radius leaves a 1.5 px margin so the 1.4 px outline stays inside the box.
    const qreal r = w / 2.0 - 1.5;
    // Red, blue and yellow wedges alternate with white ones.
    static const QColor segments[] = {{232, 56, 56}, {250, 250, 244}, {60, 120, 230}, {250, 250, 244}, {250, 210, 40}, {250, 250, 244}};
    for (int i = 0; i < 6; ++i) {
        QPainterPath seg(c);
        // QPainterPath angles are degrees counter-clockwise from three o'clock, so turn 20 starts
        // the red wedge at 20°; six 60° wedges cover the full circle.
        seg.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), turn + i * 60, 60);
        seg.closeSubpath();
        p.fillPath(seg, segments[i]);
    }
    // The gradient is centred up and to the left: white glare near the centre, clear by halfway
    // and a dark blue tint towards the rim.
    QRadialGradient shadeGlow(c.x() - r * 0.35, c.y() - r * 0.4, r * 1.6);
    shadeGlow.setColorAt(0, QColor(255, 255, 255, 90));
    shadeGlow.setColorAt(0.5, QColor(0, 0, 0, 0));
    shadeGlow.setColorAt(1, QColor(0, 0, 40, 110));
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(shadeGlow);
    // The gradient is drawn as a brush over the wedges, shading them and adding the ink outline in
    // one pass.
    p.drawEllipse(c, r, r);
    p.setBrush(palette::white);
    p.setPen(QPen(kInk, 0.8));
    // A small white disc at the centre.
    p.drawEllipse(c, 2.5, 2.5);
    highlight(p, QRectF(c.x() - r * 0.7, c.y() - r * 0.75, r * 0.6, r * 0.45), 200);
}

// --- hunter, ghost ------------------------------------------------------------------------

void hunterEyes(QPainter& p, int w, int h)
{
    // The eyes sit 4.5 px in from each edge.
    for (qreal x : {4.5, w - 4.5}) {
        p.setPen(QPen(kInk, 0.9));
        p.setBrush(QColor(255, 240, 120));
        p.drawEllipse(QPointF(x, h / 2.0 + 0.5), 3.6, 3.0);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // The pupil moves 1 px toward the middle, so both eyes look inward.
        p.drawEllipse(QPointF(x + (x < w / 2.0 ? 1.0 : -1.0), h / 2.0 + 0.8), 1.4, 1.8);
    }
    // Frowning brows.
    line(p, QPointF(0.8, 1), QPointF(7.5, 2.8), 1.2);
    // The brows slope down toward the centre, mirrored about it.
    line(p, QPointF(w - 0.8, 1), QPointF(w - 7.5, 2.8), 1.2);
}

const QColor kGhost(226, 230, 255);

void ghost(QPainter& p, int w, int h)
{
    QPainterPath body(QPointF(1.5, h - 3));
    body.lineTo(1.5, 13);
    // Starting at 180° and sweeping -180° traces the upper half of the ellipse from left to right,
    // forming the dome.
    body.arcTo(QRectF(1.5, 1, w - 3, w - 4), 180, -180);
    body.lineTo(w - 1.5, h - 3);
    // Wavy hem.
    const int waves = 4;
    // With waves 4, e.g. w 27 gives a step of 6 px per scallop.
    const qreal step = (w - 3.0) / waves;
    for (int i = 0; i < waves; ++i) {
        // The hem runs right to left from x w - 1.5. Even waves bulge the control point 4 px up
        // and end low, odd ones pull it down and end higher, so the hem alternates.
        const qreal x0 = w - 1.5 - i * step;
        body.quadTo(QPointF(x0 - step / 2, h - 7 + (i % 2 ? 6 : 0)), QPointF(x0 - step, h - 3 + (i % 2 ? -1.5 : 1.5)));
    }
    // The last wave ends at x 1.5; closing joins it back to the start point at (1.5, h - 3).
    body.closeSubpath();
    shade(p, body, kGhost, 1.4);
    highlight(p, QRectF(5, 4, 9, 7), 220);
    // Hollow eyes and a wailing mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 36, 80));
    p.drawEllipse(QRectF(7, 10, 5, 7));
    p.drawEllipse(QRectF(w - 12, 10, 5, 7));
    // A dark oval under the eyes for the mouth.
    p.drawEllipse(QRectF(w / 2.0 - 2.5, 19, 5, 6));
    p.setBrush(QColor(140, 200, 255));
    // Pale blue glints inside the hollow eyes.
    p.drawEllipse(QRectF(8.5, 11.5, 1.8, 1.8));
    p.drawEllipse(QRectF(w - 10.5, 11.5, 1.8, 1.8));
}

// The ghost's reaching wisp, hand at the left end, pulled from the body on the right.
void ghostTailLeft(QPainter& p, int w, int h)
{
    const qreal cy = h / 2.0;
    QPainterPath wisp(QPointF(w - 0.5, 1.5));
    // The wisp tapers from the full height at the right edge, where it meets the body, to 4 px at
    // x 8, where the hand starts.
    wisp.cubicTo(QPointF(w - 12, 2), QPointF(18, cy - 1.5), QPointF(8, cy - 2));
    wisp.lineTo(8, cy + 2);
    wisp.cubicTo(QPointF(18, cy + 1.5), QPointF(w - 12, h - 2), QPointF(w - 0.5, h - 1.5));
    wisp.closeSubpath();
    shade(p, wisp, kGhost, 1.2);
    // A grasping hand of three fingers.
    QPainterPath hand;
    hand.addEllipse(QRectF(4, cy - 3.5, 7, 7));
    // Three fingers fan out left from the palm; merging makes one outline for the shading.
    hand.addPath(limb(QPointF(6, cy - 2), QPointF(1.5, cy - 5.5), 2.2));
    hand.addPath(limb(QPointF(5, cy), QPointF(1, cy), 2.2));
    hand.addPath(limb(QPointF(6, cy + 2), QPointF(1.5, cy + 5.5), 2.2));
    shade(p, merged(hand), kGhost, 1.1);
}

// The same wisp reaching up (a thin one) or down (a broad one).
void ghostTailUp(QPainter& p, int w, int h)
{
    const qreal cx = w / 2.0;
    // The wisp is 2.4 px wide at the hand and spreads to almost the full width at the bottom.
    QPainterPath wisp = polygon({{cx - 1.2, 6}, {cx + 1.2, 6}, {w - 0.8, h - 0.5}, {0.8, h - 0.5}});
    shade(p, wisp, kGhost, 1.0);
    QPainterPath hand;
    hand.addEllipse(QRectF(cx - 2.6, 3, 5.2, 5.2));
    // Two fingers point up from the palm.
    hand.addPath(limb(QPointF(cx - 1.5, 4), QPointF(cx - 2.4, 0.8), 1.6));
    hand.addPath(limb(QPointF(cx + 1.5, 4), QPointF(cx + 2.4, 0.8), 1.6));
    shade(p, merged(hand), kGhost, 0.9);
}

void ghostTailDown(QPainter& p, int w, int h)
{
    const qreal cx = w / 2.0;
    QPainterPath wisp(QPointF(1, 0.5));
    wisp.lineTo(w - 1, 0.5);
    // The wisp spans the whole top edge and narrows to a 5 px neck at h - 9, where the hand hangs.
    wisp.cubicTo(QPointF(w - 2, 10), QPointF(cx + 3, 14), QPointF(cx + 2.5, h - 9));
    wisp.lineTo(cx - 2.5, h - 9);
    wisp.cubicTo(QPointF(cx - 3, 14), QPointF(2, 10), QPointF(1, 0.5));
    shade(p, wisp, kGhost, 1.1);
    QPainterPath hand;
    hand.addEllipse(QRectF(cx - 4, h - 12, 8, 7));
    // Three fingers reach down, the outer ones splayed 5 px.
    hand.addPath(limb(QPointF(cx - 2.5, h - 7), QPointF(cx - 5, h - 1.5), 2.2));
    hand.addPath(limb(QPointF(cx, h - 7), QPointF(cx, h - 1), 2.2));
    hand.addPath(limb(QPointF(cx + 2.5, h - 7), QPointF(cx + 5, h - 1.5), 2.2));
    shade(p, merged(hand), kGhost, 1.1);
}

// --- crocodile ---------------------------------------------------------------------------------

const QColor kCroc(70, 150, 70);

// Resting: the head floating in the lake, snout to the left, eyes above water.
void crocodile(QPainter& p, int w, int h)
{
    p.setPen(QPen(QColor(200, 230, 250, 230), 1.2));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree; starting at 180° and sweeping 180° counter-clockwise
    // gives the lower half, a ripple along the bottom.
    p.drawArc(QRectF(0.5, h - 9, w - 1, 8), 180 * 16, 180 * 16);
    QPainterPath head;
    head.addRoundedRect(QRectF(1, 9, w - 4, 10), 5, 5);
    // The bulge on the right is the raised back of the head; merging it with the snout gives one
    // outline.
    head.addEllipse(QRectF(w - 17, 4, 15, 16));
    head = merged(head);
    shade(p, head, kCroc, 1.3);
    // Bumpy eyes, nostrils and a toothy grin.
    for (qreal x : {w - 14.5, w - 7.5}) {
        shadeEllipse(p, QRectF(x - 3.5, 1, 7, 7), kCroc.lighter(110), 1.1);
        eye(p, QPointF(x, 4.8), 2.0, {-1, 0});
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The nostrils sit at the left tip of the snout.
    p.drawEllipse(QPointF(4, 11), 1, 0.8);
    p.drawEllipse(QPointF(7.5, 10.5), 1, 0.8);
    line(p, QPointF(3, 16), QPointF(w - 10, 16), 0.9);
    p.setBrush(palette::white);
    p.setPen(QPen(kInk, 0.5));
    // Five white teeth every 4 px from x 5 to 23, hanging 2.5 px below the mouth line.
    for (int i = 0; i < 5; ++i) p.drawPolygon(QPolygonF({{5.0 + i * 4, 16}, {7.0 + i * 4, 16}, {6.0 + i * 4, 18.5}}));
}

// Lunging with open jaws to the left, 64 x 34: the jaws reach into the next cell.
void crocodileAttackLeft(QPainter& p, int w, int h)
{
    // The jaws pivot about a point 20 px from the right edge, halfway down.
    const QPointF hinge(w - 20.0, h / 2.0);
    // The pink mouth between the jaws, then the teeth along both jaws.
    p.fillPath(polygon({hinge, {6, 6}, {5, h - 6.0}}), QColor(214, 80, 96));
    // A darker throat inside the pink mouth, narrowing toward the tips.
    p.fillPath(polygon({hinge + QPointF(-6, 0), {12, h / 2.0 - 3}, {12, h / 2.0 + 3}}), QColor(170, 50, 70));
    p.setPen(QPen(kInk, 0.5));
    p.setBrush(palette::white);
    for (int i = 0; i < 6; ++i) {
        // t runs from 0.12 to 0.82 in steps of 0.14, spacing six teeth along each jaw.
        const qreal t = 0.12 + i * 0.14;
        // Linear interpolation: t 0.12 puts the first tooth 12% of the way from the jaw tip at (5,
        // 8) toward the hinge.
        const QPointF up = QPointF(5, 8) + (hinge - QPointF(5, 8)) * t;
        const QPointF down = QPointF(5, h - 8.0) + (hinge - QPointF(5, h - 8.0)) * t;
        // Upper teeth point down and lower teeth point up.
        p.drawPolygon(QPolygonF({up + QPointF(-1.6, -1), up + QPointF(1.6, -1), up + QPointF(0, 3.2)}));
        p.drawPolygon(QPolygonF({down + QPointF(-1.6, 1), down + QPointF(1.6, 1), down + QPointF(0, -3.2)}));
    }
    // Upper jaw: a long broad snout with a nostril knob at its tip.
    const QPainterPath upper = polygon({{1.5, 4}, {6, 1}, {w - 16.0, 6}, {hinge.x() + 2, hinge.y() - 2}, {8, 9}, {2, 8}});
    // The jaws are painted after the teeth, so they overlap the teeth's bases.
    shade(p, upper, kCroc, 1.2);
    shadeEllipse(p, QRectF(1, 0.8, 7, 5), kCroc.lighter(112), 1.0);
    // Lower jaw with a paler belly.
    const QPainterPath lower = polygon({{1.5, h - 4.0}, {6, h - 1.0}, {w - 18.0, h - 6.0}, {hinge.x() + 2, hinge.y() + 2}, {8, h - 9.0}, {2, h - 8.0}});
    shade(p, lower, QColor(196, 210, 120), 1.2);
    // The head behind the hinge, running off into the neck on the right.
    QPainterPath head;
    // The head is drawn after the jaws, covering their ends at the hinge.
    head.addRoundedRect(QRectF(w - 26.0, 3, 25.5, h - 6), 9, 9);
    shade(p, head, kCroc, 1.3);
    // Bony scutes along the neck, the eye on its bump.
    p.setPen(QPen(kCroc.darker(150), 0.8));
    p.setBrush(kCroc.darker(115));
    for (qreal x : {w - 12.0, w - 6.0}) {
        p.drawEllipse(QRectF(x - 2, 8, 4, 3));
        p.drawEllipse(QRectF(x - 2, 14, 4, 3));
    }
    // The eye sits on a raised bump with a yellow iris; the pupil below is a 1.6 x 4.8 vertical
    // slit.
    shadeEllipse(p, QRectF(w - 24.0, 0.8, 10, 9), kCroc.lighter(110), 1.1);
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(QPointF(w - 19.0, 5), 2.8, 2.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QRectF(w - 19.8, 2.6, 1.6, 4.8));
    highlight(p, QRectF(w - 22.0, 10, 10, 6), 110);
}

void crocodileAttackUp(QPainter& p, int w, int h)
{
    // A clockwise turn makes the left-pointing jaws point up; the 64 x 34 picture fills a 34 x 64
    // box.
    rotatedQuarter(p, w, h, true, crocodileAttackLeft);
}

// --- snake -------------------------------------------------------------------------------------

const QColor kSnake(120, 190, 60);

void snakeHead(QPainter& p, QPointF c, bool open)
{
    QPainterPath head;
    head.addEllipse(QRectF(c.x() - 6, c.y() - 5, 12, 10));
    shade(p, head, kSnake, 1.2);
    // Both eyes look down.
    eye(p, c + QPointF(-2.6, -1.5), 1.6, {0, 1});
    eye(p, c + QPointF(2.6, -1.5), 1.6, {0, 1});
    if (open) {
        p.setPen(QPen(kInk, 0.6));
        p.setBrush(QColor(190, 40, 50));
        p.drawEllipse(QRectF(c.x() - 3.5, c.y() + 1.5, 7, 5));
        p.setBrush(palette::white);
        // Two white fangs at the top of the open mouth.
        p.drawPolygon(QPolygonF({c + QPointF(-2.5, 2), c + QPointF(-1, 2), c + QPointF(-1.8, 5)}));
        p.drawPolygon(QPolygonF({c + QPointF(2.5, 2), c + QPointF(1, 2), c + QPointF(1.8, 5)}));
    } else {
        // The closed mouth shows a forked tongue: a 3.5 px stem, then two 1.5 px prongs.
        line(p, c + QPointF(0, 4.5), c + QPointF(0, 8), 0.9, QColor(220, 40, 50));
        line(p, c + QPointF(0, 8), c + QPointF(-1.5, 9.5), 0.8, QColor(220, 40, 50));
        line(p, c + QPointF(0, 8), c + QPointF(1.5, 9.5), 0.8, QColor(220, 40, 50));
    }
}

void snakeBand(QPainter& p, const QPainterPath& spine, qreal thickness)
{
    // Three strokes of one spine: ink 2.4 px wider for a 1.2 px outline on each side, then the
    // green body, then a dotted yellow line at 35% width along the centre.
    p.strokePath(spine, QPen(kInk, thickness + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(spine, QPen(kSnake, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(spine, QPen(QColor(240, 210, 70), thickness * 0.35, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin));
}

// Coiled on the fence, head raised and tongue out.
void snake(QPainter& p, int w, int)
{
    QPainterPath coil(QPointF(4, 28));
    coil.cubicTo(QPointF(4, 20), QPointF(32, 20), QPointF(32, 27));
    coil.cubicTo(QPointF(32, 34), QPointF(8, 34), QPointF(10, 27));
    // The coil ends at (w/2, 14); the head is drawn afterward at y 9 and covers the band's end.
    coil.cubicTo(QPointF(12, 22), QPointF(22, 22), QPointF(w / 2.0, 14));
    snakeBand(p, coil, 5.5);
    snakeHead(p, QPointF(w / 2.0, 9), false);
}

// Striking down into the cell below: coils at the top, head at the bottom, jaws open.
void snakeAttack(QPainter& p, int w, int h)
{
    QPainterPath body(QPointF(3.5, 12));
    body.cubicTo(QPointF(3.5, 4), QPointF(w - 3.5, 4), QPointF(w - 3.5, 14));
    body.cubicTo(QPointF(w - 3.5, 26), QPointF(4, 28), QPointF(8, 38));
    // The body ends at h - 12, under the open-mouthed head centred at h - 7.
    body.cubicTo(QPointF(11, 46), QPointF(w / 2.0, 46), QPointF(w / 2.0, h - 12));
    snakeBand(p, body, 5.5);
    snakeHead(p, QPointF(w / 2.0, h - 7), true);
}

// --- rabbit ------------------------------------------------------------------------------------

const QColor kRabbit(236, 232, 226);

void rabbitHead(QPainter& p, QPointF c, qreal earLength)
{
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath ear;
        // Each ear spans from c.y - 5 - earLength down to c.y - 2, inside the head, which is drawn
        // over it; e.g. ears of 10 at y 17 start at y 2.
        ear.addEllipse(QRectF(c.x() + side * 3.6 - 2.6, c.y() - 5 - earLength, 5.2, earLength + 3));
        shade(p, ear, kRabbit, 1.1);
        p.fillPath([&] { QPainterPath in; in.addEllipse(QRectF(c.x() + side * 3.6 - 1.2, c.y() - 3 - earLength, 2.4, earLength - 1)); return in; }(),
                   QColor(240, 170, 180));
    }
    QPainterPath head;
    head.addEllipse(QRectF(c.x() - 7, c.y() - 6, 14, 12));
    shade(p, head, kRabbit, 1.2);
    eye(p, c + QPointF(-3, -1), 1.6);
    eye(p, c + QPointF(3, -1), 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 120, 140));
    p.drawEllipse(c + QPointF(0, 2), 1.3, 1);
    line(p, c + QPointF(-2, 3.5), c + QPointF(-6.5, 2.5), 0.5);
    line(p, c + QPointF(2, 3.5), c + QPointF(6.5, 2.5), 0.5);
}

void rabbit(QPainter& p, int w, int h)
{
    QPainterPath body;
    // The body sits on the bottom edge; the head is placed above it.
    body.addEllipse(QRectF(w / 2.0 - 8, h - 15, 16, 14));
    shade(p, body, kRabbit, 1.3);
    p.fillPath([&] { QPainterPath b; b.addEllipse(QRectF(w / 2.0 - 4, h - 11, 8, 9)); return b; }(), QColor(255, 250, 244));
    // Two feet peek out at the bottom, 5.5 px either side of the centre.
    for (qreal side : {-1.0, 1.0}) shadeEllipse(p, QRectF(w / 2.0 + side * 5.5 - 3.5, h - 4.5, 7, 4), kRabbit, 1.0);
    rabbitHead(p, QPointF(w / 2.0, 17), 10);
}

void rabbitPeeking(QPainter& p, int w, int h)
{
    // Only the head shows, its bottom 0.5 px above the box's lower edge, with shorter ears.
    rabbitHead(p, QPointF(w / 2.0, h - 6.5), 7.5);
}

// --- bee ---------------------------------------------------------------------------------------

void bee(QPainter& p, int w, int h, bool wingsUp)
{
    // The centre is 3 px below the middle, leaving room above for the wings and antennae.
    const QPointF c(w / 2.0, h / 2.0 + 3);
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(QColor(220, 240, 255, 235));
    for (qreal side : {-1.0, 1.0}) {
        p.save();
        p.translate(c + QPointF(side * 3, -5));
        // The wings tilt outward, mirrored; 25° keeps them near upright and 70° lays them nearly
        // flat.
        p.rotate(side * (wingsUp ? 25 : 70));
        p.drawEllipse(QRectF(-3, -8.5, 6, 9));
        p.restore();
    }
    QPainterPath body;
    body.addEllipse(QRectF(c.x() - 6.5, c.y() - 7, 13, 15));
    p.save();
    // Clipping to the body keeps the 16 px stripes inside its 13 px outline.
    p.setClipPath(body);
    p.fillRect(body.boundingRect(), QColor(255, 206, 40));
    for (qreal y : {c.y() - 1.5, c.y() + 3.5}) p.fillRect(QRectF(c.x() - 8, y, 16, 2.6), QColor(40, 30, 30));
    p.restore();
    // The outline is stroked after the clip is lifted, so it is not cut.
    p.strokePath(body, QPen(kInk, 1.2));
    // The sting hangs just below the body's bottom at c.y + 8.
    const QPainterPath sting = polygon({{c.x() - 1.5, c.y() + 7.5}, {c.x() + 1.5, c.y() + 7.5}, {c.x(), c.y() + 10.5}});
    p.fillPath(sting, kInk);
    eye(p, c + QPointF(-2.5, -4), 1.7);
    eye(p, c + QPointF(2.5, -4), 1.7);
    line(p, c + QPointF(-1.5, -6.5), c + QPointF(-3.5, -10), 0.7);
    line(p, c + QPointF(1.5, -6.5), c + QPointF(3.5, -10), 0.7);
    highlight(p, QRectF(c.x() - 4, c.y() - 6, 5, 4), 170);
}

// --- scorpion (from above, facing up) ------------------------------------------------------------

const QColor kScorpion(200, 120, 50);

void scorpionUp(QPainter& p, int w, int h, int frame)
{
    const qreal cx = w / 2.0;
    // The tail swings 2.5 px one way in frame 0 and the other way in frame 1.
    const qreal sway = frame == 0 ? -2.5 : 2.5;
    // Four legs a side, stepping in turn.
    for (int i = 0; i < 4; ++i) {
        // Leg rows at y 13, 16.2, 19.4 and 22.6.
        const qreal y = 13 + i * 3.2;
        // Neighbouring legs step opposite ways, and each frame flips them all: in frame 0 row 0
        // steps -2, in frame 1 it steps +2.
        const qreal step = ((i + frame) % 2 == 0) ? -2 : 2;
        for (qreal side : {-1.0, 1.0}) {
            QPainterPath leg(QPointF(cx + side * 3, y));
            leg.lineTo(cx + side * 8, y - 1 + step);
            leg.lineTo(cx + side * 11, y + 2 + step);
            // An ink under-stroke, then a thinner coloured one, gives each leg an outline.
            p.strokePath(leg, QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.strokePath(leg, QPen(kScorpion.darker(120), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    // Pincers forward.
    for (qreal side : {-1.0, 1.0}) {
        // The arm runs up from the body to the claw base at y 6.
        const QPainterPath arm = limb(QPointF(cx + side * 3, 11), QPointF(cx + side * 8, 6), 2.8);
        shade(p, arm, kScorpion, 1.0);
        QPainterPath claw;
        claw.moveTo(cx + side * 8, 8);
        claw.cubicTo(QPointF(cx + side * 12, 6), QPointF(cx + side * 10, 0.5), QPointF(cx + side * 6.5, 1.2));
        claw.lineTo(cx + side * 8, 3.5);
        claw.lineTo(cx + side * 5.5, 4.5);
        claw.closeSubpath();
        shade(p, claw, kScorpion, 1.0);
    }
    // Tail segments curling back, then the sting.
    QPointF seg(cx, 21);
    for (int i = 0; i < 4; ++i) {
        const QPointF next = seg + QPointF(sway * 0.4 * i, 2.6);
        shadeEllipse(p, QRectF(next.x() - 2.6, next.y() - 2, 5.2, 4.4), kScorpion, 0.9);
        seg = next;
    }
    // The sting's tip always lands at y h - 1, whatever the tail's length.
    const QPainterPath sting = polygon({seg + QPointF(-2, 1), seg + QPointF(2, 1), seg + QPointF(sway * 0.4, h - 1.0 - seg.y())});
    shade(p, sting, QColor(120, 40, 40), 0.8);
    // The body is painted last, covering the leg roots, the arms and the top of the tail.
    QPainterPath body;
    body.addEllipse(QRectF(cx - 5, 8, 10, 15));
    shade(p, body, kScorpion, 1.2);
    p.setPen(QPen(kScorpion.darker(150), 0.7));
    for (qreal y : {14.0, 17.0, 20.0}) p.drawLine(QPointF(cx - 3.5, y), QPointF(cx + 3.5, y));
    // Both eyes look up, the way the scorpion faces.
    eye(p, QPointF(cx - 2, 10.5), 1.4, {0, -1});
    eye(p, QPointF(cx + 2, 10.5), 1.4, {0, -1});
}

void scorpionLeft(QPainter& p, int w, int h, int frame)
{
    // A counter-clockwise turn brings the up-facing head to the left edge; the lambda carries the
    // frame, since rotatedQuarter passes only the painter and the swapped sizes.
    rotatedQuarter(p, w, h, false, [frame](QPainter& q, int rw, int rh) { scorpionUp(q, rw, rh, frame); });
}

}  // namespace

void addCreaturePainters(PainterTable& table)
{
    table["tortoise_shell_left"] = tortoiseShellLeft;
    table["tortoise_shell_up"] = tortoiseShellUp;
    table["tortoise_legs_across_0"] = tortoiseLegsAcross;
    table["tortoise_legs_along_0"] = tortoiseLegsAlong;
    // The rodent is painted whole, then cut into the pieces the game assembles.
    table["rodent_head_left"] = [](QPainter& p, int w, int h) { rodentPiece(p, 0, 1, 2, w, h); };
    table["rodent_back_left"] = [](QPainter& p, int w, int h) { rodentPiece(p, 0, 25, 2, w, h); };
    table["rodent_body_left_0"] = [](QPainter& p, int w, int h) { rodentPiece(p, 0, 21, 14, w, h); };
    table["rodent_body_left_1"] = [](QPainter& p, int w, int h) { rodentPiece(p, 1, 23, 14, w, h); };
    table["boulder"] = boulder;
    table["rock"] = rock;
    // The three ball frames turn the wedges by 0, 20 and 40 degrees.
    table["ball"] = [](QPainter& p, int w, int h) { ball(p, w, h, 0); };
    table["ball_rolling_0"] = [](QPainter& p, int w, int h) { ball(p, w, h, 20); };
    table["ball_rolling_1"] = [](QPainter& p, int w, int h) { ball(p, w, h, 40); };
    table["hunter_eyes"] = hunterEyes;
    table["ghost"] = ghost;
    table["ghost_tail_left"] = ghostTailLeft;
    table["ghost_tail_up"] = ghostTailUp;
    table["ghost_tail_down"] = ghostTailDown;
    table["crocodile"] = crocodile;
    table["crocodile_attack_left"] = crocodileAttackLeft;
    table["crocodile_attack_up"] = crocodileAttackUp;
    table["snake"] = snake;
    table["snake_attack"] = snakeAttack;
    table["rabbit"] = rabbit;
    table["rabbit_peeking"] = rabbitPeeking;
    // bee_0 has its wings up and bee_1 has them spread low.
    table["bee_0"] = [](QPainter& p, int w, int h) { bee(p, w, h, true); };
    table["bee_1"] = [](QPainter& p, int w, int h) { bee(p, w, h, false); };
    // Each lambda captures its own copy of f, so the two frames stay distinct.
    for (int f = 0; f < 2; ++f) {
        table["scorpion_up_" + std::to_string(f)] = [f](QPainter& p, int w, int h) { scorpionUp(p, w, h, f); };
        table["scorpion_left_" + std::to_string(f)] = [f](QPainter& p, int w, int h) { scorpionLeft(p, w, h, f); };
    }
}

}  // namespace spritegen
