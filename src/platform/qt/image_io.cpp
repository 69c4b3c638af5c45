/*
 * Moves pixels between Qt images and surfaces. Loading converts to RGB32 and copies each row into
 * a surface of the image's size; saving copies the rows back into a new image and writes it as
 * PNG.
 */
#include "platform/qt/image_io.h"

#include <QImage>
#include <QString>

#include <cstring>
#include <utility>

#include "platform/qt/qt_paths.h"

bool LoadSurface(const std::string& path, Surface& surface) {
    QImage image(PathToQt(path));
    // On a failed read, the function returns before Resize, so the caller's surface keeps its
    // contents.
    if (image.isNull()) return false;
    // RGB32 is 0xFFRRGGBB per pixel: the surface's own layout, row by row.
    image = image.convertToFormat(QImage::Format_RGB32);
    surface.Resize(image.width(), image.height());
    const auto rowBytes = static_cast<std::size_t>(image.width()) * sizeof(Pixel);
    // Each row is copied separately, width times the pixel size, from the image's scan line.
    for (int y = 0; y < image.height(); ++y) std::memcpy(surface.Row(y), image.constScanLine(y), rowBytes);
    return true;
}

QImage ImageOfSurface(const Surface& surface) {
    // An empty surface gives a null image, so SaveSurfacePng returns false before it ever reaches
    // this.
    if (surface.Empty()) return {};
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(surface.Width()) * sizeof(Pixel);
    for (int y = 0; y < surface.Height(); ++y) std::memcpy(image.scanLine(y), surface.Row(y), rowBytes);
    return image;
}

bool SaveSurfacePng(const Surface& surface, const std::string& path) {
    if (surface.Empty()) return false;
    return ImageOfSurface(surface).save(PathToQt(path), "PNG");
}

bool LoadSpriteSheets(const std::string& folder, Surface& colourSheet, Surface& maskSheet) {
    Surface colour, mask;
    // Both sheets are loaded into locals, and they are moved out only after both reads succeed.
    if (!LoadSurface(folder + "/colour.png", colour) || !LoadSurface(folder + "/mask.png", mask)) return false;
    colourSheet = std::move(colour);
    maskSheet = std::move(mask);
    return true;
}
