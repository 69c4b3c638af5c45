// Cuts the help page's pictures and the desktop icon out of the sprite sheets as
// transparent PNG files. The mask sheet is white where a picture is transparent.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <optional>
#include <string_view>

#include "help_pictures.h"
#include "sprite_layout.h"

namespace {

// Scans the layout table in order and returns the first entry whose name matches, or an empty
// optional when none does.
std::optional<QRect> SpriteRect(std::string_view name) {
    for (const auto& rect : spritegen::kSpriteLayout)
        if (rect.name == name) return QRect(rect.x, rect.y, rect.w, rect.h);
    return std::nullopt;
}

// The piece of the colour sheet with every pixel that is white on the mask made transparent.
QImage CutOut(const QImage& colour, const QImage& mask, const QRect& rect) {
    // The piece is converted to ARGB32 so that its pixels can carry alpha, and the mask piece to
    // RGB32 so that pixel() yields a plain colour for the lightness test.
    QImage piece = colour.copy(rect).convertToFormat(QImage::Format_ARGB32);
    const QImage maskPiece = mask.copy(rect).convertToFormat(QImage::Format_RGB32);
    // Both pieces come from the same rectangle, so a pixel at (x, y) in one lines up with (x, y)
    // in the other.
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x)
            if (QColor(maskPiece.pixel(x, y)).lightness() > 127) piece.setPixel(x, y, qRgba(0, 0, 0, 0));
    return piece;
}

// Scales the picture to fit a square two pixels smaller on each side, keeping its aspect ratio,
// and centres it on a transparent square; e.g. size 48 and a 30x20 picture give 44x29, drawn at
// (2, 9).
QImage CentredIcon(const QImage& picture, int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const QImage scaled = picture.scaled(size - 4, size - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&icon);
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return icon;
}

// One cell of the map: the ground texture tiled over it and the sprites drawn on top, each
// centred and shrunk to fit when it is larger than the cell.
QImage MapCell(const QImage& colour, const QImage& mask, const MapPicture& picture) {
    constexpr int kCell = 36;
    QImage cell(kCell, kCell, QImage::Format_ARGB32);
    // The ground is copied without the mask, so it covers the whole cell; when its size does not
    // divide 36, the last tile is clipped, e.g. a 16-pixel tile is drawn at 0, 16 and 32 and only
    // 4 pixels of the last one show.
    const QImage ground = colour.copy(*SpriteRect(picture.ground));
    QPainter painter(&cell);
    for (int y = 0; y < kCell; y += ground.height())
        for (int x = 0; x < kCell; x += ground.width()) painter.drawImage(x, y, ground);
    // Sprites are drawn in list order, so later ones cover earlier ones; empty names are skipped.
    for (std::string_view name : picture.sprites) {
        if (name.empty()) continue;
        QImage sprite = CutOut(colour, mask, *SpriteRect(name));
        // Sprites are only ever shrunk; smaller ones keep their size and are centred.
        if (sprite.width() > kCell || sprite.height() > kCell)
            sprite = sprite.scaled(kCell, kCell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage((kCell - sprite.width()) / 2, (kCell - sprite.height()) / 2, sprite);
    }
    return cell;
}

// The explicit length is passed because a string_view need not end in a null character.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage and 1 means a file could not be read or written.
    if (argc != 4) {
        std::fprintf(stderr, "Usage: %s <sprites-folder> <help-folder> <icon-file>\n", argv[0]);
        return 2;
    }
    const QDir sprites(QString::fromLocal8Bit(argv[1]));
    const QImage colour(sprites.filePath(QStringLiteral("colour.png")));
    const QImage mask(sprites.filePath(QStringLiteral("mask.png")));
    // The sizes must match because CutOut copies the same rectangle out of both sheets.
    if (colour.isNull() || mask.isNull() || colour.size() != mask.size()) {
        std::fprintf(stderr, "cannot read colour.png and mask.png in %s\n", argv[1]);
        return 1;
    }
    const QString helpFolder = QString::fromLocal8Bit(argv[2]);
    // The result of mkpath is not checked; a folder that cannot be made shows up as a failed save
    // below.
    QDir().mkpath(helpFolder);
    for (const HelpPicture& picture : kHelpPictures) {
        const QString file = QDir(helpFolder).filePath(Text(picture.file) + QStringLiteral(".png"));
        if (!CutOut(colour, mask, *SpriteRect(picture.sprite)).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    for (const MapPicture& picture : kMapPictures) {
        // The cast to unsigned char keeps codes above 127 positive, so they print as 80 to FF;
        // e.g. 'A' (65) gives map_41.png and code 10 gives map_0A.png.
        const auto code = static_cast<unsigned char>(picture.character);
        const QString file = QDir(helpFolder).filePath(
            QStringLiteral("map_") + QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0')) +
            QStringLiteral(".png"));
        if (!MapCell(colour, mask, picture).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    const QString iconFile = QString::fromLocal8Bit(argv[3]);
    // The icon's parent folder is created first so that save() can write the file.
    QDir().mkpath(QFileInfo(iconFile).absolutePath());
    if (!CentredIcon(CutOut(colour, mask, *SpriteRect(kIconSprite)), kIconSize).save(iconFile)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(iconFile));
        return 1;
    }
    return 0;
}
