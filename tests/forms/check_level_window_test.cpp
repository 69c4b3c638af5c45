// Level › Check this level in the real window: the progress dialog closes by itself when the
// search ends and the result is told; Keep writes the run beside the set; Watch plays the win
// as a test of the level that goes back to the editor as it was; Cancel on a level that takes
// long closes the dialog at once and leaves the editor as it was; a level that breaks a rule
// gets its message and no search. With QUILLABY_CHECK_SHOTS naming a folder,
// pictures of the progress dialog and of the result are saved there.

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/qt/qt_text_drawer.h"
#include "shell/check_level.h"
#include "shell/sound_speed_menu.h"
#include "shell/watch.h"
#include "test_levels.h"
#include "window_fixture.h"

namespace {

// A walled-in ape and a banana down the corridor: won in 11 steps.
const std::string kCorridorLevel =
    "[\r\nname:\tCorridor\r\ntime:\t0\r\nwidth:\t9\r\nheight:\t6\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
    "data:\t000000000\r\n"
    "\t0a`000000\r\n"
    "\t0``000000\r\n"
    "\t0.....1.0\r\n"
    "\t0@......0\r\n"
    "\t0`......0\r\n]\r\n";

// The search runs on for its whole minute on this level unless it is called off.
std::string BigRoamingLevelText() {
    LevelSet set;
    set.Levels = {LevelToText(BigRoamingLevel())};
    return LevelSetText(set, false, 1, 1);
}

class CheckLevelWindowTest : public WindowTest {
protected:
    // The set in a file of its own, its first level in the editor.
    void Edit(const std::string& level) {
        setPath = folder.Write("check.qby", level.rfind(kLevelSetHeader, 0) == 0 ? level : kLevelSetHeader + level);
        ASSERT_TRUE(ReadLevelSet(ctx->Set, ctx->services, setPath));
        ASSERT_TRUE(EnterLevel(*ctx, LevelStart::Edit, 1));
        ASSERT_EQ(ctx->Mode, GameMode::Editing);
        window->UpdateInterface();
    }
    // A picture in the folder QUILLABY_CHECK_SHOTS names, when it names one.
    static void SaveShot(QWidget* widget, const char* name) {
        const char* shots = std::getenv("QUILLABY_CHECK_SHOTS");
        if (shots != nullptr) {
            EXPECT_TRUE(widget->grab().save(QString("%1/%2.png").arg(shots, name)));
        }
    }
    // The editor with a change of its own in its history, not yet in the set; then the
    // check, whose result's Watch button is pressed.
    void EditChangeAndWatch() {
        ctx->textDrawer = &text_;   // the banner in the desktop's font, as the program draws it
        Edit(kCorridorLevel);
        Action("mnuFlipLevel_0")->trigger();
        ASSERT_FALSE(ctx->Editor.History.UndoName().empty());
        ASSERT_TRUE(ctx->Set.Modified);
        drawnText = LevelToText(ctx->Level);
        undoName = ctx->Editor.History.UndoName();
        ASSERT_NE(ctx->Set.Levels[0], drawnText);
        WhenModal("msgCheckResult", [this](QWidget* modal) {
            result = static_cast<QMessageBox*>(modal)->text();
            auto* watch = modal->findChild<QPushButton*>("cmdWatch");
            if (watch != nullptr) watch->click();
            else static_cast<QMessageBox*>(modal)->close();
        });
        Press(Qt::Key_K, Qt::ControlModifier);
        Activate();
        ASSERT_TRUE(Watching(*ctx));
    }
    // Back in the editor as after any test: the level as drawn, stored into the set as a test
    // stores it, the history and the modified flag as they were.
    void ExpectTheEditorAsBefore() {
        EXPECT_EQ(ctx->Mode, GameMode::Editing);
        EXPECT_FALSE(ctx->Game.Testing);
        EXPECT_FALSE(Watching(*ctx));
        EXPECT_TRUE(ctx->display.Banner.empty());
        EXPECT_EQ(LevelToText(ctx->Level), drawnText);
        EXPECT_EQ(ctx->Set.Levels.size(), 1u);
        EXPECT_EQ(ctx->Set.Levels[0], drawnText);
        EXPECT_EQ(ctx->Editor.History.UndoName(), undoName);
        EXPECT_TRUE(ctx->Set.Modified);
        EXPECT_TRUE(ctx->WaitingSolutions.empty());
        EXPECT_TRUE(ctx->Progress.Table.empty());
        // Nothing asked: a run watched to its win is no win of the player's to keep.
        EXPECT_TRUE(services.MessageTexts().empty());
    }
    std::string setPath;
    LevelText drawnText;
    std::string undoName;
    QString result;   // the check's result, as told
    QtTextDrawer text_;
};

TEST_F(CheckLevelWindowTest, TheSearchEndsAndTheWinIsToldAndKept) {
    Edit(kCorridorLevel);
    EXPECT_TRUE(Action("mnuCheckLevel")->isVisible());
    EXPECT_EQ(Action("mnuCheckLevel")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QString told;
    bool keepOffered = false, watchOffered = true;
    WhenModal("msgCheckResult", [&](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        told = box->text();
        keepOffered = box->findChild<QPushButton*>("cmdKeep") != nullptr;
        watchOffered = box->findChild<QPushButton*>("cmdWatch") != nullptr;
        SaveShot(box, "check-won");
        box->findChild<QPushButton*>("cmdKeep")->click();
    });
    Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(told.startsWith("This level can be won in 11 steps (level time 0:01).\nThe search explored "))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith("A solution you keep is written into check.solutions.")) << told.toStdString();
    EXPECT_TRUE(keepOffered);
    EXPECT_TRUE(watchOffered);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The level was saved as checked: the run went beside the set at once.
    const std::string solutions = folder.Read("check.solutions");
    EXPECT_NE(solutions.find("\n1 1 "), std::string::npos) << solutions;
    EXPECT_FALSE(ctx->Set.Modified);
}

// Watch plays the win found, from the check's seed, as a test of the level: to its win at
// four times the speed, with nothing to keep and nothing in the progress, and any key then
// goes back to the editor as it was.
TEST_F(CheckLevelWindowTest, TheWinWatchedPlaysToItsWinAndGoesBackToTheEditor) {
    ctx->Progress.Path = folder.File("data/progress.txt");
    EditChangeAndWatch();
    EXPECT_TRUE(ctx->Game.Testing);
    EXPECT_FALSE(ctx->Game.Practice);
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
    EXPECT_EQ(ctx->Recording.Seed, kCheckSeed);
    EXPECT_FALSE(ctx->display.Banner.empty());
    Press(Qt::Key_4);
    EXPECT_EQ(ctx->Watch.Speed, 4);
    EXPECT_EQ(Clock()->interval(), ClockInterval(ctx->SpeedSetting) / 4);
    Tick(5);
    EXPECT_NE(ctx->display.Banner.find("4\u00d7"), std::string::npos);
    SaveShot(window.get(), "check-watch-4x");
    for (int i = 0; i < 40 && Watching(*ctx); ++i) Tick();
    EXPECT_FALSE(Watching(*ctx));
    EXPECT_EQ(ctx->Mode, GameMode::LevelComplete);
    EXPECT_TRUE(ctx->Game.Testing);
    // The whole run found, as the result told its length.
    const std::string steps = std::to_string(StepsOf(ctx->Recording.Actions));
    EXPECT_TRUE(result.startsWith(QString::fromStdString("This level can be won in " + steps + " steps")))
        << result.toStdString();
    EXPECT_TRUE(ctx->display.Banner.empty());
    EXPECT_EQ(Clock()->interval(), ClockInterval(ctx->SpeedSetting));
    SaveShot(window.get(), "check-watch-won");
    for (int i = 0; i < 20 && ctx->Mode == GameMode::LevelComplete; ++i) Tick();
    Press(Qt::Key_Space);
    ExpectTheEditorAsBefore();
    EXPECT_FALSE(std::filesystem::exists(ctx->Progress.Path));
    EXPECT_FALSE(std::filesystem::exists(folder.File("check.solutions")));
}

// The test command while the run plays leaves it for the editor, as it leaves any test.
TEST_F(CheckLevelWindowTest, LeavingTheWatchedWinGoesBackToTheEditor) {
    EditChangeAndWatch();
    Tick(3);
    ASSERT_TRUE(Watching(*ctx));
    Action("mnuTestLevel")->trigger();
    ExpectTheEditorAsBefore();
}

// A move key takes over: the editor's test goes on from that step, the clock no longer plays
// the run, and the test command goes back to the editor.
TEST_F(CheckLevelWindowTest, TakingOverTheWatchedWinGoesOnAsTheEditorsTest) {
    EditChangeAndWatch();
    Tick(3);
    const std::string watched = ctx->Recording.Actions;
    const int x = ctx->Game.PlayerX, y = ctx->Game.PlayerY;
    Press(Qt::Key_Up);
    EXPECT_FALSE(Watching(*ctx));
    EXPECT_TRUE(ctx->Game.Testing);
    EXPECT_FALSE(ctx->Game.Practice);
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
    EXPECT_FALSE(ctx->Recording.Watched);
    EXPECT_EQ(ctx->Recording.Actions, watched + "U");
    EXPECT_EQ(ctx->Game.PlayerX, x);
    EXPECT_EQ(ctx->Game.PlayerY, y - 1);
    const std::size_t next = ctx->Watch.Next;
    Tick(3);
    EXPECT_EQ(ctx->Watch.Next, next);
    EXPECT_EQ(ctx->Game.PlayerY, y - 1);
    Action("mnuTestLevel")->trigger();
    ExpectTheEditorAsBefore();
}

// Taken over after two steps and played on with the run's own moves: the win is the test's,
// and offered for keeping as a test's win is, with the watched steps in the run.
TEST_F(CheckLevelWindowTest, AWinAfterTakingOverIsATestWin) {
    EditChangeAndWatch();
    std::string run;
    for (const ReplayAction& action : ctx->Watch.Actions) run += FormatReplayAction(action);
    Tick(2);
    const std::map<char, int> keys = {{'L', Qt::Key_Left}, {'R', Qt::Key_Right}, {'U', Qt::Key_Up}, {'D', Qt::Key_Down}};
    for (std::size_t i = 2; i < run.size() && ctx->Mode == GameMode::Playing; ++i) {
        if (run[i] == '.') {
            Tick();
            continue;
        }
        ASSERT_TRUE(keys.count(run[i]) != 0) << run;
        Press(keys.at(run[i]));
        ASSERT_FALSE(Watching(*ctx));
    }
    Tick();
    ASSERT_EQ(ctx->Mode, GameMode::LevelComplete) << run;
    EXPECT_TRUE(ctx->Game.Testing);
    EXPECT_EQ(ctx->Recording.Actions, run);
    Press(Qt::Key_Space);
    const std::vector<std::string> asked = services.MessageTexts();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("You have won this level.\r\nKeep this run as the solution of level 1 in check.solutions?", 0),
              0u)
        << asked[0];
    EXPECT_TRUE(ctx->Progress.Table.empty());
}

TEST_F(CheckLevelWindowTest, ALevelThatCannotBeWonIsToldSoWithNothingToKeep) {
    std::string walledOff = kCorridorLevel;
    walledOff.replace(walledOff.find("time:\t0"), 7, "time:\t5");
    walledOff.replace(walledOff.find("0.....1.0"), 9, "0..00.1.0");
    walledOff.replace(walledOff.find("0@......0"), 9, "0@.00...0");
    walledOff.replace(walledOff.find("0`......0"), 9, "0`.00...0");
    Edit(walledOff);
    QString told;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool keepOffered = true;
    WhenModal("msgCheckResult", [&](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        told = box->text();
        icon = box->icon();
        keepOffered = box->findChild<QPushButton*>("cmdKeep") != nullptr;
        SaveShot(box, "check-impossible");
        box->findChild<QPushButton*>("cmdClose")->click();
    });
    Action("mnuCheckLevel")->trigger();
    EXPECT_TRUE(told.startsWith("This level cannot be won from its start.\nThe search explored all "))
        << told.toStdString();
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_FALSE(keepOffered);
    EXPECT_FALSE(std::filesystem::exists(folder.File("check.solutions")));
}

TEST_F(CheckLevelWindowTest, CancelClosesAtOnceAndLeavesTheEditorAsItWas) {
    Edit(BigRoamingLevelText());
    Action("mnuFlipLevel_0")->trigger();   // a change of the editor's, in its history, not stored
    ASSERT_FALSE(ctx->Editor.History.UndoName().empty());
    ASSERT_TRUE(ctx->Set.Modified);
    const LevelRecord drawn = ctx->Level;
    const std::vector<LevelText> levels = ctx->Set.Levels;
    const std::string undo = ctx->Editor.History.UndoName();

    QElapsedTimer sinceCancel;
    QString progressText;
    int progressBar = -1;
    WhenModal("frmCheckLevel", [&](QWidget* dialog) {
        // Cancel once the search has explored a while, so the dialog shows its figures; a
        // while longer for a picture, so its bar shows too.
        QTimer::singleShot(std::getenv("QUILLABY_CHECK_SHOTS") != nullptr ? 4000 : 400, dialog, [&, dialog] {
            progressText = dialog->findChild<QLabel*>("lblProgress")->text();
            progressBar = dialog->findChild<QProgressBar*>("prgSearch")->value();
            SaveShot(dialog, "check-progress");
            sinceCancel.start();
            dialog->findChild<QPushButton*>("cmdCancel")->click();
        });
    });
    bool resultShown = false;
    WhenModal("msgCheckResult", [&](QWidget* box) {
        resultShown = true;
        box->close();
    });
    Action("mnuCheckLevel")->trigger();
    const qint64 closing = sinceCancel.elapsed();

    EXPECT_TRUE(progressText.startsWith("Looking for the shortest way to win this level...\n\nStates explored: "))
        << progressText.toStdString();
    EXPECT_TRUE(progressText.endsWith(" of 1:00")) << progressText.toStdString();
    EXPECT_GE(progressBar, 0);
    // Far sooner than the search's minute: the search was called off, not run out.
    EXPECT_LT(closing, 10000);
    std::printf("The check closed %lld ms after Cancel.\n", static_cast<long long>(closing));
    EXPECT_FALSE(resultShown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(ctx->Mode, GameMode::Editing);
    EXPECT_EQ(LevelToText(ctx->Level), LevelToText(drawn));
    EXPECT_EQ(ctx->Set.Levels, levels);
    EXPECT_EQ(ctx->Editor.History.UndoName(), undo);
    EXPECT_TRUE(ctx->Set.Modified);
    EXPECT_TRUE(ctx->WaitingSolutions.empty());
}

TEST_F(CheckLevelWindowTest, ALevelThatBreaksARuleGetsItsMessageAndNoSearch) {
    Edit(kCorridorLevel);
    ctx->Level.Map[static_cast<std::size_t>(4 * 9 + 1)] = '.';   // no player left
    bool searched = false;
    WhenModal("frmCheckLevel", [&](QWidget* dialog) {
        searched = true;
        dialog->close();
    });
    Action("mnuCheckLevel")->trigger();
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"A level must include a player."});
    QTest::qWait(50);
    EXPECT_FALSE(searched);
}

TEST_F(CheckLevelWindowTest, OfferedInTheEditorOnly) {
    EXPECT_FALSE(Action("mnuCheckLevel")->isVisible());   // the start-up screen
    Edit(kCorridorLevel);
    EXPECT_TRUE(Action("mnuCheckLevel")->isVisible());
    if (std::getenv("QUILLABY_CHECK_SHOTS") != nullptr) {
        QMenu* level = window->findChild<QMenu*>("mnuLevel");
        level->popup(window->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitFor([level] { return level->isVisible(); }, 5000));
        SaveShot(level, "check-menu");
        level->close();
    }
    Action("mnuTestLevel")->trigger();
    EXPECT_TRUE(ctx->Game.Testing);
    EXPECT_FALSE(Action("mnuCheckLevel")->isVisible());
}

}  // namespace
