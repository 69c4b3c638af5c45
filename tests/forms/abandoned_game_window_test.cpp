// A game in progress on the standard set, abandoned in every way the window offers, enters
// its score in the high-score table as the end of a game does.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include <functional>

#include "shell/confirm_exit.h"
#include "shell/high_scores.h"
#include "shell/saved_games.h"
#include "shell/set_files.h"
#include "window_fixture.h"

namespace {

class AbandonedGameTest;

struct AbandonCase {
    const char* name;
    std::function<void(AbandonedGameTest&)> act;
};

class AbandonedGameTest : public WindowTest, public ::testing::WithParamInterface<AbandonCase> {
public:
    // Answers the set or game dialog with its first entry.
    void PickFirstInDialog(const char* list) {
        WhenModal("frmSave", [list](QWidget* dialog) {
            auto* items = dialog->findChild<QListWidget*>(list);
            ASSERT_NE(items, nullptr);
            ASSERT_GE(items->count(), 1);
            items->setCurrentRow(0);
            dialog->findChild<QPushButton*>("cmdOK")->click();
        });
    }
    using WindowTest::Press;
    using WindowTest::Action;
    using WindowTest::window;
    std::string otherSet;
};

TEST_P(AbandonedGameTest, TheScoreEntersTheTable) {
    // walk.qby stands in for the standard set; another set waits in the user's folder, and a
    // game saved in it.
    ctx->Set.StandardSetPath = ctx->Set.SetPath;
    ctx->SetFiles.UserSetsFolder = folder.File("levels");
    ASSERT_TRUE(MakeFolder(ctx->SetFiles.UserSetsFolder));
    otherSet = folder.Write("levels/Other.qby", kLevelSetHeader + kPennedApeLevel);
    LevelSet other;
    ASSERT_TRUE(ReadLevelSet(other, services, otherSet));
    ASSERT_TRUE(SaveGame(*storage, services, ctx->Saved, 1, "Elsewhere",
                         SavedGameRecordOf(GameMode::LevelIntro, GameState{}, other)));
    services.messages.clear();

    StartPlaying();
    ctx->Game.Score = 700;
    bool asked = false;
    WhenModal("frmHighScores", [&asked](QWidget* dialog) {
        asked = true;
        dialog->findChild<QLineEdit*>("txtName")->setText("Ann");
        dialog->findChild<QPushButton*>("cmdOK")->click();   // the name
        dialog->findChild<QPushButton*>("cmdOK")->click();   // Close
    });
    services.answers = {MessageAnswer::Yes};   // abandon the game
    GetParam().act(*this);

    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages[0].text, kAbandonGameQuestion);
    EXPECT_TRUE(asked);
    EXPECT_EQ(ctx->HighScores[0].Score, 700);
    EXPECT_EQ(ctx->HighScores[0].Name, "Ann");
    const HighScoreTable stored = ReadHighScores(*storage);   // kept, even when the program ends
    EXPECT_EQ(stored[0].Score, 700);
    EXPECT_EQ(stored[0].Name, "Ann");
}

INSTANTIATE_TEST_SUITE_P(Ways, AbandonedGameTest, ::testing::Values(
    AbandonCase{"F2", [](AbandonedGameTest& test) { test.Press(Qt::Key_F2); }},
    AbandonCase{"Exit", [](AbandonedGameTest& test) { test.Action("mnuExit")->trigger(); }},
    AbandonCase{"CloseBox", [](AbandonedGameTest& test) { test.window->close(); }},
    AbandonCase{"LoadSet", [](AbandonedGameTest& test) {
                    test.PickFirstInDialog("cmbListItems");
                    test.Press(Qt::Key_O, Qt::ControlModifier);
                }},
    AbandonCase{"CreateSet", [](AbandonedGameTest& test) { test.Press(Qt::Key_N, Qt::ControlModifier); }},
    AbandonCase{"LoadGameOfAnotherSet", [](AbandonedGameTest& test) {
                    test.PickFirstInDialog("lstList");
                    test.Action("mnuLoadGame")->trigger();
                }}),
    [](const ::testing::TestParamInfo<AbandonCase>& param) { return std::string(param.param.name); });

}  // namespace
