// The main window's menu and button commands: each hands over to the core and then
// refreshes the menus, whose check marks and captions follow the core's state.

#include "forms/frmMain.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "display/view_menu.h"
#include "forms/frmAbout.h"
#include "forms/frmControls.h"
#include "forms/frmHelp.h"
#include "game/game_step.h"
#include "game/input.h"
#include "shell/confirm_exit.h"
#include "shell/context.h"
#include "platform/file_utils.h"
#include "shell/help.h"
#include "shell/options.h"
#include "platform/services.h"
#include "platform/ui_text.h"
#include "shell/hint.h"
#include "shell/program_info.h"
#include "shell/rewind.h"
#include "shell/sound_speed_menu.h"
#include "shell/view_options.h"
#include "shell/watch.h"
#include "shell/world_driver.h"

void frmMain::OnTimer() {
    if (coreDepth_ > 0) return;   // a step is waiting for a message box: it is not interrupted
    if (HintSearching(ctx_)) return;   // the clock stands while a hint is searched for
    if (clockStandsAfterRewind_) return;   // until the next key after rewinding
    CoreCall call(*this);
    if (Watching(ctx_)) WatchClockTick(ctx_);   // the watched run plays its next step instead
    else Drive(ctx_, ClockTick, isActiveWindow());
}

void frmMain::OnHint() {
    {
        CoreCall call(*this);
        if (!StartHint(ctx_)) return;
    }
    timHint_->start();
}

void frmMain::OnHintTimer() {
    CoreCall call(*this);
    if (FinishHint(ctx_)) timHint_->stop();
}

// How long the rewind key is held before it rewinds on by itself, so that a press is one step.
constexpr int kRewindHoldDelayMs = 300;

bool frmMain::RewindKeyDown(const QKeyEvent* event, int key) {
    if (key == 0 || key != ctx_.controls.KeyOf(kRewindControl) || !RewindOffered(ctx_)) return false;
    StartRewinding(event->isAutoRepeat());
    return true;
}

void frmMain::StartRewinding(bool autoRepeat) {
    // The desktop's own repeat is not used: the rewind timer keeps the pace while the key is held.
    if (autoRepeat || coreDepth_ > 0) return;
    {
        CoreCall call(*this);
        if (RewindByPlayer(ctx_)) clockStandsAfterRewind_ = true;
    }
    rewindHeld_ = true;
    timRewind_->start(kRewindHoldDelayMs);
}

void frmMain::OnRewindTimer() {
    if (coreDepth_ > 0) return;
    // Three steps back for each step of the game clock.
    timRewind_->setInterval(std::max(1, ClockInterval(ctx_.SpeedSetting) / 3));
    CoreCall call(*this);
    if (rewindHeld_ && RewindByPlayer(ctx_)) clockStandsAfterRewind_ = true;
    else StopRewinding();
}

void frmMain::StopRewinding() {
    rewindHeld_ = false;
    timRewind_->stop();
}

void frmMain::OnNewGame() {
    CoreCall call(*this);
    if (ConfirmLeave(ctx_)) EnterLevel(ctx_, LevelStart::NewGame);
}

void frmMain::OnRestartLevel() {
    CoreCall call(*this);
    Drive(ctx_, RestartLevel);
}

void frmMain::OnPause() {
    {
        CoreCall call(*this);
        Drive(ctx_, TogglePause);
    }
    UpdateInterface();   // a refused request leaves the check mark as the mode says
}

void frmMain::OnPausedButton() {
    CoreCall call(*this);
    Drive(ctx_, ResumePlay);
    picView_->setFocus();
}

void frmMain::OnSound() {
    ToggleSound(ctx_);
    UpdateInterface();
}

void frmMain::OnAllowRewind() {
    StopRewinding();
    ToggleAllowRewind(ctx_);
    UpdateInterface();
    Redraw(ctx_);   // a failed level's message offers rewinding or not
}

void frmMain::OnLanguage(int index) {
    const bool changed = index != ReadLanguageChoice(ctx_.storage);
    WriteLanguageChoice(ctx_.storage, index);
    ShowLanguageChoice();
    if (changed) Inform(ctx_.services, Ui::Tr(kLanguageChangedMessage), MessageIcon::Information);
}

void frmMain::ShowLanguageChoice() {
    const int chosen = ReadLanguageChoice(ctx_.storage);
    for (int i = 0; i < kLanguageChoices; ++i) m_.mnuLanguage[static_cast<std::size_t>(i)]->setChecked(i == chosen);
}

void frmMain::OnSpeed(int index) {
    if (ChooseSpeed(ctx_, index)) UpdateSpeed();
    UpdateInterface();
}

void frmMain::OnStretch() {
    {
        CoreCall call(*this);
        ToggleStretch(ctx_);
    }
    UpdateInterface();
}

void frmMain::OnAnimation(int index) {
    {
        CoreCall call(*this);
        ChooseAnimation(ctx_, index);
    }
    UpdateInterface();
}

void frmMain::OnInfoBar(int index) {
    {
        CoreCall call(*this);
        ChooseInfoBarPosition(ctx_, index);
    }
    UpdateInterface();
}

void frmMain::OnZoom(int zoom) {
    {
        CoreCall call(*this);
        ZoomMenu(ctx_, zoom);
    }
    UpdateInterface();
}

void frmMain::OnHelpContents() {
    OpenHelpPage(ctx_.services, HelpPagePath(dataFolder_, Ui::Language()), [this](const std::string& page) {
        if (frmHelp_ == nullptr) frmHelp_ = new frmHelp(page, this);   // one window, kept for the run
        frmHelp_->show();
        frmHelp_->raise();
        frmHelp_->activateWindow();
    });
}

void frmMain::OnWeb() { OpenWithShell(ctx_.services, WebAddress(ctx_.storage)); }

void frmMain::OnAbout() {
    frmAbout about(ctx_.services, WebAddress(ctx_.storage), windowIcon(), this);
    about.exec();
}

// The dialog stores the bindings and renews the hints that name them.
void frmMain::OnControls() {
    frmControls controls(ctx_, this);
    controls.exec();
}

void frmMain::OnExit() { close(); }

void frmMain::OnScroll(bool horizontal, int value) {
    CoreCall call(*this);
    ScrollBarChanged(ctx_, horizontal, value);
    host_.PresentView();
    UpdatePointer();
}

