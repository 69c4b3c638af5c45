/*
 * Shows the high-score table in a fixed-size dialog and, when given a row index, lays a name box
 * over that row for the new entry. The HighScoresDialog member holds the table, the row and the
 * state, and the widgets only mirror it. ShowRows writes each row's name and score. ShowState sets
 * whether Clear is enabled, the OK caption, and whether the title or the congratulation and name
 * box show. Both run after construction and after any OK or Clear that leaves the dialog open. OK
 * and Escape both go through OnOk, which closes the dialog only when the core says so.
 */
#include "forms/frmHighScores.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "platform/qt/dialog_flags.h"
#include "platform/qt/qt_text.h"

namespace {

// Builds per-row object names such as "lblName(3)" for row 3, so each row's labels can be told
// apart by name.
QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

}  // namespace

frmHighScores::frmHighScores(HighScoreTable& table, int newEntryIndex, Services& services, SettingsStorage& storage,
                             const NumberGrouping& grouping, const QIcon& icon, QWidget* parent)
    : QDialog(parent, FixedDialogFlags()),
      dialog_(table, newEntryIndex),
      services_(services),
      storage_(storage),
      grouping_(grouping) {
    setObjectName(QStringLiteral("frmHighScores"));
    setWindowTitle(TrUi(kHighScoresCaption));
    // The selector names the dialog by its object name, so the background colour stays on the
    // dialog and does not pass to its child widgets; labels are set black to read on it.
    setStyleSheet(QStringLiteral("QDialog#frmHighScores { background-color: rgb(255, 224, 192); }"
                                 "QLabel { color: black; }"));

    auto* imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setPixmap(icon.pixmap(48, 48));

    // The title and the congratulation share one place; the state shows one of them.
    lblTitle_ = new QLabel(TrUi(kHighScoresTitle), this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle_->font();
    titleFont.setBold(true);
    // The title is 1.4 times the default size: a 9 point font becomes 12.6 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    lblTitle_->setFont(titleFont);
    lblInfo_ = new QLabel(ToDisplayText(Ui::Tr(kHighScoreCongratulation)), this);
    lblInfo_->setObjectName(QStringLiteral("lblInfo"));
    auto* heading = new QWidget(this);
    auto* headingStack = new QStackedLayout(heading);
    // StackAll lays both labels in the same place without hiding either; ShowState's setVisible
    // calls then decide which one shows.
    headingStack->setStackingMode(QStackedLayout::StackAll);
    headingStack->addWidget(lblTitle_);
    headingStack->addWidget(lblInfo_);

    auto* top = new QHBoxLayout;
    top->addWidget(imgIcon);
    top->addWidget(heading, 1);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("linHeading"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* rows = new QGridLayout;
    // Only the name column stretches, and its 260-pixel minimum leaves room for the 240-pixel name
    // box laid over it.
    rows->setColumnStretch(0, 1);
    rows->setColumnMinimumWidth(0, 260);
    for (int row = 0; row < kHighScoreRows; ++row) {
        // References into the member arrays, so the labels made below are kept for ShowRows and
        // ShowState.
        QLabel*& name = lblName_[static_cast<std::size_t>(row)];
        QLabel*& score = lblScore_[static_cast<std::size_t>(row)];
        name = new QLabel(this);
        name->setObjectName(Indexed("lblName", row));
        score = new QLabel(this);
        score->setObjectName(Indexed("lblScore", row));
        score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        score->setMinimumWidth(100);
        rows->addWidget(name, row, 0);
        rows->addWidget(score, row, 1);
    }

    // The name box lies over the new row's name label, at its left, centred on it.
    txtName_ = new QLineEdit(this);
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->setToolTip(TrUi(kEnterNameTip));
    txtName_->setMaxLength(kMaxHighScoreNameLength);
    txtName_->hide();
    // With an index outside the table, such as -1, the box is never put in the layout and stays
    // hidden.
    if (newEntryIndex >= 0 && newEntryIndex < kHighScoreRows) {
        // The box shares the new row's grid cell with its label; raise() puts it above the label
        // that was added earlier, and the proposed name from storage is its starting text.
        rows->addWidget(txtName_, newEntryIndex, 0, Qt::AlignLeft | Qt::AlignVCenter);
        txtName_->setMinimumWidth(240);
        txtName_->setText(ToQString(ProposedHighScoreName(storage_)));
        txtName_->raise();
    }
    // When editing finishes, the box is rewritten with the name as CleanHighScoreName returns it.
    connect(txtName_, &QLineEdit::editingFinished, this,
            [this] { txtName_->setText(ToQString(CleanHighScoreName(FromQString(txtName_->text())))); });

    cmdClear_ = new QPushButton(tr("Clear High Scores"), this);
    cmdClear_->setObjectName(QStringLiteral("cmdClear"));
    // Only OK is default, so Enter in the name box presses OK and never Clear.
    cmdClear_->setAutoDefault(false);
    cmdOK_ = new QPushButton(tr("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &frmHighScores::OnOk);
    connect(cmdClear_, &QPushButton::clicked, this, &frmHighScores::OnClear);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdClear_);
    buttons->addStretch();
    buttons->addWidget(cmdOK_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(rows);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // SetFixedSize ties the dialog's size to the layout's size hint and keeps the player from
    // resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowRows();
    ShowState();
    // While a name is asked for, its box takes the focus with its text selected, so typing
    // replaces the proposed name.
    if (txtName_->isVisible() || dialog_.View().EnteringName) {
        txtName_->setFocus();
        txtName_->selectAll();
    } else {
        cmdOK_->setFocus();
    }
    adjustSize();
    // Centred on the primary screen; with no screen the dialog stays where the system puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void frmHighScores::ShowRows() {
    for (int row = 0; row < kHighScoreRows; ++row) {
        const HighScoreRowText text = RowText(dialog_.Table()[static_cast<std::size_t>(row)], grouping_);
        lblName_[static_cast<std::size_t>(row)]->setText(ToQString(text.Name));
        lblScore_[static_cast<std::size_t>(row)]->setText(ToQString(text.Score));
    }
}

void frmHighScores::ShowState() {
    const HighScoresView view = dialog_.View();
    cmdClear_->setEnabled(view.ClearEnabled);
    cmdOK_->setText(ToQString(view.OkCaption));
    lblTitle_->setVisible(!view.EnteringName);
    lblInfo_->setVisible(view.EnteringName);
    txtName_->setVisible(view.EnteringName);
    if (view.EnteringName) {
        const int row = dialog_.NewEntryIndex();
        // The new row's label is blanked while the name box covers it, so no name shows through
        // beside the box.
        lblName_[static_cast<std::size_t>(row)]->setText(QString());
    }
}

void frmHighScores::keyPressEvent(QKeyEvent* event) {
    // Escape with no modifiers goes to OnOk rather than to QDialog's reject; any other key, or
    // Escape with modifiers, goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OnOk();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmHighScores::OnOk() {
    // The core gets the typed name and says whether the dialog is done; if not, the rows and state
    // are shown again from it and OK takes the focus.
    if (dialog_.Ok(storage_, FromQString(txtName_->text()))) {
        accept();
        return;
    }
    ShowRows();
    ShowState();
    cmdOK_->setFocus();
}

void frmHighScores::OnClear() {
    // When Clear returns false nothing changed, and the widgets are left as they are.
    if (!dialog_.Clear(services_, storage_)) return;
    ShowRows();
    ShowState();
    cmdOK_->setFocus();
}
