/*
 * Answers settings reads from nested maps and writes into them, unless the store is marked
 * unwritable.
 */
#include "platform/memory_settings_storage.h"

std::optional<std::string> MemorySettingsStorage::Read(const std::string& section,
                                                       const std::string& name) const {
    auto s = sections.find(section);
    if (s == sections.end()) return std::nullopt;
    auto v = s->second.find(name);
    if (v == s->second.end()) return std::nullopt;
    return v->second;
}

bool MemorySettingsStorage::WriteAll(const std::vector<SettingValue>& values) {
    if (!writable) return false;
    // Sections and names are created as needed; a later value for the same section and name
    // overwrites an earlier one.
    for (const SettingValue& one : values) sections[one.section][one.name] = one.value;
    return true;
}

bool MemorySettingsStorage::RemoveSection(const std::string& section) {
    // False both when the store is unwritable and when no such section exists.
    return writable && sections.erase(section) > 0;
}
