/*
 * Picks the player's language and installs Qt translators for it, routing the core's marked texts
 * through QCoreApplication::translate. The installed translators are tracked in one static list,
 * so each call to InstallTranslations first removes and deletes those of the previous call.
 * ResolveLanguage only returns "en" or a member of kTranslatedLanguages.
 */
#include "platform/qt/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/ui_text.h"

namespace {

// The context the core's marked texts and the standard set's texts are extracted into.
std::string TranslateCore(const char* english) { return QCoreApplication::translate("Ui", english).toUtf8().toStdString(); }
std::string TranslateStandardSet(const char* english) {
    return QCoreApplication::translate("StandardSet", english).toUtf8().toStdString();
}

// The catalogues this module installed, removed again when another language is chosen.
QList<QTranslator*>& Installed() {
    static QList<QTranslator*> installed;
    return installed;
}

void Install(QTranslator* translator) {
    QCoreApplication::installTranslator(translator);
    Installed().append(translator);
}

}  // namespace

QString ResolveLanguage(const QString& choice, const QLocale& desktop) {
    const QString chosen = choice.trimmed().toLower();
    if (chosen == QLatin1String("en") || kTranslatedLanguages.contains(chosen)) return chosen;
    // The desktop's languages in order of preference (LANGUAGE may list several).
    for (const QString& name : desktop.uiLanguages()) {
        // A locale such as "de-AT" or "fr_CA" is cut to its language code, "de" or "fr", before it
        // is compared.
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (code == QLatin1String("en") || kTranslatedLanguages.contains(code)) return code;
    }
    return QStringLiteral("en");
}

bool InstallTranslations(QCoreApplication& app, const QString& language, const QString& folder) {
    Ui::SetTranslator(&TranslateCore);
    Ui::SetStandardSetTranslator(&TranslateStandardSet);
    Ui::SetLanguage(language.toStdString());
    // Removal comes before the early return, so switching to English also drops the earlier
    // catalogues.
    for (QTranslator* old : Installed()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    Installed().clear();
    if (!kTranslatedLanguages.contains(language)) return true;
    auto* qt = new QTranslator(&app);
    // Qt's own catalogue is optional. If it fails to load, the standard dialogs' buttons stay in
    // English but the call still succeeds.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) Install(qt);
    else delete qt;
    auto* game = new QTranslator(&app);
    if (!game->load(QStringLiteral("quillaby_") + language, folder)) {
        delete game;
        return false;
    }
    Install(game);
    return true;
}

QString TranslationsFolder(const QString& dataFolder) {
    const QString beside = dataFolder + QStringLiteral("/translations");
    // The German catalogue serves as the marker of a folder of catalogues beside the data.
    if (QFileInfo(beside + QStringLiteral("/quillaby_de.qm")).exists()) return beside;
#ifdef QUILLABY_BUILD_TRANSLATIONS
    return QStringLiteral(QUILLABY_BUILD_TRANSLATIONS);
#else
    return beside;
#endif
}
