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
        // The start-up screen's picture is in the view: not one colour all over.
        const QImage shown = window->view()->grab().toImage();
        const QRgb corner = shown.pixel(0, 0);
        bool varied = false;
        for (int y = 0; y < shown.height() && !varied; y += 7)
            for (int x = 0; x < shown.width() && !varied; x += 7) varied = shown.pixel(x, y) != corner;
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
