#pragma once
// The logic of the load/save dialog frmSave in its four modes: loading and saving a game
// (slots of the settings store) and loading and saving a set of levels (".qby" files of a
// folder the caller names). The form shows the list, the name box and the buttons, passes
// the user's actions in and closes when told; what OK finally does comes from the caller.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game_mode.h"
#include "shell/saved_games.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

class Services;
class SettingsStorage;

enum class LoadSaveMode { LoadGame = 0, SaveGame = 1, LoadSet = 2, SaveSet = 3 };

inline constexpr const char* kNoSavedGamesMessage = Ui::Mark("No games have been saved yet.");
inline constexpr const char* kPositionNotKeptNote =
    Ui::Mark("Your game will be saved from the point at which you started this level.\r\n"
    "Your position within the level will not be remembered.");
inline constexpr const char* kDeleteSavedGameQuestion = Ui::Mark("Are you sure you want to delete this saved game?");
inline constexpr const char* kTooManyGamesMessage =
    Ui::Mark("Sorry, you have too many games saved.\r\n\r\n"
    "Please delete some games (by selecting them and pressing the Delete key), "
    "or choose to overwrite an existing game.");
inline constexpr const char* kOverwriteGameQuestion =
    Ui::Mark("The name you have chosen is already in use.\r\nDo you want this saved game to be overwritten?");
inline constexpr const char* kInvalidFolderMessage = Ui::Mark("The folder name you have specified is invalid.");
inline constexpr const char* kInvalidFileNameMessage = Ui::Mark("Please specify a valid file name.");
inline constexpr const char* kNameTooLongMessage = Ui::Mark("The name you have specified is too long.");
inline constexpr const char* kForbiddenFileCharacters = "\\/:*?\"<>|";
inline constexpr const char* kSetNotFoundMessage = Ui::Mark("The specified set of levels was not found.");
inline constexpr const char* kOverwriteSetQuestion =
    Ui::Mark("The specified set of levels already exists.\r\nDo you want to overwrite it?");
inline constexpr const char* kSetAlreadyLoadedMessage = Ui::Mark("This set of levels is already loaded.");
inline constexpr const char* kReadOnlySetMessage =
    Ui::Mark("This set of levels is read-only.\r\nYou cannot load it while in level-editing mode.");
inline constexpr int kMaxSetFileNameLength = 100;

// What the dialog asks its caller to do. Only those of the dialog's mode are needed.
struct LoadSaveActions {
    // Mode 0: LoadGame of the slot (which asks ConfirmLeave itself).
    std::function<bool(int slot)> loadGame;
    // Mode 1: SaveGame of the game in progress into the slot under the name.
    std::function<bool(int slot, const std::string& name)> saveGame;
    // Mode 2: ConfirmLeave, ReadLevelSet of the path, the menus, and a new game (or the
    // editor) on it; true when the set was loaded.
    std::function<bool(const std::string& path)> loadSet;
    // Mode 3: WriteLevelSet of the path; true when it was written.
    std::function<bool(const std::string& path)> saveSet;
    // The menus after a saved game was deleted or a set saved.
    std::function<void()> refreshMenus;
    // Modes 2 and 3, optional: the desktop's file dialog for a set anywhere (saving: for
    // writing). Nothing when the user cancels. Without it the form offers no "Browse...".
    std::function<std::optional<std::string>(bool saving)> browse;
};

// The set modes' view of the program: where the user's sets live and which set is in use.
struct SetDialogInputs {
    std::string SetsFolder;          // listed for "*.qby"; a bare name is looked for here
    std::string StandardSetPath;     // never listed, never proposed
    std::string SetPath;             // the set in use
    bool SetLoaded = false;
    bool Editing = false;            // GameMode Editing
};

// What the form does after a button.
struct LoadSaveStep {
    bool Close = false;
    bool Result = false;             // the dialog's result when it closes
};

class LoadSaveDialog {
public:
    // Modes 0 and 1: the saved games of the store.
    LoadSaveDialog(LoadSaveMode mode, Services& services, SettingsStorage& storage, SavedGames& saved,
                   GameMode gameMode, LoadSaveActions actions);
    // Modes 2 and 3: the sets of a folder.
    LoadSaveDialog(LoadSaveMode mode, Services& services, SetDialogInputs sets, LoadSaveActions actions);

    LoadSaveMode Mode() const { return mode_; }
    std::string Caption() const;        // "Load saved game", "Save set of levels" ...
    std::string InfoText() const;       // "Select a saved game to load:", "Enter a name for this ..."
    bool UsesNameBox() const { return mode_ != LoadSaveMode::LoadGame; }
    bool OffersBrowse() const;

    // Fills the list and proposes a name; false when the dialog must close at once
    // (no saved game to load).
    bool Open();

    const std::vector<ListEntry>& Entries() const { return entries_; }
    int Selected() const { return selected_; }
    const std::string& NameText() const { return name_; }
    bool OkEnabled() const;
    bool Porcupine() const { return porcupine_; }

    // Typing in the name box.
    void SetNameText(const std::string& text) { name_ = text; }
    // Picking a list entry (-1: none); in the name box's modes its text becomes the name.
    void Pick(int index);
    // Leaving the name box: the length check (mode 1), then the name is matched against the
    // list. False when the name was too long: it is cut, and the focus goes back to the box.
    bool LeaveNameBox();
    // Delete or Backspace in the load list: the selected saved game, after Yes. True when deleted.
    bool DeleteSelected();

    LoadSaveStep Ok();
    // "Browse...": the chosen path goes into the name box and OK acts on it.
    LoadSaveStep Browse();

private:
    bool ForGames() const;   // saved games rather than sets of levels
    void FillGames();
    void FillSets();
    std::string ProposedName() const;
    LoadSaveStep OkGame();
    LoadSaveStep OkSet();
    std::string TitledCaption() const { return Caption(); }

    LoadSaveMode mode_;
    Services& services_;
    SettingsStorage* storage_ = nullptr;
    SavedGames* saved_ = nullptr;
    GameMode gameMode_ = GameMode::Idle;
    SetDialogInputs sets_;
    LoadSaveActions actions_;

    std::vector<ListEntry> entries_;       // a set's entry carries its place in setFiles_
    std::vector<std::string> setFiles_;    // the listed sets' file names as the folder spells them
    int selected_ = -1;
    std::string name_;
    bool porcupine_ = false;
};

// The set files of a folder: every "*.qby" (ending in any letter case) but the standard set,
// sorted ignoring case by their names without the ending.
std::vector<std::string> SetFilesIn(const std::string& folder, const std::string& standardSetPath);
// The list order: ignoring case, then as written.
void SortEntries(std::vector<ListEntry>& entries);
