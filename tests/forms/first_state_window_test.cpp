// The program's first state in the real window: a recovery copy left by a run that did not
// end cleanly is offered over the start-up screen, already on the screen.

#include <QImage>

#include "shell/recovery_copy.h"
#include "shell/set_files.h"
#include "window_fixture.h"

namespace {

class FirstStateTest : public WindowTest {
protected:
    // The window as the program's start has it: shown, with nothing entered yet.
    void SetUp() override {
        setenv("QUILLABY_SETTINGS", folder.File("settings.ini").c_str(), 1);
        OpenWindow();
        ctx->SetFiles.RecoveryFolder = folder.File("state");
        ctx->SetFiles.UserSetsFolder = folder.File("levels");
    }
};

TEST_F(FirstStateTest, TheRestoreQuestionComesOverTheDrawnStartUpScreen) {
    ASSERT_TRUE(MakeFolder(ctx->SetFiles.RecoveryFolder));
    folder.Write("state/" + std::string(kRecoverySetFile), kTestLevelSet);
    ASSERT_TRUE(RecoveryCopyExists(*ctx));

    bool asked = false;
    services.onMessage = [this, &asked](const RecordedMessage& message) {
        if (message.text != kRestoreQuestion) return;
        asked = true;
        EXPECT_EQ(ctx->Mode, GameMode::Idle);
        EXPECT_TRUE(window->findChild<QPushButton*>("cmdSplash_0")->isVisible());
        // The start-up level is on the screen beside the text, not a black field.
        const QImage shown = window->view()->grab().toImage();
        const ViewGeometry& v = ctx->view;
        ASSERT_GT(v.ViewWidth, 36);
        ASSERT_GT(v.ViewHeight, 36);
        const QRgb corner = shown.pixel(v.ViewLeft, v.ViewTop);
        bool varied = false;
        for (int y = v.ViewTop; y < v.ViewTop + v.ViewHeight && !varied; y += 5)
            for (int x = v.ViewLeft; x < v.ViewLeft + v.ViewWidth && !varied; x += 5) varied = shown.pixel(x, y) != corner;
        EXPECT_TRUE(varied);
    };
    services.answers = {MessageAnswer::No};
    EnterFirstState(*ctx, StartRequest{}, QUILLABY_DATA, [this] { window->ShowNow(); });
    EXPECT_TRUE(asked);
    EXPECT_EQ(ctx->Mode, GameMode::Idle);   // No: the start-up screen stays
    EXPECT_FALSE(RecoveryCopyExists(*ctx));
    services.onMessage = nullptr;
}

TEST_F(FirstStateTest, WithoutACopyTheCommandLineChoosesAsBefore) {
    EnterFirstState(*ctx, StartRequest{}, QUILLABY_DATA, [this] { window->ShowNow(); });
    EXPECT_EQ(ctx->Mode, GameMode::Idle);
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
