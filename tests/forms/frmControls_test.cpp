// The controls dialog on the offscreen platform: opening, key catching, Reset, Cancel and OK.
// Every message goes to the fake services, so no modal box is ever left open.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "forms/frmControls.h"
#include "test_context.h"

namespace {

// Each test gets a TestContext and a controls dialog built from its ctx, shown in SetUp. t must
// stay declared before dialog, because members are built in declaration order and dialog{t.ctx}
// reads t.
class FrmControlsTest : public ::testing::Test {
protected:
    // Each row's widgets are found by object name with the row in parentheses, so row 5's key list
    // is "cmbKey(5)". A missing widget gives nullptr.
    QComboBox* KeyList(int row) { return dialog.findChild<QComboBox*>(QStringLiteral("cmbKey(%1)").arg(row)); }
    QComboBox* MouseList(int row) { return dialog.findChild<QComboBox*>(QStringLiteral("cmbMouse(%1)").arg(row)); }
    QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); }
    QWidget* Panel() { return dialog.findChild<QWidget*>(QStringLiteral("fraCatch")); }
    void SetUp() override { dialog.show(); }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The binding is the code held as item data (a long long) by the chosen entry, not the entry's
    // text.
    int KeyCode(int row) { return static_cast<int>(KeyList(row)->currentData().toLongLong()); }
    // Clicking the row's select button must switch the dialog into key catching. The key then goes
    // to the catch panel fraCatch, not to the list.
    void Catch(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Click(dialog.findChild<QPushButton*>(QStringLiteral("cmdSelect(%1)").arg(row)));
        ASSERT_TRUE(dialog.IsCatchingKey());
        QTest::keyClick(Panel(), key, modifiers);
    }

    TestContext t;
    frmControls dialog{t.ctx};
};

// The fixture's dialog read the bindings when it was built, so a fresh dialog is made after they
// change. Mouse value 3 is not among the 7 entries, so the list shows "(None)" and SelectedChoice
// turns {0, 5, 3} into {0, 5, 0}.
TEST_F(FrmControlsTest, OpensWithTheListsAndTheCurrentBindings) {
    t.ctx.controls.KeyBindings = {65, 68, 87, 83, 32, 13, 16, 72, 8};
    t.ctx.controls.MouseBindings = {0, 5, 3};   // 3 has no entry: shown as "(None)"
    frmControls fresh(t.ctx);
    auto* list = fresh.findChild<QComboBox*>(QStringLiteral("cmbKey(6)"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 68);
    EXPECT_EQ(list->currentText(), QStringLiteral("Shift"));
    EXPECT_EQ(fresh.findChild<QComboBox*>(QStringLiteral("cmbMouse(0)"))->count(), 7);
    EXPECT_EQ(fresh.SelectedChoice().Mouse, (std::array<int, 3>{0, 5, 0}));
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Controls"));
    EXPECT_EQ(fresh.findChild<QGroupBox*>(QStringLiteral("fraKeys"))->title(), QStringLiteral("Keyboard controls"));
}

// A refused key warns and keeps the catch going. Caps Lock passes without ending it, and the next
// usable key, Control (17), ends it.
TEST_F(FrmControlsTest, TheKeyPanelTakesANamedKeyAndRefusesOthers) {
    Catch(4, Qt::Key_Space);
    EXPECT_FALSE(dialog.IsCatchingKey());
    EXPECT_EQ(KeyCode(4), 32);

    Catch(5, Qt::Key_F5);
    EXPECT_TRUE(dialog.IsCatchingKey());
    EXPECT_EQ(t.services.MessageTexts(), std::vector<std::string>{"Sorry, you cannot use this key."});
    EXPECT_EQ(t.services.messages[0].icon, MessageIcon::Warning);
    QTest::keyClick(Panel(), Qt::Key_CapsLock);
    EXPECT_TRUE(dialog.IsCatchingKey());
    QTest::keyClick(Panel(), Qt::Key_Control);
    EXPECT_FALSE(dialog.IsCatchingKey());
    EXPECT_EQ(KeyCode(5), 17);

    // The keypad modifier sets the numpad digit apart: Key_4 with it stores 100.
    Catch(0, Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(KeyCode(0), 100);   // Numpad 4
}

// Escape only ends the catch: row 2 keeps 38 and the dialog stays open.
TEST_F(FrmControlsTest, EscapeOnThePanelKeepsTheBindingAndDoesNotCloseTheDialog) {
    Catch(2, Qt::Key_Escape);
    EXPECT_FALSE(dialog.IsCatchingKey());
    EXPECT_EQ(KeyCode(2), 38);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Button("cmdOK")->isVisible());
}

// Reset changes only the dialog's choice; here the first six rows go from {65, 68, 87, 83, 32, 13}
// to {37, 39, 38, 40, 90, 88}. Cancel then leaves ctx.controls as it was and writes no storage
// section.
TEST_F(FrmControlsTest, ResetThenCancelLeavesTheStoredBindingsAlone) {
    t.ctx.controls.KeyBindings = {65, 68, 87, 83, 32, 13, 0, 72, 8};
    frmControls changed(t.ctx);
    changed.show();
    QTest::mouseClick(changed.findChild<QPushButton*>(QStringLiteral("cmdReset")), Qt::LeftButton);
    EXPECT_EQ(changed.SelectedChoice().Keys, (std::array<int, kControlCount>{37, 39, 38, 40, 90, 88, 0, 72, 8}));
    QTest::mouseClick(changed.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    EXPECT_EQ(changed.result(), QDialog::Rejected);
    EXPECT_EQ(t.ctx.controls.KeyBindings, (std::array<int, kControlCount>{65, 68, 87, 83, 32, 13, 0, 72, 8}));
    EXPECT_TRUE(t.storage.sections.empty());
}

// OK checks in order. Row 5 set to 90, a code another row holds, is refused and the result stays
// 0. With row 5 cleared and no mouse action dropping, the drop control is missing. Once the
// double-click (entry 2, value 6) drops, OK accepts and stores the bindings as text.
TEST_F(FrmControlsTest, OkRefusesDuplicatesAndMissingControlsThenStores) {
    KeyList(5)->setCurrentIndex(KeyList(5)->findData(QVariant::fromValue<qlonglong>(90)));
    Click(Button("cmdOK"));
    EXPECT_EQ(t.services.MessageTexts(), std::vector<std::string>{"You can only use each key for one control."});
    EXPECT_EQ(dialog.result(), 0);

    KeyList(5)->setCurrentIndex(0);   // Drop: "(None)", and no mouse action drops
    Click(Button("cmdOK"));
    EXPECT_EQ(t.services.messages.back().text, "You must specify controls for moving, grabbing and dropping.");
    EXPECT_TRUE(t.storage.sections.empty());

    MouseList(2)->setCurrentIndex(2);   // the double-click drops
    Click(Button("cmdOK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(t.ctx.controls.KeyBindings[5], 0);
    EXPECT_EQ(t.ctx.controls.MouseBindings[2], 6);
    EXPECT_EQ(t.storage.Read("Keys", "Drop"), "0");
    EXPECT_EQ(t.storage.Read("Mouse", "Double-click"), "6");
}

}  // namespace
