// The main window's Level menu: set management, the level list, undo and redo, the
// desktop's keys for them, the set dialogs and the recovery copy's timer. Each command
// hands over to the shell and then shows what it decided.

#include "forms/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "forms/frmSave.h"
#include "game/outcome.h"
#include "shell/context.h"
#include "shell/recovery_copy.h"
#include "shell/set_management.h"
#include "shell/world_driver.h"

namespace {

constexpr int kRecoveryTimerMs = 1000;

// The desktop's editing keys: they belong to the menus, never to the game's bindings.
bool IsEditingKey(QKeyEvent* key) {
    for (QKeySequence::StandardKey standard : {QKeySequence::New, QKeySequence::Open, QKeySequence::Save,
                                               QKeySequence::SaveAs, QKeySequence::Undo, QKeySequence::Redo})
        if (key->matches(standard)) return true;
    const QKeyCombination combination = key->keyCombination();
    for (const QKeyCombination usual :
         {QKeyCombination(Qt::ControlModifier, Qt::Key_N), QKeyCombination(Qt::ControlModifier, Qt::Key_O),
          QKeyCombination(Qt::ControlModifier, Qt::Key_S), QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S),
          QKeyCombination(Qt::ControlModifier, Qt::Key_Z), QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
          QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)})
        if (combination == usual) return true;
    return false;
}

// One clock for the recovery copy's delays, from the window's start.
qint64 MonotonicMs() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

}  // namespace

void frmMain::LevelCommand(const std::function<bool(Context&)>& command) {
    {
        CoreCall call(*this);
        command(ctx_);
    }
    UpdateInterface();
    if (ctx_.Mode == GameMode::Editing) UpdateLevelList();
    UpdateInterface();
}

void frmMain::ConnectLevelMenus() {
    auto on = [this](QAction* action, std::function<bool(Context&)> command) {
        connect(action, &QAction::triggered, this, [this, command] { LevelCommand(command); });
    };
    on(m_.mnuCreateLevels, CreateLevelSet);
    on(m_.mnuLoadLevels, ShowLoadSetDialog);
    on(m_.mnuDefaultLevels, PlayStandardSet);
    on(m_.mnuSaveLevels[0], [](Context& ctx) { return SaveEditedSet(ctx, false); });
    on(m_.mnuSaveLevels[1], [](Context& ctx) { return SaveEditedSet(ctx, true); });
    on(m_.mnuEditLevel, EditThisLevel);
    const std::pair<QAction*, AddPlace> adds[] = {{m_.mnuAddLevelAbs[0], AddPlace::Start},
                                                  {m_.mnuAddLevelAbs[1], AddPlace::End},
                                                  {m_.mnuAddLevelRel[0], AddPlace::Before},
                                                  {m_.mnuAddLevelRel[1], AddPlace::After}};
    for (const auto& [action, place] : adds) on(action, [place](Context& ctx) { return AddLevel(ctx, place); });
    on(m_.mnuRemoveLevel, RemoveLevel);
    const std::pair<QAction*, MovePlace> moves[] = {{m_.mnuMoveLevelAbs[0], MovePlace::Start},
                                                    {m_.mnuMoveLevelAbs[1], MovePlace::End},
                                                    {m_.mnuMoveLevelRel[0], MovePlace::Back},
                                                    {m_.mnuMoveLevelRel[1], MovePlace::Forward}};
    for (const auto& [action, place] : moves) on(action, [place](Context& ctx) { return MoveLevel(ctx, place); });
    on(m_.mnuGotoLevel[0], [](Context& ctx) { return StepLevel(ctx, -1); });
    // During play the same entry skips to the next level when that is offered.
    on(m_.mnuGotoLevel[1], [](Context& ctx) {
        if (ctx.Mode == GameMode::Editing || ctx.Game.Testing) return StepLevel(ctx, 1);
        if (!SkipOffered(ctx)) return false;
        RunRule(ctx, AnswerSkip, true);
        return true;
    });
    on(m_.mnuCopyLevel, CopyLevel);
    on(m_.mnuPasteLevel, PasteLevels);
    on(m_.mnuTestLevel, ToggleTestLevel);
    on(m_.mnuSetSplashLevel, ShowLevelOnStartup);
    on(m_.mnuUndo, UndoEditStep);
    on(m_.mnuRedo, RedoEditStep);
    connect(cmdSplash_[2], &QPushButton::clicked, this, [this] { LevelCommand(CreateLevelSet); });
    connect(cmbLevels_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { LevelCommand([index](Context& ctx) { return ChooseLevel(ctx, index + 1); }); });

    picView_->installEventFilter(this);

    timRecovery_ = new QTimer(this);
    timRecovery_->setObjectName("timRecovery");
    timRecovery_->setInterval(kRecoveryTimerMs);
    connect(timRecovery_, &QTimer::timeout, this, &frmMain::OnRecoveryTimer);
    timRecovery_->start();
}

void frmMain::OnRecoveryTimer() { KeepRecoveryCopy(ctx_, MonotonicMs()); }

bool frmMain::ShowSetDialog(LoadSaveDialog& dialog) { return ShowLoadSaveDialog(dialog, this); }

// A menu entry's key reaches the view only while the entry is off (disabled or hidden): it
// still belongs to the menu, and the game neither steps nor leaves a level's intro on it.
bool frmMain::IsMenuKey(const QKeyEvent* key) const {
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const QAction* action : entries_)
        if (action->shortcuts().contains(pressed)) return true;
    return false;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picView_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEditingKey(key) || IsMenuKey(key)) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
