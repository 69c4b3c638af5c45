// The window applies the menu table: what is shown, enabled, checked and captioned in
// each mode, and the buttons and list that go with it.

#include <QMenu>

#include <set>

#include "display/window_state.h"

#include "window_fixture.h"

namespace {

// A null action counts as not shown, so an entry missing from the window fails its expectation
// instead of being dereferenced.
bool Shown(QAction* action) { return action != nullptr && action->isVisible(); }

}  // namespace

// Each name is looked up as a QAction, separators included. An entry built without its object name
// fails here with that name printed. The two menus are found as QMenu, and the buttons, list,
// scroll bars and view as plain widgets.
TEST_F(WindowTest, EveryMenuEntryCarriesItsName) {
    for (const char* name :
         {"mnuNewGame", "mnuPause", "mnuLoadGame", "mnuReload", "mnuSaveGame_0", "mnuSaveGame_1", "mnuGameBar1",
          "mnuHighScores", "mnuGameBar2", "mnuExit", "mnuRestartLevel", "mnuLevelBar0", "mnuEditLevel",
          "mnuAddLevelRoot", "mnuAddLevelAbs_0", "mnuAddLevelAbs_1", "mnuAddLevelRel_0", "mnuAddLevelRel_1",
          "mnuRemoveLevel", "mnuMoveLevelRoot", "mnuMoveLevelAbs_0", "mnuMoveLevelAbs_1", "mnuMoveLevelRel_0",
          "mnuMoveLevelRel_1", "mnuLevelBar1", "mnuGotoLevel_0", "mnuGotoLevel_1", "mnuLevelBar2", "mnuCopyLevel",
          "mnuPasteLevel", "mnuLevelBar3", "mnuTestLevel", "mnuLevelBar4", "mnuCreateLevels", "mnuLoadLevels",
          "mnuDefaultLevels", "mnuSaveLevels_0", "mnuSaveLevels_1", "mnuInfoBarRoot", "mnuInfoBar_0", "mnuInfoBar_1",
          "mnuInfoBar_2", "mnuViewBar0", "mnuAnimationRoot", "mnuAnimation_0", "mnuAnimation_1", "mnuStretch",
          "mnuZoomNormal", "mnuZoomIn", "mnuZoomOut", "mnuLevelProperties", "mnuStyleRoot", "mnuStyle_0",
          "mnuStyle_1", "mnuStyle_2", "mnuResizeLevel", "mnuFlipLevel_0", "mnuFlipLevel_1", "mnuSetSplashLevel",
          "mnuOptionsBar1", "mnuSound", "mnuControls", "mnuSpeedRoot", "mnuSpeed_0", "mnuSpeed_1", "mnuSpeed_2",
          "mnuSpeed_3", "mnuSpeed_4", "mnuHelpContents", "mnuWeb", "mnuAbout", "mnuPopUpNew", "mnuPopUpLoad",
          "mnuPopUpSave", "mnuPopUpRestart", "mnuPopUpPause", "mnuPopUpBar1", "mnuPopUpSound", "mnuPopUpHelp"})
        EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name;
    EXPECT_NE(window->findChild<QMenu*>("mnuPopUp"), nullptr);
    EXPECT_NE(window->findChild<QMenu*>("mnuLevel"), nullptr);
    for (const char* name : {"cmdPaused", "cmdSplash_0", "cmbLevels", "hscLevel", "vscLevel", "picView"})
        EXPECT_NE(window->findChild<QWidget*>(name), nullptr) << name;
}

// The other direction: every name the menu table emits, in every mode and state, names a
// menu entry or control of this window, so no row of the table is lost on the way.
TEST_F(WindowTest, EveryNameTheMenuTableEmitsNamesAPartOfTheWindow) {
    std::set<std::string> names;
    // Nine modes times 16 variants give 144 input sets. Bit 1 sets Testing and PreviousLevelShown.
    // Bit 2 sets InBonusLevel. Bit 4 sets LevelTicks to 20000 with save slot 2 named "Lunch". Bit
    // 8 chooses level 1 of the standard set over level 3 of another set. For example, variant 13
    // (8 + 4 + 1) is a test run at level 1 of Default.qby with a saved slot.
    for (GameMode mode : {GameMode::Editing, GameMode::Idle, GameMode::LevelIntro, GameMode::Playing,
                          GameMode::Paused, GameMode::LevelFailed, GameMode::LevelComplete, GameMode::GameOver,
                          GameMode::SetComplete})
        for (int variant = 0; variant < 16; ++variant) {
            InterfaceInputs in;
            in.Mode = mode;
            in.Testing = (variant & 1) != 0;
            in.InBonusLevel = (variant & 2) != 0;
            in.LevelTicks = (variant & 4) != 0 ? 20000 : 0;
            in.LevelCount = 5;
            in.CurrentLevel = (variant & 8) != 0 ? 1 : 3;
            in.Loaded = true;
            in.StandardSetPath = "/data/Default.qby";
            in.SetPath = (variant & 8) != 0 ? "/data/Default.qby" : "/home/me/mine.qby";
            in.LastSavedSlot = (variant & 4) != 0 ? 2 : 0;
            in.LastSavedName = (variant & 4) != 0 ? "Lunch" : "";
            in.PreviousLevelShown = (variant & 1) != 0;
            // The names from every Entries map are gathered into a set, so a name emitted in many
            // modes is checked once.
            for (const auto& [name, entry] : ComputeInterfaceState(in).Entries) names.insert(name);
        }
    // This guard keeps the loop below from passing on an almost empty set if ComputeInterfaceState
    // emitted little.
    ASSERT_GT(names.size(), 50u);
    for (const std::string& name : names) {
        const QString key = QString::fromStdString(name);
        // A name passes if it matches either a menu action or a widget of the window.
        EXPECT_TRUE(window->findChild<QAction*>(key) != nullptr || window->findChild<QWidget*>(key) != nullptr)
            << name << " names nothing in the window";
    }
}

// The & in a caption marks its mnemonic letter. For mnuWeb only the start of the caption is fixed.
TEST_F(WindowTest, CaptionsAndShortcuts) {
    EXPECT_EQ(Action("mnuNewGame")->text(), "&New game");
    EXPECT_EQ(Action("mnuNewGame")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(Action("mnuPause")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(Action("mnuLevelProperties")->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(Action("mnuRestartLevel")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Action("mnuSound")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(Action("mnuHelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(Action("mnuSpeed_4")->text(), "V&ery fast");
    EXPECT_EQ(Action("mnuStretch")->text(), "&Stretch to fill screen");
    EXPECT_TRUE(Action("mnuWeb")->text().startsWith("&Visit "));
}

// In Idle the loading and option entries are shown. Entries that only make sense during a level
// are hidden, and so is the level list.
TEST_F(WindowTest, MenusOnTheStartUpScreen) {
    EXPECT_TRUE(Shown(Action("mnuLoadGame")));
    EXPECT_TRUE(Shown(Action("mnuSound")));
    EXPECT_TRUE(Shown(Action("mnuStretch")));
    EXPECT_FALSE(Shown(Action("mnuPause")));
    EXPECT_FALSE(Shown(Action("mnuRestartLevel")));
    EXPECT_FALSE(Shown(Action("mnuInfoBarRoot")));
    EXPECT_FALSE(Shown(Action("mnuZoomIn")));
    EXPECT_FALSE(Shown(Action("mnuHighScores")));   // a set other than the standard one is loaded
    EXPECT_TRUE(Shown(Action("mnuDefaultLevels")));
    EXPECT_FALSE(Control("cmbLevels")->isVisible());
}

// During play, pause and restart are enabled. Save slot 1 carries the "&Save game..." caption and
// go-to-level is hidden.
TEST_F(WindowTest, MenusWhilePlaying) {
    StartPlaying();
    EXPECT_TRUE(Shown(Action("mnuPause")));
    EXPECT_TRUE(Action("mnuPause")->isEnabled());
    EXPECT_TRUE(Shown(Action("mnuRestartLevel")));
    EXPECT_TRUE(Action("mnuRestartLevel")->isEnabled());
    EXPECT_TRUE(Shown(Action("mnuInfoBarRoot")));
    EXPECT_TRUE(Shown(Action("mnuSaveGame_1")));
    EXPECT_EQ(Action("mnuSaveGame_1")->text(), "&Save game...");
    EXPECT_TRUE(Shown(Action("mnuEditLevel")));
    EXPECT_FALSE(Shown(Action("mnuGotoLevel_1")));
    EXPECT_FALSE(Control("cmdSplash_0")->isVisible());
}

// Level 1 has no pause entry. Restart is shown but disabled, and Space starts play from
// LevelIntro.
TEST_F(WindowTest, MenusAtALevelsStart) {
    window->findChild<QPushButton*>("cmdSplash_0")->click();
    EXPECT_FALSE(Shown(Action("mnuPause")));   // level 1: no game to lose yet
    EXPECT_TRUE(Shown(Action("mnuRestartLevel")));
    EXPECT_FALSE(Action("mnuRestartLevel")->isEnabled());
    Press(Qt::Key_F5);   // the entry is disabled, but F5 stays the menu's key: the level waits
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
    Press(Qt::Key_Space);
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
}

TEST_F(WindowTest, MenusInTheEditor) {
    // Drive sets the mode directly rather than through a menu. In the editor the play options are
    // hidden, the editing entries are shown, mnuNewGame is recaptioned, the level list appears and
    // the clock stands.
    Drive(*ctx, SetGameMode, GameMode::Editing, std::string());
    for (const char* name : {"mnuSound", "mnuControls", "mnuSpeedRoot", "mnuAnimationRoot", "mnuStretch",
                             "mnuInfoBarRoot", "mnuLoadGame", "mnuPause"})
        EXPECT_FALSE(Shown(Action(name))) << name;
    for (const char* name : {"mnuZoomNormal", "mnuZoomIn", "mnuZoomOut", "mnuLevelProperties", "mnuStyleRoot",
                             "mnuResizeLevel", "mnuFlipLevel_0", "mnuSetSplashLevel", "mnuAddLevelRoot",
                             "mnuRemoveLevel", "mnuCopyLevel", "mnuPasteLevel", "mnuTestLevel", "mnuSaveLevels_0"})
        EXPECT_TRUE(Shown(Action(name))) << name;
    EXPECT_EQ(Action("mnuNewGame")->text(), "&Finish editing and play game");
    EXPECT_TRUE(Control("cmbLevels")->isVisible());
    EXPECT_FALSE(Clock()->isActive());

    Drive(*ctx, SetGameMode, GameMode::LevelIntro, std::string());   // leaving the editor reverses it
    EXPECT_TRUE(Shown(Action("mnuSound")));
    EXPECT_FALSE(Shown(Action("mnuZoomIn")));
    EXPECT_FALSE(Control("cmbLevels")->isVisible());
    EXPECT_EQ(Action("mnuNewGame")->text(), "&New game");
}

// In Editing, ShowPopUpMenu opens mnuLevel rather than mnuPopUp. The test waits for it to show,
// then closes it.
TEST_F(WindowTest, ThePopUpInTheEditorIsTheLevelMenu) {
    Drive(*ctx, SetGameMode, GameMode::Editing, std::string());
    window->ShowPopUpMenu();
    QMenu* level = window->findChild<QMenu*>("mnuLevel");
    EXPECT_TRUE(QTest::qWaitFor([&] { return level->isVisible(); }, 5000));
    level->close();
}
