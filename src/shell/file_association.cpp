/*
 * Registers the ".qby" file type with an XDG desktop by writing per-user files below the data
 * folder, and takes them away again. UpdateFileAssociation first checks the stored installed
 * version and then calls Install or Remove. XdgDesktopIntegration builds its four paths from
 * dataHome_ and writes each through WriteTextFile, which skips unchanged files and sets one shared
 * change flag. After any change it runs the two cache tools through the injected CommandRunner.
 * Removal reads each file and deletes it only when its content shows this program wrote it.
 */
#include "shell/file_association.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "shell/desktop_entry.h"
#include "shell/program_info.h"
#include "shell/settings.h"
#include "shell/settings_keys.h"
#include "platform/text_utils.h"

// Passed to posix_spawnp so the tool inherits this program's environment, including the PATH used
// to find it.
extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields "", the same as an empty one.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the file unless it already holds the text; *changed tells whether it was written.
bool WriteTextFile(const fs::path& path, const std::string& text, bool* changed) {
    std::error_code error;
    // Writing only on a difference leaves repeated starts quiet. *changed is only ever set to
    // true, so one flag gathers changes over several calls.
    if (fs::is_regular_file(path, error) && ReadWholeFile(path) == text) return true;
    *changed = true;
    fs::create_directories(path.parent_path(), error);
    if (error) return false;
    // The text goes to path + ".new" and replaces the target only after a successful flush.
    const fs::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) return false;
    }
    fs::rename(temporary, path, error);   // a reader never sees half a file
    if (error) fs::remove(temporary, error);
    return !error;
}

bool RemoveFile(const fs::path& path) {
    std::error_code error;
    // fs::remove gives false when no file was there, so only real deletions count as removed.
    return fs::remove(path, error);
}

}  // namespace

bool RunCommand(const std::vector<std::string>& command) {
    if (command.empty()) return false;
    std::vector<char*> argv;
    // posix_spawnp takes char* arguments. The strings in command outlive the call, and the list
    // must end with the null pushed next.
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    // The tools' chatter has no reader here.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // The name is looked up along PATH, and no shell reads the arguments.
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    // A wait cut short by a signal is retried. Any other wait failure counts as a failed command.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // Only a normal exit with status 0 succeeds; a child killed by a signal fails.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string XdgDataHome(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is ignored, and HOME is used instead.
    if (xdgDataHome && xdgDataHome[0] == '/') return xdgDataHome;
    if (home && home[0] != '\0') return (fs::path(home) / ".local" / "share").string();
    return "";
}

std::vector<std::string> XdgDataDirs(const char* xdgDataDirs) {
    if (!xdgDataDirs || xdgDataDirs[0] == '\0') return {"/usr/local/share", "/usr/share"};
    std::vector<std::string> dirs;
    const std::string_view list = xdgDataDirs;
    std::size_t start = 0;
    // Using <= also reads the part after the last colon. For example, "/opt/share::rel:" gives
    // {"/opt/share"}: the empty and relative parts are skipped, and start passes the size after
    // the final empty part.
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view dir = list.substr(start, end - start);
        if (!dir.empty() && dir.front() == '/') dirs.emplace_back(dir);
        start = end + 1;
    }
    return dirs;
}

XdgDesktopIntegration::XdgDesktopIntegration(std::string dataHome, std::string programPath, std::string iconSource,
                                             CommandRunner runner, std::vector<std::string> systemDataDirs)
    : dataHome_(std::move(dataHome)),
      programPath_(std::move(programPath)),
      iconSource_(std::move(iconSource)),
      runner_(std::move(runner)),
      systemDataDirs_(std::move(systemDataDirs)) {}

std::string XdgDesktopIntegration::DesktopEntryPath() const {
    return (fs::path(dataHome_) / "applications" / "quillaby.desktop").string();
}

std::string XdgDesktopIntegration::EditorEntryPath() const {
    return (fs::path(dataHome_) / "applications" / "quillaby.editor.desktop").string();
}

std::string XdgDesktopIntegration::MimePackagePath() const {
    return (fs::path(dataHome_) / "mime" / "packages" / "quillaby.xml").string();
}

std::string XdgDesktopIntegration::IconPath() const {
    return (fs::path(dataHome_) / "icons" / "hicolor" / "48x48" / "apps" / "quillaby.png").string();
}

bool XdgDesktopIntegration::RegisteredSystemWide() const {
    std::error_code error;
    for (const std::string& dir : systemDataDirs_) {
        const fs::path entry = fs::path(dir) / "applications" / "quillaby.desktop";
        // The user's own folder may be listed too; its entry is not a system-wide install.
        if (fs::is_regular_file(entry, error) && !fs::equivalent(entry, DesktopEntryPath(), error)) return true;
    }
    return false;
}

bool XdgDesktopIntegration::Install() {
    if (dataHome_.empty()) return false;
    if (RegisteredSystemWide()) {
        // A system install is present. Per-user copies would hide it, so they are removed, and the
        // caches are refreshed only when something was deleted. The result is true either way.
        if (RemoveOwnFiles()) RefreshCaches();
        return true;
    }
    // A menu entry must start something: the program file must be there to be run.
    if (programPath_.empty() || programPath_.front() != '/' || ::access(programPath_.c_str(), X_OK) != 0 ||
        !fs::is_regular_file(programPath_)) {
        if (RemoveOwnFiles()) RefreshCaches();
        return false;
    }
    // Every start calls this: files that are already up to date are left alone, and the
    // desktop's caches are refreshed only after a change.
    bool changed = false;
    // Each later write is placed before "&& ok", so every file is still attempted after an earlier
    // failure.
    bool ok = WriteTextFile(MimePackagePath(), MimePackageText(), &changed);
    std::error_code error;
    if (!iconSource_.empty() && fs::is_regular_file(iconSource_, error))
        ok = WriteTextFile(IconPath(), ReadWholeFile(iconSource_), &changed) && ok;
    auto entry = DesktopEntryText(programPath_);
    // When DesktopEntryText cannot express the path, it gives nothing; ok turns false and that
    // file is not written.
    ok = entry && WriteTextFile(DesktopEntryPath(), *entry, &changed) && ok;
    auto editor = EditorEntryText(programPath_);
    ok = editor && WriteTextFile(EditorEntryPath(), *editor, &changed) && ok;
    if (changed) RefreshCaches();
    return ok;
}

bool XdgDesktopIntegration::Remove() {
    if (dataHome_.empty()) return false;
    const bool removed = RemoveOwnFiles();
    if (removed) RefreshCaches();
    return removed;
}

// Takes away what Install wrote: the entries by the mark on their first line, the type
// and the icon by their content, so a file of the same name that the user made stays.
bool XdgDesktopIntegration::RemoveOwnFiles() {
    auto written = [](const std::string& path, auto isOurs) {
        std::error_code error;
        return fs::is_regular_file(path, error) && isOurs(ReadWholeFile(path)) && RemoveFile(path);
    };
    // rfind from position 0 tests only whether the text starts with the mark.
    auto marked = [](const std::string& text) { return text.rfind(kWrittenEntryMark, 0) == 0; };
    bool removed = written(DesktopEntryPath(), marked);
    removed = written(EditorEntryPath(), marked) || removed;
    // The mime package is removed only when it matches today's text exactly. A package that
    // differs in any way stays.
    removed = written(MimePackagePath(), [](const std::string& text) { return text == MimePackageText(); }) || removed;
    std::error_code error;
    const bool iconKnown = !iconSource_.empty() && fs::is_regular_file(iconSource_, error);
    const std::string icon = iconKnown ? ReadWholeFile(iconSource_) : std::string();
    // Without a readable icon source, no icon is removed, since there is nothing to compare it
    // with.
    removed = written(IconPath(), [&](const std::string& text) { return iconKnown && text == icon; }) || removed;
    return removed;
}

void XdgDesktopIntegration::RefreshCaches() {
    // Either tool may be missing (desktop-file-utils is often not installed); that is no failure.
    runner_({"update-mime-database", (fs::path(dataHome_) / "mime").string()});
    runner_({"update-desktop-database", (fs::path(dataHome_) / "applications").string()});
}

bool RemoveSettingKeys(SettingsStorage& storage, const std::string& section) {
    return storage.RemoveSection(section);
}

bool UpdateFileAssociation(SettingsStorage& storage, DesktopIntegration& desktop, bool remove) {
    const std::string version = VersionText();
    double thisVersion = 0;
    ReadNumber(version, &thisVersion);
    const double installed = ParseNumber(ReadSetting(storage, kAppSection, kInstalledVersionValue), 0, 1, 9999);
    // For example, a stored value of 2.1 with this program at 2.0 skips registering and keeps the
    // stored value. Removal ignores the versions.
    if (installed > 0 && installed > thisVersion && !remove) return false;   // a later version's stays

    if (!remove) {
        const bool written = desktop.Install();
        // The version is recorded even when Install failed, so the next start compares against
        // this run.
        WriteSetting(storage, kAppSection, kInstalledVersionValue, version);
        return written;
    }
    const bool removed = desktop.Remove();
    // Sections are removed after the files, and their results do not affect the return value.
    for (const char* section : kRemovedSections)
        RemoveSettingKeys(storage, section);
    return removed;
}
