// Practising a level and watching a run from the levels window, through the real window:
// the window's buttons, the game clock, the keys of the watch and taking over.

#include <QDialog>
#include <QTableWidget>

#include <cstdlib>
#include <filesystem>

#include "game/creatures.h"
#include "platform/file_system.h"
#include "platform/qt/qt_text_drawer.h"
#include "shell/level_progress.h"
#include "shell/replay_session.h"
#include "shell/sound_speed_menu.h"
#include "shell/watch.h"
#include "window_fixture.h"

namespace {

// 1 "Walk": two apes and no banana, never ends. 2 "Carry": the banana is carried along the row
// to the ape; the solutions file wins it from seed 3 in fifteen steps. 3 "Next": the ape beside
// the pile takes its banana on the first step, which wins the level.
const std::string kWalkLevel =
    "[\r\nname:\tWalk\r\ntime:\t0\r\nwidth:\t12\r\nheight:\t8\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
    "data:\t............\r\n\t.@..........\r\n\t.`..........\r\n\t............\r\n\t............\r\n"
    "\t........a`a`\r\n\t........````\r\n\t............\r\n]\r\n";
const std::string kCarryLevel =
    "[\r\nname:\tCarry\r\ntime:\t0\r\nwidth:\t20\r\nheight:\t3\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
    "data:\t@.1...............a`\r\n\t`.................``\r\n\t....................\r\n]\r\n";
const std::string kNextLevel = "[\r\nname:\tNext\r\ndata:\t@a`1```.........\r\n]\r\n";
constexpr const char* kCarrySolution = "RRRGRRRRRRRRRR.";

std::vector<std::pair<std::string, int>> Rows(const HighScoreTable& table) {
    std::vector<std::pair<std::string, int>> rows;
    for (const HighScoreRow& row : table) rows.emplace_back(row.Name, row.Score);
    return rows;
}

class PracticeWatchTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ReadLevelSet(ctx->Set, ctx->services, folder.Write("train.qby", kLevelSetHeader + kWalkLevel + kCarryLevel + kNextLevel));
        folder.Write("train.solutions", std::string("2 3 ") + kCarrySolution + "\n");
        ctx->Progress.Path = folder.File("data/progress.txt");
        ctx->textDrawer = &text_;   // the banner in the desktop's font, as the program draws it
    }

    // Opens Game › Levels…, selects the level's row and acts on the window (nullptr: Close).
    void FromLevelsWindow(int level, const char* button, std::function<void(QDialog&)> look = {}) {
        bool opened = false;
        WhenModal("frmLevels", [&](QWidget* modal) {
            opened = true;
            auto& dialog = *qobject_cast<QDialog*>(modal);
            dialog.findChild<QTableWidget*>("tblLevels")->setCurrentCell(level - 1, 0);
            if (look) look(dialog);
            if (button == nullptr) {
                dialog.reject();
                return;
            }
            auto* chosen = dialog.findChild<QPushButton*>(button);
            EXPECT_NE(chosen, nullptr) << button;
            EXPECT_TRUE(chosen != nullptr && chosen->isEnabled()) << button;
            if (chosen != nullptr) chosen->click();
            if (dialog.isVisible()) dialog.reject();
        });
        Press(Qt::Key_L, Qt::ControlModifier);
        ASSERT_TRUE(opened);
        Activate();   // the desktop gives the window back its keys once the dialog is gone
    }

    // The player caught as a beast would catch it, once the level lets it be caught.
    void CatchThePlayer() {
        for (int i = 0; i < 20 && (ctx->Game.StartGrace > 0 || ctx->Game.PlayerDown != 0); ++i) Tick();
        ASSERT_TRUE(RunRule(*ctx, CatchPlayer, std::string(), 5, 5, 1));
    }

    void SaveShot(QWidget& widget, const char* name) const {
        if (const char* shots = std::getenv("QUILLABY_LEVELS_SHOTS")) {
            EXPECT_TRUE(widget.grab().save(QString("%1/%2.png").arg(shots, name))) << name;
        }
    }

    QtTextDrawer text_;
};

TEST_F(PracticeWatchTest, PractiseLosesNoLifeForGoodEntersNoScoreAndRecordsTheWin) {
    const auto scoresBefore = Rows(ctx->HighScores);
    FromLevelsWindow(1, "cmdPractise");
    ASSERT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_TRUE(ctx->Game.Practice);
    EXPECT_EQ(ctx->Set.CurrentLevel, 1);
    Press(Qt::Key_Space);
    ASSERT_EQ(ctx->Mode, GameMode::Playing);

    // Caught with every life: the level fails, and the next attempt has its three lives back.
    for (int caught = 1; caught <= 3; ++caught) {
        CatchThePlayer();
        EXPECT_EQ(ctx->Game.Lives, 3 - caught);
    }
    CatchThePlayer();
    ASSERT_EQ(ctx->Mode, GameMode::LevelFailed);
    Press(Qt::Key_Space);
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx->Game.Lives, 3);
    EXPECT_TRUE(ctx->Game.Practice);
    EXPECT_EQ(ctx->Set.CurrentLevel, 1);

    // Leaving practice for a new game asks nothing and offers no score.
    Press(Qt::Key_Space);
    Press(Qt::Key_Right);
    Action("mnuNewGame")->trigger();
    EXPECT_TRUE(services.messages.empty()) << services.MessageTexts().front();
    EXPECT_FALSE(ctx->Game.Practice);
    EXPECT_EQ(Rows(ctx->HighScores), scoresBefore);

    // Practice of level 3 from the new game's introduction (level 1, nothing to abandon): won
    // once the ape has taken the banana beside it, recorded in the file, and the level again from its introduction.
    FromLevelsWindow(3, "cmdPractise");
    ASSERT_TRUE(ctx->Game.Practice);
    Press(Qt::Key_Space);
    int steps = 0;
    for (; steps < 40 && ctx->Mode == GameMode::Playing; ++steps) Tick();
    ASSERT_EQ(ctx->Mode, GameMode::LevelComplete);
    const int score = ctx->Game.Score;
    EXPECT_GT(score, 0);
    const auto progress = ProgressOf(ReadProgress(ctx->Progress.Path), ctx->Set.SetPath, 3, ctx->Set.Levels[2]);
    ASSERT_TRUE(progress.has_value());
    EXPECT_TRUE(progress->Solved);
    EXPECT_EQ(progress->BestSteps, steps);
    EXPECT_EQ(progress->BestScore, score);
    Press(Qt::Key_Space);
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_EQ(ctx->Set.CurrentLevel, 3);
    EXPECT_TRUE(ctx->Game.Practice);
    EXPECT_EQ(ctx->Game.Score, 0);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(Rows(ctx->HighScores), scoresBefore);

    // The window shows it solved, with its time and score.
    FromLevelsWindow(3, nullptr, [&](QDialog& dialog) {
        auto* table = dialog.findChild<QTableWidget*>("tblLevels");
        EXPECT_EQ(table->item(2, 2)->text(), QString::fromUtf8("\u2713"));
        EXPECT_EQ(table->item(2, 4)->text(), QString::number(score));
    });
}

TEST_F(PracticeWatchTest, StartingPracticeInAGameAsksTheNewGameQuestion) {
    StartPlaying();
    Press(Qt::Key_Right);
    services.answers.push_back(MessageAnswer::No);
    FromLevelsWindow(2, "cmdPractise");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(ctx->Mode, GameMode::Playing);   // kept
    EXPECT_FALSE(ctx->Game.Practice);

    services.answers.push_back(MessageAnswer::Yes);
    FromLevelsWindow(2, "cmdPractise");
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_TRUE(ctx->Game.Practice);
    EXPECT_EQ(ctx->Set.CurrentLevel, 2);
}

TEST_F(PracticeWatchTest, TheSolutionWatchedAtFourTimesWinsOnScreenAndCountsForNothing) {
    FromLevelsWindow(2, "cmdWatch");
    ASSERT_TRUE(Watching(*ctx));
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
    EXPECT_EQ(ctx->Recording.Seed, 3u);
    EXPECT_FALSE(ctx->display.Banner.empty());
    Press(Qt::Key_4);
    EXPECT_EQ(ctx->Watch.Speed, 4);
    EXPECT_EQ(Clock()->interval(), ClockInterval(ctx->SpeedSetting) / 4);
    Tick(6);
    EXPECT_NE(ctx->display.Banner.find("4\u00d7"), std::string::npos);
    SaveShot(*window, "watch-4x");
    for (int i = 0; i < 40 && Watching(*ctx); ++i) Tick();
    EXPECT_FALSE(Watching(*ctx));
    EXPECT_EQ(ctx->Mode, GameMode::LevelComplete);
    EXPECT_EQ(ctx->Game.ApeCounts[1], 1);
    EXPECT_TRUE(ctx->display.Banner.empty());
    EXPECT_EQ(Clock()->interval(), ClockInterval(ctx->SpeedSetting));
    // Nothing in the progress, in memory or on disk.
    EXPECT_TRUE(ctx->Progress.Table.empty());
    EXPECT_FALSE(std::filesystem::exists(ctx->Progress.Path));
}

// The standard set's own solution of a level, watched at four times the speed to its win.
TEST_F(PracticeWatchTest, AStandardLevelsSolutionWatchedToItsWin) {
    ASSERT_TRUE(ReadLevelSet(ctx->Set, ctx->services, ctx->Set.StandardSetPath));
    const auto solution = SolutionOf(*ctx, 4);
    ASSERT_TRUE(solution.has_value());
    window->resize(1000, 700);
    FromLevelsWindow(4, "cmdWatch");
    ASSERT_TRUE(Watching(*ctx));
    Press(Qt::Key_4);
    const int steps = StepsOf(solution->Actions);
    Tick(steps / 2);
    SaveShot(*window, "watch-standard-4x");
    for (int i = 0; i < steps && Watching(*ctx); ++i) Tick();
    EXPECT_FALSE(Watching(*ctx));
    EXPECT_EQ(ctx->Mode, GameMode::LevelComplete);
    // Played as the file has it, up to the win (the file's last ticks are not needed).
    EXPECT_EQ(solution->Actions.rfind(ctx->Recording.Actions, 0), 0u) << ctx->Recording.Actions;
    EXPECT_TRUE(ctx->Progress.Table.empty());
    EXPECT_FALSE(std::filesystem::exists(ctx->Progress.Path));
    SaveShot(*window, "watch-standard-won");
}

TEST_F(PracticeWatchTest, PausedTheWatchStandsAndAStepPlaysExactlyOneStep) {
    FromLevelsWindow(2, "cmdWatch");
    ASSERT_TRUE(Watching(*ctx));
    Tick(2);
    Press(Qt::Key_Space);
    ASSERT_TRUE(ctx->Watch.Paused);
    const PlayState standing = ctx->Play();
    const std::size_t next = ctx->Watch.Next;
    Tick(5);
    EXPECT_TRUE(ctx->Play() == standing);
    EXPECT_EQ(ctx->Watch.Next, next);

    Press(Qt::Key_Period);
    EXPECT_EQ(ctx->Watch.Next, next + 1);
    EXPECT_EQ(ctx->Game.Tick, (standing.Game.Tick + 1) % 60);
    EXPECT_EQ(ctx->Recording.Actions, std::string(kCarrySolution).substr(0, next + 1));
    EXPECT_TRUE(ctx->Watch.Paused);
    Tick(3);
    EXPECT_EQ(ctx->Watch.Next, next + 1);

    Press(Qt::Key_Space);   // on again
    Tick();
    EXPECT_EQ(ctx->Watch.Next, next + 2);
}

TEST_F(PracticeWatchTest, AMoveKeyTakesOverAsPracticeFromThatStep) {
    FromLevelsWindow(2, "cmdWatch");
    Tick(4);   // RRRG: three steps right, then the banana
    ASSERT_TRUE(Watching(*ctx));
    ASSERT_EQ(ctx->Game.PlayerX, 3);
    Press(Qt::Key_Left);
    EXPECT_FALSE(Watching(*ctx));
    EXPECT_TRUE(ctx->Game.Practice);
    EXPECT_TRUE(ctx->Game.Aided);
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
    EXPECT_EQ(ctx->Game.PlayerX, 2);   // the key moved the player
    EXPECT_TRUE(ctx->display.Banner.empty());
    // The recording holds the watched steps and the player's own, and is no longer a watched one.
    EXPECT_EQ(ctx->Recording.Actions, "RRRGL");
    EXPECT_FALSE(ctx->Recording.Watched);
    Press(Qt::Key_Right);
    EXPECT_EQ(ctx->Game.PlayerX, 3);
    // The clock plays the game again, not the run.
    const std::size_t next = ctx->Watch.Next;
    Tick(3);
    EXPECT_EQ(ctx->Watch.Next, next);
    EXPECT_EQ(ctx->Game.PlayerX, 3);
}

// Taken over after four steps and played on with the solution's own keys: the win is a
// practice win, and the run kept as the best replays from its seed to the win.
TEST_F(PracticeWatchTest, AWinAfterTakingOverIsKeptWithTheWatchedStepsAndReplays) {
    FromLevelsWindow(2, "cmdWatch");
    Tick(4);
    for (int i = 0; i < 10; ++i) Press(Qt::Key_Right);   // the first takes over
    ASSERT_FALSE(Watching(*ctx));
    Tick();
    ASSERT_EQ(ctx->Mode, GameMode::LevelComplete);
    const auto progress = ProgressOf(ReadProgress(ctx->Progress.Path), ctx->Set.SetPath, 2, ctx->Set.Levels[1]);
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->BestSeed, 3u);
    EXPECT_EQ(progress->BestActions, kCarrySolution);
    EXPECT_EQ(progress->BestSteps, 15);

    HeadlessSession replay;
    replay.ctx.Set = ctx->Set;
    ASSERT_TRUE(StartReplay(replay.ctx, 2, progress->BestSeed));
    const auto actions = ParseReplayActions(progress->BestActions, nullptr);
    ASSERT_TRUE(actions.has_value());
    for (const ReplayAction& action : *actions) ApplyReplayAction(replay.ctx, replay.host, action);
    EXPECT_EQ(replay.ctx.Mode, GameMode::LevelComplete);
}

// Restarting the level (F5) while watching ends the watch: the banner goes and the
// introduction's key starts the level in practice.
TEST_F(PracticeWatchTest, ARestartWhileWatchingEndsTheWatch) {
    FromLevelsWindow(2, "cmdWatch");
    Tick(3);
    Press(Qt::Key_F5);
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_FALSE(Watching(*ctx));
    EXPECT_TRUE(ctx->display.Banner.empty());
    Press(Qt::Key_Space);
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
    EXPECT_TRUE(ctx->Game.Practice);
    EXPECT_EQ(ctx->Game.PlayerX, 0);
}

TEST_F(PracticeWatchTest, WatchMyBestPlaysTheRecordedBestRun) {
    // No best run yet: the button is off and says why.
    FromLevelsWindow(2, nullptr, [](QDialog& dialog) {
        auto* best = dialog.findChild<QPushButton*>("cmdWatchBest");
        EXPECT_FALSE(best->isEnabled());
        EXPECT_FALSE(best->toolTip().isEmpty());
        EXPECT_TRUE(dialog.findChild<QPushButton*>("cmdWatch")->isEnabled());
    });
    FromLevelsWindow(1, nullptr, [](QDialog& dialog) {
        EXPECT_FALSE(dialog.findChild<QPushButton*>("cmdWatch")->isEnabled());   // no solution for level 1
    });

    // A best run that differs from the solution (a step back on the way) plays as recorded.
    const std::string best = "RRRGLRRRRRRRRRRRR..";
    RecordWin(ctx->Progress.Table, ctx->Set.SetPath, 2, ctx->Set.Levels[1], 18, 150, 3, best);
    const ProgressTable before = ctx->Progress.Table;
    FromLevelsWindow(2, "cmdWatchBest");
    ASSERT_TRUE(Watching(*ctx));
    Tick(5);
    EXPECT_EQ(ctx->Game.PlayerX, 2);   // the recorded step back, not the solution's way
    for (int i = 0; i < 40 && Watching(*ctx); ++i) Tick();
    EXPECT_EQ(ctx->Recording.Seed, 3u);
    EXPECT_EQ(ctx->Recording.Actions, best.substr(0, ctx->Recording.Actions.size()));
    EXPECT_EQ(ctx->Mode, GameMode::LevelComplete);
    EXPECT_EQ(ctx->Progress.Table, before);
}

// The levels window in the standard set with the first three levels solved, written to the
// folder QUILLABY_LEVELS_SHOTS names (with it, a picture; without it, the rows are checked).
TEST_F(PracticeWatchTest, TheStandardSetOpensPracticeUpToTheLevelAfterTheHighestSolved) {
    ASSERT_TRUE(ReadLevelSet(ctx->Set, ctx->services, ctx->Set.StandardSetPath));
    for (int level = 1; level <= 3; ++level)
        RecordWin(ctx->Progress.Table, ctx->Set.SetPath, level, ctx->Set.Levels[static_cast<std::size_t>(level - 1)],
                  40 * level, 150 + 10 * level, 1, "R");
    const struct { int level; bool open; } cases[] = {{1, true}, {3, true}, {4, true}, {5, false}, {12, false}};
    for (const auto& c : cases) {
        FromLevelsWindow(c.level, nullptr, [&](QDialog& dialog) {
            auto* practise = dialog.findChild<QPushButton*>("cmdPractise");
            EXPECT_EQ(practise->isEnabled(), c.open) << c.level;
            EXPECT_FALSE(practise->toolTip().isEmpty()) << c.level;
            if (c.level == 4) {
                dialog.resize(640, 480);
                SaveShot(dialog, "levels-window");
            }
        });
    }
}

}  // namespace
