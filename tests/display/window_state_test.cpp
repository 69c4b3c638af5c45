/*
 * Checks ComputeInterfaceState, which turns one InterfaceInputs (mode, place in the set, set
 * paths, options, save slot, undo names) into an InterfaceState of named entry states, a clock
 * flag and a caption. Each test builds inputs with InMode, changes a few fields and reads entries
 * back through Entry and Visible. An entry's Visible, Enabled and Checked are optionals, so the
 * tests can tell an entry set to false from one the table leaves alone. The same inputs are
 * recomputed after each change, because the function keeps no state between calls.
 */
#include "display/window_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Level 3 of 5 is neither first nor last, and the set path equals the standard path with the set
// loaded, so by default navigation both ways and the high-score entry are all possible.
InterfaceInputs InMode(GameMode mode) {
    InterfaceInputs in;
    in.Mode = mode;
    in.LevelCount = 5;
    in.CurrentLevel = 3;
    in.StandardSetPath = "/data/Default.qby";
    in.SetPath = "/data/Default.qby";
    in.Loaded = true;
    return in;
}

// A missing name records a failure but still returns a shared empty EntryState, so callers can
// read its fields without a null check while the test is marked failed.
const EntryState& Entry(const InterfaceState& state, const std::string& name) {
    const EntryState* entry = state.Find(name);
    EXPECT_NE(entry, nullptr) << name;
    static const EntryState none;
    return entry ? *entry : none;
}

// Whether the table shows the entry; an entry the table does not emit, or whose visibility
// it leaves alone, fails here, so a row deleted from the table cannot pass for a hidden entry.
bool Visible(const InterfaceState& state, const std::string& name) {
    const std::optional<bool> visible = Entry(state, name).Visible;
    EXPECT_TRUE(visible.has_value()) << name << ": the table leaves its visibility alone";
    return visible.value_or(false);
}

}  // namespace

// In Idle the splash buttons and options show, and every in-game or editor entry is hidden; the
// clock still runs.
TEST(InterfaceState, StartUpScreen) {
    const InterfaceState s = ComputeInterfaceState(InMode(GameMode::Idle));
    for (const char* name : {"cmdSplash_0", "cmdSplash_1", "cmdSplash_2", "mnuNewGame", "mnuLoadGame", "mnuHighScores",
                             "mnuSound", "mnuControls", "mnuSpeedRoot", "mnuAnimationRoot", "mnuStretch"})
        EXPECT_TRUE(Visible(s, name)) << name;
    for (const char* name : {"mnuPause", "mnuRestartLevel", "mnuSaveGame_0", "mnuSaveGame_1", "mnuGameBar1",
                             "mnuInfoBarRoot", "mnuViewBar0", "mnuZoomIn", "cmbLevels", "cmdPaused", "mnuTestLevel",
                             "mnuGotoLevel_1", "mnuEditLevel", "mnuDefaultLevels"})
        EXPECT_FALSE(Visible(s, name)) << name;
    EXPECT_EQ(Entry(s, "mnuNewGame").Caption, "&New game");
    EXPECT_TRUE(s.ClockEnabled);
}

// Editing hides the options, high scores and splash, shows the level tools and navigation, renames
// the new-game entry and stops the clock.
TEST(InterfaceState, EnteringTheEditorSwapsTheOptionsForTheEditorsEntries) {
    const InterfaceState s = ComputeInterfaceState(InMode(GameMode::Editing));
    for (const char* name : {"mnuSound", "mnuControls", "mnuSpeedRoot", "mnuAnimationRoot", "mnuStretch",
                             "mnuInfoBarRoot", "mnuHighScores", "mnuLoadGame", "cmdSplash_0"})
        EXPECT_FALSE(Visible(s, name)) << name;
    for (const char* name : {"mnuZoomNormal", "mnuZoomIn", "mnuZoomOut", "cmbLevels", "mnuLevelProperties",
                             "mnuStyleRoot", "mnuResizeLevel", "mnuFlipLevel_0", "mnuFlipLevel_1", "mnuSetSplashLevel",
                             "mnuOptionsBar1", "mnuAddLevelRoot", "mnuRemoveLevel", "mnuMoveLevelRoot", "mnuCopyLevel",
                             "mnuPasteLevel", "mnuTestLevel", "mnuSaveLevels_0", "mnuGotoLevel_0", "mnuGotoLevel_1"})
        EXPECT_TRUE(Visible(s, name)) << name;
    EXPECT_EQ(Entry(s, "mnuNewGame").Caption, "&Finish editing and play game");
    EXPECT_EQ(Entry(s, "mnuTestLevel").Caption, "&Test this level");
    EXPECT_EQ(Entry(s, "mnuGotoLevel_1").Caption, "&Next");
    EXPECT_FALSE(s.ClockEnabled);
}

// LevelIntro is a play mode, so the options return and the editor's zoom and level list go away.
TEST(InterfaceState, LeavingTheEditorReversesIt) {
    const InterfaceState s = ComputeInterfaceState(InMode(GameMode::LevelIntro));
    EXPECT_TRUE(Visible(s, "mnuSound"));
    EXPECT_TRUE(Visible(s, "mnuInfoBarRoot"));
    EXPECT_FALSE(Visible(s, "mnuZoomNormal"));
    EXPECT_FALSE(Visible(s, "cmbLevels"));
}

TEST(InterfaceState, PauseEntryFollowsTheGameInProgress) {
    InterfaceInputs in = InMode(GameMode::LevelIntro);
    in.CurrentLevel = 1;
    // With CurrentLevel 1 the entry is hidden; at level 2 it shows but stays disabled until play
    // starts.
    EXPECT_FALSE(Visible(ComputeInterfaceState(in), "mnuPause"));   // nothing to lose yet
    in.CurrentLevel = 2;
    InterfaceState s = ComputeInterfaceState(in);
    EXPECT_TRUE(Visible(s, "mnuPause"));
    // Comparing the optional with false passes only when it holds false; an entry left alone
    // (empty optional) fails here too.
    EXPECT_EQ(Entry(s, "mnuPause").Enabled, false);

    for (GameMode mode : {GameMode::LevelFailed, GameMode::LevelComplete}) {
        s = ComputeInterfaceState(InMode(mode));
        EXPECT_TRUE(Visible(s, "mnuPause"));
        EXPECT_EQ(Entry(s, "mnuPause").Enabled, false);
    }
    s = ComputeInterfaceState(InMode(GameMode::Paused));
    // Paused is the only mode here where the pause entry is both enabled and checked, and it also
    // shows the paused button.
    EXPECT_EQ(Entry(s, "mnuPause").Enabled, true);
    EXPECT_EQ(Entry(s, "mnuPause").Checked, true);
    EXPECT_TRUE(Visible(s, "cmdPaused"));
    EXPECT_FALSE(s.ClockEnabled);
    s = ComputeInterfaceState(InMode(GameMode::Playing));
    EXPECT_EQ(Entry(s, "mnuPause").Checked, false);
    EXPECT_TRUE(s.ClockEnabled);
}

// Restart shows from LevelIntro on but is enabled only while Playing; GameOver and a bonus level
// hide it.
TEST(InterfaceState, RestartIsOfferedDuringALevelButNotInABonusLevel) {
    InterfaceState s = ComputeInterfaceState(InMode(GameMode::LevelIntro));
    EXPECT_TRUE(Visible(s, "mnuRestartLevel"));
    EXPECT_EQ(Entry(s, "mnuRestartLevel").Enabled, false);
    s = ComputeInterfaceState(InMode(GameMode::Playing));
    EXPECT_EQ(Entry(s, "mnuRestartLevel").Enabled, true);
    EXPECT_TRUE(Visible(s, "mnuLevelBar0"));
    EXPECT_EQ(Entry(ComputeInterfaceState(InMode(GameMode::LevelComplete)), "mnuRestartLevel").Enabled, false);
    EXPECT_FALSE(Visible(ComputeInterfaceState(InMode(GameMode::GameOver)), "mnuRestartLevel"));
    InterfaceInputs bonus = InMode(GameMode::Playing);
    bonus.InBonusLevel = true;
    EXPECT_FALSE(Visible(ComputeInterfaceState(bonus), "mnuRestartLevel"));
}

// The set path is compared with the standard path ignoring letter case, so "/DATA/default.QBY"
// still counts as the standard set.
TEST(InterfaceState, HighScoresOnlyOnTheStandardSetOutsideTheEditor) {
    InterfaceInputs in = InMode(GameMode::Playing);
    EXPECT_TRUE(Visible(ComputeInterfaceState(in), "mnuHighScores"));
    in.SetPath = "/DATA/default.QBY";   // the same file, letter case aside
    EXPECT_TRUE(Visible(ComputeInterfaceState(in), "mnuHighScores"));
    in.SetPath = "/home/me/mine.qby";
    InterfaceState s = ComputeInterfaceState(in);
    EXPECT_FALSE(Visible(s, "mnuHighScores"));
    EXPECT_FALSE(Visible(s, "mnuGameBar2"));
    EXPECT_TRUE(Visible(s, "mnuDefaultLevels"));
    EXPECT_TRUE(Visible(s, "mnuEditLevel"));
    in.Loaded = false;   // a set that is not in memory does not count as another set
    // With Loaded false the path difference is ignored and the standard-set entries come back.
    EXPECT_TRUE(Visible(ComputeInterfaceState(in), "mnuHighScores"));
    in = InMode(GameMode::Playing);
    // Testing a level hides high scores even on the standard set.
    in.Testing = true;
    EXPECT_FALSE(Visible(ComputeInterfaceState(in), "mnuHighScores"));
}

TEST(InterfaceState, SaveEntriesAndTheirCaptions) {
    InterfaceInputs in = InMode(GameMode::Playing);
    InterfaceState s = ComputeInterfaceState(in);
    EXPECT_TRUE(Visible(s, "mnuSaveGame_1"));
    EXPECT_FALSE(Visible(s, "mnuSaveGame_0"));
    EXPECT_EQ(Entry(s, "mnuSaveGame_1").Caption, "&Save game...");
    EXPECT_TRUE(Visible(s, "mnuGameBar1"));
    EXPECT_FALSE(Visible(s, "mnuReload"));

    // A saved slot with a name adds "Save as" with that name in quotes, renames the plain save
    // entry and shows reload.
    in.LastSavedSlot = 4;
    in.LastSavedName = "Lunch";
    s = ComputeInterfaceState(in);
    EXPECT_TRUE(Visible(s, "mnuSaveGame_0"));
    EXPECT_EQ(Entry(s, "mnuSaveGame_0").Caption, "Save &as \"Lunch\"");
    EXPECT_EQ(Entry(s, "mnuSaveGame_1").Caption, "&Save (under a new name)...");
    EXPECT_TRUE(Visible(s, "mnuReload"));

    // While testing, every save, reload and load entry is hidden, whatever slot was saved before.
    in.Testing = true;
    s = ComputeInterfaceState(in);
    EXPECT_FALSE(Visible(s, "mnuSaveGame_0"));
    EXPECT_FALSE(Visible(s, "mnuSaveGame_1"));
    EXPECT_FALSE(Visible(s, "mnuGameBar1"));
    EXPECT_FALSE(Visible(s, "mnuReload"));
    EXPECT_FALSE(Visible(s, "mnuLoadGame"));
    EXPECT_EQ(Entry(s, "mnuNewGame").Caption, "&Finish testing and play game");
    EXPECT_EQ(Entry(s, "mnuTestLevel").Caption, "Finish &testing level");
}

TEST(InterfaceState, SkipIsOfferedAfterLongPlayOnAnOrdinaryLevelThatIsNotTheLast) {
    InterfaceInputs in = InMode(GameMode::Playing);
    // Skip needs at least 16000 ticks: 15999 hides it, 16000 shows it as an enabled "Skip to next
    // level".
    in.LevelTicks = 15999;
    EXPECT_FALSE(Visible(ComputeInterfaceState(in), "mnuGotoLevel_1"));
    in.LevelTicks = 16000;
    InterfaceState s = ComputeInterfaceState(in);
    EXPECT_TRUE(Visible(s, "mnuGotoLevel_1"));
    EXPECT_EQ(Entry(s, "mnuGotoLevel_1").Caption, "Skip to &next level");
    EXPECT_EQ(Entry(s, "mnuGotoLevel_1").Enabled, true);
    EXPECT_FALSE(Entry(s, "mnuGotoLevel_0").Visible.has_value());   // "Previous" keeps what it had
    EXPECT_TRUE(Visible(s, "mnuLevelBar2"));

    // CurrentLevel equal to LevelCount (5 of 5) is the last level, so there is nothing to skip to.
    in.CurrentLevel = 5;   // the last level
    EXPECT_FALSE(Visible(ComputeInterfaceState(in), "mnuGotoLevel_1"));
    in.CurrentLevel = 3;
    in.InBonusLevel = true;
    EXPECT_FALSE(Visible(ComputeInterfaceState(in), "mnuGotoLevel_1"));
    in.InBonusLevel = false;
    in.Mode = GameMode::LevelComplete;
    EXPECT_FALSE(Visible(ComputeInterfaceState(in), "mnuGotoLevel_1"));
}

TEST(InterfaceState, EditorNavigationIsEnabledByThePlaceInTheSet) {
    InterfaceInputs in = InMode(GameMode::Editing);
    // At level 1 of 5, Previous and the moves toward the front are disabled, while Next, moving to
    // the end and paste stay enabled.
    in.CurrentLevel = 1;
    InterfaceState s = ComputeInterfaceState(in);
    EXPECT_EQ(Entry(s, "mnuGotoLevel_0").Enabled, false);
    EXPECT_EQ(Entry(s, "mnuGotoLevel_1").Enabled, true);
    EXPECT_EQ(Entry(s, "mnuMoveLevelAbs_0").Enabled, false);
    EXPECT_EQ(Entry(s, "mnuMoveLevelRel_0").Enabled, false);
    EXPECT_EQ(Entry(s, "mnuMoveLevelAbs_1").Enabled, true);
    EXPECT_EQ(Entry(s, "mnuMoveLevelRoot").Enabled, true);
    EXPECT_EQ(Entry(s, "mnuPasteLevel").Enabled, true);

    // With a single level nothing can move and there is no next level.
    in.LevelCount = 1;
    s = ComputeInterfaceState(in);
    EXPECT_EQ(Entry(s, "mnuMoveLevelRoot").Enabled, false);
    EXPECT_EQ(Entry(s, "mnuGotoLevel_1").Enabled, false);

    // At 200 levels the test expects paste disabled.
    in.LevelCount = 200;
    EXPECT_EQ(Entry(ComputeInterfaceState(in), "mnuPasteLevel").Enabled, false);

    // Outside the editor these enabled states are left alone.
    s = ComputeInterfaceState(InMode(GameMode::Playing));
    // In play these editor entries carry no Enabled value at all, not false.
    EXPECT_FALSE(Entry(s, "mnuMoveLevelRoot").Enabled.has_value());
    EXPECT_FALSE(Entry(s, "mnuPasteLevel").Enabled.has_value());
}

TEST(InterfaceState, SaveSetAsNeedsAPath) {
    InterfaceInputs in = InMode(GameMode::Editing);
    // An empty set path shows only the first save entry; a path adds the second.
    in.SetPath = "";
    InterfaceState s = ComputeInterfaceState(in);
    EXPECT_TRUE(Visible(s, "mnuSaveLevels_0"));
    EXPECT_FALSE(Visible(s, "mnuSaveLevels_1"));
    in.SetPath = "/home/me/mine.qby";
    EXPECT_TRUE(Visible(ComputeInterfaceState(in), "mnuSaveLevels_1"));
}

// The clock runs in Playing, Idle and SetComplete only; every other mode listed stops it.
TEST(InterfaceState, TheClockRunsOnlyWhenTheBoardMoves) {
    for (GameMode mode : {GameMode::Playing, GameMode::Idle, GameMode::SetComplete})
        EXPECT_TRUE(ComputeInterfaceState(InMode(mode)).ClockEnabled);
    for (GameMode mode : {GameMode::Editing, GameMode::LevelIntro, GameMode::Paused, GameMode::LevelFailed,
                          GameMode::LevelComplete, GameMode::GameOver})
        EXPECT_FALSE(ComputeInterfaceState(InMode(mode)).ClockEnabled);
}

// The marks follow the options in Idle, Playing and Editing alike: EditorZoom -2 checks Zoom out,
// SpeedSetting 0 checks mnuSpeed_0, InfoBarPosition 1 checks mnuInfoBar_1, and sound off clears
// both sound marks.
TEST(InterfaceState, OptionMarksFollowTheOptionsInEveryMode) {
    for (GameMode mode : {GameMode::Idle, GameMode::Playing, GameMode::Editing}) {
        InterfaceInputs in = InMode(mode);
        in.View.Stretch = true;
        in.View.ComplexAnimation = false;
        in.View.InfoBarPosition = 1;
        in.View.EditorZoom = -2;
        in.SoundOn = false;
        in.SpeedSetting = 0;
        const InterfaceState s = ComputeInterfaceState(in);
        EXPECT_EQ(Entry(s, "mnuStretch").Checked, true);
        EXPECT_EQ(Entry(s, "mnuAnimation_0").Checked, true);
        EXPECT_EQ(Entry(s, "mnuAnimation_1").Checked, false);
        EXPECT_EQ(Entry(s, "mnuInfoBar_1").Checked, true);
        EXPECT_EQ(Entry(s, "mnuInfoBar_2").Checked, false);
        EXPECT_EQ(Entry(s, "mnuZoomOut").Checked, true);
        EXPECT_EQ(Entry(s, "mnuZoomNormal").Checked, false);
        EXPECT_EQ(Entry(s, "mnuSound").Checked, false);
        EXPECT_EQ(Entry(s, "mnuPopUpSound").Checked, false);
        EXPECT_EQ(Entry(s, "mnuSpeed_0").Checked, true);
        EXPECT_EQ(Entry(s, "mnuSpeed_2").Checked, false);
    }
}

// While editing, the caption takes the last path part ("Jungle.qby") and the modified flag; an
// empty path gives "Untitled.qby".
TEST(InterfaceState, TheCaptionNamesTheSetOnlyWhileEditing) {
    InterfaceInputs in = InMode(GameMode::Editing);
    in.SetPath = "/home/ann/levels/Jungle.qby";
    in.Modified = true;
    const CaptionState editing = ComputeInterfaceState(in).Caption;
    EXPECT_TRUE(editing.NamesSet);
    EXPECT_EQ(editing.FileName, "Jungle.qby");
    EXPECT_TRUE(editing.Modified);

    in.SetPath = "";
    EXPECT_EQ(ComputeInterfaceState(in).Caption.FileName, "Untitled.qby");

    in.Mode = GameMode::Playing;
    in.Testing = true;
    // Playing a test does not name the set in the caption.
    EXPECT_FALSE(ComputeInterfaceState(in).Caption.NamesSet);
}

TEST(InterfaceState, UndoAndRedoNameTheirStepsInTheEditorOnly) {
    InterfaceInputs in = InMode(GameMode::Editing);
    in.UndoName = "rectangle";
    InterfaceState s = ComputeInterfaceState(in);
    EXPECT_EQ(Entry(s, "mnuUndo").Caption, "&Undo rectangle");
    EXPECT_EQ(Entry(s, "mnuUndo").Enabled, true);
    // No redo name was given, so Redo keeps its bare caption and is disabled, while Undo appends
    // its step name.
    EXPECT_EQ(Entry(s, "mnuRedo").Caption, "&Redo");
    EXPECT_EQ(Entry(s, "mnuRedo").Enabled, false);
    EXPECT_TRUE(Visible(s, "mnuUndo"));

    // With one level left, removing is disabled but adding stays enabled.
    in.LevelCount = 1;
    in.CurrentLevel = 1;
    s = ComputeInterfaceState(in);
    EXPECT_EQ(Entry(s, "mnuRemoveLevel").Enabled, false);
    EXPECT_EQ(Entry(s, "mnuAddLevelRoot").Enabled, true);

    // UndoName is still set here, so hiding Undo and Redo outside the editor depends on the mode
    // alone, not on the history being empty.
    for (GameMode mode : {GameMode::Idle, GameMode::Playing}) {
        in.Mode = mode;
        s = ComputeInterfaceState(in);
        EXPECT_FALSE(Visible(s, "mnuUndo"));
        EXPECT_FALSE(Visible(s, "mnuRedo"));
    }
}
