/*
 * Edits the current level's name, hint and time limit in a dialog whose values live in a
 * LevelPropertiesDialog opened from ctx.Level. ShowBoxes copies those values into the widgets, and
 * TakeBoxes copies the widgets back. Leaving a name or hint box cleans its text; leaving a time
 * box lets the core check both times and rewrite them. OK hands everything to
 * EditorApplyProperties, which either stores it, after which Applied and NameChanged report the
 * outcome, or names a box to return to. closing_ stops the leave handlers once the dialog is
 * closing.
 */
#include "forms/frmLevel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "shell/context.h"
#include "shell/editor_dialogs.h"

namespace {
// The level name box takes at most 40 characters; the hint box has no limit here.
constexpr int kNameLength = 40;
}

frmLevel::frmLevel(Context& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), dialog_(OpenLevelProperties(ctx.Level)) {
    setObjectName("frmLevel");
    setWindowTitle(tr("Level Properties"));

    txtLevelName_ = new QLineEdit(this);
    txtLevelName_->setObjectName("txtLevelName");
    txtLevelName_->setMaxLength(kNameLength);
    txtHint_ = new QLineEdit(this);
    txtHint_->setObjectName("txtHint");
    // Each box's handler captures that box, so one cleaning routine serves both.
    for (QLineEdit* box : {txtLevelName_, txtHint_})
        connect(box, &QLineEdit::editingFinished, this, [this, box] { NameOrHintLeft(box); });

    optTime_[0] = new QRadioButton(tr("&Unlimited"), this);
    optTime_[0]->setObjectName("optTime_0");
    optTime_[1] = new QRadioButton(tr("&Time limit:"), this);
    optTime_[1]->setObjectName("optTime_1");
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = new QLineEdit(this);
        box->setObjectName(QString("txtTime_%1").arg(i));
        box->setMaximumWidth(40);
        txtTime_[static_cast<std::size_t>(i)] = box;
        connect(box, &QLineEdit::editingFinished, this, [this, i] { TimeBoxLeft(i); });
    }
    // Ticking the time-limit option updates TimeLimited at once, so the time boxes enable or
    // disable without waiting for OK; ticking Unlimited unticks this option through the buttons'
    // shared exclusivity, which also lands here.
    connect(optTime_[1], &QRadioButton::toggled, this, [this](bool on) {
        dialog_.TimeLimited = on;
        for (QLineEdit* box : txtTime_) box->setEnabled(TimeBoxesEnabled(dialog_));
    });
    lblStats_ = new QLabel(this);
    lblStats_->setObjectName("lblStats");
    lblStats_->setWordWrap(true);

    QPushButton* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    QPushButton* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("cmdCancel");
    connect(ok, &QPushButton::clicked, this, &frmLevel::OnOk);
    connect(cancel, &QPushButton::clicked, this, &frmLevel::reject);

    QGridLayout* grid = new QGridLayout;
    // Alt and the underlined letter reach the box beside each label.
    QLabel* nameLabel = new QLabel(tr("&Name of level:"), this);
    nameLabel->setBuddy(txtLevelName_);
    QLabel* hintLabel = new QLabel(tr("H&int:"), this);
    hintLabel->setBuddy(txtHint_);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(txtLevelName_, 0, 1);
    grid->addWidget(hintLabel, 1, 0);
    grid->addWidget(txtHint_, 1, 1);
    QHBoxLayout* time = new QHBoxLayout;
    time->addWidget(optTime_[0]);
    time->addSpacing(16);
    time->addWidget(optTime_[1]);
    time->addWidget(txtTime_[0]);
    time->addWidget(new QLabel(":", this));
    time->addWidget(txtTime_[1]);
    time->addStretch(1);
    QHBoxLayout* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    QVBoxLayout* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addLayout(time);
    all->addWidget(lblStats_);
    all->addLayout(buttons);
    // 460 pixels wide, as tall as the layout needs.
    resize(460, sizeHint().height());
    ShowBoxes();
}

void frmLevel::ShowBoxes() {
    txtLevelName_->setText(ToQString(dialog_.Name));
    txtHint_->setText(ToQString(dialog_.Hint));
    optTime_[dialog_.TimeLimited ? 1 : 0]->setChecked(true);
    txtTime_[0]->setText(ToQString(dialog_.Minutes));
    txtTime_[1]->setText(ToQString(dialog_.Seconds));
    for (QLineEdit* box : txtTime_) box->setEnabled(TimeBoxesEnabled(dialog_));
    lblStats_->setText(ToQString(dialog_.Statistics));
}

void frmLevel::TakeBoxes() {
    dialog_.Name = FromQString(txtLevelName_->text());
    dialog_.Hint = FromQString(txtHint_->text());
    dialog_.TimeLimited = optTime_[1]->isChecked();
    dialog_.Minutes = FromQString(txtTime_[0]->text());
    dialog_.Seconds = FromQString(txtTime_[1]->text());
}

void frmLevel::NameOrHintLeft(QLineEdit* box) {
    if (closing_) return;
    const QString cleaned = ToQString(CleanNameOrHint(FromQString(box->text())));
    if (box->text() != cleaned) box->setText(cleaned);
}

void frmLevel::TimeBoxLeft(int box) {
    if (closing_) return;
    // TakeBoxes runs first so the core checks the boxes as typed; both time boxes are then
    // rewritten, as the core may have changed either value.
    TakeBoxes();
    const bool accepted = TimeBoxLostFocus(dialog_, ctx_.services, box);
    txtTime_[0]->setText(ToQString(dialog_.Minutes));
    txtTime_[1]->setText(ToQString(dialog_.Seconds));
    if (!accepted) {
        QLineEdit* edit = txtTime_[static_cast<std::size_t>(box)];
        // Focus goes back to a refused box only after the current focus change has finished,
        // through a zero-delay timer; the timer is tied to the box, so it is dropped if the box is
        // destroyed.
        QTimer::singleShot(0, edit, [edit] {
            edit->setFocus();
            edit->selectAll();
        });
    }
}

// OK by click or by Enter with a box still focused: the core cleans and checks the boxes again.
void frmLevel::OnOk() {
    TakeBoxes();
    const LevelPropertiesResult result = EditorApplyProperties(ctx_.Editor, dialog_, ctx_.services, ctx_.Level);
    if (!result.Accepted) {
        ShowBoxes();
        // FocusBox 0 and 1 are the minutes and seconds boxes; NameBox and HintBox name the other
        // two, and any other value moves no focus.
        if (result.FocusBox >= 0 && result.FocusBox < 2) txtTime_[static_cast<std::size_t>(result.FocusBox)]->setFocus();
        if (result.FocusBox == NameBox) txtLevelName_->setFocus();
        if (result.FocusBox == HintBox) txtHint_->setFocus();
        return;
    }
    applied_ = true;
    nameChanged_ = result.NameChanged;
    // Set before accept(), so the editingFinished signals that fire as the boxes lose focus on
    // closing do no cleaning or time checks.
    closing_ = true;
    accept();
}

// Cancel, Escape and the close box all come through reject(), so each of them sets closing_ too.
void frmLevel::reject() {
    closing_ = true;
    QDialog::reject();
}
