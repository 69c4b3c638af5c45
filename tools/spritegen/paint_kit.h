// Small drawing vocabulary shared by every sprite painter: the palette, the ink
// outline and shaded fills, so all pictures share one cartoon look.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace spritegen {

// Outlines are very dark grey, never pure black: black means "no sprite" on the colour sheet.
inline const QColor kInk(22, 20, 26);

namespace palette {
inline const QColor fur(128, 78, 42);
inline const QColor furDark(92, 54, 30);
inline const QColor apeSkin(236, 196, 146);
inline const QColor banana(255, 222, 64);
inline const QColor bananaShade(226, 170, 30);
inline const QColor skin(252, 206, 162);
inline const QColor shirt(48, 168, 160);
inline const QColor shorts(150, 104, 62);
inline const QColor hat(226, 190, 104);
inline const QColor boot(104, 66, 40);
inline const QColor hair(150, 82, 36);
inline const QColor wood(186, 124, 64);
inline const QColor woodDark(130, 82, 40);
inline const QColor metal(176, 182, 196);
inline const QColor white(250, 250, 246);
}  // namespace palette

// The five key colours, told apart by the shape of the key's bow as well.
QColor keyColour(int colour);
// Circle, square, triangle, diamond and star, centred on `centre`, `radius` across half.
QPainterPath keyShape(int colour, QPointF centre, qreal radius);

// Fills `path` with `base`, lit from the top-left, and outlines it in ink.
void shade(QPainter& p, const QPainterPath& path, const QColor& base, qreal outline = 1.3);
void shadeEllipse(QPainter& p, const QRectF& r, const QColor& base, qreal outline = 1.3);
// Same fill as shade(), without an outline.
void fillShaded(QPainter& p, const QPainterPath& path, const QColor& base);
// A soft white highlight spot.
void highlight(QPainter& p, const QRectF& r, int alpha = 170);
// A round eye looking towards `look` (unit-ish offset of the pupil).
void eye(QPainter& p, QPointF centre, qreal radius, QPointF look = {0, 0});
// A stroked line in ink (or another colour) with round caps.
void line(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& colour = kInk);
// A closed polygon path.
QPainterPath polygon(std::initializer_list<QPointF> points);
// The union of every shape in `path`, however the shapes overlap.
QPainterPath merged(QPainterPath path);
// A path of a capsule (a thick stroked segment), for limbs.
QPainterPath limb(QPointF a, QPointF b, qreal thickness);
// A single banana lying along a→b, bulging to the side of `bend`.
void banana(QPainter& p, QPointF a, QPointF b, qreal bend, qreal thickness);
// A five-pointed star.
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points = 5, qreal turn = 0);

}  // namespace spritegen
