#pragma once
// Where the user's own sets and the recovery copy live, and what is known of the file of
// the set being edited, so that a file changed by another program is not overwritten
// unasked.

#include <optional>
#include <string>

struct SetFileState {
    // The folder the set dialogs list: the per-user levels folder, made when first needed.
    std::string UserSetsFolder;
    // The folder of the recovery copy; "" keeps none.
    std::string RecoveryFolder;
    // The modification time (nanoseconds) of SetPath when this program last read or wrote
    // it; nothing when unknown.
    std::optional<long long> Stamp;
    std::string StampPath;
};

// What the recovery copy has written and the change waiting to be written.
struct RecoveryState {
    bool Written = false;
    std::string LastText;                  // the copy's text as last written
    std::optional<long long> PendingSince; // when a change not yet written was first seen
};

// $XDG_DATA_HOME/Quillaby/levels (default ~/.local/share/Quillaby/levels); "" when neither
// variable gives an absolute folder.
std::string UserSetsFolderOf(const char* xdgDataHome, const char* home);
// $XDG_DATA_HOME/Quillaby/progress.txt (default ~/.local/share/Quillaby/progress.txt), the
// player's results per set and level; "" when neither variable names a folder.
std::string ProgressFileOf(const char* xdgDataHome, const char* home);
// $XDG_STATE_HOME/Quillaby (default ~/.local/state/Quillaby); "" likewise.
std::string RecoveryFolderOf(const char* xdgStateHome, const char* home);
// The file's modification time in nanoseconds; nothing when it cannot be read.
std::optional<long long> FileStamp(const std::string& path);
// Makes a folder with its parents; true when it exists afterwards.
bool MakeFolder(const std::string& folder);
