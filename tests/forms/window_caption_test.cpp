// Check marks and captions follow the state they show, whatever changed it: a menu,
// a question the game asked, or the editor.

#include "display/redraw.h"
#include "shell/world_driver.h"
#include "game/game_step.h"
#include "window_fixture.h"

namespace {

double gClock = 0;
double SlowClock() {
    gClock += 0.3;   // every redraw seems to take 0.3 s
    return gClock;
}

}  // namespace

TEST_F(WindowTest, AnsweringYesToTheSlowDrawingQuestionClearsTheStretchMark) {
    Action("mnuStretch")->trigger();
    ASSERT_TRUE(ctx->viewOptions.Stretch);
    ASSERT_TRUE(Action("mnuStretch")->isChecked());
    StartPlaying();
    ctx->display.TimeOfDay = SlowClock;
    ctx->display.SlowDrawingWatch = 1;
    ctx->display.SlowDrawingTime = 0;
    services.answers = {MessageAnswer::Yes};
    for (int i = 0; i < 12; ++i) Redraw(*ctx);   // the shell's redraw, which asks when drawing is slow
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_FALSE(ctx->viewOptions.Stretch);
    EXPECT_FALSE(Action("mnuStretch")->isChecked());

    // The next click means what the mark says: stretching on again.
    Action("mnuStretch")->trigger();
    EXPECT_TRUE(ctx->viewOptions.Stretch);
    EXPECT_TRUE(Action("mnuStretch")->isChecked());
}

TEST_F(WindowTest, EveryOptionMarkFollowsTheStateAfterAnUpdate) {
    ctx->SoundOn = false;
    ctx->SpeedSetting = 4;
    ctx->viewOptions.ComplexAnimation = false;
    ctx->viewOptions.InfoBarPosition = 2;
    window->UpdateInterface();
    EXPECT_FALSE(Action("mnuSound")->isChecked());
    EXPECT_FALSE(Action("mnuPopUpSound")->isChecked());
    EXPECT_TRUE(Action("mnuSpeed_4")->isChecked());
    EXPECT_FALSE(Action("mnuSpeed_2")->isChecked());
    EXPECT_TRUE(Action("mnuAnimation_0")->isChecked());
    EXPECT_FALSE(Action("mnuAnimation_1")->isChecked());
    EXPECT_TRUE(Action("mnuInfoBar_2")->isChecked());
    EXPECT_FALSE(Action("mnuInfoBar_0")->isChecked());
}

TEST_F(WindowTest, TheTitleNamesTheEditedSetAndMarksUnsavedChanges) {
    EXPECT_EQ(window->windowTitle(), "Quillaby");
    ASSERT_TRUE(EnterLevel(*ctx, LevelStart::Edit, 1));   // the set in the editor
    ASSERT_EQ(ctx->Mode, GameMode::Editing);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("walk.qby \u2014 Quillaby"));
    ctx->Set.Modified = true;
    window->UpdateInterface();
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("walk.qby* \u2014 Quillaby"));
    ctx->Set.Modified = false;
    EnterLevel(*ctx, LevelStart::NewGame);
    EXPECT_EQ(window->windowTitle(), "Quillaby");
}

TEST_F(WindowTest, TheTitleShowsAFileNameOutsideWindows1252) {
    const std::string name = "\xe6\xbc\xa2\xe5\xad\x97 \xc3\xa9t\xc3\xa9.qby";   // "漢字 été.qby" in UTF-8
    ASSERT_TRUE(ReadLevelSet(ctx->Set, ctx->services, folder.Write(name, kTestLevelSet)));
    ASSERT_TRUE(EnterLevel(*ctx, LevelStart::Edit, 1));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("\xe6\xbc\xa2\xe5\xad\x97 \xc3\xa9t\xc3\xa9.qby \u2014 Quillaby"));
}
