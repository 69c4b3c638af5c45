#pragma once
// The program's texts (UTF-8) as Qt strings and back, and the level files' Windows-1252
// texts where they cross to the desktop whole (the clipboard's levels).

#include <QString>

#include <string>

#include "platform/cp1252.h"
#include "platform/ui_text.h"

inline QString ToQString(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

inline std::string FromQString(const QString& text) { return text.toUtf8().toStdString(); }

inline QString Cp1252ToQString(const std::string& bytes) {
    std::u16string text = Cp1252ToUtf16(bytes);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string QStringToCp1252(const QString& text) {
    return Utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<std::size_t>(text.size())));
}

// Message texts break lines with CR LF; Qt's widgets want a bare LF.
inline QString ToDisplayText(const std::string& text) {
    QString shown = ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// A text the core marked (Ui::Mark), in the player's language.
inline QString TrUi(const char* english) { return ToQString(Ui::Tr(english)); }
