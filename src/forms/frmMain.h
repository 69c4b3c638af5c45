#pragma once
// The main window: the board view with its information panel, the menus, the start-up
// buttons, the editor's level list and scroll bars, and the game clock. It holds no game
// logic: every event and command goes to the core, and the window shows the result.

#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>
#include <string>

#include "display/window_state.h"
#include "forms/game_view.h"
#include "forms/main_menus.h"
#include "forms/window_host.h"
#include "platform/qt/qt_number_grouping.h"

struct Context;
class LoadSaveDialog;
class QComboBox;
class frmHelp;
class QPushButton;
class QScrollBar;
class QTimer;

class frmMain : public QMainWindow, private GameViewInput {
    Q_OBJECT
public:
    // dataFolder holds the help page; the window becomes the context's host.
    frmMain(Context& ctx, std::string dataFolder, QWidget* parent = nullptr);
    ~frmMain() override;

    // Menus, buttons, list and game clock after a mode, level, set or saved-game change.
    void UpdateInterface();
    // The pointer shape, the editor's cell marker and hint for the last pointer position.
    void UpdatePointer();
    // The caption: the program's title, after the edited set's file name while editing.
    void UpdateAppStatus();
    // The speed's check mark and the game clock's interval.
    void UpdateSpeed();
    void UpdateLevelList();
    bool ChangeZoom(double zoom);
    bool MouseOverGame(int& cellX, int& cellY);
    // Stores the window placement (not while minimised or hidden).
    void SaveFormPosition();
    // Restores the stored placement; true when the window should open maximised.
    bool RestoreFormPosition();
    // The palette position (1..57) under the last pointer position, or 0.
    int PaletteItemAt() const;

    // For the host: the rules asked for the pop-up menu, or a redraw is ready.
    void ShowPopUpMenu();
    void PresentView();
    // For the host: a game has ended; a score that enters the table asks for the name.
    void OfferHighScore(long score);
    // For the host: a level of any kind has started; the view takes the keyboard.
    void LevelStarted();
    // The window's picture brought onto the screen now, once the desktop shows the window:
    // for a question asked before the event loop runs.
    void ShowNow();

    // The load/save dialog for a game: 0 load, 1 save. True when OK completed its action.
    bool ShowGameDialog(int mode);
    // The load/save dialog in a set mode, for the shell's set operations.
    bool ShowSetDialog(LoadSaveDialog& dialog);

    Context& context() { return ctx_; }
    GameView* view() { return picView_; }
    const MainMenus& menus() const { return m_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Keeps the desktop's editing keys (Ctrl+S, Ctrl+Z ...) away from the game's bindings.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Everything that runs rules code goes through here, so that the game clock never
    // starts a step while another is under way (a message box runs its own event loop).
    class CoreCall {
    public:
        explicit CoreCall(frmMain& window) : window_(window) { ++window_.coreDepth_; }
        ~CoreCall() { --window_.coreDepth_; }
        CoreCall(const CoreCall&) = delete;
        CoreCall& operator=(const CoreCall&) = delete;

    private:
        frmMain& window_;
    };

    void ViewKeyDown(QKeyEvent* event) override;
    void ViewKeyUp(QKeyEvent* event) override;
    void ViewMouseDown(QMouseEvent* event) override;
    void ViewMouseUp(QMouseEvent* event) override;
    void ViewMouseMove(QMouseEvent* event) override;
    void ViewDoubleClick(QMouseEvent* event) override;
    void ViewResized(int width, int height) override;
    void ViewFocusLost() override;

    void BuildControls();
    void ConnectMenus();
    void ConnectCommand(QAction* action, void (frmMain::*handler)());
    void PlaceControls();
    void CentrePausedButton();
    bool IsMenuKey(const QKeyEvent* key) const;
    void StorePointer(const QMouseEvent* event);

    // Commands
    void OnTimer();
    void OnHint();
    void OnHintTimer();
    // The rewind key: pressed (one step back, then on while held), released.
    bool RewindKeyDown(const QKeyEvent* event, int key);
    void OnRewindTimer();
    void StopRewinding();
    void OnNewGame();
    void OnRestartLevel();
    void OnPause();
    void OnPausedButton();
    void OnSound();
    void OnAllowRewind();
    void OnSpeed(int index);
    void OnLanguage(int index);
    void ShowLanguageChoice();
    void OnStretch();
    void OnAnimation(int index);
    void OnInfoBar(int index);
    void OnZoom(int zoom);
    void OnHelpContents();
    void OnWeb();
    void OnAbout();
    void OnControls();
    void OnExit();
    void OnLoadGame();
    void OnReload();
    void OnSaveGame(int index);
    void OnHighScores();
    void OnLevels();
    void OnScroll(bool horizontal, int value);

    // The map editor (frmMain_editor.cpp): the mouse on the palette and the board, flips,
    // and the resize, properties and colour dialogs.
    void ConnectEditorMenus();
    bool EditorMouse(int kind, int button, bool shift, const QPoint& at);
    void OnFlipLevel(int index);
    void OnResizeLevel();
    void OnLevelProperties();
    void OnStyle(int style);
    // Level › Check this level: the solver on the level as drawn, with a progress dialog.
    void OnCheckLevel();
    void AfterEditorReshape();

    // Level-set management and undo (frmMain_levels.cpp)
    void ConnectLevelMenus();
    // Runs a set operation of the shell, then brings menus and level list up to date.
    void LevelCommand(const std::function<bool(Context&)>& command);
    void OnRecoveryTimer();

    Context& ctx_;
    std::string dataFolder_;
    WindowHost host_;
    MainMenus m_;
    QHash<QString, QAction*> entries_;     // every named menu entry, by object name
    QHash<QString, QWidget*> controls_;    // cmdSplash_0..2, cmbLevels, cmdPaused

    GameView* picView_ = nullptr;
    QPushButton* cmdPaused_ = nullptr;
    std::array<QPushButton*, 3> cmdSplash_{};
    QComboBox* cmbLevels_ = nullptr;
    QScrollBar* hscLevel_ = nullptr;
    QScrollBar* vscLevel_ = nullptr;
    QTimer* timAnimate_ = nullptr;
    QTimer* timRecovery_ = nullptr;   // keeps the recovery copy of an edited set
    QTimer* timHint_ = nullptr;       // looks for the end of a hint's search
    // Rewinds on while the rewind key is held, after a short wait. The game clock stands from
    // the first step back until the player presses another key or a button: play goes on
    // from where the rewinding stopped.
    QTimer* timRewind_ = nullptr;
    bool rewindHeld_ = false;
    bool clockStandsAfterRewind_ = false;
    QtNumberGrouping grouping_;   // the desktop's thousands separator for the high scores and a check's figures
    frmHelp* frmHelp_ = nullptr;   // the own help window, made the first time it is needed

    CaptionState caption_;   // what the caption shows, from the last UpdateInterface
    int coreDepth_ = 0;
    bool exiting_ = false;
    // A restored window is fitted inside the screen once more when the desktop has framed it:
    // for a few seconds after it is shown, or, restored maximised, after it first leaves that.
    bool fitWhenNormal_ = false;
    void WatchForFrame();
    void FitWhenFramed();
};
