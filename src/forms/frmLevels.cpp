/*
 * Lists the levels of the set in a read-only table, one row per level with a small map picture
 * beside each name, and offers three actions on the selected row. rows_ keeps the rows the table
 * was filled from, so ShowButtonsFor and Choose read the same data the player sees. Moving the
 * selection enables or disables the buttons and changes their tips. Pressing one records the
 * choice and the level's number and accepts the dialog, and the caller reads them through choice()
 * and chosenLevel().
 */
#include "forms/frmLevels.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

#include "display/level_picture.h"
#include "platform/qt/image_io.h"
#include "platform/qt/qt_text.h"
#include "shell/context.h"
#include "shell/levels_window.h"

frmLevels::frmLevels(const Context& ctx, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLevels"));
    setWindowTitle(QString::fromStdString(Ui::Tr(kLevelsWindowTitle)));
    rows_ = LevelsWindowRows(ctx);
    const std::vector<LevelsWindowRow>& rows = rows_;
    const int columns = static_cast<int>(std::size(kLevelsWindowColumns));
    table_ = new QTableWidget(static_cast<int>(rows.size()), columns, this);
    table_->setObjectName(QStringLiteral("tblLevels"));
    QStringList headings;
    for (const char* heading : kLevelsWindowColumns) headings << QString::fromStdString(Ui::Tr(heading));
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    // Cells cannot be edited and the selection is one whole row, so the current row names a level.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const LevelsWindowRow& row = rows[static_cast<std::size_t>(r)];
        // The solved column holds a check mark or nothing.
        const QString cells[] = {QString::number(row.Number), ToQString(row.Name),
                                 row.Solved ? QString::fromUtf8("\u2713") : QString(), ToQString(row.BestTime),
                                 ToQString(row.BestScore), ToQString(row.Par)};
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Every column but the name (column 1) is centred.
            if (c != 1) item->setTextAlignment(Qt::AlignCenter);
            table_->setItem(r, c, item);
        }
    }
    // Each name beside a small picture of its map, centred in a box of the largest picture's
    // size so that the names line up.
    const std::vector<Surface> pictures = LevelsWindowPictures(ctx);
    table_->setIconSize(QSize(kLevelPictureWidth, kLevelPictureHeight));
    // Bounded by both the picture count and the row count, so neither list is read past its end.
    for (int r = 0; r < static_cast<int>(pictures.size()) && r < table_->rowCount(); ++r) {
        const QImage map = ImageOfSurface(pictures[static_cast<std::size_t>(r)]);
        QImage box(kLevelPictureWidth, kLevelPictureHeight, QImage::Format_ARGB32_Premultiplied);
        box.fill(Qt::transparent);
        // The map is drawn at the box's centre: a map 20 pixels narrower than the box starts 10
        // pixels in. The QPainter is a temporary, so painting ends before the image is stored.
        QPainter(&box).drawImage((box.width() - map.width()) / 2, (box.height() - map.height()) / 2, map);
        table_->item(r, 1)->setData(Qt::DecorationRole, box);
    }
    table_->resizeRowsToContents();
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close rejects, leaving choice() at None.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto button = [&](const char* name, const char* caption, Choice choice) {
        auto* made = buttons->addButton(QString::fromStdString(Ui::Tr(caption)), QDialogButtonBox::ActionRole);
        made->setObjectName(QString::fromLatin1(name));
        // Not auto-default, so Enter does not press an action button.
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, [this, choice] { Choose(choice); });
        return made;
    };
    cmdPractise_ = button("cmdPractise", kPractiseButton, Choice::Practise);
    cmdWatch_ = button("cmdWatch", kWatchButton, Choice::Watch);
    cmdWatchBest_ = button("cmdWatchBest", kWatchBestButton, Choice::WatchBest);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { ShowButtonsFor(row); });
    // A double click on a level practises it, when it may be practised.
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        ShowButtonsFor(row);
        if (cmdPractise_->isEnabled()) Choose(Choice::Practise);
    });
    // CurrentLevel counts from 1 and rows from 0: level 3 selects row 2, and a level outside the
    // list selects the first row.
    const int shown = ctx.Set.CurrentLevel >= 1 && ctx.Set.CurrentLevel <= static_cast<int>(rows.size())
                          ? ctx.Set.CurrentLevel - 1
                          : 0;
    if (!rows.empty()) table_->setCurrentCell(shown, 0);
    // With no rows currentRow() is -1, and ShowButtonsFor then sets the buttons from an empty row.
    ShowButtonsFor(table_->currentRow());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(560, 420);
}

void frmLevels::ShowButtonsFor(int row) {
    const bool valid = row >= 0 && row < static_cast<int>(rows_.size());
    // A default-constructed row stands in for an invalid index, so the buttons take its flags.
    const LevelsWindowRow none;
    const LevelsWindowRow& r = valid ? rows_[static_cast<std::size_t>(row)] : none;
    auto show = [](QPushButton* button, bool open, const char* tip, const char* closedTip) {
        button->setEnabled(open);
        button->setToolTip(QString::fromStdString(Ui::Tr(open ? tip : closedTip)));
    };
    show(cmdPractise_, r.CanPractise, kPractiseTip, kPractiseClosedTip);
    show(cmdWatch_, r.HasSolution, kWatchTip, kNoSolutionTip);
    show(cmdWatchBest_, r.HasBestRun, kWatchBestTip, kNoBestRunTip);
}

void frmLevels::Choose(Choice choice) {
    const int row = table_->currentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    choice_ = choice;
    // The level's own number is kept, not the row index.
    chosenLevel_ = rows_[static_cast<std::size_t>(row)].Number;
    accept();
}
