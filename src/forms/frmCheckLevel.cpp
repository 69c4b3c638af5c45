/*
 * Shows a modal dialog that polls a LevelCheck every 50 ms and shows its progress as text and as a
 * bar of 1000 steps. When the check reports done, polling stops and the dialog accepts. Cancel, or
 * Escape through reject, stops polling, cancels the check and rejects. The check and the number
 * grouping are held by reference and must outlive the dialog.
 */
#include "forms/frmCheckLevel.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/dialog_flags.h"
#include "platform/qt/qt_text.h"
#include "shell/check_level.h"

namespace {

constexpr int kPollMs = 50;   // as often as the solver reports
constexpr int kMinimumWidth = 360;
// This state count is used only to lay out the text once at its widest.
constexpr std::size_t kLargestShownStates = 999999999;

}  // namespace

frmCheckLevel::frmCheckLevel(LevelCheck& check, const NumberGrouping& grouping, QWidget* parent)
    : QDialog(parent, FixedDialogFlags()), check_(check), grouping_(grouping) {
    setObjectName(QStringLiteral("frmCheckLevel"));
    setWindowTitle(tr("Check this level"));
    setModal(true);

    lblProgress_ = new QLabel(this);
    lblProgress_->setObjectName(QStringLiteral("lblProgress"));
    prgSearch_ = new QProgressBar(this);
    prgSearch_->setObjectName(QStringLiteral("prgSearch"));
    // The range 0 to 1000 matches the permille from CheckProgressPermille, so 250 fills a quarter
    // of the bar.
    prgSearch_->setRange(0, 1000);
    prgSearch_->setTextVisible(false);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::rejected, this, &frmCheckLevel::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProgress_);
    layout->addWidget(prgSearch_);
    layout->addWidget(buttons);
    // Sized once for the largest figures, so that the box keeps its size while they grow.
    ShowProgress({kLargestShownStates, check_.Limits().maxSeconds});
    // expandedTo keeps the width at least 360 and takes the height from the layout; a hint of 300
    // by 120 becomes 360 by 120.
    setFixedSize(sizeHint().expandedTo(QSize(kMinimumWidth, 0)));
    // The real figures replace the sizing text before the box is ever shown.
    ShowProgress(check_.Progress());

    timPoll_ = new QTimer(this);
    timPoll_->setObjectName(QStringLiteral("timPoll"));
    timPoll_->setInterval(kPollMs);
    connect(timPoll_, &QTimer::timeout, this, &frmCheckLevel::Refresh);
    timPoll_->start();
}

void frmCheckLevel::ShowProgress(const SolverProgress& progress) {
    lblProgress_->setText(ToDisplayText(CheckProgressText(progress, check_.Limits().maxSeconds, grouping_)));
}

// The timer is stopped before accept so that no further tick refreshes a closing dialog.
void frmCheckLevel::Refresh() {
    ShowProgress(check_.Progress());
    prgSearch_->setValue(CheckProgressPermille(check_));
    if (check_.Done()) {
        timPoll_->stop();
        accept();
    }
}

// Polling stops first, then the search is called off, and only then does the dialog close.
void frmCheckLevel::reject() {
    timPoll_->stop();
    check_.Cancel();
    QDialog::reject();
}
