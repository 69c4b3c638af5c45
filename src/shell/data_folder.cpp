#include "shell/data_folder.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string FindDataFolder(const char* override, const std::string& programFolder,
                           const std::string& buildDataFolder) {
    std::error_code error;
    if (override && override[0] != '\0' && fs::is_directory(override, error)) return override;
    if (!programFolder.empty()) {
        const fs::path installed = fs::path(programFolder) / ".." / "share" / "quillaby";
        if (fs::is_regular_file(installed / "Default.qby", error))
            return fs::weakly_canonical(installed, error).string();
    }
    if (!buildDataFolder.empty() && fs::is_directory(buildDataFolder, error)) return buildDataFolder;
    return "";
}

std::string FindDataFolder(const std::string& programFolder) {
#ifdef QUILLABY_SOURCE_DATA
    const std::string buildData = QUILLABY_SOURCE_DATA;
#else
    const std::string buildData;
#endif
    return FindDataFolder(std::getenv("QUILLABY_DATA"), programFolder, buildData);
}
