// The keyboard at a level's intro and after the editor, through the real window: a key that
// only modifies others, or a menu's shortcut, does not begin the level; any other key does,
// also right after leaving the editor.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <vector>

#include "levels/palette_layout.h"
#include "shell/confirm_exit.h"
#include "window_fixture.h"

namespace {

struct IntroKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    GameMode after;   // Playing when the key begins the level
};

class IntroKeysTest : public WindowTest, public ::testing::WithParamInterface<IntroKey> {};

TEST_P(IntroKeysTest, OnlyARealKeyBeginsTheLevel) {
    const IntroKey& c = GetParam();
    window->findChild<QPushButton*>("cmdSplash_0")->click();
    ASSERT_EQ(ctx->Mode, GameMode::LevelIntro);
    if (c.key == Qt::Key_AltGr || c.key == Qt::Key_Super_L || c.key == Qt::Key_Meta) {
        // Keys the test library cannot type: the events the desktop sends for them.
        QKeyEvent down(QEvent::KeyPress, c.key, c.modifiers);
        QKeyEvent up(QEvent::KeyRelease, c.key, c.modifiers);
        QApplication::sendEvent(window->view(), &down);
        QApplication::sendEvent(window->view(), &up);
    } else {
        Press(c.key, c.modifiers);
    }
    EXPECT_EQ(ctx->Mode, c.after) << c.name;
    // A game that never began is never offered to be abandoned.
    for (const std::string& text : services.MessageTexts()) EXPECT_NE(text, kAbandonGameQuestion) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Keys, IntroKeysTest, ::testing::Values(
    IntroKey{"Ctrl", Qt::Key_Control, Qt::NoModifier, GameMode::LevelIntro},
    IntroKey{"Shift", Qt::Key_Shift, Qt::NoModifier, GameMode::LevelIntro},
    IntroKey{"Alt", Qt::Key_Alt, Qt::NoModifier, GameMode::LevelIntro},
    IntroKey{"AltGr", Qt::Key_AltGr, Qt::NoModifier, GameMode::LevelIntro},
    IntroKey{"Super", Qt::Key_Super_L, Qt::NoModifier, GameMode::LevelIntro},
    IntroKey{"Meta", Qt::Key_Meta, Qt::NoModifier, GameMode::LevelIntro},
    // Ctrl+N: Ctrl goes down first, then the menu's "Create new set of levels"
    IntroKey{"CtrlN", Qt::Key_N, Qt::ControlModifier, GameMode::Editing},
    // the menus' keys, whatever state their entries are in at the intro
    IntroKey{"F3", Qt::Key_F3, Qt::NoModifier, GameMode::LevelIntro},
    IntroKey{"F4", Qt::Key_F4, Qt::NoModifier, GameMode::LevelIntro},
    IntroKey{"F5", Qt::Key_F5, Qt::NoModifier, GameMode::LevelIntro},
    IntroKey{"F7", Qt::Key_F7, Qt::NoModifier, GameMode::LevelIntro},
    IntroKey{"CtrlS", Qt::Key_S, Qt::ControlModifier, GameMode::LevelIntro},
    IntroKey{"CtrlZ", Qt::Key_Z, Qt::ControlModifier, GameMode::LevelIntro},
    IntroKey{"CtrlY", Qt::Key_Y, Qt::ControlModifier, GameMode::LevelIntro},
    IntroKey{"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, GameMode::LevelIntro},
    IntroKey{"Space", Qt::Key_Space, Qt::NoModifier, GameMode::Playing},
    IntroKey{"A", Qt::Key_A, Qt::NoModifier, GameMode::Playing},
    IntroKey{"ShiftA", Qt::Key_A, Qt::ShiftModifier, GameMode::Playing},
    IntroKey{"Right", Qt::Key_Right, Qt::NoModifier, GameMode::Playing},
    IntroKey{"Enter", Qt::Key_Return, Qt::NoModifier, GameMode::Playing},
    IntroKey{"Escape", Qt::Key_Escape, Qt::NoModifier, GameMode::Playing}),
    [](const ::testing::TestParamInfo<IntroKey>& param) { return std::string(param.param.name); });

// The steps a player took: in the editor, a palette block and a cell clicked, the Level menu
// opened and closed with Escape, F2 and No to saving; the first level must then begin on a key.
TEST_F(WindowTest, AKeyBeginsTheLevelAfterLeavingTheEditor) {
    Action("mnuCreateLevels")->trigger();
    ASSERT_EQ(ctx->Mode, GameMode::Editing);
    const ViewGeometry& v = ctx->view;
    const PixelRect icon = PaletteIconRect(PaletteGrid{v.InfoPanelLeft, v.PaletteTop, v.PaletteColumns}, PaletteItemOf('0'));
    QTest::mouseClick(window->view(), Qt::LeftButton, {}, QPoint(icon.x + 18, icon.y + 18));
    ASSERT_EQ(ctx->Editor.SelectedBlock, '0');
    QTest::mouseClick(window->view(), Qt::LeftButton, {}, CellCentre(3, 3));
    ASSERT_TRUE(ctx->Set.Modified);

    QMenuBar* bar = window->menuBar();
    QMenu* level = window->findChild<QMenu*>("mnuLevel");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(level->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return level->isVisible(); }, 5000));
    QTest::keyClick(level, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !level->isVisible(); }, 5000));

    services.answers = {MessageAnswer::No};   // the changes are not saved
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_F2);
    ASSERT_EQ(ctx->Mode, GameMode::LevelIntro);
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{kSaveChangesQuestion});
    EXPECT_FALSE(window->findChild<QComboBox*>("cmbLevels")->isVisible());

    // The key goes where the keyboard is, as on a desktop.
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard, window->view()) << keyboard->metaObject()->className() << " " << keyboard->objectName().toStdString();
    QTest::keyClick(keyboard, Qt::Key_Space);
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
}

// A level list that holds the keyboard gives it back to the view when leaving the editor
// hides it, level start or not.
TEST_F(WindowTest, TheViewTakesTheKeyboardFromTheHiddenLevelList) {
    Action("mnuCreateLevels")->trigger();
    ASSERT_EQ(ctx->Mode, GameMode::Editing);
    auto* list = window->findChild<QComboBox*>("cmbLevels");
    list->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), list);
    Drive(*ctx, SetGameMode, GameMode::LevelIntro, std::string());
    ASSERT_FALSE(list->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window->view());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
}

}  // namespace
