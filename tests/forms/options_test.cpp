// The View and Options menus: check marks, the game clock and the settings file they
// write, read back by the next run.

#include <QDialog>
#include <QFile>

#include "window_fixture.h"

// With no stored settings the marks show sound on, speed 2 at 200 ms, complex animation, no
// stretch and info bar position 0.
TEST_F(WindowTest, TheStoredDefaultsCarryTheirCheckMarks) {
    EXPECT_TRUE(Action("mnuSound")->isChecked());
    EXPECT_TRUE(Action("mnuSpeed_2")->isChecked());
    EXPECT_FALSE(Action("mnuSpeed_4")->isChecked());
    EXPECT_TRUE(Action("mnuAnimation_1")->isChecked());
    EXPECT_FALSE(Action("mnuAnimation_0")->isChecked());
    EXPECT_FALSE(Action("mnuStretch")->isChecked());
    EXPECT_TRUE(Action("mnuInfoBar_0")->isChecked());
    EXPECT_EQ(Clock()->interval(), 200);
}

// F7 and the pop-up's sound entry flip the same setting. Each flip is written at once as "True" or
// "False" and mirrored on mnuSound.
TEST_F(WindowTest, SoundIsSwitchedAndStoredAtOnce) {
    Press(Qt::Key_F7);
    EXPECT_FALSE(ctx->SoundOn);
    EXPECT_FALSE(Action("mnuSound")->isChecked());
    EXPECT_EQ(storage->Read("Options", "Sound"), "False");
    Action("mnuPopUpSound")->trigger();
    EXPECT_TRUE(ctx->SoundOn);
    EXPECT_TRUE(Action("mnuSound")->isChecked());
    EXPECT_EQ(storage->Read("Options", "Sound"), "True");
}

// Speed 4 gives 120 ms and speed 0 gives 600 ms. The speed entries are exclusive, so checking one
// clears the others.
TEST_F(WindowTest, ChoosingASpeedSetsTheClock) {
    Action("mnuSpeed_4")->trigger();
    EXPECT_EQ(Clock()->interval(), 120);
    EXPECT_TRUE(Action("mnuSpeed_4")->isChecked());
    EXPECT_FALSE(Action("mnuSpeed_2")->isChecked());
    EXPECT_EQ(storage->Read("Options", "Speed"), "4");
    Action("mnuSpeed_0")->trigger();
    EXPECT_EQ(Clock()->interval(), 600);
}

// Speed 2 is already current, so triggering it stores no Speed key at all.
TEST_F(WindowTest, ChoosingTheCheckedSpeedAgainWritesNothing) {
    Action("mnuSpeed_2")->trigger();
    EXPECT_FALSE(storage->Read("Options", "Speed").has_value());
    EXPECT_TRUE(Action("mnuSpeed_2")->isChecked());   // a second click does not take the mark away
}

// Stretch makes the view area wider than the board's own width. Info bar and animation choices
// each move an exclusive mark and store their value.
TEST_F(WindowTest, ViewOptionsAreStoredAndLaidOut) {
    StartPlaying();
    Action("mnuStretch")->trigger();
    EXPECT_TRUE(ctx->viewOptions.Stretch);
    EXPECT_TRUE(Action("mnuStretch")->isChecked());
    EXPECT_EQ(storage->Read("Options", "Stretch"), "True");
    EXPECT_GT(ctx->view.ViewWidth, ctx->view.ViewBoardWidth);   // a 12 × 8 board fills the area magnified

    Action("mnuInfoBar_2")->trigger();
    EXPECT_EQ(ctx->viewOptions.InfoBarPosition, 2);
    EXPECT_TRUE(Action("mnuInfoBar_2")->isChecked());
    EXPECT_FALSE(Action("mnuInfoBar_0")->isChecked());
    EXPECT_EQ(storage->Read("Options", "InfoBar Position"), "2");

    Action("mnuAnimation_0")->trigger();
    EXPECT_FALSE(ctx->viewOptions.ComplexAnimation);
    EXPECT_TRUE(Action("mnuAnimation_0")->isChecked());
    EXPECT_FALSE(Action("mnuAnimation_1")->isChecked());
    EXPECT_EQ(storage->Read("Options", "Complex Animation"), "False");
}

// After CloseWindow the settings file is read as text for Speed=3 and Sound=False. OpenWindow then
// rebuilds the window from the same folder, and speed 3 maps to 150 ms.
TEST_F(WindowTest, TheNextRunReadsTheOptionsBack) {
    Press(Qt::Key_F7);
    Action("mnuSpeed_3")->trigger();
    Action("mnuStretch")->trigger();
    Action("mnuInfoBar_1")->trigger();
    Action("mnuAnimation_0")->trigger();
    CloseWindow();

    QFile file(folder.File("settings.ini").c_str());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("Speed=3")) << text.toStdString();
    EXPECT_TRUE(text.contains("Sound=False")) << text.toStdString();

    OpenWindow();
    EXPECT_FALSE(ctx->SoundOn);
    EXPECT_FALSE(Action("mnuSound")->isChecked());
    EXPECT_TRUE(Action("mnuSpeed_3")->isChecked());
    EXPECT_EQ(Clock()->interval(), 150);
    EXPECT_TRUE(Action("mnuStretch")->isChecked());
    EXPECT_TRUE(Action("mnuInfoBar_1")->isChecked());
    EXPECT_TRUE(Action("mnuAnimation_0")->isChecked());
    EXPECT_FALSE(Action("mnuAnimation_1")->isChecked());
}

// F1 passes the help page's path to the services, whose fake desktop records it in
// openedDocuments.
TEST_F(WindowTest, HelpIsHandedToTheDesktop) {
    Press(Qt::Key_F1);
    ASSERT_EQ(services.openedDocuments.size(), 1u);
    EXPECT_NE(services.openedDocuments[0].find("Help.htm"), std::string::npos);
}

// A zero-delay timer runs once the About dialog's modal loop is up. It checks the title and
// rejects the dialog so that trigger() returns.
TEST_F(WindowTest, TheAboutBoxOpensOverTheWindow) {
    bool shown = false;
    QTimer::singleShot(0, window.get(), [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->windowTitle() == "About";
            dialog->reject();
        }
    });
    Action("mnuAbout")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Action("mnuAbout")->text(), "&About Quillaby...");
}
