// Saved games and high scores through the real window: saving from the menu, loading from
// the start-up button after the program has started again, entering a name for a high
// score and finding it in the table after a restart, and clearing the table.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>

#include <functional>

#include "shell/high_scores.h"
#include "shell/load_save_dialog.h"
#include "shell/saved_games.h"
#include "shell/settings.h"
#include "shell/world_driver.h"
#include "window_fixture.h"

namespace {

// One level that is won as soon as play begins: its only ape already holds a banana.
const char* kQuickWinSet =
    "@@ Quillaby Levels 1.0 @@\r\n\r\n"
    "[\r\nname:\tQuick\r\ntime:\t60\r\nwidth:\t6\r\nheight:\t4\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
    "data:\t......\r\n\t.@....\r\n\t.`..A`\r\n\t....``\r\n]\r\n";

class SavedGamesWindowTest : public WindowTest {
protected:
    static void Click(QWidget* dialog, const char* button) {
        auto* target = dialog->findChild<QPushButton*>(button);
        ASSERT_NE(target, nullptr) << button;
        target->click();
    }

    // The program ends and starts again on the same settings file, at the start-up screen.
    void Restart() {
        CloseWindow();
        OpenWindow();
        EnterLevel(*ctx, LevelStart::StartupScreen);
    }
};

TEST_F(SavedGamesWindowTest, AGameSavedFromTheMenuLoadsFromTheStartUpButtonAfterARestart) {
    StartPlaying();
    ctx->Game.Score = 1234;
    ASSERT_TRUE(EnterLevel(*ctx, LevelStart::GoToLevel, 2));   // level 2 entered with 1234 points
    Press(Qt::Key_Space);
    ASSERT_EQ(ctx->Mode, GameMode::Playing);
    EXPECT_TRUE(Action("mnuSaveGame_1")->isVisible());
    EXPECT_FALSE(Action("mnuSaveGame_0")->isVisible());

    WhenModal("frmSave", [this](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("cmbList");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "My saved game");
        EXPECT_EQ(dialog->windowTitle(), "Save saved game");
        name->setText("Evening");
        Click(dialog, "cmdOK");
    });
    Action("mnuSaveGame_1")->trigger();
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages[0].text, std::string(kPositionNotKeptNote));
    EXPECT_EQ(ctx->Saved.LastSavedName, "Evening");
    EXPECT_TRUE(Action("mnuSaveGame_0")->isVisible());
    EXPECT_EQ(Action("mnuSaveGame_0")->text(), "Save &as \"Evening\"");
    EXPECT_EQ(Action("mnuSaveGame_1")->text(), "&Save (under a new name)...");

    Restart();
    EXPECT_TRUE(Action("mnuReload")->isVisible());
    WhenModal("frmSave", [](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>("lstList");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(list->item(0)->text(), "Evening");
        Click(dialog, "cmdOK");
    });
    window->findChild<QPushButton*>("cmdSplash_1")->click();
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx->Set.CurrentLevel, 2);
    EXPECT_EQ(ctx->Game.Score, 1234);
    EXPECT_EQ(ctx->Game.Lives, 3);

    // The reload entry brings the same game back after it was played on.
    Press(Qt::Key_Space);
    ctx->Game.Score = 5000;
    services.answers = {MessageAnswer::Yes};    // abandon the game in progress
    Action("mnuReload")->trigger();
    EXPECT_EQ(ctx->Set.CurrentLevel, 2);
    EXPECT_EQ(ctx->Game.Score, 1234);
}

TEST_F(SavedGamesWindowTest, AHighScoreIsNamedKeptOverARestartAndCleared) {
    const std::string set = folder.Write("quick.qby", kQuickWinSet);
    ReadLevelSet(ctx->Set, ctx->services, set);
    ctx->Set.StandardSetPath = set;   // standing in for the standard set
    StartPlaying();
    for (int tick = 0; tick < 20 && ctx->Mode == GameMode::Playing; ++tick) Tick();
    ASSERT_EQ(ctx->Mode, GameMode::LevelComplete);
    const int score = ctx->Game.Score;
    ASSERT_GT(score, 0);

    bool asked = false;
    WhenModal("frmHighScores", [&asked](QWidget* dialog) {
        asked = true;
        auto* name = dialog->findChild<QLineEdit*>("txtName");
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->isVisible());
        EXPECT_EQ(name->text(), "Anonymous");
        EXPECT_EQ(dialog->findChild<QPushButton*>("cmdOK")->text(), "OK");
        EXPECT_FALSE(dialog->findChild<QPushButton*>("cmdClear")->isEnabled());
        name->setText("  Zoe  ");
        Click(dialog, "cmdOK");
        // The dialog stays open with the finished table until Close.
        EXPECT_FALSE(name->isVisible());
        EXPECT_EQ(dialog->findChild<QLabel*>("lblName(0)")->text(), "Zoe");
        EXPECT_EQ(dialog->findChild<QPushButton*>("cmdOK")->text(), "Close");
        Click(dialog, "cmdOK");
    });
    Press(Qt::Key_Space);   // the last level: the game ends
    EXPECT_TRUE(asked);
    EXPECT_EQ(ctx->Mode, GameMode::SetComplete);
    EXPECT_EQ(ctx->HighScores[0].Name, "Zoe");

    Restart();
    ASSERT_EQ(ctx->HighScores[0].Name, "Zoe");
    EXPECT_EQ(ctx->HighScores[0].Score, score);
    WhenModal("frmHighScores", [score](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QLabel*>("lblName(0)")->text(), "Zoe");
        EXPECT_EQ(dialog->findChild<QLabel*>("lblScore(0)")->text(), QLocale::system().toString(score));
        EXPECT_FALSE(dialog->findChild<QLineEdit*>("txtName")->isVisible());
        auto* clear = dialog->findChild<QPushButton*>("cmdClear");
        EXPECT_TRUE(clear->isEnabled());
        clear->click();   // the question is answered Yes
        EXPECT_EQ(dialog->findChild<QLabel*>("lblName(0)")->text(), "");
        EXPECT_FALSE(clear->isEnabled());
        Click(dialog, "cmdOK");
    });
    services.answers = {MessageAnswer::Yes};
    Action("mnuHighScores")->trigger();
    EXPECT_TRUE(ctx->HighScores[0].Name.empty());

    services.messages.clear();
    Action("mnuHighScores")->trigger();   // an empty table only informs
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "The high score table is currently empty.");
}

// A game saved after an aid was used is still aided when it is loaded again after a restart:
// it is marked, and its score stays out of the high-score table. A game saved before the
// mark existed loads as a clean one and its score goes in.
TEST_F(SavedGamesWindowTest, AnAidedGameLoadedAgainStaysOutOfTheHighScoreTable) {
    const std::string set = folder.Write("quick.qby", kQuickWinSet);
    auto useQuickSet = [&] {
        ReadLevelSet(ctx->Set, ctx->services, set);
        ctx->Set.StandardSetPath = set;   // standing in for the standard set
    };
    int asked = 0;
    auto nameTheScore = [this, &asked] {
        WhenModal("frmHighScores", [&asked](QWidget* dialog) {
            ++asked;
            dialog->findChild<QLineEdit*>("txtName")->setText("Zoe");
            Click(dialog, "cmdOK");
            Click(dialog, "cmdOK");
        });
    };
    auto loadAndWin = [this](int slot) {
        WhenModal("frmSave", [slot](QWidget* dialog) {
            auto* list = dialog->findChild<QListWidget*>("lstList");
            for (int row = 0; row < list->count(); ++row)
                if (list->item(row)->data(Qt::UserRole).toInt() == slot) list->setCurrentRow(row);
            Click(dialog, "cmdOK");
        });
        window->findChild<QPushButton*>("cmdSplash_1")->click();
        ASSERT_EQ(ctx->Mode, GameMode::LevelIntro);
        Activate();   // the window again, after the dialog
        Press(Qt::Key_Space);
        for (int tick = 0; tick < 20 && ctx->Mode == GameMode::Playing; ++tick) Tick();
        ASSERT_EQ(ctx->Mode, GameMode::LevelComplete);
        ASSERT_GT(ctx->Game.Score, 0);
        Press(Qt::Key_Space);   // the last level: the game ends
        ASSERT_EQ(ctx->Mode, GameMode::SetComplete);
    };

    useQuickSet();
    StartPlaying();
    ctx->Game.Aided = true;   // a rewind or a hint in this game
    WhenModal("frmSave", [](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("cmbList")->setText("Helped");
        Click(dialog, "cmdOK");
    });
    Action("mnuSaveGame_1")->trigger();
    ASSERT_EQ(ctx->Saved.LastSavedName, "Helped");
    const int aidedSlot = ctx->Saved.LastSavedSlot;

    Restart();
    useQuickSet();
    nameTheScore();
    loadAndWin(aidedSlot);
    EXPECT_TRUE(ctx->Game.Aided);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ctx->HighScores[0].Score, 0);

    // The same game as an older version stored it: name and record only.
    ASSERT_TRUE(ctx->storage.WriteAll({StoredSetting(kSavedGamesSection, "Name 9", "Older"),
                                       StoredSetting(kSavedGamesSection, "Data 9", SavedGameData(ctx->storage, aidedSlot), true)}));
    Restart();
    useQuickSet();
    nameTheScore();
    loadAndWin(9);
    EXPECT_FALSE(ctx->Game.Aided);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ctx->HighScores[0].Name, "Zoe");
}

TEST_F(SavedGamesWindowTest, ALongNameIsCutInTheBoxAndADeletedGameLeavesTheLoadList) {
    StartPlaying();
    WhenModal("frmSave", [](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("cmbList");
        name->clear();
        QTest::keyClicks(name, QString(33, 'x'));
        Click(dialog, "cmdOK");
        EXPECT_TRUE(dialog->isVisible());           // refused: cut, warned, still open
        EXPECT_EQ(name->text(), QString(32, 'x'));
        Click(dialog, "cmdOK");
    });
    Action("mnuSaveGame_1")->trigger();
    EXPECT_EQ(services.MessageTexts().back(), "Sorry, the text you have entered is too long.");
    ASSERT_EQ(ctx->Saved.LastSavedName, std::string(32, 'x'));
    EXPECT_TRUE(Action("mnuReload")->isVisible());

    WhenModal("frmSave", [](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>("lstList");
        ASSERT_EQ(list->count(), 1);
        QTest::keyClick(list, Qt::Key_Delete);      // answered Yes
        EXPECT_EQ(list->count(), 0);
        EXPECT_FALSE(dialog->findChild<QPushButton*>("cmdOK")->isEnabled());
        Click(dialog, "cmdCancel");
    });
    services.answers = {MessageAnswer::Yes};
    Action("mnuLoadGame")->trigger();
    EXPECT_EQ(ctx->Saved.LastSavedSlot, 0);
    EXPECT_FALSE(Action("mnuReload")->isVisible());
    EXPECT_EQ(ctx->Mode, GameMode::Playing);        // nothing was loaded
}

TEST_F(SavedGamesWindowTest, ASettingsFileDamagedByHandGivesAnEmptyTableAndNoSavedGame) {
    CloseWindow();
    folder.Write("settings.ini",
                 "[Saved%20Games]\nPrevious=7\nName%207=a, b, c\nData%207=@Variant(\\0\\xff\\x1)\n"
                 "Name%208=\"unterminated\nData%208=@ByteArray(\\xfe)\n[High%20Scores]\nName%200=@Rect(1 2)\n"
                 "Score%200=,,,\nName%201\n\x01\x02\xff=\n");
    OpenWindow();
    EnterLevel(*ctx, LevelStart::StartupScreen);
    EXPECT_TRUE(ctx->HighScores[0].Name.empty());
    EXPECT_EQ(ctx->HighScores[0].Score, 0);
    EXPECT_EQ(ctx->Saved.LastSavedName, "");      // a list where a name belongs reads as none
    EXPECT_FALSE(Action("mnuReload")->isVisible());
    services.messages.clear();
    Action("mnuHighScores")->trigger();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "The high score table is currently empty.");

    // The one readable name is listed; its record is junk, so loading it only warns.
    WhenModal("frmSave", [](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>("lstList");
        ASSERT_EQ(list->count(), 1);
        Click(dialog, "cmdOK");
    });
    services.messages.clear();
    Action("mnuLoadGame")->trigger();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Error loading game.");
    EXPECT_EQ(ctx->Mode, GameMode::Idle);
}

TEST_F(SavedGamesWindowTest, AbandoningAGameOnTheStandardSetOffersItsScore) {
    ctx->Set.StandardSetPath = ctx->Set.SetPath;   // the test set stands in for the standard set
    StartPlaying();
    ctx->Game.Score = 321;
    bool asked = false;
    WhenModal("frmHighScores", [&asked](QWidget* dialog) {
        asked = true;
        dialog->findChild<QLineEdit*>("txtName")->setText("Quitter");
        Click(dialog, "cmdOK");
        Click(dialog, "cmdOK");
    });
    services.answers = {MessageAnswer::Yes};       // abandon the game in progress
    Action("mnuNewGame")->trigger();
    EXPECT_TRUE(asked);
    EXPECT_EQ(ctx->HighScores[0].Name, "Quitter");
    EXPECT_EQ(ctx->HighScores[0].Score, 321);
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);    // and the new game starts
}

}  // namespace
