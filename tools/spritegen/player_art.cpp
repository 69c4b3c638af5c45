// The player, a young explorer in a sun hat: bodies (head included) for every
// direction and step, the separate near arm in each pose, and the portraits.
// Arms put their shoulder on the anchor column the game attaches them by.

#include "paint_kit.h"
#include "sprite_painters.h"

#include <cmath>

namespace spritegen {
namespace {

using palette::boot;
using palette::hair;
using palette::hat;
using palette::shirt;
using palette::shorts;
using palette::skin;

// Head seen from the front, centred on cx, top of the hat at y 1.
void headFront(QPainter& p, qreal cx, bool shades = false)
{
    // The face is a 19-wide circle from y 6 to 25. The ears, centred on its edge at cx ± 9.5, are
    // drawn after it and overlap it.
    QPainterPath face;
    face.addEllipse(QRectF(cx - 9.5, 6, 19, 19));
    shade(p, face, skin, 1.3);
    for (qreal side : {-1.0, 1.0}) shadeEllipse(p, QRectF(cx + side * 9.5 - 2.5, 13, 5, 6), skin, 1.0);
    // Fringe under the hat.
    QPainterPath fringe(QPointF(cx - 9, 11));
    fringe.quadTo(QPointF(cx - 5, 14), QPointF(cx - 2, 10.5));
    fringe.quadTo(QPointF(cx + 3, 14), QPointF(cx + 9, 11));
    fringe.lineTo(cx + 9, 8);
    fringe.lineTo(cx - 9, 8);
    fringe.closeSubpath();
    shade(p, fringe, hair, 1.0);
    // Only the alt portrait asks for shades; the bodies call with the default.
    if (shades) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(30, 30, 60));
        p.drawRoundedRect(QRectF(cx - 8, 13, 7, 4.5), 1.5, 1.5);
        p.drawRoundedRect(QRectF(cx + 1, 13, 7, 4.5), 1.5, 1.5);
        line(p, QPointF(cx - 1, 14.5), QPointF(cx + 1, 14.5), 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(140, 200, 255));
        p.drawEllipse(QRectF(cx - 7, 13.8, 2.2, 1.4));
        p.drawEllipse(QRectF(cx + 2, 13.8, 2.2, 1.4));
    } else {
        eye(p, QPointF(cx - 3.6, 15.5), 2.2, {0, 0.3});
        eye(p, QPointF(cx + 3.6, 15.5), 2.2, {0, 0.3});
    }
    p.setPen(Qt::NoPen);
    // The cheeks are semi-transparent pink over the already opaque face, so the blended pixels
    // stay opaque.
    p.setBrush(QColor(250, 150, 140, 160));
    p.drawEllipse(QRectF(cx - 8, 18.5, 3.5, 2.2));
    p.drawEllipse(QRectF(cx + 4.5, 18.5, 3.5, 2.2));
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: from 200° through 140° to 340°, the lower arc, a
    // smile.
    p.drawArc(QRectF(cx - 3, 18, 6, 3.5), 200 * 16, 140 * 16);
    // The sun hat: a wide brim and a round crown with a band.
    QPainterPath brim;
    // The brim is 26 wide and overhangs the face by 3.5 each side. Drawn after the face, it hides
    // the face's top.
    brim.addEllipse(QRectF(cx - 13, 6.5, 26, 5.5));
    shade(p, brim, hat, 1.2);
    QPainterPath crown(QPointF(cx - 7.5, 9));
    // With controls at y −0.5, the curve's midpoint reaches y (9 − 1.5 − 1.5 + 9) / 8 ≈ 1.9, and
    // the 1.2 outline takes it a little higher.
    crown.cubicTo(QPointF(cx - 7.5, -0.5), QPointF(cx + 7.5, -0.5), QPointF(cx + 7.5, 9));
    crown.closeSubpath();
    shade(p, crown, hat, 1.2);
    // The band is a 2-high strip over the crown's base, drawn without an outline.
    p.fillRect(QRectF(cx - 7, 6.5, 14, 2), QColor(200, 70, 50));
    highlight(p, QRectF(cx - 5, 1.5, 5, 3), 170);
}

void headBack(QPainter& p, qreal cx)
{
    // Same head geometry as headFront, filled with hair instead of skin and without a face or
    // highlight.
    QPainterPath head;
    head.addEllipse(QRectF(cx - 9.5, 6, 19, 19));
    shade(p, head, hair, 1.3);
    for (qreal side : {-1.0, 1.0}) shadeEllipse(p, QRectF(cx + side * 9.5 - 2.5, 13, 5, 6), skin, 1.0);
    QPainterPath brim;
    brim.addEllipse(QRectF(cx - 13, 6.5, 26, 5.5));
    shade(p, brim, hat, 1.2);
    QPainterPath crown(QPointF(cx - 7.5, 9));
    crown.cubicTo(QPointF(cx - 7.5, -0.5), QPointF(cx + 7.5, -0.5), QPointF(cx + 7.5, 9));
    crown.closeSubpath();
    shade(p, crown, hat, 1.2);
    p.fillRect(QRectF(cx - 7, 6.5, 14, 2), QColor(200, 70, 50));
}

// Profile facing left, the nose at the left.
void headLeft(QPainter& p, qreal cx)
{
    QPainterPath face;
    face.addEllipse(QRectF(cx - 8.5, 6, 17, 19));
    // A small circle pushes out at the left as the nose. merged joins it to the face, so it gets
    // one outline, not two crossing circles.
    face.addEllipse(QRectF(cx - 10.3, 14, 4, 4));
    shade(p, merged(face), skin, 1.3);
    QPainterPath hairBack;
    // The hair sits on the right, the back of the head for a left-facing profile, with the ear
    // drawn over it.
    hairBack.addEllipse(QRectF(cx - 1, 7, 9.5, 13));
    shade(p, hairBack, hair, 1.0);
    shadeEllipse(p, QRectF(cx - 0.5, 13, 4.5, 5.5), skin, 1.0);
    eye(p, QPointF(cx - 5, 14.5), 2.1, {-1, 0.2});
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 7.5, 20.5), QPointF(cx - 5, 20.8));
    QPainterPath brim;
    brim.addEllipse(QRectF(cx - 10.5, 6.5, 21, 5));
    shade(p, brim, hat, 1.2);
    QPainterPath crown(QPointF(cx - 6.5, 9));
    crown.cubicTo(QPointF(cx - 6.5, -0.5), QPointF(cx + 6.5, -0.5), QPointF(cx + 6.5, 9));
    crown.closeSubpath();
    shade(p, crown, hat, 1.2);
    p.fillRect(QRectF(cx - 6, 6.5, 12, 2), QColor(200, 70, 50));
}

void sleeveArm(QPainter& p, QPointF shoulder, QPointF elbow, QPointF hand)
{
    // The forearm is drawn first so the sleeve covers its upper end. The sleeve runs 15% of the
    // way past the elbow towards the hand.
    shade(p, limb(elbow, hand, 4.2), skin, 1.0);
    shade(p, limb(shoulder, elbow + (hand - elbow) * 0.15, 5.6), shirt, 1.1);
    // A 5.2-wide hand disc is drawn last, over the forearm's end.
    shadeEllipse(p, QRectF(hand.x() - 2.6, hand.y() - 2.6, 5.2, 5.2), skin, 1.0);
}

// Torso, shorts and legs under a head; `stride` spreads the feet (front and back views).
void figureFront(QPainter& p, qreal cx, int h, qreal stride, bool back)
{
    for (qreal side : {-1.0, 1.0}) {
        // The foot on the side whose sign matches stride lifts by 2. With stride 3 the feet sit at
        // cx ± 6.6, the right at h − 6.5 and the left at h − 4.5.
        const qreal lift = side * stride > 0 ? 2 : 0;
        const QPointF hip(cx + side * 3.3, 45), foot(cx + side * (3.6 + std::abs(stride)), h - 4.5 - lift);
        shade(p, limb(hip, foot, 4.6), skin, 1.0);
        QPainterPath shoe;
        shoe.addRoundedRect(QRectF(foot.x() - 3.6, foot.y() - 1.5, 7.2, 5), 2, 2);
        shade(p, shoe, boot, 1.0);
    }
    // The far arm, on the viewer's left, swinging with the step.
    sleeveArm(p, QPointF(cx - 7, 28), QPointF(cx - 9 - stride * 0.3, 36), QPointF(cx - 9.5 + stride * 0.5, 44));
    QPainterPath torso;
    torso.addRoundedRect(QRectF(cx - 7.5, 25, 15, 17), 5, 5);
    shade(p, torso, shirt, 1.3);
    QPainterPath pants;
    // The shorts (y 40 to 49) overlap the torso's bottom and cover the hips at y 45, where the
    // legs drawn earlier start.
    pants.addRoundedRect(QRectF(cx - 7.5, 40, 15, 9), 2.5, 2.5);
    shade(p, pants, shorts, 1.2);
    // The front gets a placket line, two buttons and a skin-coloured V collar; the back view gets
    // a backpack instead.
    if (!back) {
        p.setPen(QPen(shirt.darker(150), 0.8));
        p.drawLine(QPointF(cx, 27), QPointF(cx, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 240, 200));
        p.drawEllipse(QPointF(cx, 31), 0.9, 0.9);
        p.drawEllipse(QPointF(cx, 36), 0.9, 0.9);
        QPainterPath collar = polygon({{cx - 4, 25.5}, {cx, 29}, {cx + 4, 25.5}});
        p.fillPath(collar, skin);
        p.strokePath(collar, QPen(kInk, 0.8));
    } else {
        QPainterPath pack;  // a small backpack
        pack.addRoundedRect(QRectF(cx - 5, 28, 10, 11), 3, 3);
        shade(p, pack, QColor(200, 120, 60), 1.1);
        line(p, QPointF(cx - 3.5, 32), QPointF(cx + 3.5, 32), 0.8, QColor(120, 70, 30));
    }
}

void bodyFront(QPainter& p, int w, int h, qreal stride)
{
    // Head slightly left of centre: the portrait is the top-left 28 x 30 of this picture.
    const qreal cx = w > 30 ? w / 2.0 : 14.0;
    figureFront(p, cx, h, stride, false);
    headFront(p, cx);
}

void bodyBack(QPainter& p, int w, int h, qreal stride)
{
    const qreal cx = w / 2.0 - 0.5;
    figureFront(p, cx, h, stride, true);
    headBack(p, cx);
}

// Profile facing left; `stride` opens the legs for the walking step.
void bodyLeft(QPainter& p, int w, int h, qreal stride)
{
    const qreal cx = w / 2.0 + 0.5;
    // Back leg, then the far arm behind the body.
    const QPointF hip(cx, 45);
    // The feet sit symmetrically about the hip: stride 6 puts them 5.4 either side, and stride 0.6
    // puts them 0.54.
    const QPointF backFoot(cx + stride * 0.9, h - 4.5), frontFoot(cx - stride * 0.9, h - 4.5);
    for (const QPointF& foot : {backFoot, frontFoot}) {
        // Feet are compared by value, so at stride 0 both legs take the darker tone.
        shade(p, limb(hip, foot, 4.6), foot == backFoot ? skin.darker(112) : skin, 1.0);
        QPainterPath shoe;
        // The shoe reaches 5 left and 3 right of the foot, so the toe points the way the profile
        // faces.
        shoe.addRoundedRect(QRectF(foot.x() - 5, foot.y() - 1.5, 8, 5), 2, 2);
        shade(p, shoe, boot, 1.0);
    }
    QPainterPath torso;
    torso.addRoundedRect(QRectF(cx - 5.5, 25, 11, 17), 4.5, 4.5);
    shade(p, torso, shirt, 1.3);
    QPainterPath pants;
    pants.addRoundedRect(QRectF(cx - 5.5, 40, 11, 9), 2.5, 2.5);
    shade(p, pants, shorts, 1.2);
    QPainterPath pack;
    // The backpack is on the right, the back of a left-facing figure, and is drawn before the
    // head.
    pack.addRoundedRect(QRectF(cx + 3, 27, 6, 11), 2.5, 2.5);
    shade(p, pack, QColor(200, 120, 60), 1.0);
    headLeft(p, cx);
}

}  // namespace

void addPlayerPainters(PainterTable& table)
{
    // Keys are the layout's sprite names; buildSpriteSheets reports any painted layout name
    // missing here as "no painter". Stride 0 is standing and 3 is the step.
    table["player_body_front"] = [](QPainter& p, int w, int h) { bodyFront(p, w, h, 0); };
    table["player_body_down_step"] = [](QPainter& p, int w, int h) { bodyFront(p, w, h, 3); };
    table["player_body_up"] = [](QPainter& p, int w, int h) { bodyBack(p, w, h, 0); };
    table["player_body_up_step"] = [](QPainter& p, int w, int h) { bodyBack(p, w, h, 3); };
    // Standing left uses 0.6 rather than 0, keeping the feet slightly apart so the two legs
    // differ.
    table["player_body_left"] = [](QPainter& p, int w, int h) { bodyLeft(p, w, h, 0.6); };
    table["player_body_left_step"] = [](QPainter& p, int w, int h) { bodyLeft(p, w, h, 6); };
    // Only the head is drawn, with shades, centred on half the width.
    table["player_portrait_alt"] = [](QPainter& p, int w, int) { headFront(p, w / 2.0, true); };

    // Near arms. The shoulder sits at the anchor column, at the lift row from the top.
    table["player_arm_front"] = [](QPainter& p, int, int h) { sleeveArm(p, {3, 4.5}, {5, 13}, {6, h - 3.5}); };
    table["player_arm_left"] = [](QPainter& p, int, int h) { sleeveArm(p, {6, 4.5}, {5, 13}, {5, h - 3.5}); };
    table["player_arm_walk"] = [](QPainter& p, int w, int h) { sleeveArm(p, {3, 4.5}, {6, 13}, {w - 3.5, h - 4.0}); };
    table["player_arm_carry"] = [](QPainter& p, int, int h) {
        // Arm, then banana, then the hand disc again at (8, 17), so the fingers show over the
        // banana.
        sleeveArm(p, {12, 4.5}, {14, 13}, {8, 17});
        banana(p, QPointF(2, 13), QPointF(8, h - 2), -2.5, 3.4);
        shadeEllipse(p, QRectF(5.4, 14.4, 5.2, 5.2), skin, 1.0);
    };
    table["player_arm_reach_left"] = [](QPainter& p, int, int h) {
        sleeveArm(p, {27, 4.5}, {17, 8}, {6, 9});
        banana(p, QPointF(2, 4), QPointF(5, h - 3), -3, 3.4);
        // The repeated hand disc is centred on the hand at (6, 9), over the banana.
        shadeEllipse(p, QRectF(3.4, 6.4, 5.2, 5.2), skin, 1.0);
    };
    table["player_arm_reach_front"] = [](QPainter& p, int, int h) {
        sleeveArm(p, {10, 4.5}, {13, 14}, {12, 24});
        banana(p, QPointF(6, h - 8), QPointF(18, h - 3), 2.5, 3.4);
        // The hand disc is centred on (12, 24), the arm's hand point.
        shadeEllipse(p, QRectF(9.4, 21.4, 5.2, 5.2), skin, 1.0);
    };
    table["player_arm_reach_up"] = [](QPainter& p, int, int h) {
        // Reaching up puts the shoulder near the bottom (h − 5) and the hand near the top; the
        // hand disc later recentres on (12, 8).
        sleeveArm(p, {10, h - 5.0}, {13, h / 2.0}, {12, 8});
        banana(p, QPointF(7, 2), QPointF(20, 5), -3, 3.4);
        shadeEllipse(p, QRectF(9.4, 5.4, 5.2, 5.2), skin, 1.0);
    };
    table["player_arm_push_front"] = [](QPainter& p, int, int h) { sleeveArm(p, {2.5, 3}, {5, 13}, {7, h - 4.0}); };
    // The push-front arm mirrored top to bottom: the shoulder at h − 3 and the hand at y 4.
    table["player_arm_push_up"] = [](QPainter& p, int, int h) { sleeveArm(p, {2.5, h - 3.0}, {5, h - 14.0}, {7, 4}); };
    // The shoulder is at the far right (x 19) and the hand at x 3.5, pushing left.
    table["player_arm_push_left"] = [](QPainter& p, int, int) { sleeveArm(p, {19, 4.5}, {11, 7}, {3.5, 7}); };
}

}  // namespace spritegen
