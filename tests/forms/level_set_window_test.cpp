// The Level menu in the window: a set created with Ctrl+N, levels added, saved through the
// set dialog with Ctrl+S, undone and redone with the desktop's keys, loaded again with
// Ctrl+O; the standard set refused for editing.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <filesystem>
#include <functional>

#include "levels/level_set.h"
#include "platform/file_system.h"
#include "shell/set_management.h"
#include "window_fixture.h"

namespace {

class LevelSetWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ctx->SetFiles.UserSetsFolder = folder.File("levels");
    }

    // The level being edited gets the ape and banana it needs to be stored, and a name.
    void MakeStorable(const std::string& name) {
        ctx->Level.Map[1] = 'a';
        ctx->Level.Map[3] = '1';
        ctx->Level.Name = name;
    }

    QComboBox* List() const { return window->findChild<QComboBox*>("cmbLevels"); }
};

TEST_F(LevelSetWindowTest, CreateAddSaveUndoRedoAndLoadAgain) {
    EXPECT_EQ(Action("mnuCreateLevels")->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(Action("mnuSaveLevels_1")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(ctx->Mode, GameMode::Editing);
    EXPECT_TRUE(ctx->Set.SetPath.empty());
    EXPECT_TRUE(List()->isVisible());
    EXPECT_EQ(List()->count(), 1);
    EXPECT_FALSE(Action("mnuSaveLevels_1")->isVisible());   // never saved: "as..." is not offered
    EXPECT_FALSE(Action("mnuRemoveLevel")->isEnabled());

    MakeStorable("First");
    Action("mnuAddLevelAbs_1")->trigger();
    ASSERT_EQ(ctx->Set.Levels.size(), 2u);
    MakeStorable("Second");
    EXPECT_EQ(List()->count(), 2);
    EXPECT_EQ(List()->currentIndex(), 1);
    EXPECT_EQ(Action("mnuUndo")->text(), "&Undo add level");
    EXPECT_TRUE(Action("mnuRemoveLevel")->isEnabled());

    WhenModal("frmSave", [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Save set of levels");
        auto* name = dialog->findChild<QLineEdit*>("cmbList");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "My set of levels");
        name->setText("Garden");
        dialog->findChild<QPushButton*>("cmdOK")->click();
    });
    Press(Qt::Key_S, Qt::ControlModifier);
    const std::string saved = JoinPath(folder.File("levels"), "Garden.qby");
    ASSERT_EQ(ctx->Set.SetPath, saved);
    EXPECT_FALSE(ctx->Set.Modified);
    EXPECT_TRUE(Action("mnuSaveLevels_1")->isVisible());

    // Undo takes the added level away (the set differs from the file again); redo puts it back.
    Activate();   // the offscreen platform does not give the window back its focus after a dialog
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ctx->Set.Levels.size(), 1u);
    EXPECT_EQ(List()->count(), 1);
    EXPECT_TRUE(ctx->Set.Modified);
    EXPECT_EQ(Action("mnuRedo")->text(), "&Redo add level");
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ctx->Set.Levels.size(), 2u);
    EXPECT_FALSE(ctx->Set.Modified);   // back at the saved state
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ctx->Set.Levels.size(), 2u);

    // A new set, then the saved one loaded again through the dialog's list.
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(ctx->Set.Levels.size(), 1u);
    services.answers = {MessageAnswer::No};   // the new set's changes are dropped
    WhenModal("frmSave", [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Load set of levels");
        auto* items = dialog->findChild<QListWidget*>("cmbListItems");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->count(), 1);
        EXPECT_EQ(items->item(0)->text(), "Garden");
        items->setCurrentRow(0);
        dialog->findChild<QPushButton*>("cmdOK")->click();
    });
    Press(Qt::Key_O, Qt::ControlModifier);
    Activate();
    EXPECT_EQ(ctx->Set.SetPath, saved);
    EXPECT_EQ(ctx->Mode, GameMode::Editing);
    ASSERT_EQ(ctx->Set.Levels.size(), 2u);
    EXPECT_EQ(List()->itemText(1).toStdString(), "Level 2  [Second]");
    EXPECT_FALSE(Action("mnuUndo")->isEnabled());   // a loaded set starts a fresh history
}

// File names in the set dialog are the system's bytes (UTF-8): a set saved under a German
// name is named so on disk and in the title; a set of such a name is listed by it and found
// when its name is typed, in either case. Only level texts and games' names are Windows-1252.
TEST_F(LevelSetWindowTest, SetNamesAreTheSystemsBytes) {
    struct Case {
        bool saving;
        const char* existing;   // a set already in the folder, UTF-8
        const char* typed;      // what the player types in the name box, UTF-8
        const char* file;       // the file saved or loaded, UTF-8
    };
    const Case cases[] = {
        {true, nullptr, "Bananen Spa\xc3\x9f \xc3\xb6l", "Bananen Spa\xc3\x9f \xc3\xb6l.qby"},
        {false, "\xc3\x84" "ffchen.qby", "\xc3\x84" "ffchen", "\xc3\x84" "ffchen.qby"},
        {false, "\xc3\x84" "ffchen.qby", "\xc3\xa4" "ffchen", "\xc3\x84" "ffchen.qby"},
        {false, "\xc3\x84" "ffchen.qby", nullptr, "\xc3\x84" "ffchen.qby"},   // picked from the list
    };
    const std::string levels = folder.File("levels");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove_all(levels);
        std::filesystem::create_directories(levels);
        if (c.existing) folder.Write(std::string("levels/") + c.existing, kTestLevelSet);
        services.messages.clear();
        services.answers = {MessageAnswer::No, MessageAnswer::No};   // changes of the set before are dropped
        Action("mnuCreateLevels")->trigger();
        ASSERT_EQ(ctx->Mode, GameMode::Editing);
        ASSERT_TRUE(ctx->Set.SetPath.empty());
        MakeStorable("Only");
        services.messages.clear();
        QStringList listed;
        WhenModal("frmSave", [&](QWidget* dialog) {
            auto* items = dialog->findChild<QListWidget*>("cmbListItems");
            for (int i = 0; items && i < items->count(); ++i) listed << items->item(i)->text();
            auto* name = dialog->findChild<QLineEdit*>("cmbList");
            if (c.typed) {
                // Typed key by key, as a player types (any keyboard layout): each key carries its text.
                name->selectAll();
                for (const QChar ch : QString::fromUtf8(c.typed)) {
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                    QApplication::sendEvent(name, &key);
                }
            }
            else items->setCurrentRow(0);
            dialog->findChild<QPushButton*>("cmdOK")->click();
            if (dialog->isVisible()) dialog->findChild<QPushButton*>("cmdCancel")->click();   // refused: fail, not hang
        });
        Action(c.saving ? "mnuSaveLevels_0" : "mnuLoadLevels")->trigger();
        for (const auto& message : services.messages) EXPECT_NE(message.icon, MessageIcon::Warning) << message.text;
        const std::string expected = JoinPath(levels, c.file);
        EXPECT_EQ(ctx->Set.SetPath, expected);
        EXPECT_TRUE(FileExists(expected));
        if (c.existing) {
            EXPECT_EQ(listed, QStringList{QString::fromUtf8(c.existing).chopped(4)});
        }
        const QString stem = QString::fromUtf8(c.file).chopped(4);
        EXPECT_TRUE(window->windowTitle().contains(stem)) << window->windowTitle().toStdString();
    }
}

TEST_F(LevelSetWindowTest, TheStandardSetIsNotOfferedForEditingAndRefusedWhenAsked) {
    const std::string standard = ctx->Set.StandardSetPath;
    const std::string before = ReadFilePrefix(standard, 1 << 22, nullptr).value_or("");
    ASSERT_TRUE(PlayStandardSet(*ctx));
    window->UpdateInterface();
    EXPECT_FALSE(Action("mnuEditLevel")->isVisible());
    EXPECT_FALSE(Action("mnuSaveLevels_0")->isVisible());
    Action("mnuEditLevel")->trigger();
    EXPECT_NE(ctx->Mode, GameMode::Editing);
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages.back().text, kCannotEditStandardSet);
    // Ctrl+S during play neither opens a dialog nor reaches the game.
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFilePrefix(standard, 1 << 22, nullptr).value_or(""), before);
}

TEST_F(LevelSetWindowTest, TheDesktopsEditingKeysNeverReachTheGame) {
    StartPlaying();
    // Each letter in turn is bound to "move right": with Ctrl it is the desktop's, alone the game's.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_S, Qt::ControlModifier},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_N, Qt::ControlModifier}};
    for (const auto& [key, modifiers] : keys) {
        ctx->controls.KeyBindings[1] = key;
        const int x = ctx->Game.PlayerX;
        Press(key, modifiers);
        EXPECT_EQ(ctx->Game.PlayerX, x) << key;
        if (key == Qt::Key_N) continue;   // Ctrl+N is offered during play: it asks to abandon the game
        Press(key);
        EXPECT_EQ(ctx->Game.PlayerX, x + 1) << key;
        Press(Qt::Key_Left);
    }
    ASSERT_EQ(services.messages.size(), 1u);   // only the question of Ctrl+N, answered No
    EXPECT_EQ(ctx->Mode, GameMode::Playing);
}

}  // namespace
