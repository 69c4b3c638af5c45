/*
 * Implements the shared drawing helpers. The key colour and key shape are both chosen by the
 * colour index modulo 5, so the two always pair up. Filled parts go through fillShaded, a radial
 * gradient lit from the top-left of the path's bounds; shade adds an ink stroke, and shadeEllipse
 * and every limb end up in shade. limb, polygon and star only build paths. eye, highlight, line
 * and banana leave their own pen and brush set on the painter, so later drawing must set its own.
 */
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

namespace spritegen {

QColor keyColour(int colour)
{
    static const QColor colours[] = {
        {230, 50, 50},    // red, round bow
        {60, 120, 240},   // blue, square bow
        {60, 190, 70},    // green, triangular bow
        {250, 200, 30},   // yellow, diamond bow
        {190, 80, 220},   // purple, star bow
    };
    // Modulo 5 wraps larger indices: colour 7 gives index 2, green.
    return colours[colour % 5];
}

QPainterPath keyShape(int colour, QPointF c, qreal r)
{
    QPainterPath path;
    // Same modulo as keyColour, so colour 3 is both yellow and the diamond.
    switch (colour % 5) {
    case 0: path.addEllipse(c, r, r); break;
    // The square's half side is 0.85 r, so it spans 1.7 r rather than 2 r.
    case 1: path.addRect(QRectF(c.x() - r * 0.85, c.y() - r * 0.85, r * 1.7, r * 1.7)); break;
    case 2:
        path = polygon({{c.x(), c.y() - r * 1.05}, {c.x() + r * 1.1, c.y() + r * 0.85},
                        {c.x() - r * 1.1, c.y() + r * 0.85}});
        break;
    case 3:
        path = polygon({{c.x(), c.y() - r * 1.15}, {c.x() + r * 1.05, c.y()}, {c.x(), c.y() + r * 1.15},
                        {c.x() - r * 1.05, c.y()}});
        break;
    // Index 4 lands here: a five-point star with tips at 1.2 r and notches at 0.5 r.
    default: path = star(c, r * 1.2, r * 0.5); break;
    }
    return path;
}

void fillShaded(QPainter& p, const QPainterPath& path, const QColor& base)
{
    const QRectF b = path.boundingRect();
    // The centre sits 35% across and 30% down the bounding box, with radius 0.85 of the larger
    // side. For a 20 x 10 box that is (left + 7, top + 3) with radius 17.
    QRadialGradient g(b.left() + b.width() * 0.35, b.top() + b.height() * 0.3,
                      std::max(b.width(), b.height()) * 0.85);
    g.setColorAt(0.0, base.lighter(135));
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, base.darker(140));
    // fillPath takes the gradient directly and leaves the painter's pen and brush unchanged.
    p.fillPath(path, g);
}

void shade(QPainter& p, const QPainterPath& path, const QColor& base, qreal outline)
{
    fillShaded(p, path, base);
    // An outline of zero or less skips the stroke. The stroke comes after the fill so it covers
    // the gradient's edge.
    if (outline > 0) p.strokePath(path, QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void shadeEllipse(QPainter& p, const QRectF& r, const QColor& base, qreal outline)
{
    QPainterPath path;
    path.addEllipse(r);
    shade(p, path, base, outline);
}

void highlight(QPainter& p, const QRectF& r, int alpha)
{
    // The radius is half the larger side, so the white fades to alpha 0 at the rim of the ellipse.
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) / 2);
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
}

void eye(QPainter& p, QPointF c, qreal r, QPointF look)
{
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(palette::white);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The pupil moves 0.4 r along look. With r 2.2 and look {0, 0.3} it shifts about 0.26 down.
    const QPointF pupil = c + look * (r * 0.4);
    p.drawEllipse(pupil, r * 0.55, r * 0.55);
    p.setBrush(Qt::white);
    // The catchlight sits up-left of the pupil. The painter is left with no pen and a white brush.
    p.drawEllipse(pupil + QPointF(-r * 0.2, -r * 0.25), r * 0.2, r * 0.2);
}

void line(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& colour)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first) path.moveTo(pt);
        else path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath merged(QPainterPath path)
{
    // Each outline united on its own: overlaps would be holes under the odd-even rule.
    QPainterPath result;
    // Curves come back flattened into polygons, and the pieces are united one at a time.
    for (const QPolygonF& outline : path.toSubpathPolygons()) {
        QPainterPath piece;
        piece.addPolygon(outline);
        piece.closeSubpath();
        result = result.united(piece);
    }
    return result;
}

QPainterPath limb(QPointF a, QPointF b, qreal thickness)
{
    QPainterPath spine(a);
    spine.lineTo(b);
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::RoundCap);
    // A segment stroked with round caps gives a capsule `thickness` wide. Merging makes any
    // overlapping stroke pieces fill solid.
    return merged(stroker.createStroke(spine));
}

void banana(QPainter& p, QPointF a, QPointF b, qreal bend, qreal t)
{
    const QPointF mid = (a + b) / 2;
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    // n is d turned by 90 degrees and made unit length. For a (0,0) and b (10,0), n is (0,1), so a
    // positive bend bulges towards +y.
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath path(a);
    // The outer edge's control point is offset by bend + t and the inner one by bend − 0.6 t, so
    // the crescent is thickest at its middle.
    path.quadTo(mid + n * (bend + t), b);
    path.quadTo(mid + n * (bend - t * 0.6), a);
    path.closeSubpath();
    // The gradient runs across the banana, light on the outer edge and shaded towards the inner
    // side.
    QLinearGradient g(mid + n * (bend + t), mid + n * (bend - t));
    g.setColorAt(0, palette::banana.lighter(112));
    g.setColorAt(0.6, palette::banana);
    g.setColorAt(1, palette::bananaShade);
    p.fillPath(path, g);
    p.strokePath(path, QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The dark stem dots at both ends leave the painter with no pen and a brown brush.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 20));
    p.drawEllipse(a, 1.0, 1.0);
    p.drawEllipse(b, 1.0, 1.0);
}

QPainterPath star(QPointF c, qreal outer, qreal inner, int points, qreal turn)
{
    QPainterPath path;
    // There are 2 × points vertices, alternating outer and inner, each π/points apart (36° for
    // five points). The −π/2 puts the first tip straight up on the y-down canvas, before `turn` is
    // added.
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a = turn + M_PI * i / points - M_PI / 2;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

}  // namespace spritegen
