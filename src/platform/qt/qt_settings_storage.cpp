/*
 * Keeps settings as section/name keys in a QSettings INI file, converting values between the
 * program's Windows-1252 bytes and Qt strings so that they come back unchanged. The default
 * constructor takes the file named by QUILLABY_SETTINGS when that is set, and otherwise the
 * per-user Quillaby store. Write and RemoveSection sync to disk at once and report failure from
 * the store's status.
 */
#include "platform/qt/qt_settings_storage.h"

#include "platform/qt/qt_text.h"

namespace {

// Section "Game" and name "Level" give the key "Game/Level", which QSettings stores under [Game].
QString KeyOf(const std::string& section, const std::string& name) { return ToQString(section + "/" + name); }

}  // namespace

QtSettingsStorage::QtSettingsStorage() {
    const QByteArray overridePath = qgetenv("QUILLABY_SETTINGS");
    if (!overridePath.isEmpty()) {
        settings_ = std::make_unique<QSettings>(QString::fromLocal8Bit(overridePath), QSettings::IniFormat);
    } else {
        settings_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Quillaby", "Quillaby");
    }
}

QtSettingsStorage::QtSettingsStorage(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

std::optional<std::string> QtSettingsStorage::Read(const std::string& section, const std::string& name) const {
    const QString key = KeyOf(section, name);
    if (!settings_->contains(key)) return std::nullopt;
    // The store keeps bytes: each is one character of the file, as Windows-1252 has it, so
    // scrambled values and names stored in Windows-1252 come back byte for byte.
    return QStringToCp1252(settings_->value(key).toString());
}

bool QtSettingsStorage::Write(const std::string& section, const std::string& name, const std::string& value) {
    if (!settings_->isWritable()) return false;
    settings_->setValue(KeyOf(section, name), Cp1252ToQString(value));
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

bool QtSettingsStorage::RemoveSection(const std::string& section) {
    const QString group = ToQString(section);
    // A section absent from the file gives false, so removing the same section twice fails the
    // second time.
    if (!settings_->childGroups().contains(group) || !settings_->isWritable()) return false;
    settings_->remove(group);
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}
