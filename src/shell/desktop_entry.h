#pragma once
// The texts of the files that tell a freedesktop.org desktop about the ".qby" file type:
// the desktop entry with its Open and Edit actions, a hidden second entry that opens a set
// in the editor (so a file manager's "Open With" offers editing), and the shared-mime-info
// package.

#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* kLevelsMimeType = "application/x-quillaby-levels";
inline constexpr const char* kLevelsTypeComment = "Quillaby levels";
inline constexpr const char* kIconName = "quillaby";

// One argument of an Exec key, quoted by the desktop-entry rules so that the launcher
// passes it whole and never reads it as a field code; nothing when it holds a control
// character or is not UTF-8, which an Exec key cannot carry.
std::optional<std::string> QuoteExecArgument(std::string_view argument);

// The first line of every desktop entry the program writes for its user: what tells its
// own files from any other file of the same name.
inline constexpr const char* kWrittenEntryMark = "# Written by Quillaby for this user; quillaby --unregister removes it.";

// The desktop entry for the program at programPath; nothing when the path cannot be written in one.
std::optional<std::string> DesktopEntryText(std::string_view programPath);
// The hidden entry that opens a set in the editor, listing the same file type.
std::optional<std::string> EditorEntryText(std::string_view programPath);

std::string MimePackageText();
