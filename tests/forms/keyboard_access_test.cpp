// Keyboard only: the start-up buttons are reached with Tab and pressed with Space, and the
// dialogs' labels take their boxes' focus with Alt and the underlined letter.

#include <QLineEdit>
#include <QComboBox>

#include "forms/frmLevel.h"
#include "forms/frmResize.h"
#include "forms/frmStyle.h"
#include "window_fixture.h"

namespace {

// Each splash button must accept Tab focus. Tab walks 0→1→2 and Backtab walks back to 0, so the
// focus order follows the button numbers. Space on button 0 starts a new game, which enters
// LevelIntro.
TEST_F(WindowTest, TheStartUpButtonsAreReachedWithTabAndPressedWithSpace) {
    std::array<QPushButton*, 3> buttons{};
    for (int i = 0; i < 3; ++i) {
        buttons[static_cast<std::size_t>(i)] = window->findChild<QPushButton*>(QString("cmdSplash_%1").arg(i));
        ASSERT_NE(buttons[static_cast<std::size_t>(i)], nullptr);
        EXPECT_TRUE(buttons[static_cast<std::size_t>(i)]->focusPolicy() & Qt::TabFocus) << i;
    }
    buttons[0]->setFocus();
    ASSERT_TRUE(buttons[0]->hasFocus());
    QTest::keyClick(buttons[0], Qt::Key_Tab);
    EXPECT_TRUE(buttons[1]->hasFocus());
    QTest::keyClick(buttons[1], Qt::Key_Tab);
    EXPECT_TRUE(buttons[2]->hasFocus());
    QTest::keyClick(buttons[2], Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(buttons[1], Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(buttons[0]->hasFocus());
    QTest::keyClick(buttons[0], Qt::Key_Space);   // "Start a new game"
    EXPECT_EQ(ctx->Mode, GameMode::LevelIntro);
}

// The letter after "&" in each label, and the box it leads to.
TEST_F(WindowTest, DialogLabelsLeadToTheirBoxesWithAltAndTheirLetter) {
    struct Case {
        Qt::Key key;
        const char* box;
    };
    // The dialog is shown and must become the active window before keys are sent. Each Alt+letter
    // must then move the focus to the named box.
    auto check = [](QDialog& dialog, std::initializer_list<Case> cases) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        for (const Case& c : cases) {
            QTest::keyClick(&dialog, c.key, Qt::AltModifier);
            ASSERT_NE(dialog.focusWidget(), nullptr) << c.box;
            EXPECT_EQ(dialog.focusWidget()->objectName().toStdString(), c.box) << dialog.objectName().toStdString();
        }
        dialog.close();
    };
    frmLevel level(*ctx, window.get());
    check(level, {{Qt::Key_N, "txtLevelName"}, {Qt::Key_I, "txtHint"}, {Qt::Key_N, "txtLevelName"}});
    frmResize resize(*ctx, window.get());
    check(resize, {{Qt::Key_W, "txtDimension_0"}, {Qt::Key_E, "txtDimension_1"}, {Qt::Key_L, "txtOffset_0"},
                   {Qt::Key_T, "txtOffset_1"}});
    frmStyle style(*ctx, 0, window.get());
    check(style, {{Qt::Key_T, "cmbTexture"}});
}

}  // namespace
