#pragma once
// Whole-file reading and safe replacing, and the few questions the program asks about files.
// Paths are byte strings as the file system takes them.

#include <cstddef>
#include <optional>
#include <string>

// Reads at most maxBytes from the start of a regular file; nothing on failure, with the
// system's description of the error in *error. Anything but a regular file is refused
// without waiting on it (a named pipe would block).
std::optional<std::string> ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::string* error);

// Replaces the file's whole content: writes a temporary file beside it, flushes it to
// disk, renames it over the target and syncs the folder, so a failure at any point leaves
// the old file. A symbolic link is followed and kept. Temporaries that earlier saves into
// the folder left behind when they were killed are removed first.
bool ReplaceFileContent(const std::string& path, const std::string& content, std::string* error);
// Removes the temporaries that replacing this file left beside it when the program was
// killed part-way (none that a running save still holds): done at the start, before the
// file is read, so that they do not wait there for the next save.
void RemoveLeftoverTemporaries(const std::string& path);

// The length in bytes of the regular file a path names (following links); nothing when it
// names no regular file.
std::optional<unsigned long long> FileLength(const std::string& path);
// True when both paths lead to one existing file (through links, "." or another spelling).
bool SameExistingFile(const std::string& a, const std::string& b);
bool FileExists(const std::string& path);                       // a regular file (or a link to one)
bool PathExists(const std::string& path, bool foldersCount);    // a file, or a folder when foldersCount
bool IsReadOnlyPath(const std::string& path);                   // false when it cannot be examined
