#include "platform/qt/qt_text_drawer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>

#include "platform/qt/qt_text.h"

namespace {

// Points at the 96 pixels per inch the board's pixel sizes were laid out for.
QFont WindowFont(const TextStyle& style) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.pointSize * 96.0 / 72.0))));
    font.setBold(style.bold);
    return font;
}

int QtFlags(unsigned format) {
    int flags = Qt::AlignTop;
    flags |= (format & text_format::Centre) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (format & text_format::WordBreak) flags |= Qt::TextWordWrap;
    // Without the no-prefix flag "&" would underline the next character; Qt never does
    // that in plain painting, so both forms draw the text as it stands.
    return flags;
}

}  // namespace

TextRect QtTextDrawer::DrawText(Surface& surface, const std::string& text, TextRect rect, unsigned format,
                                const TextStyle& style) {
    const QFont font = WindowFont(style);
    QString qtext = ToQString(text);
    qtext.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int flags = QtFlags(format);

    // Measuring lays the text out in the rectangle's width and returns what it needs.
    const QFontMetrics metrics(font);
    const int width = std::max(rect.Width(), 1);
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1 << 20), flags, qtext);
    TextRect used{rect.left, rect.top, rect.left + needed.width(), rect.top + needed.height()};
    if ((format & text_format::CalculateRect) || surface.Empty()) return used;

    // The painter writes through a QImage that shares the surface's pixel buffer.
    QImage image(reinterpret_cast<uchar*>(surface.Data()), surface.Width(), surface.Height(),
                 static_cast<qsizetype>(surface.Width()) * static_cast<qsizetype>(sizeof(Pixel)),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(style.colour & 0xFFFFFFu));
    painter.setClipRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
    painter.drawText(QRect(rect.left, rect.top, rect.Width(), rect.Height()), flags, qtext);
    return used;
}
