#pragma once
// Settings kept in memory only, for a run that must leave the user's settings alone (the
// command-line tool's headless games) and for tests.

#include <map>
#include <string>
#include <vector>

#include "platform/settings_storage.h"

class MemorySettingsStorage : public SettingsStorage {
public:
    std::optional<std::string> Read(const std::string& section, const std::string& name) const override;
    bool WriteAll(const std::vector<SettingValue>& values) override;
    bool RemoveSection(const std::string& section) override;

    std::map<std::string, std::map<std::string, std::string>> sections;
    bool writable = true;   // false: every write fails, as on a read-only store
};
