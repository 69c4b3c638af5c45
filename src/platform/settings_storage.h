#pragma once
// Where settings outlive a run: sections of named text values. The program's store is
// a per-user file; tests use the in-memory fake.

#include <optional>
#include <string>
#include <vector>

struct SettingValue {
    std::string section;
    std::string name;
    std::string value;
};

class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;

    // The stored text, or nothing when the section or the value does not exist.
    virtual std::optional<std::string> Read(const std::string& section, const std::string& name) const = 0;
    // Stores every value in one commit, creating sections when needed: afterwards either all
    // of them are stored or, with false, none (a save killed part-way leaves the old values).
    virtual bool WriteAll(const std::vector<SettingValue>& values) = 0;
    bool Write(const std::string& section, const std::string& name, const std::string& value) {
        return WriteAll({{section, name, value}});
    }
    // Removes a whole section; false when it did not exist or could not be removed.
    virtual bool RemoveSection(const std::string& section) = 0;
};
