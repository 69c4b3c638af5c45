#pragma once
// The program's title, version and web site, as the menus, the about box and the file
// association show them.

#include <string>
#include <string_view>
#include "platform/ui_text.h"

class SettingsStorage;

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// The site opened from the Help menu and the about box, unless "App"/"Web Address" names another.
inline constexpr const char* kDefaultWebAddress = "https://quillaby.example.org/";

inline constexpr const char* kLegalNotice =
    Ui::Mark("Copyright \u00A9 The Quillaby developers. Quillaby comes with no warranty; "
    "you may copy and share it freely.");

// Major and minor as the file association records them: "1.0".
std::string VersionText();
// Major, minor and revision as the about box shows them: "1.0.0".
std::string FullVersionText();

std::string WebAddress(const SettingsStorage& storage);
// The host name of a web address: "quillaby.example.org" for "https://quillaby.example.org/".
std::string WebHostName(std::string_view address);
