// The window comes back where and as large as it was, however often the program is
// closed and started again: the placement is stored on closing and restored the way
// the program's start restores it, before the window is shown.

#include <QScreen>

#include "window_fixture.h"
#include "shell/world_driver.h"

namespace {

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class RestartTest : public WindowTest {
protected:
    // Closing stores the placement; a new window restores it and is shown as the program does.
    void Restart() {
        ASSERT_TRUE(window->close());
        CloseWindow();
        BuildWindow();
        if (window->RestoreFormPosition()) window->showMaximized();
        else window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EnterLevel(*ctx, LevelStart::StartupScreen);
        QTest::qWait(20);
    }
};

}  // namespace

TEST_F(RestartTest, ThreeRestartsKeepTheSizeAndPlaceToThePixel) {
    // Smaller than the screen, off its centre, so that nothing is pulled into place.
    const QRect screen = window->screen()->availableGeometry();
    window->setGeometry(screen.x() + 30, screen.y() + 40, 560, 470);
    QTest::qWait(20);
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    for (int cycle = 1; cycle <= 3; ++cycle) {
        Restart();
        EXPECT_EQ(Text(window->frameGeometry()), Text(frame)) << "after restart " << cycle;
        EXPECT_EQ(Text(window->geometry()), Text(client)) << "after restart " << cycle;
    }
}

TEST_F(RestartTest, AMaximisedWindowComesBackMaximisedWithItsNormalPlaceKept) {
    const QRect screen = window->screen()->availableGeometry();
    window->setGeometry(screen.x() + 20, screen.y() + 30, 570, 480);
    QTest::qWait(20);
    const QRect normal = window->geometry();
    window->showMaximized();
    QTest::qWait(20);
    for (int cycle = 1; cycle <= 3; ++cycle) {
        Restart();
        EXPECT_TRUE(window->isMaximized()) << "after restart " << cycle;
    }
    window->showNormal();
    QTest::qWait(20);
    EXPECT_EQ(Text(window->geometry()), Text(normal));
}

TEST_F(RestartTest, APlacementFromALargerScreenLandsFullyOnThisOne) {
    const QRect screen = window->screen()->availableGeometry();
    const double twips = 1440 / window->screen()->logicalDotsPerInchX();
    storage->Write("Main Form", "Left", std::to_string(static_cast<long>((screen.right() + 400) * twips)));
    storage->Write("Main Form", "Top", "-3000");
    storage->Write("Main Form", "Width", std::to_string(static_cast<long>(screen.width() * 3 * twips)));
    storage->Write("Main Form", "Height", std::to_string(static_cast<long>(screen.height() * 2 * twips)));
    storage->Write("Main Form", "Max", "False");
    EXPECT_FALSE(window->RestoreFormPosition());
    QTest::qWait(20);
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << Text(window->frameGeometry());
}
