// Pictures of the information bar and the start-up screen: the picture digits
// and the few signs numbers need, the title logo, the caption, the bonus label
// and the plant. Letters come from a font as outlines, fitted into their boxes.

#include "paint_kit.h"
#include "sprite_painters.h"

#include <QFont>
#include <QLinearGradient>

#include <cmath>

namespace spritegen {
namespace {

QPainterPath textPath(const QString& text, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"), 64, QFont::Bold);
    font.setItalic(italic);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// Scales `path` to `height` (narrowing it further if it would be wider than
// the box) and centres it in the box.
QPainterPath fitted(const QPainterPath& path, const QRectF& box, qreal height)
{
    const QRectF b = path.boundingRect();
    qreal sy = height / b.height();
    qreal sx = sy;
    if (b.width() * sx > box.width()) sx = box.width() / b.width();
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(sx, sy);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

// Golden lettering: warm gradient from top to bottom, ink outline, a thin shine.
void goldText(QPainter& p, const QPainterPath& path, QColor top, QColor bottom, qreal outline)
{
    const QRectF b = path.boundingRect();
    p.strokePath(path, QPen(kInk, outline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(0, b.top(), 0, b.bottom());
    g.setColorAt(0, top.lighter(125));
    g.setColorAt(0.45, top);
    g.setColorAt(1, bottom);
    p.fillPath(path, g);
    p.save();
    p.setClipPath(path);
    p.fillRect(QRectF(b.left(), b.top(), b.width(), b.height() * 0.28), QColor(255, 255, 255, 90));
    p.restore();
}

void digitGlyph(QPainter& p, int w, int h, const QString& text)
{
    const QPainterPath path = fitted(textPath(text), QRectF(1.2, 0, w - 2.4, h), 19);
    goldText(p, path, {255, 226, 90}, {236, 128, 28}, 0.9);
}

void minusGlyph(QPainter& p, int w, int h)
{
    QPainterPath bar;
    bar.addRoundedRect(QRectF(1.5, h / 2.0 - 2, w - 3, 4), 2, 2);
    goldText(p, bar, {255, 226, 90}, {236, 128, 28}, 0.9);
}

void plusGlyph(QPainter& p, int w, int h)
{
    QPainterPath cross;
    cross.addRoundedRect(QRectF(1.5, h / 2.0 - 2, w - 3, 4), 2, 2);
    cross.addRoundedRect(QRectF(w / 2.0 - 2, 1.5, 4, h - 3), 2, 2);
    goldText(p, merged(cross), {255, 226, 90}, {236, 128, 28}, 0.9);
}

void colonGlyph(QPainter& p, int w, int h)
{
    QPainterPath dots;
    dots.addEllipse(QPointF(w / 2.0, h * 0.36), 2.2, 2.2);
    dots.addEllipse(QPointF(w / 2.0, h * 0.74), 2.2, 2.2);
    goldText(p, dots, {255, 226, 90}, {236, 128, 28}, 0.9);
}

// First piece of the title: a bunch of three bananas, the game's emblem.
void logoEmblem(QPainter& p, int w, int h)
{
    const QPointF stem(w / 2.0, 3.5);
    banana(p, QPointF(w / 2.0 - 3, 4), QPointF(5, h - 6), -4.5, 4.5);
    banana(p, QPointF(w / 2.0 + 3, 4), QPointF(w - 5, h - 6), 4.5, 4.5);
    banana(p, QPointF(w / 2.0, 4.5), QPointF(w / 2.0 + 1, h - 2.5), -3.5, 4.5);
    QPainterPath cap;
    cap.addRoundedRect(QRectF(stem.x() - 4, 1, 8, 5), 2, 2);
    shade(p, cap, QColor(110, 150, 50), 1.0);
}

void logoWord(QPainter& p, int w, int h)
{
    const QPainterPath path = fitted(textPath(QStringLiteral("Quillaby")), QRectF(1.5, 0, w - 3, h), 21);
    goldText(p, path, {255, 214, 64}, {224, 96, 24}, 1.2);
}

void captionStrip(QPainter& p, int w, int h)
{
    const QPainterPath path = fitted(textPath(QStringLiteral("a banana puzzle"), true), QRectF(1, 0, w - 2, h), 11);
    p.fillPath(path, QColor(255, 204, 153));
}

void bonusLabel(QPainter& p, int w, int h)
{
    for (qreal x : {7.0, w - 7.0}) shade(p, star(QPointF(x, h / 2.0), 6.5, 2.8), QColor(255, 214, 40), 1.0);
    const QPainterPath path = fitted(textPath(QStringLiteral("BONUS LEVEL")), QRectF(16, 0, w - 32, h), 12);
    goldText(p, path, {140, 240, 255}, {40, 150, 230}, 0.9);
}

// A banana plant in a clay pot, the start-up screen's corner picture.
void plant(QPainter& p, int w, int h)
{
    const QColor leaf(84, 176, 64);
    auto frond = [&](QPointF base, QPointF tip, qreal width, qreal bend) {
        const QPointF d = tip - base;
        const QPointF n(-d.y() / std::hypot(d.x(), d.y()), d.x() / std::hypot(d.x(), d.y()));
        const QPointF mid = (base + tip) / 2 + n * bend;
        QPainterPath path(base);
        path.quadTo(mid + n * width, tip);
        path.quadTo(mid - n * width * 0.5, base);
        shade(p, path, leaf, 1.1);
        line(p, base, tip, 0.8, leaf.darker(160));
    };
    const QPointF crown(w / 2.0, 30);
    frond(crown, QPointF(4, 14), 7, -3);
    frond(crown, QPointF(w - 4, 12), 7, 3);
    frond(crown, QPointF(14, 2), 6, -2);
    frond(crown, QPointF(w - 16, 2), 6, 2);
    frond(crown, QPointF(3, 32), 5, 2);
    frond(crown, QPointF(w - 3, 30), 5, -2);
    // Trunk down into the pot.
    QPainterPath trunk;
    trunk.addRoundedRect(QRectF(w / 2.0 - 3.5, 28, 7, 20), 3, 3);
    shade(p, trunk, QColor(150, 170, 70), 1.1);
    // A hanging bunch of bananas.
    banana(p, QPointF(38, 31), QPointF(45, 45), 2.5, 3.0);
    banana(p, QPointF(37, 32), QPointF(40, 47), 2.0, 3.0);
    banana(p, QPointF(36, 32), QPointF(35, 46), -1.5, 3.0);
    // The pot.
    QPainterPath pot = polygon({{16, 46}, {48, 46}, {44, h - 1.5}, {20, h - 1.5}});
    shade(p, pot, QColor(206, 104, 58), 1.3);
    QPainterPath rim;
    rim.addRoundedRect(QRectF(13, 43, 38, 7), 2, 2);
    shade(p, rim, QColor(222, 124, 72), 1.3);
    highlight(p, QRectF(18, 44, 12, 4), 140);
}

}  // namespace

void addTitleAndBarPainters(PainterTable& table)
{
    for (int d = 0; d <= 9; ++d)
        table["digit_" + std::to_string(d)] = [d](QPainter& p, int w, int h) { digitGlyph(p, w, h, QString::number(d)); };
    table["glyph_minus"] = minusGlyph;
    table["glyph_plus"] = plusGlyph;
    table["glyph_colon"] = colonGlyph;
    table["glyph_thousands"] = [](QPainter& p, int w, int h) { digitGlyph(p, w, h, QStringLiteral("K")); };
    table["logo_first_word"] = logoEmblem;
    table["logo_second_word"] = logoWord;
    table["caption_strip"] = captionStrip;
    table["bonus_level_label"] = bonusLabel;
    table["plant"] = plant;
}

}  // namespace spritegen
