// Ground pictures: the texture patterns a level's styles choose from, the bush
// looks that grow into hedges, fence pieces and the lake-corner masks.
//
// Texture patterns are pixel art in at most four exact colours: the colour
// dialog can swap up to four colours of a pattern, and the patterns repeat
// edge to edge, so every mark is drawn wrapped around the pattern's borders.

#include "paint_kit.h"
#include "sprite_painters.h"

#include <QtMath>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace spritegen {
namespace {

using Pixel = std::pair<int, int>;

struct Pattern {
    QPainter& p;
    int w, h;
    void fill(const QColor& c) const { p.fillRect(0, 0, w, h, c); }
    void dot(int x, int y, const QColor& c) const { p.fillRect(((x % w) + w) % w, ((y % h) + h) % h, 1, 1, c); }
    void dots(std::initializer_list<Pixel> pixels, const QColor& c) const
    {
        for (auto [x, y] : pixels) dot(x, y, c);
    }
    void hline(int x, int y, int len, const QColor& c) const
    {
        for (int i = 0; i < len; ++i) dot(x + i, y, c);
    }
    void vline(int x, int y, int len, const QColor& c) const
    {
        for (int i = 0; i < len; ++i) dot(x, y + i, c);
    }
};

void grass(QPainter& p, int w, int h)
{
    const Pattern t{p, w, h};
    const QColor base(104, 182, 72), dark(76, 150, 54), light(150, 212, 96);
    t.fill(base);
    // Little tufts: a light tip over a dark root, scattered so no row lines up.
    for (auto [x, y] : {Pixel{2, 2}, {9, 1}, {14, 5}, {5, 7}, {11, 9}, {17, 10}, {0, 5}}) {
        t.dot(x, y, light);
        t.dot(x - 1, y + 1, dark);
        t.dot(x + 1, y + 1, dark);
        t.dot(x, y + 1, dark);
    }
    t.dots({{7, 4}, {16, 1}, {3, 11}, {12, 3}}, light);
}

void sand(QPainter& p, int w, int h)
{
    const Pattern t{p, w, h};
    const QColor base(236, 210, 146), dark(210, 178, 112), light(250, 232, 180);
    t.fill(base);
    t.dots({{1, 1}, {6, 3}, {12, 1}, {15, 6}, {3, 8}, {9, 9}, {14, 11}, {8, 5}}, dark);
    t.dots({{2, 1}, {7, 3}, {16, 6}, {4, 8}, {10, 9}}, light);
    // A faint ripple of wind across the sand.
    t.hline(10, 4, 4, light);
    t.hline(0, 10, 3, light);
}

void ice(QPainter& p, int w, int h)
{
    const Pattern t{p, w, h};
    const QColor base(196, 228, 246), light(236, 248, 255), dark(150, 196, 228);
    t.fill(base);
    // Diagonal glints and a few cracks.
    for (int i = 0; i < 5; ++i) t.dot(2 + i, 8 - i, light);
    for (int i = 0; i < 3; ++i) t.dot(11 + i, 11 - i, light);
    t.dots({{12, 2}, {13, 3}, {13, 4}, {14, 5}, {16, 5}, {15, 5}, {5, 10}, {6, 11}}, dark);
}

void earth(QPainter& p, int w, int h)
{
    const Pattern t{p, w, h};
    const QColor base(148, 102, 62), dark(112, 74, 44), light(182, 138, 92);
    t.fill(base);
    for (auto [x, y] : {Pixel{2, 2}, {11, 4}, {6, 10}, {15, 13}, {1, 15}}) {  // pebbles
        t.hline(x, y, 2, light);
        t.hline(x, y + 1, 2, dark);
    }
    t.dots({{8, 1}, {16, 7}, {4, 6}, {12, 16}, {9, 14}, {17, 2}}, dark);
    t.dots({{14, 9}, {7, 16}}, light);
}

void stone(QPainter& p, int w, int h)
{
    const Pattern t{p, w, h};
    const QColor stone(156, 156, 164), joint(98, 98, 108), light(190, 190, 198), shadow(128, 128, 138);
    t.fill(stone);
    // Cobbles 9 x 9, every second row shifted by half a stone.
    for (int row = 0; row < 2; ++row) {
        const int y = row * 9, shift = row * 4;
        t.hline(0, y + 8, 18, joint);
        for (int k = 0; k < 2; ++k) {
            const int x = shift + k * 9;
            t.vline(x + 8, y, 8, joint);
            t.hline(x, y, 7, light);
            t.vline(x, y, 7, light);
            t.hline(x + 1, y + 7, 7, shadow);
            t.vline(x + 7, y + 1, 6, shadow);
        }
    }
}

void tiling(QPainter& p, int w, int h)
{
    const Pattern t{p, w, h};
    const QColor a(224, 204, 172), b(196, 164, 128), grout(150, 124, 100), light(240, 226, 200);
    t.fill(a);
    p.fillRect(9, 0, 9, 9, b);
    p.fillRect(0, 9, 9, 9, b);
    t.hline(0, 8, 18, grout);
    t.hline(0, 17, 18, grout);
    t.vline(8, 0, 18, grout);
    t.vline(17, 0, 18, grout);
    t.hline(0, 0, 8, light);
    t.hline(9, 9, 8, light);
}

void stars(QPainter& p, int w, int h)
{
    const Pattern t{p, w, h};
    const QColor sky(22, 28, 70), bright(255, 250, 200), dim(130, 140, 210), glow(70, 80, 150);
    t.fill(sky);
    // One twinkling star with a cross of glow, and a sprinkle of faint ones.
    t.dot(5, 5, bright);
    t.dots({{4, 5}, {6, 5}, {5, 4}, {5, 6}}, glow);
    t.dot(13, 12, bright);
    t.dots({{2, 14}, {15, 3}, {10, 8}, {8, 16}, {16, 17}}, dim);
}

void lake(QPainter& p, int w, int h)
{
    const Pattern t{p, w, h};
    const QColor water(50, 124, 212), crest(136, 192, 244), deep(36, 98, 182);
    t.fill(water);
    // Two rows of little wave crests, each with its shadow beneath.
    for (auto [x, y] : {Pixel{1, 2}, {10, 8}}) {
        t.hline(x + 1, y, 4, crest);
        t.dot(x, y + 1, crest);
        t.dot(x + 5, y + 1, crest);
        t.hline(x + 1, y + 1, 4, deep);
    }
    t.dots({{14, 3}, {6, 10}}, crest);
}

void calmLake(QPainter& p, int w, int h)
{
    const Pattern t{p, w, h};
    const QColor water(64, 136, 214), shine(96, 162, 230), deep(52, 118, 198);
    t.fill(water);
    t.hline(2, 3, 6, shine);
    t.hline(11, 9, 5, shine);
    t.hline(12, 4, 3, deep);
    t.hline(3, 10, 3, deep);
}

// One row of bricks, 18 wide: the row below is this one shifted by half a brick.
void bricks(QPainter& p, int w, int h, QColor brick, QColor mortar, QColor light, QColor shadow)
{
    const Pattern t{p, w, h};
    t.fill(brick);
    t.hline(0, h - 1, w, mortar);
    t.vline(w - 1, 0, h, mortar);
    if (light != brick) {
        t.hline(0, 0, w - 1, light);
        t.vline(0, 0, h - 1, light);
    }
    if (shadow != brick) {
        t.hline(1, h - 2, w - 2, shadow);
        t.vline(w - 2, 1, h - 2, shadow);
    }
}

// A bush seen from above: leaf clusters that reach the middle of every side,
// so the halves and quarters that hedges borrow from neighbours join up.
void bush(QPainter& p, int look)
{
    static const QColor leaves[] = {{70, 158, 58}, {104, 170, 48}, {46, 138, 86}};
    const QColor base = leaves[look];
    struct Cluster { qreal x, y, r; };
    static const Cluster clusters[3][9] = {
        {{18, 5, 6}, {5, 18, 6}, {31, 18, 6}, {18, 31, 6}, {10, 10, 8}, {26, 10, 8}, {10, 26, 8}, {26, 26, 8}, {18, 18, 9}},
        {{18, 4, 6}, {4, 18, 6}, {32, 18, 6}, {18, 32, 6}, {11, 9, 8}, {27, 11, 8}, {9, 25, 8}, {25, 27, 8}, {18, 18, 9}},
        {{18, 5, 6}, {5, 17, 6}, {31, 19, 6}, {17, 31, 6}, {9, 11, 8}, {25, 9, 8}, {11, 27, 8}, {27, 25, 8}, {18, 18, 9}},
    };
    QPainterPath outline;
    for (const Cluster& c : clusters[look]) outline.addEllipse(QPointF(c.x, c.y), c.r, c.r);
    outline = merged(outline);
    p.fillPath(outline, base.darker(150));
    p.strokePath(outline, QPen(kInk, 1.2));
    // Each cluster shaded on its own, top-left lit, so the bush reads as round leafy lumps.
    for (const Cluster& c : clusters[look]) {
        QPainterPath lump;
        lump.addEllipse(QPointF(c.x - 0.6, c.y - 0.6), c.r - 1.3, c.r - 1.3);
        fillShaded(p, lump, base);
        p.strokePath(lump, QPen(base.darker(175), 0.8));
    }
    for (const Cluster& c : clusters[look]) highlight(p, QRectF(c.x - c.r * 0.7, c.y - c.r * 0.7, c.r * 0.7, c.r * 0.6), 110);
    if (look == 1) {  // yellow blossoms
        p.setPen(Qt::NoPen);
        for (auto [x, y] : {std::pair{12.0, 9.0}, {26.0, 14.0}, {9.0, 25.0}, {24.0, 28.0}}) {
            p.setBrush(QColor(255, 236, 110));
            p.drawEllipse(QPointF(x, y), 1.8, 1.8);
            p.setBrush(QColor(230, 140, 40));
            p.drawEllipse(QPointF(x, y), 0.7, 0.7);
        }
    } else if (look == 2) {  // red berries
        p.setPen(QPen(kInk, 0.6));
        p.setBrush(QColor(220, 50, 60));
        for (auto [x, y] : {std::pair{20.0, 14.0}, {11.0, 21.0}, {27.0, 24.0}, {15.0, 29.0}}) p.drawEllipse(QPointF(x, y), 1.5, 1.5);
    }
}

// Wooden fence running across a 36 x 24 strip: a shadowed bed, two rails and a post.
// Opaque, so it paints its own ground: trodden earth under the rails.
void fenceAcross(QPainter& p, int w, int h)
{
    p.fillRect(0, 0, w, h, QColor(122, 96, 64));
    p.fillRect(0, 2, w, h - 4, QColor(104, 80, 52));
    for (int rail : {5, 14}) {
        QLinearGradient g(0, rail, 0, rail + 5);
        g.setColorAt(0, palette::wood.lighter(125));
        g.setColorAt(1, palette::woodDark);
        p.fillRect(0, rail, w, 5, g);
        p.fillRect(0, rail + 5, w, 1, kInk);
        p.fillRect(0, rail - 1, w, 1, palette::woodDark.darker(140));
    }
    QPainterPath post;
    post.addRoundedRect(QRectF(13.5, 1.5, 9, h - 3), 2, 2);
    shade(p, post, palette::wood, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::woodDark.darker(130));
    p.drawEllipse(QPointF(18, 7.5), 1.2, 1.2);
    p.drawEllipse(QPointF(18, 16.5), 1.2, 1.2);
}

void fenceDown(QPainter& p, int w, int h)
{
    p.translate(w, 0);
    p.rotate(90);
    fenceAcross(p, h, w);
}

// Lake corner masks for the top-left corner of a cell. The cell keeps its own
// terrain inside a quarter circle round the square's inner corner; the other
// terrain fills the rest; a one-pixel shore line runs along the arc.
enum class CornerPart { Own, Inserted };

void corner(QPainter& p, CornerPart part, const QColor& shore)
{
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const qreal d = std::hypot(12.0 - (x + 0.5), 12.0 - (y + 0.5));
            const bool onShore = d > 10.3 && d <= 11.6;
            const bool inserted = d > 11.6;
            bool inMask;  // black on the mask: this part is replaced at this pixel
            if (part == CornerPart::Own) inMask = inserted || onShore;
            else inMask = !inserted;
            if (!inMask) continue;
            p.fillRect(x, y, 1, 1, onShore ? shore : kMaskOnly);
        }
    }
}

}  // namespace

void addGroundPainters(PainterTable& table)
{
    table["texture_grass"] = grass;
    table["texture_sand"] = sand;
    table["texture_ice"] = ice;
    table["texture_earth"] = earth;
    table["texture_stone"] = stone;
    table["texture_tiling"] = tiling;
    table["texture_stars"] = stars;
    table["texture_lake_normal"] = lake;
    table["texture_lake_calm"] = calmLake;
    table["texture_wall_normal"] = [](QPainter& p, int w, int h) {
        bricks(p, w, h, {182, 86, 60}, {206, 196, 176}, {214, 120, 90}, {142, 62, 44});
    };
    table["texture_wall_embossed"] = [](QPainter& p, int w, int h) {
        bricks(p, w, h, {160, 150, 140}, {96, 90, 86}, {204, 196, 188}, {118, 110, 104});
    };
    table["texture_wall_flat"] = [](QPainter& p, int w, int h) {
        bricks(p, w, h, {176, 124, 84}, {120, 84, 56}, {176, 124, 84}, {176, 124, 84});
    };
    for (int look = 0; look < 3; ++look)
        table["bush_" + std::to_string(look)] = [look](QPainter& p, int, int) { bush(p, look); };
    table["fence_horizontal"] = fenceAcross;
    table["fence_vertical"] = fenceDown;
    // The floor-side shore is wet sand, the lake-side one foam.
    table["corner_top_left_own"] = [](QPainter& p, int, int) { corner(p, CornerPart::Own, {214, 196, 140}); };
    table["corner_top_left_inserted"] = [](QPainter& p, int, int) { corner(p, CornerPart::Inserted, {208, 232, 250}); };
}

}  // namespace spritegen
