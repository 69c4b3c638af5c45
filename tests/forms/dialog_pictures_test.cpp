// The two dialogs as the user sees them: the high-score table in its light orange with the
// name box over the new row, and the save dialog with its list. With QUILLABY_DIALOG_SHOTS
// set to a path prefix, the pictures are also saved (PREFIX-highscores.png, PREFIX-save.png).

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cstdlib>

#include "forms/frmHighScores.h"
#include "forms/frmSave.h"
#include "platform/number_grouping.h"
#include "shell/settings.h"
#include "window_fixture.h"

namespace {

// Writes a picture only when QUILLABY_DIALOG_SHOTS is set; otherwise nothing is written and the
// test's checks are unchanged. The prefix and name are joined by a hyphen, so "/tmp/q" and "save"
// give "/tmp/q-save.png".
void SavePicture(QWidget& widget, const char* name) {
    const char* prefix = std::getenv("QUILLABY_DIALOG_SHOTS");
    if (prefix != nullptr) widget.grab().save(QString("%1-%2.png").arg(prefix, name));
}

TEST_F(WindowTest, TheHighScoreDialogShowsItsRowsOnItsOwnColour) {
    HighScoreTable table{};
    table[0] = {"Ann", 1234567};
    table[1] = {"Ben", 48250};
    table[2] = {"Cy", 950};
    // 12000 falls between Ben's 48250 and Cy's 950, so it is inserted at row 2 and Cy moves down
    // to row 3, as the label checks below expect.
    const int row = InsertHighScore(table, {12000, false, "x", "x"});
    ASSERT_EQ(row, 2);
    // A fixed "," separator keeps the expected texts the same on any machine: 1234567 is shown as
    // "1,234,567".
    FixedNumberGrouping grouping(",");
    const QIcon icon(QString(QUILLABY_DATA) + "/icons/quillaby.png");
    frmHighScores dialog(table, row, services, *storage, grouping, icon, window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage picture = dialog.grab().toImage();
    // Samples a pixel 3 from the left edge at half height, expecting the dialog's own light orange
    // rather than the default background.
    EXPECT_EQ(picture.pixelColor(3, picture.height() / 2), QColor(255, 224, 192));
    EXPECT_EQ(dialog.findChild<QLabel*>("lblScore(0)")->text(), "1,234,567");
    EXPECT_EQ(dialog.findChild<QLabel*>("lblScore(2)")->text(), "12,000");
    EXPECT_EQ(dialog.findChild<QLabel*>("lblScore(3)")->text(), "950");
    auto* name = dialog.findChild<QLineEdit*>("txtName");
    EXPECT_TRUE(name->isVisible());
    const QLabel* rowLabel = dialog.findChild<QLabel*>("lblName(2)");
    // The name box must lie over the new row, with the same vertical centre and the same left edge
    // as that row's name label.
    EXPECT_EQ(name->geometry().center().y(), rowLabel->geometry().center().y());
    EXPECT_EQ(name->x(), rowLabel->x());
    SavePicture(dialog, "highscores");

    // After OK the table is shown under its title, with the name in its row.
    QTest::keyClicks(name, "Zoe");
    // After OK, the typed name goes into row 2's label, the title is shown and the info text is
    // hidden.
    dialog.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(dialog.findChild<QLabel*>("lblName(2)")->text(), "Zoe");
    EXPECT_TRUE(dialog.findChild<QLabel*>("lblTitle")->isVisible());
    EXPECT_FALSE(dialog.findChild<QLabel*>("lblInfo")->isVisible());
    SavePicture(dialog, "highscores-table");
}

TEST_F(WindowTest, TheSaveDialogListsTheSavedGamesUnderItsNameBox) {
    for (int slot : {1, 2, 3}) {
        // Index 0 is a blank placeholder, so slot numbers 1 to 3 index the array directly.
        const char* names[] = {"", "Sunday afternoon", "before the river", "Level 12 with 3 lives"};
        WriteSetting(*storage, "Saved Games", "Name " + std::to_string(slot), names[slot]);
        WriteSetting(*storage, "Saved Games", "Data " + std::to_string(slot), "1|3|0|0|", true);
    }
    SavedGames saved;
    LoadSaveDialog logic(LoadSaveMode::SaveGame, services, *storage, saved, GameMode::LevelComplete, {});
    ASSERT_TRUE(logic.Open());
    frmSave dialog(logic, window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), "Save saved game");
    auto* list = dialog.findChild<QListWidget*>("cmbListItems");
    ASSERT_EQ(list->count(), 3);
    // The first list item is slot 2's name, not slot 1's, so the list is not shown in slot order.
    EXPECT_EQ(list->item(0)->text(), "before the river");
    // The name box starts with "My saved game", not any of the saved names.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("cmbList")->text(), "My saved game");
    SavePicture(dialog, "save");
}

}  // namespace
