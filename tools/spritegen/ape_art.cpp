// The apes: faces for the four moods (front, side and back), bodies for every
// direction and step, and arms empty, with bananas and reaching for one.
// Arms are painted with their shoulder on the anchor column the game attaches
// them by, so the separate pieces meet on the board.

#include "paint_kit.h"
#include "sprite_painters.h"

#include <cmath>

namespace spritegen {
namespace {

using palette::apeSkin;
using palette::fur;

// A furry limb from shoulder through elbow to a tan hand.
void apeLimb(QPainter& p, QPointF shoulder, QPointF elbow, QPointF hand, qreal thick = 6.5)
{
    const QPainterPath arm = limb(shoulder, elbow, thick).united(limb(elbow, hand, thick - 0.8));
    shade(p, arm, fur, 1.2);
    shadeEllipse(p, QRectF(hand.x() - 3.3, hand.y() - 3, 6.6, 6), apeSkin, 1.0);
}

void bananasInHand(QPainter& p, QPointF hand, int count)
{
    for (int i = 0; i < count; ++i) {
        const qreal dx = (i - (count - 1) / 2.0) * 4.5;
        banana(p, hand + QPointF(dx - 4, -1 + std::abs(dx) * 0.2), hand + QPointF(dx + 3, 9 - std::abs(dx) * 0.3), 2.5, 3.4);
    }
    shadeEllipse(p, QRectF(hand.x() - 3.3, hand.y() - 3.5, 6.6, 5.5), apeSkin, 1.0);
}

// Mouth for mood 0 (sad) .. 3 (delighted), centred at c, `width` across.
void mouth(QPainter& p, QPointF c, qreal width, int mood)
{
    const QRectF r(c.x() - width / 2, c.y() - 2.5, width, 5);
    p.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (mood) {
    case 0: p.drawArc(r.translated(0, 2), 20 * 16, 140 * 16); break;
    case 1: p.drawLine(QPointF(r.left() + 1, c.y()), QPointF(r.right() - 1, c.y() + 0.5)); break;
    case 2: p.drawArc(r.translated(0, -2), 200 * 16, 140 * 16); break;
    default: {
        QPainterPath grin(QPointF(r.left(), c.y() - 1.5));
        grin.cubicTo(QPointF(r.left() + 1, c.y() + 5), QPointF(r.right() - 1, c.y() + 5), QPointF(r.right(), c.y() - 1.5));
        grin.closeSubpath();
        p.fillPath(grin, QColor(170, 40, 50));
        p.save();
        p.setClipPath(grin);
        p.fillRect(QRectF(r.left(), c.y() - 2, width, 2.2), palette::white);
        p.restore();
        p.strokePath(grin, QPen(kInk, 1.0));
    }
    }
}

void faceFront(QPainter& p, int w, int h, int mood)
{
    const qreal cx = w / 2.0;
    for (qreal side : {-1.0, 1.0}) {
        shadeEllipse(p, QRectF(cx + side * 10.5 - 4, 10, 8, 9), fur, 1.2);
        p.fillPath([&] { QPainterPath e; e.addEllipse(QRectF(cx + side * 10.5 - 2, 12, 4, 5)); return e; }(), apeSkin.darker(115));
    }
    QPainterPath head;
    head.addEllipse(QRectF(cx - 10.5, 1, 21, 24));
    shade(p, head, fur, 1.3);
    // Face mask: two eye lobes over a broad muzzle.
    QPainterPath mask;
    mask.addEllipse(QRectF(cx - 8, 6, 8.5, 9));
    mask.addEllipse(QRectF(cx - 0.5, 6, 8.5, 9));
    mask.addEllipse(QRectF(cx - 8, 12, 16, 15.5));
    shade(p, merged(mask), apeSkin, 1.0);
    const QPointF look = mood == 0 ? QPointF(0, 0.8) : QPointF(0, 0);
    eye(p, QPointF(cx - 3.8, 10.5), 2.4, look);
    eye(p, QPointF(cx + 3.8, 10.5), 2.4, look);
    if (mood == 0) {  // worried brows and a tear
        line(p, QPointF(cx - 7, 7.5), QPointF(cx - 2, 6.5), 1.1);
        line(p, QPointF(cx + 7, 7.5), QPointF(cx + 2, 6.5), 1.1);
        p.setPen(QPen(QColor(40, 110, 200), 0.6));
        p.setBrush(QColor(150, 210, 255));
        p.drawEllipse(QRectF(cx - 7.5, 13, 2.2, 3));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(cx - 1.5, 16.5), 0.9, 0.8);
    p.drawEllipse(QPointF(cx + 1.5, 16.5), 0.9, 0.8);
    mouth(p, QPointF(cx, 21.5), 9, mood);
    highlight(p, QRectF(cx - 7, 2, 8, 4), 120);
    (void)h;
}

// Profile facing left: the muzzle juts out on the left, the ear sits on the right.
void faceLeft(QPainter& p, int, int, int mood)
{
    shadeEllipse(p, QRectF(17, 9, 8, 9), fur, 1.2);
    QPainterPath head;
    head.addEllipse(QRectF(4, 1, 22, 24));
    shade(p, head, fur, 1.3);
    QPainterPath mask;
    mask.addEllipse(QRectF(3, 6, 11, 9));
    mask.addEllipse(QRectF(0.8, 11, 16, 15));
    shade(p, merged(mask), apeSkin, 1.0);
    eye(p, QPointF(8, 10.5), 2.4, mood == 0 ? QPointF(-0.7, 0.8) : QPointF(-0.8, 0));
    if (mood == 0) line(p, QPointF(5, 6.5), QPointF(10.5, 7.5), 1.1);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(2.8, 16), 0.9, 0.8);
    mouth(p, QPointF(6.5, 21.5), 8, mood);
    highlight(p, QRectF(10, 2, 8, 4), 120);
}

void faceBack(QPainter& p, int w, int h)
{
    const qreal cx = w / 2.0;
    for (qreal side : {-1.0, 1.0}) shadeEllipse(p, QRectF(cx + side * 10.5 - 4, 8, 8, 9), fur, 1.2);
    QPainterPath head;
    head.addEllipse(QRectF(cx - 10.5, 1, 21, h + 2));
    shade(p, head, fur, 1.3);
    p.setPen(QPen(fur.darker(140), 0.8));
    p.drawArc(QRectF(cx - 5, 4, 10, 8), 30 * 16, 120 * 16);
    highlight(p, QRectF(cx - 7, 2, 9, 5), 120);
}

// --- bodies ---------------------------------------------------------------------------

// Facing the viewer: shoulders, a pale belly, the far arm (on the left) and legs.
// The head and the near arm are separate pieces drawn over the body.
void bodyFront(QPainter& p, int w, int h, qreal stride)
{
    const qreal cx = w / 2.0 - (w > 41 ? 0 : 0.5);
    for (qreal side : {-1.0, 1.0}) {
        const qreal lift = side * stride;
        const QPainterPath leg = limb(QPointF(cx + side * 7, h - 16), QPointF(cx + side * (8 + std::abs(stride)), h - 5 - std::max(0.0, lift)), 8.5);
        shade(p, leg, fur.darker(110), 1.2);
        shadeEllipse(p, QRectF(cx + side * (8 + std::abs(stride)) - 5, h - 6.5 - std::max(0.0, lift), 10, 5.5), apeSkin.darker(110), 1.1);
    }
    QPainterPath torso;
    torso.addEllipse(QRectF(cx - 14, 3, 28, h - 14));
    torso.addRoundedRect(QRectF(cx - 16, 3, 32, 13), 6, 6);
    shade(p, merged(torso), fur, 1.4);
    shadeEllipse(p, QRectF(cx - 8.5, 14, 17, h - 30), apeSkin, 1.0);
    // The far arm, hanging on the viewer's left.
    apeLimb(p, QPointF(cx - 13.5, 9), QPointF(cx - 17 + stride * 0.5, 22), QPointF(cx - 16 - stride * 0.5, h - 15), 7);
    highlight(p, QRectF(cx - 12, 5, 10, 6), 110);
}

// From behind: a broad back with the head showing above the shoulders, the far
// arm on the left (the near arm is a separate piece, drawn behind the body).
void bodyBack(QPainter& p, int w, int h, qreal stride)
{
    const qreal cx = w / 2.0;
    for (qreal side : {-1.0, 1.0}) {
        const qreal lift = side * stride;
        const QPainterPath leg = limb(QPointF(cx + side * 7, h - 16), QPointF(cx + side * 9, h - 5 - std::max(0.0, lift)), 8.5);
        shade(p, leg, fur.darker(110), 1.2);
        shadeEllipse(p, QRectF(cx + side * 9 - 5, h - 6.5 - std::max(0.0, lift), 10, 5.5), apeSkin.darker(125), 1.1);
    }
    apeLimb(p, QPointF(cx - 12, 16), QPointF(cx - 16, 28 + stride), QPointF(cx - 15.5, h - 12 + stride), 7);
    QPainterPath back(QPointF(cx - 15, 18));
    back.quadTo(QPointF(cx - 14, 10), QPointF(cx - 7, 10));
    back.quadTo(QPointF(cx, 13), QPointF(cx + 7, 10));
    back.quadTo(QPointF(cx + 14, 10), QPointF(cx + 15, 18));
    back.cubicTo(QPointF(cx + 16, 30), QPointF(cx + 13, h - 10), QPointF(cx, h - 10));
    back.cubicTo(QPointF(cx - 13, h - 10), QPointF(cx - 16, 30), QPointF(cx - 15, 18));
    shade(p, back, fur, 1.4);
    // A lighter saddle of fur across the lower back.
    QPainterPath saddle;
    saddle.addEllipse(QRectF(cx - 8, h - 26, 16, 11));
    p.fillPath(saddle, QColor(fur.red() + 22, fur.green() + 16, fur.blue() + 10, 150));
    highlight(p, QRectF(cx - 12, 12, 9, 7), 100);
}

// In profile facing left, leaning forward: the head sits ahead of the body and the
// near arm hangs from the front shoulder (x 4), both separate pieces.
void bodyLeft(QPainter& p, int w, int h, qreal stride)
{
    // Far leg and far arm first, in a darker fur, then the near leg.
    const QPainterPath farLeg = limb(QPointF(w - 16, h - 20), QPointF(w - 14 - stride, h - 5), 8);
    shade(p, farLeg, fur.darker(135), 1.1);
    apeLimb(p, QPointF(8, 12), QPointF(6 + stride * 0.4, 28), QPointF(8 + stride * 0.6, h - 5), 6.5);
    const QPainterPath nearLeg = limb(QPointF(w - 14, h - 20), QPointF(w - 12 + stride, h - 5), 9);
    shade(p, nearLeg, fur.darker(108), 1.2);
    shadeEllipse(p, QRectF(w - 18 + stride, h - 6.5, 11, 5.5), apeSkin.darker(110), 1.1);
    QPainterPath torso;
    torso.addEllipse(QRectF(1.5, 4, w - 9, h - 20));
    torso.addEllipse(QRectF(w - 26, h - 36, 22, 22));
    shade(p, merged(torso), fur, 1.4);
    shadeEllipse(p, QRectF(4, 18, 14, h - 36), apeSkin, 1.0);
    highlight(p, QRectF(10, 6, 14, 7), 110);
}

// --- arms ------------------------------------------------------------------------------

// An arm holding `count` bananas, shoulder on column `count + 13` at the top.
void armWithBananas(QPainter& p, int, int h, int count)
{
    const QPointF shoulder(count + 13, 4);
    const QPointF hand(11, h - 14);
    apeLimb(p, shoulder, QPointF(count + 17, 18), hand);
    bananasInHand(p, hand + QPointF(0, 3), count);
}

}  // namespace

void addApePainters(PainterTable& table)
{
    for (int mood = 0; mood < 4; ++mood) {
        table["ape_face_front_" + std::to_string(mood)] = [mood](QPainter& p, int w, int h) { faceFront(p, w, h, mood); };
        table["ape_face_left_" + std::to_string(mood)] = [mood](QPainter& p, int w, int h) { faceLeft(p, w, h, mood); };
    }
    table["ape_face_back"] = faceBack;

    table["ape_body_front"] = [](QPainter& p, int w, int h) { bodyFront(p, w, h, 0); };
    table["ape_body_down"] = [](QPainter& p, int w, int h) { bodyFront(p, w, h, 0); };
    table["ape_body_down_step"] = [](QPainter& p, int w, int h) { bodyFront(p, w, h, 3); };
    table["ape_body_up"] = [](QPainter& p, int w, int h) { bodyBack(p, w, h, 0); };
    table["ape_body_up_step"] = [](QPainter& p, int w, int h) { bodyBack(p, w, h, 3); };
    table["ape_body_left"] = [](QPainter& p, int w, int h) { bodyLeft(p, w, h, 0); };
    table["ape_body_left_step"] = [](QPainter& p, int w, int h) { bodyLeft(p, w, h, 5); };

    for (int n = 1; n <= 3; ++n)
        table["ape_arm_bananas_" + std::to_string(n)] = [n](QPainter& p, int w, int h) { armWithBananas(p, w, h, n); };
    // Empty arms: shoulder at the anchor column near the top, hand low.
    table["ape_arm_empty_front"] = [](QPainter& p, int, int) {  // hand on the hip
        apeLimb(p, QPointF(13, 4), QPointF(22, 13), QPointF(15, 22));
    };
    table["ape_arm_empty_left"] = [](QPainter& p, int, int h) {  // hanging forward to the ground
        apeLimb(p, QPointF(12, 4), QPointF(9, 22), QPointF(4.5, h - 4));
    };
    table["ape_arm_empty_left_step"] = [](QPainter& p, int, int h) {  // swung back
        apeLimb(p, QPointF(4, 4), QPointF(6, 22), QPointF(9, h - 4));
    };
    table["ape_arm_empty_up"] = [](QPainter& p, int, int h) { apeLimb(p, QPointF(12, 4), QPointF(13, 20), QPointF(11, h - 4)); };
    table["ape_arm_empty_up_step"] = [](QPainter& p, int, int h) { apeLimb(p, QPointF(4.5, 4), QPointF(6, 20), QPointF(7, h - 4), 6); };
    table["ape_arm_empty_down"] = [](QPainter& p, int, int h) { apeLimb(p, QPointF(4, 4), QPointF(6, 24), QPointF(6, h - 4), 6.5); };
    table["ape_arm_empty_down_step"] = [](QPainter& p, int, int h) { apeLimb(p, QPointF(7, 4), QPointF(6, 24), QPointF(8, h - 5), 6.5); };
    // Reaching for a banana in the next cell, the banana already in hand.
    table["ape_arm_grab_left"] = [](QPainter& p, int, int h) {
        apeLimb(p, QPointF(41, 4), QPointF(24, h / 2.0 + 1), QPointF(7, h / 2.0 + 2));
        banana(p, QPointF(2, h / 2.0 - 4), QPointF(6, h / 2.0 + 11), -3, 3.4);
        shadeEllipse(p, QRectF(3.7, h / 2.0 - 1, 6.6, 6), apeSkin, 1.0);
    };
    table["ape_arm_grab_up"] = [](QPainter& p, int, int h) {
        apeLimb(p, QPointF(7, h - 4), QPointF(9, h / 2.0), QPointF(11, 8));
        banana(p, QPointF(6, 3), QPointF(17, 6), -3, 3.4);
        shadeEllipse(p, QRectF(7.7, 5, 6.6, 6), apeSkin, 1.0);
    };
    table["ape_arm_grab_down"] = [](QPainter& p, int, int h) {
        apeLimb(p, QPointF(15, 4), QPointF(19, h / 2.0), QPointF(16, h - 9));
        banana(p, QPointF(10, h - 8), QPointF(23, h - 4), 3, 3.4);
        shadeEllipse(p, QRectF(12.7, h - 12, 6.6, 6), apeSkin, 1.0);
    };
}

}  // namespace spritegen
