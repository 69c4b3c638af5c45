#include "forms/main_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* Entry(QMenu* menu, const QString& name, const QString& caption, bool checkable = false,
               QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(checkable);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

// The desktop's key for a standard command, or the usual one where the platform names none
// (a bare X server has no Save As key).
QKeySequence StandardKey(QKeySequence::StandardKey key, const QKeySequence& usual) {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? usual : keys.front();
}

QAction* Separator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

// A submenu whose entry in the parent menu carries the name too.
QMenu* SubMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QMenu* TopMenu(QMainWindow* window, const QString& name, const QString& caption) {
    QMenu* menu = window->menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

void BuildGameMenu(QMainWindow* window, MainMenus& m) {
    QMenu* game = m.mnuGame = TopMenu(window, "mnuGame", "&Game");
    m.mnuNewGame = Entry(game, "mnuNewGame", "&New game", false, QKeySequence(Qt::Key_F2));
    m.mnuPause = Entry(game, "mnuPause", "&Pause", true, QKeySequence(Qt::Key_F3));
    m.mnuLevels = Entry(game, "mnuLevels", "Le&vels...", false, QKeySequence(Qt::CTRL | Qt::Key_L));
    Separator(game, "mnuGameBar0");
    m.mnuLoadGame = Entry(game, "mnuLoadGame", "&Load game...");
    m.mnuReload = Entry(game, "mnuReload", "&Reload last saved game");
    m.mnuSaveGame[0] = Entry(game, ArrayEntryName("mnuSaveGame", 0), "Save &as");
    m.mnuSaveGame[1] = Entry(game, ArrayEntryName("mnuSaveGame", 1), "&Save game...");
    Separator(game, "mnuGameBar1");
    m.mnuHighScores = Entry(game, "mnuHighScores", "&High Scores");
    Separator(game, "mnuGameBar2");
    m.mnuExit = Entry(game, "mnuExit", "E&xit");
}

void BuildLevelMenu(QMainWindow* window, MainMenus& m) {
    QMenu* level = m.mnuLevel = TopMenu(window, "mnuLevel", "&Level");
    // The desktop's own keys for undo and redo; Ctrl+Y as well, as many editors take it.
    m.mnuUndo = Entry(level, "mnuUndo", "&Undo", false, StandardKey(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)));
    m.mnuRedo = Entry(level, "mnuRedo", "&Redo");
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(key)) redoKeys.append(key);
    m.mnuRedo->setShortcuts(redoKeys);
    Separator(level, "mnuLevelBarUndo");
    m.mnuRestartLevel = Entry(level, "mnuRestartLevel", "&Restart level", false, QKeySequence(Qt::Key_F5));
    Separator(level, "mnuLevelBar0");
    m.mnuEditLevel = Entry(level, "mnuEditLevel", "&Edit this level");
    QMenu* add = SubMenu(level, "mnuAddLevelRoot", "&Add new level");
    m.mnuAddLevelAbs[0] = Entry(add, ArrayEntryName("mnuAddLevelAbs", 0), "At the &start");
    m.mnuAddLevelAbs[1] = Entry(add, ArrayEntryName("mnuAddLevelAbs", 1), "At the &end");
    m.mnuAddLevelRel[0] = Entry(add, ArrayEntryName("mnuAddLevelRel", 0), "&Before this level");
    m.mnuAddLevelRel[1] = Entry(add, ArrayEntryName("mnuAddLevelRel", 1), "&After this level");
    m.mnuRemoveLevel = Entry(level, "mnuRemoveLevel", "&Remove this level");
    QMenu* move = SubMenu(level, "mnuMoveLevelRoot", "&Move this level");
    m.mnuMoveLevelAbs[0] = Entry(move, ArrayEntryName("mnuMoveLevelAbs", 0), "To &start");
    m.mnuMoveLevelAbs[1] = Entry(move, ArrayEntryName("mnuMoveLevelAbs", 1), "To &end");
    m.mnuMoveLevelRel[0] = Entry(move, ArrayEntryName("mnuMoveLevelRel", 0), "&Back");
    m.mnuMoveLevelRel[1] = Entry(move, ArrayEntryName("mnuMoveLevelRel", 1), "&Forward");
    Separator(level, "mnuLevelBar1");
    m.mnuGotoLevel[0] = Entry(level, ArrayEntryName("mnuGotoLevel", 0), "Pre&vious");
    m.mnuGotoLevel[1] = Entry(level, ArrayEntryName("mnuGotoLevel", 1), "&Next");
    Separator(level, "mnuLevelBar2");
    m.mnuCopyLevel = Entry(level, "mnuCopyLevel", "Cop&y level to clipboard");
    m.mnuPasteLevel = Entry(level, "mnuPasteLevel", "&Paste level from clipboard");
    Separator(level, "mnuLevelBar3");
    m.mnuTestLevel = Entry(level, "mnuTestLevel", "&Test this level");
    Separator(level, "mnuLevelBar4");
    // The desktop's standard keys for new, open, save and save as.
    m.mnuCreateLevels = Entry(level, "mnuCreateLevels", "&Create new set of levels", false,
                              StandardKey(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    m.mnuLoadLevels = Entry(level, "mnuLoadLevels", "&Load set of levels...", false,
                            StandardKey(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    m.mnuDefaultLevels = Entry(level, "mnuDefaultLevels", "Play the &standard levels");
    m.mnuSaveLevels[0] = Entry(level, ArrayEntryName("mnuSaveLevels", 0), "&Save set of levels", false,
                              StandardKey(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    m.mnuSaveLevels[1] =
        Entry(level, ArrayEntryName("mnuSaveLevels", 1), "Save set of levels &as...", false,
              StandardKey(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
}

void BuildViewMenu(QMainWindow* window, MainMenus& m) {
    QMenu* view = m.mnuView = TopMenu(window, "mnuView", "&View");
    QMenu* infoBar = SubMenu(view, "mnuInfoBarRoot", "&Information bar");
    m.mnuInfoBar[0] = Entry(infoBar, ArrayEntryName("mnuInfoBar", 0), "On the &left", true);
    m.mnuInfoBar[1] = Entry(infoBar, ArrayEntryName("mnuInfoBar", 1), "On the &right", true);
    m.mnuInfoBar[2] = Entry(infoBar, ArrayEntryName("mnuInfoBar", 2), "At the &top and bottom", true);
    Separator(view, "mnuViewBar0");
    QMenu* animation = SubMenu(view, "mnuAnimationRoot", "&Animation");
    m.mnuAnimation[1] = Entry(animation, ArrayEntryName("mnuAnimation", 1), "&Complex", true);
    m.mnuAnimation[0] = Entry(animation, ArrayEntryName("mnuAnimation", 0), "&Simple", true);
    m.mnuStretch = Entry(view, "mnuStretch", "&Stretch to fill screen", true);
    m.mnuZoomNormal = Entry(view, "mnuZoomNormal", "&Normal size", true);
    m.mnuZoomIn = Entry(view, "mnuZoomIn", "Zoom &in", true);
    m.mnuZoomOut = Entry(view, "mnuZoomOut", "Zoom &out", true);
}

void BuildOptionsMenu(QMainWindow* window, MainMenus& m) {
    QMenu* options = m.mnuOptions = TopMenu(window, "mnuOptions", "&Options");
    m.mnuLevelProperties =
        Entry(options, "mnuLevelProperties", "Level &properties...", false, QKeySequence(Qt::Key_F4));
    QMenu* style = SubMenu(options, "mnuStyleRoot", "Colour and &texture");
    m.mnuStyle[0] = Entry(style, ArrayEntryName("mnuStyle", 0), "&Background...");
    m.mnuStyle[1] = Entry(style, ArrayEntryName("mnuStyle", 1), "&Lakes...");
    m.mnuStyle[2] = Entry(style, ArrayEntryName("mnuStyle", 2), "&Walls...");
    m.mnuResizeLevel = Entry(options, "mnuResizeLevel", "&Resize level...");
    m.mnuFlipLevel[0] = Entry(options, ArrayEntryName("mnuFlipLevel", 0), "Flip &horizontally");
    m.mnuFlipLevel[1] = Entry(options, ArrayEntryName("mnuFlipLevel", 1), "Flip &vertically");
    m.mnuSetSplashLevel = Entry(options, "mnuSetSplashLevel", "&Show this level on start-up");
    Separator(options, "mnuOptionsBar1");
    m.mnuSound = Entry(options, "mnuSound", "&Sound", true, QKeySequence(Qt::Key_F7));
    m.mnuControls = Entry(options, "mnuControls", "&Controls...");
    m.mnuAllowRewind = Entry(options, "mnuAllowRewind", "Allow &rewind", true);
    QMenu* speed = SubMenu(options, "mnuSpeedRoot", "S&peed");
    const char* speeds[] = {"&Very slow", "&Slow", "&Normal", "&Fast", "V&ery fast"};
    for (int i = 0; i < 5; ++i) m.mnuSpeed[static_cast<std::size_t>(i)] = Entry(speed, ArrayEntryName("mnuSpeed", i), speeds[i], true);
}

void BuildHelpMenu(QMainWindow* window, MainMenus& m) {
    QMenu* help = m.mnuHelp = TopMenu(window, "mnuHelp", "&Help");
    m.mnuHelpContents = Entry(help, "mnuHelpContents", "&Instructions", false, QKeySequence(Qt::Key_F1));
    m.mnuWeb = Entry(help, "mnuWeb", "&Visit the web site");
    Separator(help, "mnuHelpBar0");
    m.mnuAbout = Entry(help, "mnuAbout", "&About...");
}

void BuildPopUpMenu(QMainWindow* window, MainMenus& m) {
    QMenu* popUp = m.mnuPopUp = new QMenu(window);
    popUp->setObjectName("mnuPopUp");
    m.mnuPopUpNew = Entry(popUp, "mnuPopUpNew", "&New game");
    m.mnuPopUpLoad = Entry(popUp, "mnuPopUpLoad", "&Load game...");
    m.mnuPopUpSave = Entry(popUp, "mnuPopUpSave", "&Save game");
    Separator(popUp, "mnuPopUpBar0");
    m.mnuPopUpRestart = Entry(popUp, "mnuPopUpRestart", "&Restart level");
    m.mnuPopUpPause = Entry(popUp, "mnuPopUpPause", "&Pause", true);
    m.mnuPopUpBar1 = Separator(popUp, "mnuPopUpBar1");
    m.mnuPopUpSound = Entry(popUp, "mnuPopUpSound", "&Sound", true);
    m.mnuPopUpHelp = Entry(popUp, "mnuPopUpHelp", "&Help");
}

}  // namespace

QString ArrayEntryName(const char* name, int index) { return QString("%1_%2").arg(name).arg(index); }

MainMenus BuildMainMenus(QMainWindow* window) {
    MainMenus menus;
    BuildGameMenu(window, menus);
    BuildLevelMenu(window, menus);
    BuildViewMenu(window, menus);
    BuildOptionsMenu(window, menus);
    BuildHelpMenu(window, menus);
    BuildPopUpMenu(window, menus);
    return menus;
}
