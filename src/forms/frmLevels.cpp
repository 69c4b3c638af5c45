#include "forms/frmLevels.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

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
