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
    // One rewrite of the file (a temporary renamed over it) for all the values.
    bool WriteAll(const std::vector<SettingValue>& values) override;
    bool RemoveSection(const std::string& section) override;

    QString FileName() const { return settings_->fileName(); }

private:
    std::unique_ptr<QSettings> settings_;
};

// Removes the temporaries ("Quillaby.ini.XXXXXX") that rewrites of the file killed between
// writing and renaming left beside it. It holds the file's lock while it looks, so a rewrite
// running in another process is never taken for a dead one.
void RemoveStaleSettingsTemporaries(const QString& iniPath);
