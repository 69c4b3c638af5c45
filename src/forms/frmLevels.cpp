#include "forms/frmLevels.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPainter>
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
    const std::vector<LevelsWindowRow> rows = LevelsWindowRows(ctx);
    const int columns = static_cast<int>(std::size(kLevelsWindowColumns));
    table_ = new QTableWidget(static_cast<int>(rows.size()), columns, this);
    table_->setObjectName(QStringLiteral("tblLevels"));
    QStringList headings;
    for (const char* heading : kLevelsWindowColumns) headings << QString::fromStdString(Ui::Tr(heading));
    table_->setHorizontalHeaderLabels(headings);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const LevelsWindowRow& row = rows[static_cast<std::size_t>(r)];
        const QString cells[] = {QString::number(row.Number), ToQString(row.Name),
                                 row.Solved ? QString::fromUtf8("\u2713") : QString(), ToQString(row.BestTime),
                                 ToQString(row.BestScore), ToQString(row.Par)};
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c != 1) item->setTextAlignment(Qt::AlignCenter);
            table_->setItem(r, c, item);
        }
    }
    // Each name beside a small picture of its map, centred in a box of the largest picture's
    // size so that the names line up.
    const std::vector<Surface> pictures = LevelsWindowPictures(ctx);
    table_->setIconSize(QSize(kLevelPictureWidth, kLevelPictureHeight));
    for (int r = 0; r < static_cast<int>(pictures.size()) && r < table_->rowCount(); ++r) {
        const QImage map = ImageOfSurface(pictures[static_cast<std::size_t>(r)]);
        QImage box(kLevelPictureWidth, kLevelPictureHeight, QImage::Format_ARGB32_Premultiplied);
        box.fill(Qt::transparent);
        QPainter(&box).drawImage((box.width() - map.width()) / 2, (box.height() - map.height()) / 2, map);
        table_->item(r, 1)->setData(Qt::DecorationRole, box);
    }
    table_->resizeRowsToContents();
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    if (ctx.Set.CurrentLevel >= 1 && ctx.Set.CurrentLevel <= static_cast<int>(rows.size()))
        table_->selectRow(ctx.Set.CurrentLevel - 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(560, 420);
}
