/*
 * Runs the game's main window. It builds the menus and the controls laid over the game view,
 * routes the view's keyboard, mouse and size events to the core, and mirrors the core's state back
 * onto menus, controls, pointer and title. Menu actions and controls are kept in maps by object
 * name, so UpdateInterface can apply each computed entry by that name. Many handlers open a
 * CoreCall on this window before calling Drive or the shell's functions, and the animation, rewind
 * and gamepad timers drive the core between events. The window's place is saved and restored in
 * twips, and the window is fitted on screen once the desktop has framed it. Construction registers
 * host_ in the context, and destruction puts the silent host back if host_ is still registered.
 */
#include "forms/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <optional>

#include "display/level_list.h"
#include "display/pointer_state.h"
#include "display/view_layout.h"
#include "display/view_menu.h"
#include "display/window_state.h"
#include "shell/hint.h"
#include "shell/interface_inputs.h"
#include "game/input.h"
#include "game/level_start.h"
#include "game/typed_codes.h"
#include "platform/qt/qt_key_codes.h"
#include "platform/qt/qt_paths.h"
#include "platform/qt/qt_text.h"
#include "platform/sdl/sdl_gamepads.h"
#include "shell/confirm_exit.h"
#include "shell/editor_mouse.h"
#include "shell/context.h"
#include "shell/help.h"
#include "shell/options.h"
#include "display/startup_panel.h"
#include "shell/program_info.h"
#include "shell/recovery_copy.h"
#include "shell/sound_speed_menu.h"
#include "shell/watch.h"
#include "shell/window_placement.h"
#include "shell/world_driver.h"

namespace {

// Window places are stored in twips, 1440 to the inch: at 96 logical dots per inch a pixel is 15
// twips.
constexpr int kTwipsPerInch = 1440;
constexpr int kExposeWaitMs = 2000;   // a desktop that never shows the window is not waited for longer
// The wait before a held pad direction repeats; the desktop's key repeat waits about as long.
constexpr int kPadRepeatDelayMs = 500;

// The game's numbering of mouse buttons: 1 left, 2 right, 4 middle.
int ButtonNumber(Qt::MouseButton button) {
    // Any other button gives 0, which the mouse handlers ignore.
    switch (button) {
        case Qt::LeftButton: return kLeftButton;
        case Qt::RightButton: return kRightButton;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

Qt::CursorShape CursorOf(PointerShape shape) {
    switch (shape) {
        case PointerShape::UpArrow: return Qt::UpArrowCursor;
        case PointerShape::Crosshair: return Qt::CrossCursor;
        default: return Qt::ArrowCursor;
    }
}

// Each field of the entry is optional; only the fields it holds are applied, and the rest keep the
// action's current value.
void ApplyEntry(QAction* action, const EntryState& state) {
    if (state.Visible) action->setVisible(*state.Visible);
    if (state.Enabled) action->setEnabled(*state.Enabled);
    if (state.Checked) action->setChecked(*state.Checked);
    if (state.Caption) action->setText(ToQString(*state.Caption));
}

void PlaceWidget(QWidget* widget, int left, int top, int width, int height) {
    const QRect place(left, top, width, height);
    // Moving only on a change spares the widget move and resize events when the layout gave it the
    // same place.
    if (widget->geometry() != place) widget->setGeometry(place);
}

}  // namespace

frmMain::frmMain(Context& ctx, std::string dataFolder, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), dataFolder_(std::move(dataFolder)), host_(*this) {
    setObjectName("frmMain");
    // The menus are built first so that findChildren finds every action; actions with an empty
    // object name are left out of entries_.
    m_ = BuildMainMenus(this);
    for (QAction* action : findChildren<QAction*>())
        if (!action->objectName().isEmpty()) entries_.insert(action->objectName(), action);
    BuildControls();
    ConnectMenus();
    ConnectLevelMenus();
    UpdateAppStatus();
    m_.mnuWeb->setText(ToQString(WebMenuCaption(WebAddress(ctx_.storage))));
    m_.mnuAbout->setText(ToQString(AboutMenuCaption()));
    // The host is handed to the context last, once the menus and controls exist.
    ctx_.host = &host_;
}

frmMain::~frmMain() {
    // Input from the view is detached first; the context's host is reset only if it is still this
    // window's, so a host set since then is left in place.
    picView_->DetachInput();
    if (ctx_.host == &host_) ctx_.host = &ctx_.silentHost;
}

void frmMain::BuildControls() {
    picView_ = new GameView(ctx_.window, *this, this);
    picView_->setMinimumSize(kMinimumClientWidth, kMinimumClientHeight);
    setCentralWidget(picView_);

    timAnimate_ = new QTimer(this);
    timAnimate_->setObjectName("timAnimate");
    connect(timAnimate_, &QTimer::timeout, this, &frmMain::OnTimer);
    timRewind_ = new QTimer(this);
    timRewind_->setObjectName("timRewind");
    connect(timRewind_, &QTimer::timeout, this, &frmMain::OnRewindTimer);
    // The pads are read 60 times a second, whatever the game's speed.
    pads_ = OpenSdlGamepads();
    // The repeat interval follows the desktop's key repeat rate: at 30 per second a held direction
    // repeats every 33 ms. std::max keeps a rate of 0 from dividing by zero.
    padReader_ = PadReader(PadRepeat{kPadRepeatDelayMs, 1000 / std::max(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate())});
    timPad_ = new QTimer(this);
    timPad_->setObjectName("timPad");
    // 1000 / 60 gives 16 ms by integer division.
    timPad_->setInterval(1000 / 60);
    connect(timPad_, &QTimer::timeout, this, &frmMain::ReadPads);
    // The pads are polled, and their clock runs, only when OpenSdlGamepads gave a usable result.
    if (pads_) {
        padClock_.start();
        timPad_->start();
    }

    cmdPaused_ = new QPushButton(tr("Paused"), picView_);
    cmdPaused_->setObjectName("cmdPaused");
    // The button never takes the keyboard, so keys stay with the game.
    cmdPaused_->setFocusPolicy(Qt::NoFocus);
    // At least 120 by 40 pixels, larger if the caption needs it; CentrePausedButton places it.
    cmdPaused_->resize(std::max(120, cmdPaused_->sizeHint().width()), std::max(40, cmdPaused_->sizeHint().height()));
    cmdPaused_->hide();
    connect(cmdPaused_, &QPushButton::clicked, this, &frmMain::OnPausedButton);
    // Registered by name so that interface entries can show or hide it.
    controls_.insert("cmdPaused", cmdPaused_);

    for (int i = 0; i < 3; ++i) {
        QPushButton* button = new QPushButton(QCoreApplication::translate("Ui", kSplashCaptions[static_cast<std::size_t>(i)]), picView_);
        button->setObjectName(QString("cmdSplash_%1").arg(i));
        button->setFocusPolicy(Qt::StrongFocus);   // reached with Tab, as desktop buttons are
        button->setStyleSheet("background-color: rgb(255, 192, 128); color: black;");
        button->hide();
        cmdSplash_[static_cast<std::size_t>(i)] = button;
        controls_.insert(button->objectName(), button);
        // As wide and tall as the caption needs in the desktop's font and the player's
        // language, never smaller than the layout's own size; the panel is laid out from these.
        ControlPlace& place = ctx_.display.cmdSplash[static_cast<std::size_t>(i)];
        const QSize needed = button->sizeHint();
        // For example, a layout width of 100 and a caption needing 130 give 130.
        place.Width = std::max(place.Width, needed.width());
        place.Height = std::max(place.Height, needed.height());
    }
    // The smallest window still shows the three buttons whole, side by side.
    picView_->setMinimumWidth(std::max(kMinimumClientWidth, SplashButtonRowWidth(ctx_)));
    connect(cmdSplash_[0], &QPushButton::clicked, this, &frmMain::OnNewGame);
    connect(cmdSplash_[1], &QPushButton::clicked, this, &frmMain::OnLoadGame);

    cmbLevels_ = new QComboBox(picView_);
    cmbLevels_->setObjectName("cmbLevels");
    cmbLevels_->hide();
    controls_.insert("cmbLevels", cmbLevels_);

    hscLevel_ = new QScrollBar(Qt::Horizontal, picView_);
    hscLevel_->setObjectName("hscLevel");
    vscLevel_ = new QScrollBar(Qt::Vertical, picView_);
    vscLevel_->setObjectName("vscLevel");
    for (QScrollBar* bar : {hscLevel_, vscLevel_}) {
        bar->setFocusPolicy(Qt::NoFocus);   // keys stay with the game
        // This step is replaced by the layout's SmallChange each time PlaceControls runs.
        bar->setSingleStep(36);
        bar->hide();
    }
    // OnScroll's first argument tells the horizontal bar (true) from the vertical one.
    connect(hscLevel_, &QScrollBar::valueChanged, this, [this](int value) { OnScroll(true, value); });
    connect(vscLevel_, &QScrollBar::valueChanged, this, [this](int value) { OnScroll(false, value); });
}

void frmMain::ConnectCommand(QAction* action, void (frmMain::*handler)()) {
    connect(action, &QAction::triggered, this, handler);
}

void frmMain::ConnectMenus() {
    ConnectCommand(m_.mnuNewGame, &frmMain::OnNewGame);
    ConnectCommand(m_.mnuPopUpNew, &frmMain::OnNewGame);
    ConnectCommand(m_.mnuRestartLevel, &frmMain::OnRestartLevel);
    ConnectCommand(m_.mnuPopUpRestart, &frmMain::OnRestartLevel);
    ConnectCommand(m_.mnuPause, &frmMain::OnPause);
    ConnectCommand(m_.mnuPopUpPause, &frmMain::OnPause);
    ConnectCommand(m_.mnuSound, &frmMain::OnSound);
    ConnectCommand(m_.mnuPopUpSound, &frmMain::OnSound);
    ConnectCommand(m_.mnuStretch, &frmMain::OnStretch);
    ConnectCommand(m_.mnuHelpContents, &frmMain::OnHelpContents);
    ConnectCommand(m_.mnuPopUpHelp, &frmMain::OnHelpContents);
    ConnectCommand(m_.mnuWeb, &frmMain::OnWeb);
    ConnectCommand(m_.mnuAbout, &frmMain::OnAbout);
    ConnectCommand(m_.mnuControls, &frmMain::OnControls);
    ConnectCommand(m_.mnuAllowRewind, &frmMain::OnAllowRewind);
    ConnectCommand(m_.mnuExit, &frmMain::OnExit);
    for (int i = 0; i < 5; ++i)
        connect(m_.mnuSpeed[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { OnSpeed(i); });
    for (int i = 0; i < kLanguageChoices; ++i)
        connect(m_.mnuLanguage[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { OnLanguage(i); });
    ShowLanguageChoice();
    for (int i = 0; i < 2; ++i)
        connect(m_.mnuAnimation[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { OnAnimation(i); });
    for (int i = 0; i < 3; ++i)
        connect(m_.mnuInfoBar[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] { OnInfoBar(i); });
    connect(m_.mnuZoomNormal, &QAction::triggered, this, [this] { OnZoom(1); });
    connect(m_.mnuZoomIn, &QAction::triggered, this, [this] { OnZoom(2); });
    connect(m_.mnuZoomOut, &QAction::triggered, this, [this] { OnZoom(-2); });

    ConnectCommand(m_.mnuLoadGame, &frmMain::OnLoadGame);
    ConnectCommand(m_.mnuPopUpLoad, &frmMain::OnLoadGame);
    ConnectCommand(m_.mnuReload, &frmMain::OnReload);
    ConnectCommand(m_.mnuHighScores, &frmMain::OnHighScores);
    ConnectCommand(m_.mnuLevels, &frmMain::OnLevels);
    connect(m_.mnuSaveGame[0], &QAction::triggered, this, [this] { OnSaveGame(0); });
    connect(m_.mnuSaveGame[1], &QAction::triggered, this, [this] { OnSaveGame(1); });
    connect(m_.mnuPopUpSave, &QAction::triggered, this, [this] { OnSaveGame(1); });

    ConnectEditorMenus();
}

// ---- Window state ----

void frmMain::UpdateInterface() {
    // Whether the first go-to-level entry is visible is read from the menu itself and given to the
    // core as an input.
    InterfaceInputs inputs =
        InterfaceInputsOf(ctx_, ctx_.Saved.LastSavedSlot, ctx_.Saved.LastSavedName, m_.mnuGotoLevel[0]->isVisible());
    const InterfaceState state = ComputeInterfaceState(inputs);
    // A name is looked up among the actions first, then among the controls; controls take only
    // visibility, and a name in neither map is skipped.
    for (const auto& [name, entry] : state.Entries) {
        const QString key = QString::fromStdString(name);
        if (QAction* action = entries_.value(key)) {
            ApplyEntry(action, entry);
        } else if (QWidget* control = controls_.value(key)) {
            if (entry.Visible) control->setVisible(*entry.Visible);
        }
    }
    if (ctx_.Mode != GameMode::Playing) clockStandsAfterRewind_ = false;   // only a rewound level waits for a key
    // A control the mode hid (the editor's level list) must not keep the keyboard.
    if (QWidget* focus = focusWidget(); focus != nullptr && focus != picView_ && !focus->isVisible())
        picView_->setFocus();
    // The clock runs only while the state allows it, and its interval follows the watch speed on
    // each update.
    if (state.ClockEnabled && !timAnimate_->isActive()) timAnimate_->start();
    if (!state.ClockEnabled) timAnimate_->stop();
    timAnimate_->setInterval(WatchClockInterval(ctx_));
    caption_ = state.Caption;
    UpdateAppStatus();
    UpdatePointer();
}

void frmMain::UpdatePointer() {
    // The pointer's shape, the editor's marker rectangle and any hint all come from one
    // ComputePointerState result; an empty QRect hides the marker.
    const PointerState pointer = ComputePointerState(ctx_, EditorPointerInputsOf(ctx_.Editor));
    picView_->setCursor(CursorOf(pointer.Shape));
    picView_->SetMarker(pointer.MarkerVisible ? QRect(pointer.MarkerLeft, pointer.MarkerTop, pointer.MarkerWidth,
                                                      pointer.MarkerHeight)
                                              : QRect());
    if (pointer.ShowsHint) {
        CoreCall call(*this);
        // A hint is set as the core's status text inside a CoreCall, followed by CarryOut.
        SetStatusText(ctx_, pointer.Hint, true);
        CarryOut(ctx_);
    }
}

void frmMain::UpdateAppStatus() {
    QString title = QString::fromLatin1(kProgramTitle);
    if (caption_.NamesSet)
        title = PathToQt(caption_.FileName) + (caption_.Modified ? "*" : "") + QString::fromUtf8(" \u2014 ") + title;
    if (windowTitle() != title) setWindowTitle(title);
}

void frmMain::UpdateSpeed() {
    for (int i = 0; i < 5; ++i) m_.mnuSpeed[static_cast<std::size_t>(i)]->setChecked(i == ctx_.SpeedSetting);
    timAnimate_->setInterval(WatchClockInterval(ctx_));
}

void frmMain::UpdateLevelList() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    cmbLevels_->clear();
    for (const std::string& entry : LevelListEntries(ctx_)) cmbLevels_->addItem(ToQString(entry));
    // CurrentLevel counts from 1, the list from 0.
    cmbLevels_->setCurrentIndex(ctx_.Set.CurrentLevel - 1);
    const int count = static_cast<int>(ctx_.Set.Levels.size());
    // mnuAddLevelRoot is looked up by name and may be absent; adding stops at kMaxLevels, and
    // removal needs at least two levels.
    if (QAction* add = entries_.value("mnuAddLevelRoot")) add->setEnabled(count < kMaxLevels);
    m_.mnuRemoveLevel->setEnabled(count > 1);
    QGuiApplication::restoreOverrideCursor();
}

bool frmMain::ChangeZoom(double zoom) {
    // The zoom is rounded to the nearest whole number (1.6 gives 2); the interface is refreshed
    // whether or not the zoom changed.
    const bool changed = ::ChangeZoom(ctx_, static_cast<int>(std::lround(zoom)));
    UpdateInterface();
    return changed;
}

bool frmMain::MouseOverGame(int& cellX, int& cellY) { return ::MouseOverGame(ctx_, cellX, cellY); }

int frmMain::PaletteItemAt() const { return ::PaletteItemAt(ctx_, ctx_.input.PointerX, ctx_.input.PointerY); }

void frmMain::ShowPopUpMenu() {
    // The menu takes the pointer: the release of the button that opened it goes to the menu.
    ReleaseMouseButtons(ctx_);
    if (ctx_.Mode == GameMode::Editing) {
        m_.mnuLevel->popup(QCursor::pos());
        return;
    }
    // The pop-up entries are separate actions, so each time they copy the visibility, enablement
    // and checks of their menu-bar counterparts; the separator shows only beside a visible entry.
    m_.mnuPopUpSave->setVisible(m_.mnuSaveGame[0]->isVisible() || m_.mnuSaveGame[1]->isVisible());
    m_.mnuPopUpRestart->setVisible(m_.mnuRestartLevel->isVisible());
    m_.mnuPopUpRestart->setEnabled(m_.mnuRestartLevel->isEnabled());
    m_.mnuPopUpPause->setVisible(m_.mnuPause->isVisible());
    m_.mnuPopUpPause->setEnabled(m_.mnuPause->isEnabled());
    m_.mnuPopUpPause->setChecked(m_.mnuPause->isChecked());
    m_.mnuPopUpBar1->setVisible(m_.mnuPopUpRestart->isVisible() || m_.mnuPopUpPause->isVisible());
    m_.mnuPopUpSound->setChecked(m_.mnuSound->isChecked());
    m_.mnuPopUp->popup(QCursor::pos());
}

void frmMain::LevelStarted() { picView_->setFocus(); }

void frmMain::ShowNow() {
    UpdateInterface();
    PresentView();
    // The desktop shows a new window a little after show(); the picture can go up only then.
    QElapsedTimer waited;
    waited.start();
    // Events are processed in 20 ms slices until the window is exposed or 2000 ms have passed.
    while (windowHandle() != nullptr && !windowHandle()->isExposed() && waited.elapsed() < kExposeWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // repaint() paints at once instead of queuing the paint as update() does.
    repaint();
}

void frmMain::PresentView() {
    PlaceControls();
    picView_->update();
}

// The places the layout worked out for the start-up buttons, the level list and the scroll bars.
void frmMain::PlaceControls() {
    const DisplayState& d = ctx_.display;
    for (std::size_t i = 0; i < cmdSplash_.size(); ++i) {
        const ControlPlace& p = d.cmdSplash[i];
        PlaceWidget(cmdSplash_[i], p.Left, p.Top, p.Width, p.Height);
    }
    // The level list keeps its own preferred height; only its left, top and width come from the
    // layout.
    PlaceWidget(cmbLevels_, d.cmbLevels.Left, d.cmbLevels.Top, d.cmbLevels.Width, cmbLevels_->sizeHint().height());
    const std::pair<QScrollBar*, const ScrollBarPlace*> bars[] = {{hscLevel_, &d.hscLevel}, {vscLevel_, &d.vscLevel}};
    for (const auto& [bar, place] : bars) {
        // Signals are blocked while the range, steps and value are set, so placing a bar does not
        // call OnScroll back.
        const QSignalBlocker quiet(bar);
        const ControlPlace& p = place->Place;
        PlaceWidget(bar, p.Left, p.Top, p.Width, p.Height);
        bar->setRange(0, place->Max);
        bar->setPageStep(place->LargeChange);
        bar->setSingleStep(place->SmallChange);
        bar->setValue(place->Value);
        bar->setVisible(p.Visible);
    }
}

void frmMain::CentrePausedButton() {
    // Centred in the view: a view 800 wide and a button 120 wide put it at x = 340.
    cmdPaused_->move((picView_->width() - cmdPaused_->width()) / 2, (picView_->height() - cmdPaused_->height()) / 2);
}

// ---- Placement ----

namespace {

// Qt reports no real position of a window on Wayland, and cannot place one there.
bool DesktopHasPositions() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// The desktop's frame around the client area; nothing before the desktop has framed the
// window (or where it draws no frame at all).
std::optional<PixelMargins> DesktopFrame(const QWidget& window) {
    const QRect outer = window.frameGeometry(), client = window.geometry();
    // Each margin is the gap between the client area and the outer frame on that side; all four
    // zero means no frame.
    const PixelMargins frame{client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                             outer.bottom() - client.bottom()};
    if (frame == PixelMargins{}) return std::nullopt;
    return frame;
}

}  // namespace

void frmMain::SaveFormPosition() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    // Twips per pixel, from the screen's logical dots per inch: 1440 / 96 = 15.
    const double twipsX = kTwipsPerInch / screen->logicalDotsPerInchX();
    const double twipsY = kTwipsPerInch / screen->logicalDotsPerInchY();
    // Outer frame and client area read at the same moment, so they always agree: before the
    // desktop has framed the window both are the client area, and the margins are not known.
    const QRect outer = frameGeometry();
    // Rounded to whole twips: 101 pixels at 15 twips each give 1515.
    auto twips = [](int pixels, double perPixel) { return std::llround(pixels * perPixel); };
    WindowPlacement normal;
    normal.Left = twips(outer.x(), twipsX);
    normal.Top = twips(outer.y(), twipsY);
    normal.Width = twips(outer.width(), twipsX);
    normal.Height = twips(outer.height(), twipsY);
    std::optional<FrameMargins> frame;
    if (const std::optional<PixelMargins> shown = DesktopFrame(*this))
        frame = FrameMargins{twips(shown->Left, twipsX), twips(shown->Top, twipsY), twips(shown->Right, twipsX),
                             twips(shown->Bottom, twipsY)};
    // Minimised is tested before maximised, so a minimised window that was maximised saves as
    // minimised.
    const WindowState state = isMinimized()   ? WindowState::Minimised
                              : isMaximized() ? WindowState::Maximised
                                              : WindowState::Normal;
    ::SaveFormPosition(ctx_.storage, state, isVisible(), normal, frame, DesktopHasPositions());
}

bool frmMain::RestoreFormPosition() {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return false;
    // Activating the layout first makes the menu bar count in the size difference measured below.
    if (QLayout* frameLayout = layout()) frameLayout->activate();
    // The window's own part around the view (the menu bar), and the screen's free area
    // (without the desktop's panels), wherever it lies among the screens.
    const QSize chrome = size() - picView_->size();
    const QRect available = screen->availableGeometry();
    PlacementScreen place;
    place.Available = {available.x(), available.y(), available.width(), available.height()};
    place.TwipsPerPixelX = kTwipsPerInch / screen->logicalDotsPerInchX();
    place.TwipsPerPixelY = kTwipsPerInch / screen->logicalDotsPerInchY();
    place.ChromeWidth = chrome.width();
    place.ChromeHeight = chrome.height();
    place.Positions = DesktopHasPositions();
    // A window already shown has its frame; before, the stored one stands in for it.
    const std::optional<PixelMargins> frame =
        isVisible() ? std::optional<PixelMargins>(DesktopFrame(*this).value_or(PixelMargins{})) : std::nullopt;
    // RestoreWindow gets the shown frame, zero margins for a shown window without one, or nothing
    // for a hidden window.
    const RestoredWindow restored = RestoreWindow(ctx_.storage, place, frame);
    const QRect client(restored.Client.Left, restored.Client.Top, restored.Client.Width, restored.Client.Height);
    // Without a placement only the size is restored, and the desktop chooses the position.
    if (restored.Place) setGeometry(client);
    else resize(client.size());
    // A window restored maximised has no frame to fit yet; fitWhenNormal_ makes changeEvent start
    // the frame watch once it leaves the maximised state.
    fitWhenNormal_ = restored.Place && restored.Maximised;
    if (restored.Place && !restored.Maximised) WatchForFrame();
    return restored.Maximised;
}

void frmMain::WatchForFrame() {
    // The desktop frames the window some time after it is shown (or after it leaves the
    // maximised state) and tells Qt without an event to the window: the frame is looked for
    // a few seconds long.
    auto* watch = new QTimer(this);
    // Every 50 ms for 60 ticks, about three seconds; the tick count lives in the mutable lambda,
    // and the timer is deleted after the last tick.
    watch->setInterval(50);
    connect(watch, &QTimer::timeout, this, [this, watch, ticks = 0]() mutable {
        FitWhenFramed();
        if (++ticks >= 60) watch->deleteLater();
    });
    watch->start();
}

void frmMain::FitWhenFramed() {
    // Only a shown, normal window is fitted.
    if (!isVisible() || isMinimized() || isMaximized() || isFullScreen()) return;
    const std::optional<PixelMargins> frame = DesktopFrame(*this);
    const QScreen* screen = this->screen();
    if (!frame || screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const QRect client = geometry();
    const QSize chrome = size() - picView_->size();
    // The smallest window allowed is the minimum client size plus the window's own chrome.
    const PixelRect fitted =
        FitFramedWindow({client.x(), client.y(), client.width(), client.height()}, *frame,
                        {available.x(), available.y(), available.width(), available.height()},
                        kMinimumClientWidth + chrome.width(), kMinimumClientHeight + chrome.height());
    const QRect target(fitted.Left, fitted.Top, fitted.Width, fitted.Height);
    // Applied only on a change, so a fitted window is not moved on every tick.
    if (target != client) setGeometry(target);
}

// ---- Window events ----

void frmMain::closeEvent(QCloseEvent* event) {
    // exiting_ keeps a confirmed exit from asking again when a second close arrives.
    if (!exiting_) {
        CoreCall call(*this);
        // The position saver is passed to ConfirmExit as a callback.
        exiting_ = ConfirmExit(ctx_, [this] { SaveFormPosition(); });
    }
    if (exiting_) {
        timAnimate_->stop();
        timRecovery_->stop();
        RemoveRecoveryCopy(ctx_);   // a clean end: nothing to recover
        event->accept();
    } else {
        event->ignore();
    }
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Losing activation releases the mouse buttons held in the core, as their releases go to
    // another window.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) ReleaseMouseButtons(ctx_);
    if (event->type() == QEvent::WindowStateChange && fitWhenNormal_ && !isMaximized() && !isMinimized()) {
        fitWhenNormal_ = false;
        WatchForFrame();
    }
    // Minimising during play pauses the game.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && ctx_.Mode == GameMode::Playing) {
        CoreCall call(*this);
        Drive(ctx_, SetGameMode, GameMode::Paused, std::string());
    }
}

void frmMain::ViewResized(int width, int height) {
    // A minimised window's size is neither stored nor passed to the core.
    if (isMinimized()) return;
    SaveFormPosition();
    CentrePausedButton();
    CoreCall call(*this);
    ResizeClient(ctx_, width, height);
    host_.PresentView();
    UpdatePointer();
}

void frmMain::ViewFocusLost() {
    ReleaseMouseButtons(ctx_);
    StopRewinding();   // the release of the rewind key goes elsewhere
}

void frmMain::ViewKeyDown(QKeyEvent* event) {
    const int key = VirtualKeyFromQt(event->key(), event->modifiers());
    if (Watching(ctx_)) {
        // While a run is watched only the watch's keys count, and a move key takes over.
        CoreCall call(*this);
        if (WatchKey(ctx_, key) != WatchKeyUse::TakeOver) return;
    }
    // The rewind key is handled by RewindKeyDown and goes no further.
    if (RewindKeyDown(event, key)) return;
    clockStandsAfterRewind_ = false;
    CoreCall call(*this);
    // The hint key asks for a hint while playing; its character is still typed, for the code words.
    if (key != 0 && key == ctx_.controls.KeyOf(kHintControl) && ctx_.Mode == GameMode::Playing) OnHint();
    else if (key != 0) Drive(ctx_, KeyDown, key, ShiftStateFromQt(event->modifiers()));
    // The characters the key typed, for the code words.
    for (const char byte : FromQString(event->text())) {
        // Each byte of the typed text goes to the core as a number from 0 to 255, read unsigned so
        // that bytes above 127 stay positive; zero bytes are skipped.
        const int character = static_cast<unsigned char>(byte);
        if (character != 0) Drive(ctx_, KeyPress, character);
    }
}

void frmMain::ViewKeyUp(QKeyEvent* event) {
    // Auto-repeat releases are dropped, so the core sees one release, when the key really comes
    // up.
    if (event->isAutoRepeat()) return;
    const int key = VirtualKeyFromQt(event->key(), event->modifiers());
    // Rewinding stops on the rewind key's release before the core sees that release.
    if (key != 0 && key == ctx_.controls.KeyOf(kRewindControl)) StopRewinding();
    CoreCall call(*this);
    Drive(ctx_, KeyUp, key, ShiftStateFromQt(event->modifiers()));
}

void frmMain::StorePointer(const QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    ctx_.input.PointerX = at.x();
    ctx_.input.PointerY = at.y();
    ctx_.input.Shift = ShiftStateFromQt(event->modifiers());
}

void frmMain::ViewMouseDown(QMouseEvent* event) {
    const int button = ButtonNumber(event->button());
    if (button == 0) return;
    const QPoint at = event->position().toPoint();
    CoreCall call(*this);
    ctx_.input.PointerX = at.x();   // the cell under the pointer is read before the rules see the press
    ctx_.input.PointerY = at.y();
    const int shift = ShiftStateFromQt(event->modifiers());
    clockStandsAfterRewind_ = false;
    // A button that moves the player takes over a watched run, as a move key does.
    if (Watching(ctx_) && (button == kLeftButton || button == kRightButton)) {
        // Index 0 holds the left button's binding, 1 the right's.
        const int bound = ctx_.controls.MouseBindings[button == kLeftButton ? 0 : 1];
        // A movement binding takes over the run and the pop-up menu binding passes through; any
        // other binding is swallowed while watching.
        if ((bound >= action::Left && bound <= action::Drop) || bound == action::TowardsPointer) TakeOver(ctx_);
        else if (bound != action::PopUpMenu) return;
    }
    // EditorMouse's first argument is the phase as this window passes it: 0 on press, 1 on move, 2
    // on release; the press tells the core whether the editor took it.
    const bool takenByEditor = EditorMouse(0, button, (shift & 1) != 0, at);
    Drive(ctx_, MouseDown, button, shift, at.x(), at.y(), takenByEditor);
}

void frmMain::ViewMouseUp(QMouseEvent* event) {
    const int button = ButtonNumber(event->button());
    if (button == 0) return;
    const QPoint at = event->position().toPoint();
    CoreCall call(*this);
    const int shift = ShiftStateFromQt(event->modifiers());
    EditorMouse(2, button, (shift & 1) != 0, at);
    Drive(ctx_, MouseUp, button, shift, at.x(), at.y());
}

void frmMain::ViewMouseMove(QMouseEvent* event) {
    StorePointer(event);
    int held = 0;
    // Only the left and right buttons count as held.
    if (event->buttons() & Qt::LeftButton) held |= kLeftButton;
    if (event->buttons() & Qt::RightButton) held |= kRightButton;
    // A move the editor takes skips the pointer update.
    if (EditorMouse(1, held, (ctx_.input.Shift & 1) != 0, event->position().toPoint())) return;
    UpdatePointer();
}

void frmMain::ViewDoubleClick(QMouseEvent* event) {
    // The second press of a quick double click reaches the window only as this event; in the
    // editor it is a click like the first.
    if (ctx_.Mode == GameMode::Editing) {
        ViewMouseDown(event);
        return;
    }
    StorePointer(event);
    CoreCall call(*this);
    // Outside the editor the pointer is stored first, and the double click then goes to the core.
    Drive(ctx_, DblClick);
}
