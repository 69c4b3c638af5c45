#pragma once
// The main window's menu bar and its pop-up menu, built once. Every entry carries its
// name as the object name ("mnuSaveGame_0" for the first entry of mnuSaveGame).

#include <QString>

#include <array>

class QAction;
class QMainWindow;
class QMenu;

struct MainMenus {
    QMenu* mnuGame = nullptr;
    QMenu* mnuLevel = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuPopUp = nullptr;

    // Game
    QAction* mnuNewGame = nullptr;
    QAction* mnuPause = nullptr;
    QAction* mnuLoadGame = nullptr;
    QAction* mnuReload = nullptr;
    std::array<QAction*, 2> mnuSaveGame{};
    QAction* mnuHighScores = nullptr;
    QAction* mnuExit = nullptr;

    // Level
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuRestartLevel = nullptr;
    QAction* mnuEditLevel = nullptr;
    std::array<QAction*, 2> mnuAddLevelAbs{};
    std::array<QAction*, 2> mnuAddLevelRel{};
    QAction* mnuRemoveLevel = nullptr;
    std::array<QAction*, 2> mnuMoveLevelAbs{};
    std::array<QAction*, 2> mnuMoveLevelRel{};
    std::array<QAction*, 2> mnuGotoLevel{};
    QAction* mnuCopyLevel = nullptr;
    QAction* mnuPasteLevel = nullptr;
    QAction* mnuTestLevel = nullptr;
    QAction* mnuCheckLevel = nullptr;
    QAction* mnuHint = nullptr;
    QAction* mnuCreateLevels = nullptr;
    QAction* mnuLoadLevels = nullptr;
    QAction* mnuDefaultLevels = nullptr;
    std::array<QAction*, 2> mnuSaveLevels{};

    // View
    std::array<QAction*, 3> mnuInfoBar{};
    std::array<QAction*, 2> mnuAnimation{};   // 0 simple, 1 complex
    QAction* mnuStretch = nullptr;
    QAction* mnuZoomNormal = nullptr;
    QAction* mnuZoomIn = nullptr;
    QAction* mnuZoomOut = nullptr;

    // Options
    QAction* mnuLevelProperties = nullptr;
    std::array<QAction*, 3> mnuStyle{};
    QAction* mnuResizeLevel = nullptr;
    std::array<QAction*, 2> mnuFlipLevel{};
    QAction* mnuSetSplashLevel = nullptr;
    QAction* mnuSound = nullptr;
    QAction* mnuControls = nullptr;
    QAction* mnuAllowRewind = nullptr;
    QAction* mnuLevels = nullptr;
    std::array<QAction*, 5> mnuSpeed{};
    // mnuLanguage(0..3): the desktop's language, English, German, French.
    std::array<QAction*, 4> mnuLanguage{};

    // Help
    QAction* mnuHelpContents = nullptr;
    QAction* mnuWeb = nullptr;
    QAction* mnuAbout = nullptr;

    // The pop-up menu of the game
    QAction* mnuPopUpNew = nullptr;
    QAction* mnuPopUpLoad = nullptr;
    QAction* mnuPopUpSave = nullptr;
    QAction* mnuPopUpRestart = nullptr;
    QAction* mnuPopUpPause = nullptr;
    QAction* mnuPopUpBar1 = nullptr;
    QAction* mnuPopUpSound = nullptr;
    QAction* mnuPopUpHelp = nullptr;
};

// The object name of an entry of a menu array: "mnuSpeed" and 3 give "mnuSpeed_3".
QString ArrayEntryName(const char* name, int index);

// Builds the menu bar of the window and the pop-up menu (owned by the window, not shown).
MainMenus BuildMainMenus(QMainWindow* window);
