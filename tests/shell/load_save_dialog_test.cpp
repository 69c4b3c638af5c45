// The load/save dialog's logic in its four modes, driven as the form drives it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "fake_services.h"
#include "shell/load_save_dialog.h"
#include "shell/settings.h"
#include "temp_folder.h"

namespace {

// Each test starts with an empty MemorySettingsStorage. The actions only record what the dialog
// asked for, so the tests see which slot was loaded or saved and under what name, without any game
// being touched.
class GameDialogTest : public ::testing::Test {
protected:
    // Writes a slot's keys straight into the store, bypassing the dialog, so that the dialog's
    // listing is what gets tested.
    void Store(int slot, const std::string& name) {
        WriteSetting(storage, kSavedGamesSection, "Name " + std::to_string(slot), name);
        WriteSetting(storage, kSavedGamesSection, "Data " + std::to_string(slot), "1|3|0|0|", true);
    }

    // The default LevelComplete avoids the note that the save dialog shows when the game mode is
    // Playing. Both the load and save actions report success.
    LoadSaveDialog Dialog(LoadSaveMode mode, GameMode gameMode = GameMode::LevelComplete) {
        LoadSaveActions actions;
        actions.loadGame = [this](int slot) { loadedSlots.push_back(slot); return true; };
        actions.saveGame = [this](int slot, const std::string& name) {
            savedAs.emplace_back(slot, name);
            return true;
        };
        actions.refreshMenus = [this] { ++menuRefreshes; };
        return LoadSaveDialog(mode, services, storage, saved, gameMode, actions);
    }

    FakeServices services;
    MemorySettingsStorage storage;
    SavedGames saved;
    std::vector<int> loadedSlots;
    std::vector<std::pair<int, std::string>> savedAs;
    int menuRefreshes = 0;
};

// Game modes are built from the saved-games store and set modes from SetDialogInputs. The actions
// are left empty because only the words are read and nothing is confirmed.
TEST(LoadSaveDialogWords, CaptionAndInformationByMode) {
    FakeServices services;
    MemorySettingsStorage storage;
    SavedGames saved;
    struct Case {
        LoadSaveMode mode;
        const char* caption;
        const char* info;
    };
    for (const Case& c : {Case{LoadSaveMode::LoadGame, "Load saved game", "Select a saved game to load:"},
                          Case{LoadSaveMode::SaveGame, "Save saved game", "Enter a name for this saved game:"},
                          Case{LoadSaveMode::LoadSet, "Load set of levels", "Select a set of levels to load:"},
                          Case{LoadSaveMode::SaveSet, "Save set of levels", "Enter a name for this set of levels:"}}) {
        // Only the two game modes take the storage constructor.
        const bool game = c.mode == LoadSaveMode::LoadGame || c.mode == LoadSaveMode::SaveGame;
        LoadSaveDialog dialog = game ? LoadSaveDialog(c.mode, services, storage, saved, GameMode::Idle, {})
                                     : LoadSaveDialog(c.mode, services, SetDialogInputs{}, {});
        EXPECT_EQ(dialog.Caption(), c.caption);
        EXPECT_EQ(dialog.InfoText(), c.info);
    }
}

// With no slot stored, Open shows one message titled with the dialog's caption and returns false,
// so the form never opens.
TEST_F(GameDialogTest, LoadingWithNoSavedGameInformsAndCloses) {
    LoadSaveDialog dialog = Dialog(LoadSaveMode::LoadGame);
    EXPECT_FALSE(dialog.Open());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "No games have been saved yet.");
    EXPECT_EQ(services.messages[0].title, "Load saved game");
}

// A lone saved game is selected at index 0, so Ok works at once and loads slot 4.
TEST_F(GameDialogTest, TheLoadListIsSortedAndASingleGameIsSelected) {
    Store(4, "evening");
    {
        LoadSaveDialog dialog = Dialog(LoadSaveMode::LoadGame);
        ASSERT_TRUE(dialog.Open());
        EXPECT_EQ(dialog.Selected(), 0);
        EXPECT_TRUE(dialog.OkEnabled());
        EXPECT_TRUE(dialog.Ok().Close);
        EXPECT_EQ(loadedSlots, std::vector<int>{4});
    }
    Store(2, "Morning");
    Store(9, "Afternoon");
    LoadSaveDialog dialog = Dialog(LoadSaveMode::LoadGame);
    ASSERT_TRUE(dialog.Open());
    // Sorting ignores case: "Afternoon", "evening", "Morning". A plain byte order would put
    // "evening" last.
    ASSERT_EQ(dialog.Entries().size(), 3u);
    EXPECT_EQ(dialog.Entries()[0].text, "Afternoon");
    EXPECT_EQ(dialog.Entries()[1].text, "evening");
    EXPECT_EQ(dialog.Entries()[2].text, "Morning");
    // With several games nothing is preselected, so Ok stays disabled and calling it does not
    // close the dialog.
    EXPECT_EQ(dialog.Selected(), -1);
    EXPECT_FALSE(dialog.OkEnabled());
    EXPECT_FALSE(dialog.Ok().Close);
}

// The saved record points at slot 6, so deleting that game also clears LastSavedSlot.
TEST_F(GameDialogTest, DeletingTheLastSavedGameAsksThenForgetsItAndDisablesOk) {
    Store(6, "Only");
    saved = {6, "Only"};
    LoadSaveDialog dialog = Dialog(LoadSaveMode::LoadGame);
    ASSERT_TRUE(dialog.Open());
    // A No answer keeps the entry. Only the Yes that follows removes it, refreshes the menus once
    // and empties the stored name.
    services.answers = {MessageAnswer::No};
    EXPECT_FALSE(dialog.DeleteSelected());
    EXPECT_EQ(dialog.Entries().size(), 1u);
    services.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(dialog.DeleteSelected());
    EXPECT_EQ(services.messages.back().text, "Are you sure you want to delete this saved game?");
    EXPECT_EQ(services.messages.back().title, "Delete saved game");
    EXPECT_TRUE(dialog.Entries().empty());
    EXPECT_EQ(dialog.Selected(), -1);
    EXPECT_FALSE(dialog.OkEnabled());
    EXPECT_EQ(saved.LastSavedSlot, 0);
    EXPECT_EQ(menuRefreshes, 1);
    EXPECT_EQ(SavedGameName(storage, 6), "");
}

// "my saved game" and "My Saved Game 2" are both taken, with case ignored, so the proposal moves
// on to "My saved game 3".
TEST_F(GameDialogTest, SavingWarnsMidLevelAndProposesAFreeName) {
    Store(1, "my saved game");
    Store(2, "My Saved Game 2");
    LoadSaveDialog dialog = Dialog(LoadSaveMode::SaveGame, GameMode::Playing);
    ASSERT_TRUE(dialog.Open());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kPositionNotKeptNote);
    EXPECT_EQ(services.messages[0].title, "Save Game");
    EXPECT_EQ(dialog.NameText(), "My saved game 3");

    // When the saved record names slot 2, the proposal is that game's own name. After a won level
    // no note is shown, so the message count stays at one.
    saved = {2, "My Saved Game 2"};
    LoadSaveDialog again = Dialog(LoadSaveMode::SaveGame, GameMode::LevelComplete);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(services.messages.size(), 1u);   // no note after a won level
    EXPECT_EQ(again.NameText(), "My Saved Game 2");
}

// Slots 1 and 3 are used, so the first free slot is 2. The typed name is trimmed from "  Two  " to
// "Two" before saving.
TEST_F(GameDialogTest, ANewNameTakesTheFirstFreeSlot) {
    Store(1, "One");
    Store(3, "Three");
    LoadSaveDialog dialog = Dialog(LoadSaveMode::SaveGame);
    ASSERT_TRUE(dialog.Open());
    dialog.SetNameText("  Two  ");
    const LoadSaveStep step = dialog.Ok();
    EXPECT_TRUE(step.Close);
    EXPECT_TRUE(step.Result);
    ASSERT_EQ(savedAs.size(), 1u);
    EXPECT_EQ(savedAs[0], std::make_pair(2, std::string("Two")));
}

// "EVENING" matches "Evening" regardless of case. A No answer keeps the dialog open with the
// matching entry selected, which is index 0 in the sorted list "Evening", "One".
TEST_F(GameDialogTest, AnExistingNameInAnotherCaseAsksToOverwrite) {
    Store(1, "One");
    Store(5, "Evening");
    LoadSaveDialog dialog = Dialog(LoadSaveMode::SaveGame);
    ASSERT_TRUE(dialog.Open());
    dialog.SetNameText("EVENING");
    services.answers = {MessageAnswer::No};
    EXPECT_FALSE(dialog.Ok().Close);
    EXPECT_EQ(services.messages.back().text,
              "The name you have chosen is already in use.\r\nDo you want this saved game to be overwritten?");
    EXPECT_EQ(services.messages.back().title, "Save saved game");
    EXPECT_EQ(dialog.Selected(), 0);
    // A Yes answer overwrites slot 5 rather than taking a free slot.
    services.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(dialog.Ok().Close);
    EXPECT_EQ(savedAs.at(0).first, 5);
}

// Every slot holds "Game n", so the proposed default "My saved game" is new but has no slot left.
// Ok warns and saves nothing.
TEST_F(GameDialogTest, WithAllSlotsUsedANewNameIsRefusedButOverwritingWorks) {
    for (int slot = 1; slot <= kSavedGameSlots; ++slot) Store(slot, "Game " + std::to_string(slot));
    LoadSaveDialog dialog = Dialog(LoadSaveMode::SaveGame);
    ASSERT_TRUE(dialog.Open());
    EXPECT_EQ(dialog.NameText(), "My saved game");
    EXPECT_FALSE(dialog.Ok().Close);
    EXPECT_EQ(services.messages.back().text, kTooManyGamesMessage);
    EXPECT_NE(services.messages.back().text.find("or choose to overwrite an existing game."), std::string::npos);
    EXPECT_EQ(services.messages.back().icon, MessageIcon::Warning);
    EXPECT_TRUE(savedAs.empty());
    // Picking an existing entry copies its name into the box. Ok then asks to overwrite, and Yes
    // writes slot 42.
    dialog.Pick(FindListEntry(dialog.Entries(), "Game 42"));
    EXPECT_EQ(dialog.NameText(), "Game 42");
    services.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(dialog.Ok().Close);
    EXPECT_EQ(savedAs.at(0).first, 42);
}

// Leaving the box with 33 characters cuts the text to 32, warns, and returns false.
TEST_F(GameDialogTest, ALongNameIsCutWithAWarningAndNothingElseHappens) {
    LoadSaveDialog dialog = Dialog(LoadSaveMode::SaveGame);
    ASSERT_TRUE(dialog.Open());
    dialog.SetNameText(std::string(33, 'x'));
    EXPECT_FALSE(dialog.LeaveNameBox());
    EXPECT_EQ(dialog.NameText(), std::string(32, 'x'));
    EXPECT_EQ(services.messages.back().text, "Sorry, the text you have entered is too long.");
    // The first Ok only cuts the 40 characters to 32 and warns. The second Ok saves the cut name.
    dialog.SetNameText(std::string(40, 'y'));
    EXPECT_FALSE(dialog.Ok().Close);
    EXPECT_TRUE(savedAs.empty());
    EXPECT_TRUE(dialog.Ok().Close);   // the cut name is accepted
    EXPECT_EQ(savedAs.at(0).second, std::string(32, 'y'));

    // A name of blanks only disables Ok.
    dialog.SetNameText("   ");
    EXPECT_FALSE(dialog.OkEnabled());
    dialog.SetNameText("Porcupine");
    EXPECT_TRUE(dialog.LeaveNameBox());
    EXPECT_TRUE(dialog.Porcupine());
}

// Defaults describe a set that is neither loaded nor being edited.
SetDialogInputs InUse(const std::string& setPath, bool loaded = false, bool editing = false) {
    SetDialogInputs in;
    in.SetPath = setPath;
    in.SetLoaded = loaded;
    in.Editing = editing;
    return in;
}

// The folder holds two set files whose extensions differ in case, a non-set file, and Default.qby,
// which serves as the standard set.
class SetDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("b.qby", "x");
        folder.Write("A.QBY", "x");
        folder.Write("notes.txt", "x");
        standard = folder.Write("Default.qby", "x");
    }

    // An empty SetPath means the standard set is in use. The browse action is installed only when
    // browseReply is set, and OffersBrowse follows whether it is present.
    LoadSaveDialog Dialog(LoadSaveMode mode, SetDialogInputs in = {}) {
        in.SetsFolder = folder.Path().string();
        in.StandardSetPath = standard;
        if (in.SetPath.empty()) in.SetPath = standard;
        LoadSaveActions actions;
        actions.loadSet = [this](const std::string& path) { loaded.push_back(path); return true; };
        actions.saveSet = [this](const std::string& path) { written.push_back(path); return true; };
        actions.refreshMenus = [this] { ++menuRefreshes; };
        if (browseReply) actions.browse = [this](bool) { return browseReply; };
        return LoadSaveDialog(mode, services, in, actions);
    }

    // Returns "" on an empty message log, so comparing with an expected text cannot index into
    // nothing.
    std::string Message() const { return services.messages.empty() ? "" : services.messages.back().text; }

    TempFolder folder;
    std::string standard;
    FakeServices services;
    std::vector<std::string> loaded, written;
    int menuRefreshes = 0;
    std::optional<std::string> browseReply;
};

// The list drops extensions, sorts ignoring case and leaves out both notes.txt and the standard
// set, giving "A" then "b".
TEST_F(SetDialogTest, ListsTheFolder_sSetsButTheStandardOne) {
    LoadSaveDialog dialog = Dialog(LoadSaveMode::LoadSet);
    ASSERT_TRUE(dialog.Open());
    ASSERT_EQ(dialog.Entries().size(), 2u);
    EXPECT_EQ(dialog.Entries()[0].text, "A");
    EXPECT_EQ(dialog.Entries()[1].text, "b");
    EXPECT_EQ(dialog.NameText(), "");   // the standard set is in use
    EXPECT_FALSE(dialog.OffersBrowse());

    // The save box shows the base name for a set in the folder, the full path for a set elsewhere,
    // and "My set of levels" while the standard set is in use.
    LoadSaveDialog save = Dialog(LoadSaveMode::SaveSet, InUse(folder.File("b.qby")));
    ASSERT_TRUE(save.Open());
    EXPECT_EQ(save.NameText(), "b");
    LoadSaveDialog elsewhere = Dialog(LoadSaveMode::SaveSet, InUse("/home/ann/Jungle.qby"));
    ASSERT_TRUE(elsewhere.Open());
    EXPECT_EQ(elsewhere.NameText(), "/home/ann/Jungle.qby");
    LoadSaveDialog unsaved = Dialog(LoadSaveMode::SaveSet);
    ASSERT_TRUE(unsaved.Open());
    EXPECT_EQ(unsaved.NameText(), "My set of levels");
}

struct SaveSetCase {
    const char* typed;
    const char* message;     // "" when the set is written
    const char* file;        // the file written, in the folder
};
// gtest prints a parameter through this overload, so a failing case is shown by its typed text
// alone.
void PrintTo(const SaveSetCase& c, std::ostream* os) { *os << "\"" << c.typed << "\""; }

// Combines the set fixture with GetParam.
class SaveSetTest : public SetDialogTest, public ::testing::WithParamInterface<SaveSetCase> {};

// A valid name closes the dialog silently, writes one file in the folder and refreshes the menus
// once. A refused name leaves a message, writes nothing and keeps the dialog open.
TEST_P(SaveSetTest, ChecksTheNameBeforeWriting) {
    const SaveSetCase& c = GetParam();
    LoadSaveDialog dialog = Dialog(LoadSaveMode::SaveSet);
    ASSERT_TRUE(dialog.Open());
    dialog.SetNameText(c.typed);
    const LoadSaveStep step = dialog.Ok();
    if (*c.message == '\0') {
        EXPECT_TRUE(step.Close);
        EXPECT_TRUE(services.messages.empty()) << Message();
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0], folder.File(c.file));
        EXPECT_EQ(menuRefreshes, 1);
    } else {
        EXPECT_FALSE(step.Close);
        EXPECT_EQ(Message(), c.message);
        EXPECT_TRUE(written.empty());
    }
}

// These cases cover: the extension added when missing, kept as typed when present, and surrounding
// blanks trimmed; forbidden characters; a leading dot; a folder that does not exist; and an overly
// long name.
INSTANTIATE_TEST_SUITE_P(Cases, SaveSetTest, ::testing::Values(
    SaveSetCase{"Jungle", "", "Jungle.qby"},
    SaveSetCase{"Jungle.QBY", "", "Jungle.QBY"},
    SaveSetCase{"  Jungle  ", "", "Jungle.qby"},
    SaveSetCase{"Jun:gle", "Sorry, you cannot use any of the following characters:\r\n   \\/:*?\"<>|", ""},
    SaveSetCase{"a*b", "Sorry, you cannot use any of the following characters:\r\n   \\/:*?\"<>|", ""},
    SaveSetCase{".hidden", "Please specify a valid file name.", ""},
    SaveSetCase{"/nonexistent-folder/x", "The folder name you have specified is invalid.", ""},
    SaveSetCase{"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
                "The name you have specified is too long.", ""}));

// "b" resolves to the existing b.qby, so Ok asks first. A No answer keeps the dialog open and
// writes nothing.
TEST_F(SetDialogTest, SavingOverAnExistingSetAsksFirst) {
    LoadSaveDialog dialog = Dialog(LoadSaveMode::SaveSet);
    ASSERT_TRUE(dialog.Open());
    dialog.SetNameText("b");
    services.answers = {MessageAnswer::No};
    EXPECT_FALSE(dialog.Ok().Close);
    EXPECT_EQ(Message(), kOverwriteSetQuestion);
    EXPECT_EQ(services.messages.back().icon, MessageIcon::Information);
    services.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(dialog.Ok().Close);
    EXPECT_EQ(written.at(0), folder.File("b.qby"));
}

// Loading refuses three cases: a name with no file, the set already loaded, and, while editing, a
// file that cannot be written.
TEST_F(SetDialogTest, LoadingRefusesMissingLoadedAndReadOnlyWhileEditing) {
    {
        LoadSaveDialog dialog = Dialog(LoadSaveMode::LoadSet);
        ASSERT_TRUE(dialog.Open());
        dialog.SetNameText("missing");
        EXPECT_FALSE(dialog.Ok().Close);
        EXPECT_EQ(Message(), kSetNotFoundMessage);
        EXPECT_EQ(services.messages.back().title, "Load set of levels");
    }
    {
        LoadSaveDialog dialog = Dialog(LoadSaveMode::LoadSet, InUse(folder.File("b.qby"), true));
        ASSERT_TRUE(dialog.Open());
        dialog.SetNameText("b");
        EXPECT_FALSE(dialog.Ok().Close);
        EXPECT_EQ(Message(), kSetAlreadyLoadedMessage);
    }
    ::chmod(folder.File("A.QBY").c_str(), 0444);
    if (::access(folder.File("A.QBY").c_str(), W_OK) != 0) {   // not when the tests run as root
        // Editing is set and no set is loaded, so only the read-only check can refuse A.QBY.
        LoadSaveDialog dialog = Dialog(LoadSaveMode::LoadSet, InUse("", false, true));
        ASSERT_TRUE(dialog.Open());
        dialog.Pick(0);
        EXPECT_FALSE(dialog.Ok().Close);
        EXPECT_EQ(Message(), kReadOnlySetMessage);
    }
    LoadSaveDialog dialog = Dialog(LoadSaveMode::LoadSet);
    ASSERT_TRUE(dialog.Open());
    // Index 0 is "A". The load receives the file's real name, A.QBY, with its case kept.
    dialog.Pick(0);
    const LoadSaveStep step = dialog.Ok();
    EXPECT_TRUE(step.Close);
    EXPECT_TRUE(step.Result);
    EXPECT_EQ(loaded.at(0), folder.File("A.QBY"));
}

// The browsed file lies outside the sets folder. Browse puts its full path in the name box and
// loads it in the same step.
TEST_F(SetDialogTest, BrowsePutsTheChosenPathInTheNameBoxAndActsOnIt) {
    TempFolder elsewhere;
    browseReply = elsewhere.Write("Far.qby", "x");
    LoadSaveDialog dialog = Dialog(LoadSaveMode::LoadSet);
    ASSERT_TRUE(dialog.Open());
    EXPECT_TRUE(dialog.OffersBrowse());
    EXPECT_TRUE(dialog.Browse().Close);
    EXPECT_EQ(loaded.at(0), elsewhere.File("Far.qby"));
    EXPECT_EQ(dialog.NameText(), elsewhere.File("Far.qby"));
}

}  // namespace
