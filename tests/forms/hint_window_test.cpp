// A hint in the real window: the hint key and Level › Hint search while the game clock
// stands, then the trail shows on the board, or the message that the level is lost.

#include <QComboBox>
#include <QImage>
#include <QLabel>

#include <cstdlib>

#include "forms/frmControls.h"
#include "platform/qt/qt_text_drawer.h"
#include "shell/hint.h"
#include "window_fixture.h"

namespace {

// A walled-in ape and a banana down the corridor, or (walled) behind a wall for five seconds.
std::string CorridorLevel(bool walled) {
    return std::string("[\r\nname:\tCorridor\r\ntime:\t") + (walled ? "5" : "0") +
           "\r\nwidth:\t9\r\nheight:\t6\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
           "data:\t000000000\r\n"
           "\t0a`000000\r\n"
           "\t0``000000\r\n" +
           (walled ? "\t0..00.1.0\r\n\t0@.00...0\r\n\t0`.00...0\r\n]\r\n"
                   : "\t0.....1.0\r\n\t0@......0\r\n\t0`......0\r\n]\r\n");
}

class HintWindowTest : public WindowTest {
protected:
    void Play(bool walled) {
        ctx->textDrawer = &text_;   // the status line in the desktop's font, as the program draws it
        ReadLevelSet(ctx->Set, ctx->services, folder.Write("corridor.qby", kLevelSetHeader + CorridorLevel(walled)));
        StartPlaying();
    }
    bool WaitForHint() { return QTest::qWaitFor([this] { return !HintSearching(*ctx); }, 10000); }
    QtTextDrawer text_;
    QRgb ViewPixel(QPoint at) const { return window->view()->grab().toImage().pixel(at); }
    // A picture of the window in the folder QUILLABY_HINT_SHOTS names, when it names one.
    void SaveShot(const char* name) const {
        const char* shots = std::getenv("QUILLABY_HINT_SHOTS");
        if (shots != nullptr) {
            EXPECT_TRUE(window->grab().save(QString("%1/%2.png").arg(shots, name)));
        }
    }
};

TEST_F(HintWindowTest, TheHintKeyShowsATrailOnTheBoard) {
    Play(false);
    const int tick = ctx->Game.Tick;
    Press(Qt::Key_H);
    Tick(4);   // the clock stands while the search runs
    ASSERT_TRUE(WaitForHint());
    EXPECT_EQ(ctx->Game.Tick, tick);
    EXPECT_EQ(ctx->Status.StatusText, kHintFoundText);
    EXPECT_TRUE(ctx->Game.Aided);
    const HintTrailCells trail = ctx->display.HintTrail;
    ASSERT_GE(trail.size(), 3u);
    EXPECT_EQ(trail[1], std::pair(2, 4));
    // The marks are drawn in the middle of the cells the player is to walk over.
    for (std::size_t i = 1; i < trail.size(); ++i)
        EXPECT_EQ(ViewPixel(CellCentre(trail[i].first, trail[i].second)), qRgb(255, 216, 0)) << i;

    SaveShot("hint");

    // Walking along the trail takes its marks away one by one.
    Press(Qt::Key_Right);
    ASSERT_FALSE(ctx->display.HintTrail.empty());
    EXPECT_EQ(ctx->display.HintTrail[0], std::pair(2, 4));
}

TEST_F(HintWindowTest, TheLevelMenuSaysWhenTheLevelIsLost) {
    Play(true);
    Action("mnuHint")->trigger();
    ASSERT_TRUE(WaitForHint());
    EXPECT_EQ(ctx->Status.StatusText, "This level can no longer be won from here. Press Backspace to rewind, or F5 to restart it.");
    EXPECT_TRUE(ctx->display.HintTrail.empty());
    SaveShot("hint-lost");
}

// The Controls dialog lists the hint control last, under the boss key's note, on H.
TEST_F(HintWindowTest, TheControlsDialogBindsTheHint) {
    frmControls dialog(*ctx, window.get());
    dialog.show();
    auto* label = dialog.findChild<QLabel*>("lblKey(7)");
    auto* list = dialog.findChild<QComboBox*>("cmbKey(7)");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(label->text(), "Hint:");
    EXPECT_EQ(list->currentData().toLongLong(), 72);
    const char* shots = std::getenv("QUILLABY_HINT_SHOTS");
    if (shots != nullptr) {
        EXPECT_TRUE(dialog.grab().save(QString("%1/controls.png").arg(shots)));
    }
}

}  // namespace
