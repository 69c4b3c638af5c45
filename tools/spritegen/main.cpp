// Writes the game's sprite sheets, colour.png and mask.png, into the given folder.
// Run: quillaby-spritegen <output-folder> [--preview <file.png>]
// The preview shows the colour sheet enlarged three times over a grey checkerboard,
// to judge the pictures as they will look on the board.

#include "sheet_builder.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

QImage preview(const spritegen::SpriteSheets& sheets, int scale)
{
    QImage out(sheets.colour.width() * scale, sheets.colour.height() * scale, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const int sx = x / scale, sy = y / scale;
            const bool transparent = sheets.mask.pixel(sx, sy) == qRgb(255, 255, 255);
            const bool dark = ((x / 12) + (y / 12)) % 2 == 0;
            out.setPixel(x, y, transparent ? (dark ? qRgb(96, 110, 96) : qRgb(120, 134, 120))
                                           : sheets.colour.pixel(sx, sy));
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    // Text is drawn with fonts, which need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: quillaby-spritegen <output-folder> [--preview <file.png>]\n");
        return 2;
    }
    const spritegen::SpriteSheets sheets = spritegen::buildSpriteSheets(spritegen::allPainters());
    for (const QString& problem : sheets.problems) std::fprintf(stderr, "%s\n", qPrintable(problem));

    const QDir folder(args[1]);
    if (!folder.exists() && !QDir().mkpath(folder.path())) return 1;
    if (!sheets.colour.save(folder.filePath("colour.png")) || !sheets.mask.save(folder.filePath("mask.png"))) {
        std::fprintf(stderr, "cannot write the sheets into %s\n", qPrintable(folder.path()));
        return 1;
    }
    const int previewAt = int(args.indexOf("--preview"));
    if (previewAt > 0 && previewAt + 1 < args.size()) preview(sheets, 3).save(args[previewAt + 1]);
    return sheets.problems.isEmpty() ? 0 : 1;
}
