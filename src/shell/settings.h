#pragma once
// Reading and writing the program's settings, and the small parsers for stored values.
// Every reader is forgiving: a missing or damaged value gives "" and the caller's default.

#include <string>
#include <string_view>

#include "platform/settings_storage.h"

// Values longer than this cannot be read back and read as "".
inline constexpr std::size_t kMaxSettingLength = 2047;

std::string ReadSetting(const SettingsStorage& storage, const std::string& section,
                        const std::string& name, bool scrambled = false);
bool WriteSetting(SettingsStorage& storage, const std::string& section, const std::string& name,
                  const std::string& value, bool scrambled = false);
// One value as it goes into the store, scrambled when asked; a list of them is written in
// one commit with SettingsStorage::WriteAll, so a save is never stored in part.
SettingValue StoredSetting(const std::string& section, const std::string& name, const std::string& value,
                           bool scrambled = false);

// A self-inverse substitution of the 8-bit characters: codes below 32 stay, the rest
// map among themselves, so the same call scrambles and unscrambles.
std::string ScrambleText(std::string_view text);

bool ParseYesNo(std::string_view text, bool fallback);
std::string ListItem(int index, std::string_view list, char separator);
