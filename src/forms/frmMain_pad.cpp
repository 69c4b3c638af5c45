// The pads: read from a 60 Hz timer, turned into the presses and releases of their buttons
// (shell/pad_input.h), and handed to the game as keys are, or used to work the start-up
// screen's buttons and the dialog or message box in front.

#include "forms/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

#include "game/input.h"
#include "game/game_step.h"
#include "shell/context.h"
#include "shell/rewind.h"
#include "shell/world_driver.h"

namespace {

// A key pressed and released on a widget, as the desktop would deliver it.
void SendKey(QWidget* receiver, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(receiver, &release);
}

}  // namespace

bool frmMain::ReadPads() {
    if (!pads_) return false;
    for (const PadSignal& signal : padReader_.Read(pads_->Poll(), padClock_.elapsed())) PadSignalIn(signal);
    return true;
}

void frmMain::PadSignalIn(const PadSignal& signal) {
    switch (signal.kind) {
        case PadSignal::Kind::Connected: return;   // a pad plugged in works from its first press
        case PadSignal::Kind::Disconnected:
            // The player lost the pad: the game waits, as when the window loses the focus.
            if (ctx_.Mode == GameMode::Playing && coreDepth_ == 0) {
                CoreCall call(*this);
                Drive(ctx_, SetGameMode, GameMode::Paused, std::string());
            }
            return;
        case PadSignal::Kind::Released:
            if (ctx_.controls.ControlOfPadButton(static_cast<int>(signal.button)) == kRewindControl) StopRewinding();
            return;
        case PadSignal::Kind::Pressed: break;
    }
    // A message box or dialog in front takes the pad, even while a step waits for its answer.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        PadNavigate(modal, signal.button);
        return;
    }
    if (!isActiveWindow() || coreDepth_ > 0) return;   // another window in front, or a step under way
    const bool startButtonsShown = std::any_of(cmdSplash_.begin(), cmdSplash_.end(),
                                               [](const QPushButton* button) { return button->isVisible(); });
    if (ctx_.Mode == GameMode::Idle && startButtonsShown) {
        PadNavigate(this, signal.button);
        return;
    }
    PadGameButton(signal);
}

void frmMain::PadGameButton(const PadSignal& signal) {
    const int button = static_cast<int>(signal.button);
    const int control = ctx_.controls.ControlOfPadButton(button);
    if (control == kRewindControl && RewindOffered(ctx_)) {
        StartRewinding(signal.repeat);
        return;
    }
    clockStandsAfterRewind_ = false;
    // Back is F5: the restart, with its question, wherever the menu offers it.
    if (control == 0 && signal.button == PadButton::Back) {
        if (!signal.repeat && m_.mnuRestartLevel->isVisible() && m_.mnuRestartLevel->isEnabled())
            m_.mnuRestartLevel->trigger();
        return;
    }
    {
        CoreCall call(*this);
        if (control == kHintControl && ctx_.Mode == GameMode::Playing) {
            if (!signal.repeat) OnHint();
            return;
        }
        Drive(ctx_, PadButtonDown, button);
    }
    UpdateInterface();   // Start's pause: the check mark follows the mode
}

void frmMain::PadNavigate(QWidget* within, PadButton button) {
    // The window's own focus, which is the desktop's too once the window is active.
    QWidget* focus = within->focusWidget();
    if (focus == nullptr) focus = within;
    switch (PadButtonDirection(button)) {
        case 1: case 3: SendKey(focus, Qt::Key_Backtab, Qt::ShiftModifier); return;
        case 2: case 4: SendKey(focus, Qt::Key_Tab); return;
        default: break;
    }
    if (button == PadButton::A) {
        // A presses the button with the focus; elsewhere it is Enter, the dialog's default button.
        if (auto* pressable = qobject_cast<QAbstractButton*>(focus); pressable != nullptr && focus != within)
            pressable->click();
        else if (within != this)
            SendKey(focus, Qt::Key_Return);
    } else if (button == PadButton::B && within != this) {
        SendKey(focus, Qt::Key_Escape);   // Cancel, or the message box's escape button
    }
}
