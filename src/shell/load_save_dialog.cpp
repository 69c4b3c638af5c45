/*
 * Drives the load/save dialog for saved games and for ".qby" set files. The form calls Open to
 * fill the list and propose a name, then passes in picks, typing and leaving the name box, and
 * finally calls Ok, Browse or DeleteSelected. Each list entry carries data that maps back to a
 * store slot for games or to an index into setFiles_ for sets. Ok first matches the typed name
 * against the list through LeaveNameBox, so a typed existing name acts like a picked one. OkGame
 * or OkSet then checks the choice, asks the user where needed and hands the work to the caller's
 * action; a LoadSaveStep with Close false keeps the form open.
 */
#include "shell/load_save_dialog.h"

#include <algorithm>
#include <filesystem>

#include "levels/level_set.h"
#include "platform/services.h"
#include "platform/settings_storage.h"
#include "shell/box_checks.h"
#include "platform/file_utils.h"
#include "platform/ui_text.h"

namespace {

constexpr const char* kSetExtension = ".qby";

// Compares only the last ending.size() characters, so "Castle.QBY" ends with ".qby"; a text
// shorter than the ending never does.
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && EqualsIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

// Two spellings of one folder, "/a/b" and "/a/b/", are the same folder.
std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

}  // namespace

// Sorts stably on the lowercased text, and falls back to a byte compare only when two texts differ
// just in case: "apple" comes before "Banana", and "Abc" before "abc" because 'A' sorts before
// 'a'.
void SortEntries(std::vector<ListEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const ListEntry& a, const ListEntry& b) {
        const std::string la = ToLower(a.text), lb = ToLower(b.text);
        return la != lb ? la < lb : a.text < b.text;
    });
}

std::vector<std::string> SetFilesIn(const std::string& folder, const std::string& standardSetPath) {
    // Names and indices are gathered together so that sorting by the shown name (ending removed)
    // can be mapped back to the file names as the folder spells them.
    std::vector<ListEntry> entries;
    std::vector<std::string> files;
    std::error_code error;
    // An empty folder lists the working directory. A folder that cannot be opened gives an empty
    // list, and an error while stepping ends the list with what was gathered so far.
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code kindError;
        if (!it->is_regular_file(kindError)) continue;
        const std::string file = it->path().filename().string();
        // A file named only ".qby" (four characters) has no name to show and is skipped, like
        // every file that does not end in ".qby" in any case.
        if (!EndsWithIgnoringCase(file, kSetExtension) || file.size() == 4) continue;
        // The standard set is left out even when it lies in this folder.
        if (SamePath(JoinPath(folder, file), standardSetPath)) continue;
        entries.push_back({RemoveSuffix(file, kSetExtension), 0});
        files.push_back(file);
        // data holds the file's place in files, and that place survives the sort below.
        entries.back().data = static_cast<long long>(files.size() - 1);
    }
    SortEntries(entries);
    std::vector<std::string> sorted;
    for (const ListEntry& entry : entries) sorted.push_back(files[static_cast<std::size_t>(entry.data)]);
    return sorted;
}

LoadSaveDialog::LoadSaveDialog(LoadSaveMode mode, Services& services, SettingsStorage& storage, SavedGames& saved,
                               GameMode gameMode, LoadSaveActions actions)
    : mode_(mode), services_(services), storage_(&storage), saved_(&saved), gameMode_(gameMode),
      actions_(std::move(actions)) {}

LoadSaveDialog::LoadSaveDialog(LoadSaveMode mode, Services& services, SetDialogInputs sets, LoadSaveActions actions)
    : mode_(mode), services_(services), gameMode_(sets.Editing ? GameMode::Editing : GameMode::Idle),
      sets_(std::move(sets)), actions_(std::move(actions)) {}

bool LoadSaveDialog::ForGames() const { return mode_ == LoadSaveMode::LoadGame || mode_ == LoadSaveMode::SaveGame; }

std::string LoadSaveDialog::Caption() const {
    const bool saving = mode_ == LoadSaveMode::SaveGame || mode_ == LoadSaveMode::SaveSet;
    if (ForGames()) return saving ? Ui::Tr("Save saved game") : Ui::Tr("Load saved game");
    return saving ? Ui::Tr("Save set of levels") : Ui::Tr("Load set of levels");
}

std::string LoadSaveDialog::InfoText() const {
    // Only SaveGame and SaveSet ask for a name; LoadGame and LoadSet ask for a pick.
    if (UsesNameBox() && mode_ != LoadSaveMode::LoadSet)
        return ForGames() ? Ui::Tr("Enter a name for this saved game:") : Ui::Tr("Enter a name for this set of levels:");
    return ForGames() ? Ui::Tr("Select a saved game to load:") : Ui::Tr("Select a set of levels to load:");
}

bool LoadSaveDialog::OffersBrowse() const {
    // Only the set modes offer it, and only when the caller supplied a browse action.
    return (mode_ == LoadSaveMode::LoadSet || mode_ == LoadSaveMode::SaveSet) && static_cast<bool>(actions_.browse);
}

bool LoadSaveDialog::Open() {
    // Saving during play warns first that only the level's start is kept.
    if (mode_ == LoadSaveMode::SaveGame && (gameMode_ == GameMode::Playing || gameMode_ == GameMode::Paused))
        services_.ShowMessage(Ui::Tr(kPositionNotKeptNote), MessageIcon::Information, MessageButtons::Ok, Ui::Tr(kSaveGameTitle));
    // Only the games constructor sets saved_, so saved_ decides which list is filled.
    if (saved_ != nullptr) FillGames(); else FillSets();
    selected_ = -1;
    // Loading with a single saved game preselects it so OK is enabled at once; with none, Open
    // tells the form to close.
    if (mode_ == LoadSaveMode::LoadGame) {
        if (entries_.empty()) {
            services_.ShowMessage(Ui::Tr(kNoSavedGamesMessage), MessageIcon::Information, MessageButtons::Ok, Caption());
            return false;
        }
        if (entries_.size() == 1) selected_ = 0;
    }
    name_ = ProposedName();
    return true;
}

void LoadSaveDialog::FillGames() {
    entries_ = SavedGameEntries(*storage_);
    SortEntries(entries_);
}

void LoadSaveDialog::FillSets() {
    entries_.clear();
    setFiles_ = SetFilesIn(sets_.SetsFolder, sets_.StandardSetPath);
    for (std::size_t i = 0; i < setFiles_.size(); ++i)
        entries_.push_back({RemoveSuffix(setFiles_[i], kSetExtension), static_cast<long long>(i)});
}

std::string LoadSaveDialog::ProposedName() const {
    std::string proposal;
    // SaveGame proposes the last saved name. The set modes propose the set in use unless it is the
    // standard set: as a bare name when it lies in the sets folder ("/sets/Castle.qby" with
    // SetsFolder "/sets/" gives "Castle"), otherwise as the full path.
    if (mode_ == LoadSaveMode::SaveGame) {
        proposal = saved_->LastSavedName;
    } else if (mode_ == LoadSaveMode::LoadSet || mode_ == LoadSaveMode::SaveSet) {
        if (!sets_.SetPath.empty() && !SamePath(sets_.SetPath, sets_.StandardSetPath)) {
            const PathParts parts = SplitPath(sets_.SetPath);
            // A path with no folder counts as lying in the sets folder, and trailing slashes are
            // ignored on both sides.
            const bool inSetsFolder = parts.folder.empty() || WithoutTrailingSlash(parts.folder) ==
                                                                  WithoutTrailingSlash(sets_.SetsFolder);
            proposal = inSetsFolder ? RemoveSuffix(parts.name, kSetExtension) : sets_.SetPath;
        }
    }
    // The load modes keep whatever was found, even nothing; the save modes fall back to a numbered
    // default.
    if (!proposal.empty() || (mode_ != LoadSaveMode::SaveGame && mode_ != LoadSaveMode::SaveSet)) return proposal;
    const std::string base = ForGames() ? Ui::Tr("My saved game") : Ui::Tr("My set of levels");
    // Tries "My saved game", "My saved game 2" and so on, and returns the first one not already
    // listed. The hundredth try is returned even if it is listed.
    for (int n = 1; n <= 100; ++n) {
        std::string candidate = n == 1 ? base : base + " " + std::to_string(n);
        if (FindListEntry(entries_, candidate) < 0 || n == 100) return candidate;
    }
    return base;
}

bool LoadSaveDialog::OkEnabled() const {
    // Loading a game needs a pick; every other mode needs a name that is not all blanks.
    if (mode_ == LoadSaveMode::LoadGame) return selected_ >= 0;
    return !TrimBlanks(name_).empty();
}

void LoadSaveDialog::Pick(int index) {
    // An index out of range clears the pick instead of failing.
    selected_ = index >= 0 && index < static_cast<int>(entries_.size()) ? index : -1;
    if (UsesNameBox() && selected_ >= 0) name_ = entries_[static_cast<std::size_t>(selected_)].text;
}

bool LoadSaveDialog::LeaveNameBox() {
    if (!UsesNameBox()) return true;
    if (mode_ == LoadSaveMode::SaveGame) {
        const TextBoxCheck check = ValidateTextBox(services_, name_, kMaxSavedGameNameLength);
        // porcupine_ stays set once any check has reported it.
        porcupine_ = porcupine_ || check.porcupine;
        if (!check.accepted) return false;
    }
    // Matching the cleaned name to an entry makes a typed existing name count as picked. OkGame
    // then treats it as an overwrite, and OkSet uses the listed file's spelling.
    selected_ = FindListEntry(entries_, CleanValue(name_));
    return true;
}

bool LoadSaveDialog::DeleteSelected() {
    // Only a picked saved game in LoadGame mode can be deleted.
    if (mode_ != LoadSaveMode::LoadGame || selected_ < 0) return false;
    if (services_.ShowMessage(Ui::Tr(kDeleteSavedGameQuestion), MessageIcon::Question, MessageButtons::YesNo,
                              Ui::Tr("Delete saved game")) != MessageAnswer::Yes)
        return false;
    // The entry's data is its store slot.
    const int slot = static_cast<int>(entries_[static_cast<std::size_t>(selected_)].data);
    DeleteSavedGame(*storage_, *saved_, slot);
    if (actions_.refreshMenus) actions_.refreshMenus();
    // The entry is removed from the list instead of refilling it. The pick is cleared because the
    // indices after it shift.
    entries_.erase(entries_.begin() + selected_);
    selected_ = -1;
    return true;
}

LoadSaveStep LoadSaveDialog::Ok() {
    // In LoadGame without a pick, the dialog stays open before any name-box work is done.
    if (!OkEnabled() && mode_ == LoadSaveMode::LoadGame) return {};
    // Leaving the name box first brings the pick in line with the typed name; a failed length
    // check keeps the dialog open.
    if (UsesNameBox() && !LeaveNameBox()) return {};
    // Checked again because the name may still be blank.
    if (!OkEnabled()) return {};
    if (mode_ == LoadSaveMode::LoadGame || mode_ == LoadSaveMode::SaveGame) return OkGame();
    return OkSet();
}

LoadSaveStep LoadSaveDialog::Browse() {
    if (!OffersBrowse()) return {};
    // The argument tells the caller's browse whether the path is for writing.
    const std::optional<std::string> path = actions_.browse(mode_ == LoadSaveMode::SaveSet);
    // A cancelled or empty choice leaves the name box untouched.
    if (!path || path->empty()) return {};
    name_ = *path;
    return Ok();
}

LoadSaveStep LoadSaveDialog::OkGame() {
    if (mode_ == LoadSaveMode::LoadGame) {
        const int slot = static_cast<int>(entries_[static_cast<std::size_t>(selected_)].data);
        // The dialog closes whatever the caller's load reports; a missing action counts as a
        // failure.
        return {true, actions_.loadGame ? actions_.loadGame(slot) : false};
    }
    int slot = 0;
    if (selected_ < 0) {
        // A new name takes the first free slot. Slot 0 means no slot is free, and the dialog stays
        // open.
        slot = FirstFreeSlot(*storage_);
        if (slot == 0) {
            services_.ShowMessage(Ui::Tr(kTooManyGamesMessage), MessageIcon::Warning, MessageButtons::Ok, TitledCaption());
            return {};
        }
    } else {
        // A picked or matched name is an existing game, so overwriting it needs Yes; No keeps the
        // dialog open.
        if (services_.ShowMessage(Ui::Tr(kOverwriteGameQuestion), MessageIcon::Question, MessageButtons::YesNo,
                                  TitledCaption()) != MessageAnswer::Yes)
            return {};
        slot = static_cast<int>(entries_[static_cast<std::size_t>(selected_)].data);
    }
    return {true, actions_.saveGame ? actions_.saveGame(slot, CleanValue(name_)) : false};
}

LoadSaveStep LoadSaveDialog::OkSet() {
    const bool saving = mode_ == LoadSaveMode::SaveSet;
    // A bare name goes into the sets folder, and a name with a folder keeps that folder. "Castle"
    // becomes "Castle.qby", while "castle.QBY" keeps its ending.
    PathParts parts = SplitPath(TrimBlanks(name_));
    std::string folder = parts.folder.empty() ? sets_.SetsFolder : parts.folder;
    std::string file = parts.name;
    if (parts.folder.empty() && selected_ >= 0) {
        // A listed set keeps its own spelling of the ending: the file system tells case apart.
        file = setFiles_[static_cast<std::size_t>(entries_[static_cast<std::size_t>(selected_)].data)];
    } else if (!EndsWithIgnoringCase(file, kSetExtension)) {
        file += kSetExtension;
    }
    auto warn = [this](const std::string& text, const std::string& title) {
        services_.ShowMessage(text, MessageIcon::Warning, MessageButtons::Ok, title);
        return LoadSaveStep{};
    };
    if (saving) {
        if (ResolveFile(folder, true, sets_.SetsFolder).empty()) return warn(Ui::Tr(kInvalidFolderMessage), TitledCaption());
        // Leading spaces are dropped for the checks. If the file were all spaces,
        // find_first_not_of would give npos, and the min would turn that into an empty text.
        const std::string bare = file.substr(std::min(file.find_first_not_of(' '), file.size()));
        // A name starting with a dot is refused: ".hidden" becomes ".hidden.qby" and fails here.
        if (TrimBlanks(bare).empty() || bare.front() == '.') return warn(Ui::Tr(kInvalidFileNameMessage), kProgramTitle);
        // The length limit counts the ending too.
        if (file.size() > kMaxSetFileNameLength) return warn(Ui::Tr(kNameTooLongMessage), kProgramTitle);
        if (ContainsChars(file, kForbiddenFileCharacters))
            return warn(Ui::Format(Ui::Tr("Sorry, you cannot use any of the following characters:\r\n   %1"),
                                   {kForbiddenFileCharacters}),
                        TitledCaption());
    }
    const std::string full = JoinPath(folder, file);
    const std::string found = ResolveFile(full, false, sets_.SetsFolder);
    // ResolveFile's result is used when it finds an existing file; otherwise the joined path is
    // the target.
    const std::string path = found.empty() ? full : found;
    // Loading needs the file to exist, and saving over an existing file needs Yes.
    if (!saving && found.empty()) return warn(Ui::Tr(kSetNotFoundMessage), TitledCaption());
    if (saving && !found.empty() &&
        services_.ShowMessage(Ui::Tr(kOverwriteSetQuestion), MessageIcon::Information, MessageButtons::YesNo,
                              TitledCaption()) != MessageAnswer::Yes)
        return {};
    if (!saving) {
        // Loading the set that is already loaded is refused, and the dialog stays open.
        if (sets_.SetLoaded && SamePath(sets_.SetPath, path)) {
            services_.ShowMessage(Ui::Tr(kSetAlreadyLoadedMessage), MessageIcon::Information, MessageButtons::Ok,
                                  TitledCaption());
            return {};
        }
        if (sets_.Editing && IsReadOnlyFile(path)) return warn(Ui::Tr(kReadOnlySetMessage), kProgramTitle);
        return {true, actions_.loadSet ? actions_.loadSet(path) : false};
    }
    const bool written = actions_.saveSet ? actions_.saveSet(path) : false;
    // The menus are refreshed whether or not the write succeeded. The dialog closes either way and
    // reports the result.
    if (actions_.refreshMenus) actions_.refreshMenus();
    return {true, written};
}
