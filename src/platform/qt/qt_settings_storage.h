#pragma once
// The settings store as a per-user INI file (normally ~/.config/Quillaby/Quillaby.ini).
// QUILLABY_SETTINGS names another file, which the tests use.

#include <QSettings>

#include <memory>

#include "platform/settings_storage.h"

class QtSettingsStorage : public SettingsStorage {
public:
    QtSettingsStorage();                          // the user's store, or $QUILLABY_SETTINGS
    explicit QtSettingsStorage(const QString& iniPath);

    std::optional<std::string> Read(const std::string& section, const std::string& name) const override;
    bool Write(const std::string& section, const std::string& name, const std::string& value) override;
    bool RemoveSection(const std::string& section) override;

    QString FileName() const { return settings_->fileName(); }

private:
    std::unique_ptr<QSettings> settings_;
};
