#pragma once
// The player's language: chosen in the options or taken from the desktop (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them), the game's catalogue and Qt's own (for the buttons
// of standard dialogs) loaded for it, and the core's texts looked up through Qt.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages the game ships besides English.
inline const QStringList kTranslatedLanguages = {QStringLiteral("de"), QStringLiteral("fr")};

// The language to show: "en", "de" or "fr". The choice is a language code or "" for the
// desktop's; a desktop language the game does not ship gives English.
QString ResolveLanguage(const QString& choice, const QLocale& desktop = QLocale::system());

// Loads the catalogues for the language from the folder ("quillaby_de.qm") and from Qt's
// own folder ("qtbase_de.qm"), and routes the core's texts through them. English loads
// nothing. The catalogues of a language installed before are removed first (windows made
// earlier keep their texts). Returns false when the game's catalogue is missing.
bool InstallTranslations(QCoreApplication& app, const QString& language, const QString& folder);

// Where the compiled catalogues are: beside the data ("translations" in the data folder)
// when there, else the build tree's folder.
QString TranslationsFolder(const QString& dataFolder);
