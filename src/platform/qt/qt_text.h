#pragma once
// The program's Windows-1252 byte strings as Qt strings and back.

#include <QString>

#include <string>

#include "platform/cp1252.h"

inline QString ToQString(const std::string& bytes) {
    std::u16string text = Cp1252ToUtf16(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQString(const QString& text) {
    return Utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<std::size_t>(text.size())));
}

// Message texts break lines with CR LF; Qt's widgets want a bare LF.
inline QString ToDisplayText(const std::string& bytes) {
    QString text = ToQString(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
