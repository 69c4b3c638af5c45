#pragma once
// Where settings outlive a run: sections of named text values. The program's store is
// a per-user file; tests use the in-memory fake.

#include <optional>
#include <string>

class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;

    // The stored text, or nothing when the section or the value does not exist.
    virtual std::optional<std::string> Read(const std::string& section, const std::string& name) const = 0;
    // Stores the text, creating the section when needed; false when the store cannot be written.
    virtual bool Write(const std::string& section, const std::string& name, const std::string& value) = 0;
    // Removes a whole section; false when it did not exist or could not be removed.
    virtual bool RemoveSection(const std::string& section) = 0;
};
