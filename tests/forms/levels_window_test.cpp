// The levels window over the set in play: a row per level with what the player solved, the
// best results and the par from the solutions file.

#include <QDialog>
#include <QImage>
#include <QTableWidget>

#include "display/level_picture.h"
#include "shell/level_progress.h"
#include "shell/levels_window.h"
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

// Each name carries a small picture of its level's map, as the display drew it, centred in a
// box of the largest picture's size so that the names line up.
TEST_F(WindowTest, TheLevelsWindowShowsEachLevelsMapBesideItsName) {
    const std::vector<Surface> pictures = LevelsWindowPictures(*ctx);
    ASSERT_EQ(pictures.size(), ctx->Set.Levels.size());
    std::vector<QImage> shown;
    WhenModal("frmLevels", [&](QWidget* dialog) {
        auto* table = dialog->findChild<QTableWidget*>("tblLevels");
        for (int r = 0; table && r < table->rowCount(); ++r)
            shown.push_back(table->item(r, 1)->data(Qt::DecorationRole).value<QImage>());
        qobject_cast<QDialog*>(dialog)->reject();
    });
    Press(Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(shown.size(), pictures.size());
    for (std::size_t n = 0; n < shown.size(); ++n) {
        const Surface& picture = pictures[n];
        ASSERT_FALSE(picture.Empty());
        ASSERT_EQ(shown[n].size(), QSize(kLevelPictureWidth, kLevelPictureHeight)) << "level " << n + 1;
        const int left = (kLevelPictureWidth - picture.Width()) / 2, top = (kLevelPictureHeight - picture.Height()) / 2;
        for (int y = 0; y < kLevelPictureHeight; ++y)
            for (int x = 0; x < kLevelPictureWidth; ++x) {
                const bool inside = x >= left && y >= top && x < left + picture.Width() && y < top + picture.Height();
                const QRgb pixel = shown[n].pixel(x, y);
                if (inside)
                    ASSERT_EQ(pixel, picture.GetPixel(x - left, y - top)) << "level " << n + 1 << " at " << x << "," << y;
                else
                    ASSERT_EQ(qAlpha(pixel), 0) << "level " << n + 1 << " at " << x << "," << y;
            }
    }
}
