#pragma once
// Keeping the ".qby" file type known to the desktop: written at every start unless a
// later version wrote it, and removed with every stored setting on request.

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

class SettingsStorage;

// Where the file type is registered. The program's own is the per-user XDG data folder;
// tests record the calls.
class DesktopIntegration {
public:
    virtual ~DesktopIntegration() = default;
    virtual bool Install() = 0;   // false when a file could not be written; the rest is still tried
    virtual bool Remove() = 0;    // false when nothing was there to remove
};

// Runs a program by name (found along PATH) with its arguments, never through a shell,
// and waits for it; false when it is absent or fails.
using CommandRunner = std::function<bool(const std::vector<std::string>& command)>;
bool RunCommand(const std::vector<std::string>& command);

// The per-user data folder: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share; "" when neither is known.
std::string XdgDataHome(const char* xdgDataHome, const char* home);

// The folders where a system-wide install puts its desktop files: $XDG_DATA_DIRS when it
// is set and not empty (relative entries are skipped), else /usr/local/share and /usr/share.
std::vector<std::string> XdgDataDirs(const char* xdgDataDirs);

// Writes and removes, below dataHome:
//   applications/quillaby.desktop       the program with its Open and Edit actions
//   applications/quillaby.editor.desktop  hidden: opens a set in the editor, for "Open With";
//                                       its name sorts after the player's, which so stays the
//                                       file type's default where the user chose none
//   mime/packages/quillaby.xml          the type application/x-quillaby-levels for *.qby
//   icons/hicolor/48x48/apps/quillaby.png  copied from iconSource when it exists
// then refreshes the desktop's caches with update-mime-database and update-desktop-database.
// These per-user copies are only for a program that no system-wide install registers
// (a build tree, a program unpacked in a home folder): when one of systemDataDirs holds
// applications/quillaby.desktop, Install writes nothing and takes away the copies it wrote
// earlier, which would hide the system's entry. Nor is an entry written for a program file
// that does not exist. Only files this program wrote are ever removed.
class XdgDesktopIntegration : public DesktopIntegration {
public:
    XdgDesktopIntegration(std::string dataHome, std::string programPath, std::string iconSource,
                          CommandRunner runner = RunCommand,
                          std::vector<std::string> systemDataDirs = XdgDataDirs(std::getenv("XDG_DATA_DIRS")));
    bool Install() override;
    bool Remove() override;

    std::string DesktopEntryPath() const;
    std::string EditorEntryPath() const;
    std::string MimePackagePath() const;
    std::string IconPath() const;

private:
    bool RegisteredSystemWide() const;
    bool RemoveOwnFiles();
    void RefreshCaches();

    std::string dataHome_;
    std::string programPath_;
    std::string iconSource_;
    CommandRunner runner_;
    std::vector<std::string> systemDataDirs_;
};

// Removes a whole section of the settings store; false when it did not exist.
bool RemoveSettingKeys(SettingsStorage& storage, const std::string& section);

// remove = false: registers the file type unless the stored "Installed Version" is later
// than this one, then records this version. remove = true: always unregisters, then removes
// the sections "App", "High Scores", "Keys", "Main Form", "Mouse", "Options" and "Saved Games".
// Failures are ignored; returns whether the file type was written or removed.
bool UpdateFileAssociation(SettingsStorage& storage, DesktopIntegration& desktop, bool remove);
