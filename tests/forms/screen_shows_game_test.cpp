// What the window shows is what the game drew: after every key, tick and step of a play
// through the first standard levels and through a bonus level, the pixels on the screen
// (the offscreen platform's backing store, not a fresh render) equal the view's surface,
// and the start-up screen's buttons show only on the start-up screen. A step whose
// picture is never presented leaves an old picture on the screen and fails here.

#include <QScreen>

#include <algorithm>

#include "game/game_step.h"
#include "levels/level_record.h"
#include "platform/file_system.h"
#include "platform/file_utils.h"
#include "replay.h"
#include "verify_command.h"
#include "window_fixture.h"

namespace {

class ScreenShowsGameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(ReadLevelSet(ctx->Set, ctx->services, JoinPath(QUILLABY_DATA, "Default.qby")));
        EnterLevel(*ctx, LevelStart::StartupScreen);
        std::string error;
        const auto text = ReadFilePrefix(JoinPath(QUILLABY_DATA, "Default.solutions"), 1 << 20, &error);
        ASSERT_TRUE(text) << error;
        auto parsed = ParseSolutions(*text, &error);
        ASSERT_TRUE(parsed) << error;
        solutions = std::move(*parsed);
        ctx->rng.Seed(3);
    }

    // The view's pixels on the screen that differ from its surface, sampled on a grid;
    // pixels under a button or the level list are skipped. The window's own clock may fire
    // a step while events are processed here, whose picture is then on its way to the
    // screen: a few rounds of events let it arrive. A picture never presented stays wrong.
    int PixelsOutOfDate() {
        int outOfDate = 0;
        for (int round = 0; round < 5; ++round) {
            QApplication::processEvents();
            outOfDate = CompareScreenWithSurface();
            if (outOfDate == 0) break;
        }
        return outOfDate;
    }

    int CompareScreenWithSurface() {
        const QImage shown =
            window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint origin = window->view()->mapTo(window.get(), QPoint(0, 0));
        const Surface& surface = ctx->window;
        const int width = std::min(surface.Width(), window->view()->width());
        const int height = std::min(surface.Height(), window->view()->height());
        int outOfDate = 0;
        for (int y = 0; y < height; y += 5)
            for (int x = 0; x < width; x += 5) {
                const QPoint at = origin + QPoint(x, y);
                if (!shown.rect().contains(at) || window->childAt(at) != window->view()) continue;
                const std::uint32_t drawn = surface.Data()[static_cast<std::size_t>(y) * surface.Width() + x];
                if ((shown.pixel(at) & 0xFFFFFFu) != (drawn & 0xFFFFFFu)) ++outOfDate;
            }
        return outOfDate;
    }

    bool StartButtonsShown() const { return window->findChild<QPushButton*>("cmdSplash_0")->isVisible(); }

    void ExpectScreenUpToDate(const std::string& when) {
        EXPECT_EQ(PixelsOutOfDate(), 0) << when;
        EXPECT_EQ(StartButtonsShown(), ctx->Mode == GameMode::Idle) << when;
    }

    // Plays the level's recorded solution through the window, checking the screen after
    // every step, until the level is won.
    void PlayThrough(int level) {
        const std::string name = "level " + std::to_string(level);
        ASSERT_EQ(ctx->Mode, GameMode::Playing) << name;
        ExpectScreenUpToDate(name + " begins");
        std::string error;
        const auto actions = ParseReplayActions(solutions.at(level).actions, &error);
        ASSERT_TRUE(actions) << error;
        int step = 0;
        for (const ReplayAction& action : *actions) {
            if (ctx->Mode != GameMode::Playing) break;
            if (action.kind == ReplayAction::Kind::Tick) Tick();
            if (action.kind == ReplayAction::Kind::Act) Drive(*ctx, GameStep, action.action);
            ExpectScreenUpToDate(name + ", step " + std::to_string(++step));
        }
        for (int tick = 0; tick < 100 && ctx->Mode == GameMode::Playing; ++tick) Tick();
        ASSERT_EQ(ctx->Mode, GameMode::LevelComplete) << name;
        ExpectScreenUpToDate(name + " won");
    }

    std::map<int, SolutionLine> solutions;
};

TEST_F(ScreenShowsGameTest, EveryStepOfAPlayThroughIsOnTheScreen) {
    ExpectScreenUpToDate("the start-up screen");
    Tick(5);
    ExpectScreenUpToDate("the start-up screen, animated");
    window->findChild<QPushButton*>("cmdSplash_0")->click();
    ExpectScreenUpToDate("a new game's introduction");

    for (int level = 1; level <= 4; ++level) {
        Press(Qt::Key_Space);
        ASSERT_NO_FATAL_FAILURE(PlayThrough(level));
        Press(Qt::Key_Space);
        ExpectScreenUpToDate("after level " + std::to_string(level));
    }

    // Abandoning the game enters its score in the table, whose dialog closes over the view.
    services.answers = {MessageAnswer::Yes};
    bool scoreEntered = false;
    WhenModal("frmHighScores", [&scoreEntered](QWidget* dialog) {
        scoreEntered = true;
        dialog->close();
    });
    Action("mnuNewGame")->trigger();
    EXPECT_TRUE(scoreEntered);
    EXPECT_EQ(ctx->Set.CurrentLevel, 1);
    ExpectScreenUpToDate("a new game over the old one");
}

TEST_F(ScreenShowsGameTest, ABonusLevelAndItsEndReachTheScreen) {
    window->findChild<QPushButton*>("cmdSplash_0")->click();
    // The standard level whose kept solution picks up the bonus star on the way.
    const auto lucky = std::find_if(ctx->Set.Levels.begin(), ctx->Set.Levels.end(),
                                    [](const LevelText& text) {
                                        return ReadFieldFromText(text, "name", kMaxNameLength) == "Lucky Finds";
                                    });
    ASSERT_NE(lucky, ctx->Set.Levels.end());
    const int level = static_cast<int>(lucky - ctx->Set.Levels.begin()) + 1;
    EnterLevel(*ctx, LevelStart::GoToLevel, level);
    Press(Qt::Key_Space);
    ASSERT_NO_FATAL_FAILURE(PlayThrough(level));
    ASSERT_TRUE(ctx->Game.BonusAwarded);
    Press(Qt::Key_Space);
    ASSERT_TRUE(ctx->Game.InBonusLevel);
    ExpectScreenUpToDate("the bonus level's introduction");
    Press(Qt::Key_Space);
    for (int tick = 0; tick < 2000 && ctx->Mode == GameMode::Playing; ++tick) {
        Tick();
        ExpectScreenUpToDate("the bonus level, tick " + std::to_string(tick));
    }
    ExpectScreenUpToDate("the bonus level's end");
    Press(Qt::Key_Space);
    EXPECT_EQ(ctx->Set.CurrentLevel, level + 1);
    ExpectScreenUpToDate("the level after the bonus level");
}

}  // namespace
