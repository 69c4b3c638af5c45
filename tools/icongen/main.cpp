// Draws the desktop icons with the same painter that draws the ape's happy face on the
// sprite sheet: a PNG for each size of the hicolor theme that a desktop asks for, and a
// scalable SVG, laid out as the theme is.
// Run: quillaby-icongen <hicolor-folder>   (the committed ones are in data/icons/hicolor)

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

#include "sprite_layout.h"
#include "sprite_painters.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr const char* kIconSprite = "ape_face_front_3";

// The picture centred on a square of `side` units, filling nine tenths of it.
void PaintIcon(QPainter& painter, const spritegen::SpritePainter& paint, const spritegen::SpriteRect& sprite, qreal side) {
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = side * 0.9 / std::max(sprite.w, sprite.h);
    painter.translate((side - sprite.w * scale) / 2, (side - sprite.h * scale) / 2);
    painter.scale(scale, scale);
    paint(painter, sprite.w, sprite.h);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillaby-icongen <hicolor-folder>\n");
        return 2;
    }
    const spritegen::PainterTable painters = spritegen::allPainters();
    const auto painter = painters.find(kIconSprite);
    const spritegen::SpriteRect* sprite = nullptr;
    for (const auto& rect : spritegen::kSpriteLayout)
        if (rect.name == kIconSprite) sprite = &rect;
    if (painter == painters.end() || !sprite) {
        std::fprintf(stderr, "no picture %s\n", kIconSprite);
        return 1;
    }
    const QDir hicolor(QString::fromLocal8Bit(argv[1]));

    for (int size : kSizes) {
        const QString folder = hicolor.filePath(QStringLiteral("%1x%1/apps").arg(size));
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        {
            QPainter p(&icon);
            PaintIcon(p, painter->second, *sprite, size);
        }
        if (!QDir().mkpath(folder) || !icon.save(QDir(folder).filePath(QStringLiteral("quillaby.png")))) {
            std::fprintf(stderr, "cannot write into %s\n", qPrintable(folder));
            return 1;
        }
    }

    const QString scalable = hicolor.filePath(QStringLiteral("scalable/apps"));
    QDir().mkpath(scalable);
    QSvgGenerator svg;
    svg.setFileName(QDir(scalable).filePath(QStringLiteral("quillaby.svg")));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Quillaby"));
    svg.setDescription(QStringLiteral("An ape's happy face"));
    {
        QPainter p;
        if (!p.begin(&svg)) {
            std::fprintf(stderr, "cannot write into %s\n", qPrintable(scalable));
            return 1;
        }
        PaintIcon(p, painter->second, *sprite, 256);
    }
    return 0;
}
