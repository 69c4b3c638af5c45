/*
 * Finds the folder holding the game's data by trying, in order, an override path, the installed
 * place beside the program and the build tree's folder. DataFolderCandidates lists the same
 * places, in that order, for the error message shown when none works. The three-argument form
 * takes all three places as arguments, and the one-argument form supplies them from the
 * environment and a build-time macro.
 */
#include "shell/data_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/cp1252.h"
#include "platform/services.h"
#include "platform/ui_text.h"

namespace fs = std::filesystem;

std::string FindDataFolder(const char* override, const std::string& programFolder,
                           const std::string& buildDataFolder) {
    std::error_code error;
    // The error_code overloads keep the filesystem calls from throwing, so an unreadable path
    // simply counts as absent.
    if (override && override[0] != '\0' && fs::is_directory(override, error)) return override;
    if (!programFolder.empty()) {
        // The installed place counts only when it holds Default.qby, not merely when the folder
        // exists.
        const fs::path installed = fs::path(programFolder) / ".." / "share" / "quillaby";
        if (fs::is_regular_file(installed / "Default.qby", error))
            return fs::weakly_canonical(installed, error).string();
    }
    // The build tree's folder needs only to exist.
    if (!buildDataFolder.empty() && fs::is_directory(buildDataFolder, error)) return buildDataFolder;
    return "";
}

std::string FindDataFolder(const std::string& programFolder) {
#ifdef QUILLABY_SOURCE_DATA
    const std::string buildData = QUILLABY_SOURCE_DATA;
#else
    const std::string buildData;
#endif
    // getenv gives null when QUILLABY_DATA is unset, which the three-argument form treats as no
    // override.
    return FindDataFolder(std::getenv("QUILLABY_DATA"), programFolder, buildData);
}

std::vector<std::string> DataFolderCandidates(const char* override, const std::string& programFolder,
                                              const std::string& buildDataFolder) {
    std::vector<std::string> places;
    // Unlike FindDataFolder, these places are listed without checking that they exist, so the
    // message shows every place that was tried.
    if (override && override[0] != '\0') places.emplace_back(override);
    if (!programFolder.empty())
        places.push_back((fs::path(programFolder) / ".." / "share" / "quillaby").lexically_normal().string());
    if (!buildDataFolder.empty()) places.push_back(buildDataFolder);
    return places;
}

void ReportMissingData(Services& services, const std::vector<std::string>& searched) {
    std::string text =
        Ui::Format(searched.size() == 1 ? Ui::Tr("%1 cannot start, because its pictures could not be read from this folder:")
                                        : Ui::Tr("%1 cannot start, because its pictures could not be read from any of these folders:"),
                   {kProgramTitle}) +
        "\r\n";
    for (const std::string& place : searched) text += "\r\n" + place;
    // When the list is empty, a note says so instead of leaving a blank.
    if (searched.empty()) text += "\r\n" + Ui::Tr("(no folder was found)");
    text += "\r\n\r\n" + Ui::Tr("If the game's data lies elsewhere, set the environment variable QUILLABY_DATA to that folder "
                                 "(the one that holds Default.qby and the folder \"sprites\") and start the game again.");
    services.ShowMessage(text, MessageIcon::Error, MessageButtons::Ok, kProgramTitle);
}
