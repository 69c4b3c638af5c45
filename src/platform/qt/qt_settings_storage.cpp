#include "platform/qt/qt_settings_storage.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include "platform/qt/qt_text.h"

namespace {

QString KeyOf(const std::string& section, const std::string& name) { return ToQString(section + "/" + name); }

}  // namespace

QtSettingsStorage::QtSettingsStorage() {
    const QByteArray overridePath = qgetenv("QUILLABY_SETTINGS");
    if (!overridePath.isEmpty()) {
        settings_ = std::make_unique<QSettings>(QString::fromLocal8Bit(overridePath), QSettings::IniFormat);
    } else {
        settings_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Quillaby", "Quillaby");
    }
    RemoveStaleSettingsTemporaries(settings_->fileName());
}

QtSettingsStorage::QtSettingsStorage(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {
    RemoveStaleSettingsTemporaries(iniPath);
}

std::optional<std::string> QtSettingsStorage::Read(const std::string& section, const std::string& name) const {
    const QString key = KeyOf(section, name);
    if (!settings_->contains(key)) return std::nullopt;
    // The store keeps bytes: each is one character of the file, as Windows-1252 has it, so
    // scrambled values and names stored in Windows-1252 come back byte for byte.
    return QStringToCp1252(settings_->value(key).toString());
}

bool QtSettingsStorage::WriteAll(const std::vector<SettingValue>& values) {
    if (!settings_->isWritable()) return false;
    // QSettings keeps the values in memory until it syncs; the sync rewrites the file once.
    std::vector<std::pair<QString, std::optional<QVariant>>> before;
    for (const SettingValue& one : values) {
        const QString key = KeyOf(one.section, one.name);
        before.emplace_back(key, settings_->contains(key) ? std::optional<QVariant>(settings_->value(key)) : std::nullopt);
        settings_->setValue(key, Cp1252ToQString(one.value));
    }
    settings_->sync();
    if (settings_->status() == QSettings::NoError) return true;
    // The file kept the old values; memory goes back to them too, last change first.
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        if (it->second) settings_->setValue(it->first, *it->second);
        else settings_->remove(it->first);
    }
    return false;
}

bool QtSettingsStorage::RemoveSection(const std::string& section) {
    const QString group = ToQString(section);
    if (!settings_->childGroups().contains(group) || !settings_->isWritable()) return false;
    settings_->remove(group);
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

void RemoveStaleSettingsTemporaries(const QString& iniPath) {
    const QFileInfo ini(iniPath);
    QDir folder = ini.absoluteDir();
    if (!folder.exists()) return;
    // Every rewrite holds this lock from its temporary's creation to the rename.
    QLockFile lock(ini.absoluteFilePath() + ".lock");
    if (!lock.tryLock(100)) return;
    // Qt names them after the file with a dot and six random letters.
    const QRegularExpression temporary(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(ini.fileName()) + "\\.[A-Za-z]{6}"));
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!temporary.match(entry.fileName()).hasMatch() || entry.isSymLink() || !entry.isFile()) continue;
        folder.remove(entry.fileName());
    }
}
