/*
 * Qt front end for a LoadSaveDialog that the core drives. Depending on the core's UsesNameBox, the
 * form builds either a plain list or a name box above a list that takes no focus. Typing, row
 * picks, Delete, leaving the box, OK and Browse are passed to the dialog object, and the form then
 * reads back its name text, selection, porcupine flag and OK state. ShowLoadSaveDialog is the
 * entry point: it calls the core's Open and shows the form modally only when Open returns true. OK
 * and Browse run with busy_ set so that the message boxes they raise do not trigger the name box's
 * leave check.
 */
#include "forms/frmSave.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace {

// One picture per mode: open and save a game, open and save a set.
QIcon ModeIcon(LoadSaveMode mode, const QStyle* style) {
    switch (mode) {
        case LoadSaveMode::LoadGame: return style->standardIcon(QStyle::SP_DialogOpenButton);
        case LoadSaveMode::SaveGame: return style->standardIcon(QStyle::SP_DialogSaveButton);
        case LoadSaveMode::LoadSet: return style->standardIcon(QStyle::SP_DirOpenIcon);
        case LoadSaveMode::SaveSet: return style->standardIcon(QStyle::SP_DriveHDIcon);
    }
    // Reached only for a value outside the four modes, and it yields an empty icon.
    return {};
}

}  // namespace

frmSave::frmSave(LoadSaveDialog& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
    setObjectName(QStringLiteral("frmSave"));
    setWindowTitle(ToQString(dialog_.Caption()));

    auto* imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setPixmap(ModeIcon(dialog_.Mode(), style()).pixmap(32, 32));
    lblInfo_ = new QLabel(ToQString(dialog_.InfoText()), this);
    lblInfo_->setObjectName(QStringLiteral("lblInfo"));
    auto* top = new QHBoxLayout;
    top->addWidget(imgIcon);
    top->addWidget(lblInfo_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    list_ = new QListWidget(this);
    if (dialog_.UsesNameBox()) {
        txtName_ = new QLineEdit(this);
        txtName_->setObjectName(QStringLiteral("cmbList"));
        list_->setObjectName(QStringLiteral("cmbListItems"));
        list_->setFocusPolicy(Qt::NoFocus);   // the name box keeps the keys; a click picks
        layout->addWidget(txtName_);
        txtName_->installEventFilter(this);
        // textEdited fires only for the user's typing, not for the setText calls made here, so the
        // core hears only what was typed.
        connect(txtName_, &QLineEdit::textEdited, this, [this](const QString& text) {
            dialog_.SetNameText(FromQString(text));
            ShowOkState();
        });
    } else {
        list_->setObjectName(QStringLiteral("lstList"));
        list_->installEventFilter(this);
    }
    layout->addWidget(list_);
    // With a name box, picking a row copies the core's name for that row into the box; a row of -1
    // (cleared) leaves the typed text as it is.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        dialog_.Pick(row);
        if (txtName_ != nullptr && row >= 0) txtName_->setText(ToQString(dialog_.NameText()));
        ShowOkState();
    });

    cmdOK_ = new QPushButton(tr("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(tr("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    // The buttons take no focus, so that OK finds the name box still focused and runs its
    // checks itself (leaving the box runs them otherwise).
    cmdOK_->setFocusPolicy(Qt::NoFocus);
    cmdCancel_->setFocusPolicy(Qt::NoFocus);
    connect(cmdOK_, &QPushButton::clicked, this, &frmSave::OnOk);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmSave::reject);
    auto* buttons = new QHBoxLayout;
    if (dialog_.OffersBrowse()) {
        cmdBrowse_ = new QPushButton(tr("&Browse..."), this);
        cmdBrowse_->setObjectName(QStringLiteral("cmdBrowse"));
        cmdBrowse_->setAutoDefault(false);
        cmdBrowse_->setFocusPolicy(Qt::NoFocus);
        connect(cmdBrowse_, &QPushButton::clicked, this, &frmSave::OnBrowse);
        buttons->addWidget(cmdBrowse_);
    }
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    layout->addLayout(buttons);
    resize(360, 300);

    // The list is filled before the focus is given, and the name box's text is selected so that
    // typing replaces it.
    ShowList();
    if (txtName_ != nullptr) {
        txtName_->setText(ToQString(dialog_.NameText()));
        txtName_->selectAll();
        txtName_->setFocus();
    } else {
        list_->setFocus();
    }
    ShowOkState();
}

void frmSave::ShowList() {
    // Signals are blocked while the list is refilled, so clearing and reselecting do not call
    // dialog_.Pick for rows passed on the way.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const ListEntry& entry : dialog_.Entries()) {
        auto* item = new QListWidgetItem(ToQString(entry.text), list_);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(entry.data));
    }
    list_->setCurrentRow(dialog_.Selected());
    // setCurrentRow(-1) leaves no current row, and clearSelection also removes any highlight left
    // from before.
    if (dialog_.Selected() < 0) list_->clearSelection();
}

void frmSave::ShowOkState() { cmdOK_->setEnabled(dialog_.OkEnabled()); }

// "porcupine" typed as a game's name turns the dialog light blue.
void frmSave::ShowPorcupine() {
    // Once set, the tint stays for the dialog's life; nothing here removes it.
    if (dialog_.Porcupine()) setStyleSheet(QStringLiteral("QDialog#frmSave { background-color: rgb(128, 128, 255); }"));
}

bool frmSave::eventFilter(QObject* watched, QEvent* event) {
    // Delete or Backspace in the plain list asks the core to delete the selected entry; the list
    // is rebuilt only when the core says it did, and the key is consumed in both cases.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            if (dialog_.DeleteSelected()) ShowList();
            ShowOkState();
            return true;
        }
    }
    // Leaving the box for another control runs its checks; a message box or another window
    // taking the focus away (as OK's own questions do) does not.
    const bool leftForAnotherControl = event->type() == QEvent::FocusOut &&
                                       static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
                                       static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    // isVisible keeps the check out while the dialog is being shown or closed; busy_ keeps it out
    // while OK or Browse is at work.
    if (watched == txtName_ && leftForAnotherControl && isVisible() && !busy_) {
        dialog_.SetNameText(FromQString(txtName_->text()));
        // LeaveNameBox may rewrite the name and move the selection, so the box is reset from the
        // core and the row is reselected.
        const bool accepted = dialog_.LeaveNameBox();
        txtName_->setText(ToQString(dialog_.NameText()));
        ShowPorcupine();
        {
            // Blocked so that reselecting does not call Pick, which would overwrite the name box
            // from the row.
            const QSignalBlocker quiet(list_);
            list_->setCurrentRow(dialog_.Selected());
            if (dialog_.Selected() < 0) list_->clearSelection();
        }
        if (!accepted) txtName_->setFocus();
        ShowOkState();
    }
    // The event is never consumed here, so the focus change goes ahead.
    return QDialog::eventFilter(watched, event);
}

void frmSave::Finish(const LoadSaveStep& step) {
    if (txtName_ != nullptr) txtName_->setText(ToQString(dialog_.NameText()));
    ShowPorcupine();
    ShowOkState();
    // A step that keeps the dialog open gives the focus back to the name box, which a message box
    // from OK or Browse may have taken.
    if (!step.Close) {
        if (txtName_ != nullptr) txtName_->setFocus();
        return;
    }
    // result_ is what ShowLoadSaveDialog returns once exec ends.
    result_ = step.Result;
    accept();
}

void frmSave::OnOk() {
    // The box's text is passed in first, because OK can be pressed while the box still has the
    // focus and no leave check has run.
    if (txtName_ != nullptr) dialog_.SetNameText(FromQString(txtName_->text()));
    busy_ = true;
    const LoadSaveStep step = dialog_.Ok();
    busy_ = false;
    Finish(step);
}

void frmSave::OnBrowse() {
    busy_ = true;
    const LoadSaveStep step = dialog_.Browse();
    busy_ = false;
    Finish(step);
}

bool ShowLoadSaveDialog(LoadSaveDialog& dialog, QWidget* parent) {
    // When Open returns false, no form is built.
    if (!dialog.Open()) return false;
    frmSave form(dialog, parent);
    form.exec();
    return form.Result();
}
