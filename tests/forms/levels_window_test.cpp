// The levels window over the set in play: a row per level with what the player solved, the
// best results and the par from the solutions file.

#include <QDialog>
#include <QTableWidget>

#include "shell/level_progress.h"
#include "window_fixture.h"

TEST_F(WindowTest, TheLevelsWindowListsTheSetWithProgressAndPar) {
    folder.Write("walk.solutions", "# par\n2 1 RRRRRRRRRRRRRRRR\n");
    const int levels = static_cast<int>(ctx->Set.Levels.size());
    ASSERT_GE(levels, 2);
    // Level 1 solved in 16 steps (two seconds of level time) for 150 points.
    RecordWin(ctx->Progress.Table, ctx->Set.SetPath, 1, ctx->Set.Levels[0], 16, 150, 3, "RR");
    // Level 2 was solved before its text changed: it is new again.
    RecordWin(ctx->Progress.Table, ctx->Set.SetPath, 2, "an older text", 8, 90, 3, "R");

    std::vector<std::vector<QString>> shown;
    WhenModal("frmLevels", [&](QWidget* dialog) {
        auto* table = dialog->findChild<QTableWidget*>("tblLevels");
        for (int r = 0; table && r < table->rowCount(); ++r) {
            shown.emplace_back();
            for (int c = 0; c < table->columnCount(); ++c) shown.back().push_back(table->item(r, c)->text());
        }
        qobject_cast<QDialog*>(dialog)->reject();
    });
    Press(Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(static_cast<int>(shown.size()), levels);
    EXPECT_EQ(shown[0][0], "1");
    EXPECT_EQ(shown[0][2], QString::fromUtf8("\u2713"));
    EXPECT_EQ(shown[0][3], "0:02");
    EXPECT_EQ(shown[0][4], "150");
    EXPECT_EQ(shown[0][5], "");         // no solution in the file
    EXPECT_EQ(shown[1][2], "");         // changed since: new
    EXPECT_EQ(shown[1][4], "");
    EXPECT_EQ(shown[1][5], "0:02");     // sixteen steps of solution
}
