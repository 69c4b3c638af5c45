// The main window's map editor: the mouse on the palette and the board, the flips, and the
// resize, level properties and colour dialogs, each OK one step of the editor's history; and
// the check of the level by the solver.

#include <QAction>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>

#include <memory>

#include "forms/frmCheckLevel.h"
#include "forms/frmLevel.h"
#include "forms/frmMain.h"
#include "forms/frmResize.h"
#include "forms/frmStyle.h"
#include "levels/reshape.h"
#include "platform/qt/dialog_flags.h"
#include "platform/qt/qt_text.h"
#include "shell/check_level.h"
#include "shell/context.h"
#include "shell/editor_mouse.h"
#include "shell/world_driver.h"

void frmMain::ConnectEditorMenus() {
    auto take = [this](QAction* action, auto handler) { connect(action, &QAction::triggered, this, handler); };
    take(m_.mnuFlipLevel[0], [this] { OnFlipLevel(0); });
    take(m_.mnuFlipLevel[1], [this] { OnFlipLevel(1); });
    take(m_.mnuResizeLevel, [this] { OnResizeLevel(); });
    take(m_.mnuLevelProperties, [this] { OnLevelProperties(); });
    for (int i = 0; i < 3; ++i) take(m_.mnuStyle[static_cast<std::size_t>(i)], [this, i] { OnStyle(i); });
    take(m_.mnuCheckLevel, [this] { OnCheckLevel(); });
}

// kind: 0 press, 1 move, 2 release. True when the editor took the event.
bool frmMain::EditorMouse(int kind, int button, bool shift, const QPoint& at) {
    if (ctx_.Mode != GameMode::Editing) return false;
    CoreCall call(*this);
    return EditorMouseEvent(ctx_, static_cast<EditorMouseKind>(kind), button, shift, at.x(), at.y());
}

// The level took a new size or map: editing starts again on the record as it stands.
void frmMain::AfterEditorReshape() {
    ctx_.Set.Modified = true;
    EnterLevel(ctx_, LevelStart::Edit, 0);
    UpdateInterface();
}

void frmMain::OnFlipLevel(int index) {
    if (ctx_.Mode != GameMode::Editing) return;
    CoreCall call(*this);
    if (EditorFlip(ctx_.Editor, ctx_.Level, ctx_.board, index == 0)) AfterEditorReshape();
}

void frmMain::OnResizeLevel() {
    if (ctx_.Mode != GameMode::Editing) return;
    CoreCall call(*this);
    frmResize dialog(ctx_, this);
    dialog.exec();
    if (dialog.Resized()) AfterEditorReshape();
}

void frmMain::OnLevelProperties() {
    if (ctx_.Mode != GameMode::Editing) return;
    CoreCall call(*this);
    frmLevel dialog(ctx_, this);
    dialog.exec();
    if (!dialog.Applied()) return;
    ctx_.Set.Modified = true;   // even when nothing changed, as OK always counts
    if (dialog.NameChanged()) UpdateLevelList();
    UpdateInterface();
}

void frmMain::OnStyle(int style) {
    if (ctx_.Mode != GameMode::Editing) return;
    CoreCall call(*this);
    frmStyle dialog(ctx_, style, this);
    dialog.exec();
    if (!dialog.Applied()) return;
    ctx_.Set.Modified = true;
    // New ground tiles, then the view laid out and drawn with them.
    ctx_.Requests.GroundChanged = true;
    ctx_.Requests.LayoutView = true;
    CarryOut(ctx_);
    UpdateInterface();
}

// The search runs on its own thread behind the progress dialog; the editor is left as it is.
void frmMain::OnCheckLevel() {
    if (ctx_.Mode != GameMode::Editing) return;
    CoreCall call(*this);
    std::unique_ptr<LevelCheck> check = StartLevelCheck(ctx_);
    if (!check) return;   // the level breaks a rule, and said so
    frmCheckLevel progress(*check, grouping_, this);
    if (progress.exec() != QDialog::Accepted) return;   // cancelled: the search is called off as the check goes
    const CheckReport report = ReportOfCheck(ctx_, *check, grouping_);
    check.reset();
    if (!report.Shown) return;

    QMessageBox box(report.Icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    ToQString(kProgramTitle), ToDisplayText(report.Text), QMessageBox::NoButton, this,
                    FixedDialogFlags());
    box.setObjectName(QStringLiteral("msgCheckResult"));
    QPushButton* keep = nullptr;
    QPushButton* watch = nullptr;
    if (report.Found) {
        keep = box.addButton(tr("&Keep as solution"), QMessageBox::AcceptRole);
        keep->setObjectName(QStringLiteral("cmdKeep"));
        if (kCheckOffersWatch) {
            watch = box.addButton(tr("&Watch"), QMessageBox::ActionRole);
            watch->setObjectName(QStringLiteral("cmdWatch"));
        }
    }
    QPushButton* close = box.addButton(tr("Close"), QMessageBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    box.setDefaultButton(keep != nullptr ? keep : close);
    box.setEscapeButton(close);
    box.exec();
    if (keep != nullptr && box.clickedButton() == keep) KeepSolution(ctx_, *report.Found);
    else if (watch != nullptr && box.clickedButton() == watch) OfferToWatchFoundSolution(ctx_, *report.Found);
    UpdateInterface();
}
