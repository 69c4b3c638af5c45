/*
 * Drives the shell's redraw with a clock that moves a set time on every read, so each redraw looks
 * as slow as the test chooses. Twelve slow redraws in stretched play ask once whether to turn
 * stretching off: No sets the watch to -1 and no question follows, and Yes clears Stretch and
 * leaves the watch at 0. Fast redraws never ask, and neither do the editor or an unscaled view.
 */
#include "display/slow_drawing.h"

#include "display/redraw.h"
#include "shell/world_driver.h"
#include "display_fixture.h"

namespace {

// Each redraw takes `seconds` on a clock the test drives.
double gClock = 0;
double gRedrawSeconds = 0;
double TestClock() {
    // Moving on every read makes the after-read exactly gRedrawSeconds past the before-read, for
    // example 0.2 at the fixture's default.
    gClock += gRedrawSeconds;   // read once before and once after a redraw
    return gClock;
}

class SlowDrawingTest : public DisplayTest {
protected:
    void SetUp() override {
        ctx.display.TimeOfDay = TestClock;
        ctx.viewOptions.Stretch = true;
        gRedrawSeconds = 0.2;
        LayOutArea(GameMode::Playing, 10, 8, 700, 500);   // scaled; the layout arms the watch
        // The watch is reset after the layout has armed it, so every test counts its slow redraws
        // from the same start.
        ctx.display.SlowDrawingWatch = 1;
        ctx.display.SlowDrawingTime = 0;
    }
    int Questions() const { return static_cast<int>(tc.services.messages.size()); }
    void Redraw(int times) {
        for (int i = 0; i < times; ++i) ::Redraw(ctx);   // the shell's redraw, which asks when it is slow
    }
};

TEST_F(SlowDrawingTest, AsksAfterTwelveSlowRedrawsAndNoEndsTheWatch) {
    tc.services.answers.push_back(MessageAnswer::No);
    Redraw(11);
    EXPECT_EQ(Questions(), 0);
    Redraw(1);
    ASSERT_EQ(Questions(), 1);
    EXPECT_NE(tc.services.messages[0].text.find("turn off 'Stretch to fill screen'"), std::string::npos);
    EXPECT_EQ(ctx.display.SlowDrawingWatch, -1);
    Redraw(30);
    EXPECT_EQ(Questions(), 1);
}

TEST_F(SlowDrawingTest, YesSwitchesStretchingOff) {
    tc.services.answers.push_back(MessageAnswer::Yes);
    Redraw(12);
    EXPECT_FALSE(ctx.viewOptions.Stretch);
    EXPECT_EQ(ctx.display.SlowDrawingWatch, 0);
}

TEST_F(SlowDrawingTest, FastRedrawsStartCountingAgain) {
    // At 0.05 the redraws are fast enough that the watch stays at 1 and nothing is asked.
    gRedrawSeconds = 0.05;
    Redraw(12);
    EXPECT_EQ(Questions(), 0);
    EXPECT_EQ(ctx.display.SlowDrawingWatch, 1);
}

TEST_F(SlowDrawingTest, NeverInTheEditorOrUnscaled) {
    ctx.Mode = GameMode::Editing;
    Redraw(30);
    ctx.Mode = GameMode::Playing;
    ctx.view.ViewWidth = ctx.view.ViewBoardWidth;
    ctx.view.ViewHeight = ctx.view.ViewBoardHeight;
    Redraw(30);
    EXPECT_EQ(Questions(), 0);
}

}  // namespace
