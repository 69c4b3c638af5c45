// A mouse button the game believes held drives a step at every clock tick. Its release
// may go elsewhere (the pop-up menu it opened takes it), so the window must tell the game
// whenever a button can no longer be known to be held.

#include <QApplication>
#include <QMenu>

#include "display/redraw.h"
#include "window_fixture.h"

TEST_F(WindowTest, ThePopUpMenuOpensOnceAndTheGamePlaysOnAfterEscape) {
    ctx->controls.MouseBindings[1] = 9;   // the right button: the pop-up menu
    StartPlaying();
    QMenu* popUp = window->findChild<QMenu*>("mnuPopUp");
    ASSERT_NE(popUp, nullptr);
    int opened = 0;
    QObject::connect(popUp, &QMenu::aboutToShow, [&opened] { ++opened; });

    QTest::mousePress(window->view(), Qt::RightButton, Qt::NoModifier, CellCentre(6, 4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popUp->isVisible(); }, 5000));
    // The release lands on the menu, as it does on a desktop.
    QTest::mouseRelease(popUp, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QTest::qWait(5 * Clock()->interval());   // several clock ticks with the menu open
    EXPECT_EQ(opened, 1);

    QTest::keyClick(popUp, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popUp->isVisible(); }, 5000));
    Activate();
    QTest::qWait(5 * Clock()->interval());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(popUp->isVisible());

    ASSERT_EQ(ctx->Mode, GameMode::Playing);
    const int x = ctx->Game.PlayerX;
    Press(Qt::Key_Right);
    EXPECT_EQ(ctx->Game.PlayerX, x + 1);
}

TEST_F(WindowTest, AButtonHeldWhenTheViewLosesTheFocusCountsAsReleased) {
    StartPlaying();
    QTest::mousePress(window->view(), Qt::LeftButton, Qt::NoModifier, CellCentre(6, 1));
    ASSERT_NE(ctx->input.HeldButtons, 0);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(ctx->input.HeldButtons, 0);
}

// The level's announcement goes with the key that starts play, not with the first clock
// tick: pausing at once must not leave it on the board.
TEST_F(WindowTest, PausingRightAfterTheAnnouncementLeavesNoAnnouncementBehind) {
    window->findChild<QPushButton*>("cmdSplash_0")->click();
    ASSERT_EQ(ctx->Mode, GameMode::LevelIntro);
    Press(Qt::Key_Space);
    Press(Qt::Key_F3);
    ASSERT_EQ(ctx->Mode, GameMode::Paused);
    const Surface shown = ctx->window;
    RedrawView(*ctx);   // what the board looks like without any message
    int differences = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            if (shown.GetPixel(x, y) != ctx->window.GetPixel(x, y)) ++differences;
    EXPECT_EQ(differences, 0);
}
