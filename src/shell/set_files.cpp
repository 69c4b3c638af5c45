/*
 * Works out the per-user folders and files from the XDG variables or the home folder, reads file
 * modification stamps, and makes folders.
 */
#include "shell/set_files.h"

#include <chrono>
#include <filesystem>

namespace {

// The variable wins only when it is absolute, and a relative or empty one falls back to home.
// Trailing slashes are dropped so the leaf joins with one slash: "/data/" with "/Quillaby/levels"
// gives "/data/Quillaby/levels".
std::string BelowHome(const char* variable, const char* home, const char* homeDefault, const char* leaf) {
    std::string base;
    if (variable != nullptr && variable[0] == '/') base = variable;
    else if (home != nullptr && home[0] == '/') base = std::string(home) + homeDefault;
    else return "";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + leaf;
}

}  // namespace

std::string UserSetsFolderOf(const char* xdgDataHome, const char* home) {
    return BelowHome(xdgDataHome, home, "/.local/share", "/Quillaby/levels");
}

std::string ProgressFileOf(const char* xdgDataHome, const char* home) {
    return BelowHome(xdgDataHome, home, "/.local/share", "/Quillaby/progress.txt");
}

std::string RecoveryFolderOf(const char* xdgStateHome, const char* home) {
    return BelowHome(xdgStateHome, home, "/.local/state", "/Quillaby");
}

std::optional<long long> FileStamp(const std::string& path) {
    std::error_code error;
    // The error_code overload reports a missing or unreadable file through error instead of
    // throwing.
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count());
}

bool MakeFolder(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The result of create_directories is not used; success means a folder stands there
    // afterwards, so one that already existed counts.
    return std::filesystem::is_directory(folder, error);
}
