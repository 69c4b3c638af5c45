/*
 * Builds the main window's five menu-bar menus and its pop-up menu, and stores each entry's
 * QAction or QMenu in a MainMenus so the window can reach them by field. The Build functions add
 * items through Entry, Separator, SubMenu and TopMenu, which set the object name and pass captions
 * through Caption for translation. The order of the calls is the order on screen. Keys are either
 * fixed or come from StandardKey, which asks the platform first. BuildMainMenus runs the builders
 * once: Game, Level, View, Options and Help in bar order, then the pop-up.
 */
#include "forms/main_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "display/view_menu.h"
#include "platform/ui_text.h"

namespace {

// Captions are the marked English texts, shown in the player's language.
QString Caption(const char* english) { return QCoreApplication::translate("Ui", english); }

// Adds the action at the end of the menu, so entries appear in call order. The shortcut is set
// only when one is given, so entries that take the default get no key. Checkable entries start
// unchecked.
QAction* Entry(QMenu* menu, const QString& name, const char* caption, bool checkable = false,
               QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(Caption(caption));
    action->setObjectName(name);
    action->setCheckable(checkable);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

// The desktop's key for a standard command, or the usual one where the platform names none
// (a bare X server has no Save As key).
QKeySequence StandardKey(QKeySequence::StandardKey key, const QKeySequence& usual) {
    // keyBindings lists the platform's sequences for the command with the primary one first; an
    // empty list means the platform defines none, and then the usual key is used.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? usual : keys.front();
}

// Separators get object names too, so they can be looked up by name like the entries.
QAction* Separator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

// A submenu whose entry in the parent menu carries the name too.
QMenu* SubMenu(QMenu* parent, const QString& name, const char* caption) {
    QMenu* menu = parent->addMenu(Caption(caption));
    menu->setObjectName(name);
    // The menu and its entry action share one name, so a lookup by name can find either the menu
    // or the action that shows and enables it in the parent.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QMenu* TopMenu(QMainWindow* window, const QString& name, const char* caption) {
    // QMenuBar::addMenu creates the menu as a child of the bar, so the window owns it and deletes
    // it.
    QMenu* menu = window->menuBar()->addMenu(Caption(caption));
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

void BuildGameMenu(QMainWindow* window, MainMenus& m) {
    // F2, F3 and Ctrl+L are fixed keys, not taken from the platform.
    QMenu* game = m.mnuGame = TopMenu(window, "mnuGame", Ui::Mark("&Game"));
    m.mnuNewGame = Entry(game, "mnuNewGame", Ui::Mark("&New game"), false, QKeySequence(Qt::Key_F2));
    m.mnuPause = Entry(game, "mnuPause", Ui::Mark("&Pause"), true, QKeySequence(Qt::Key_F3));
    m.mnuLevels = Entry(game, "mnuLevels", Ui::Mark("Le&vels..."), false, QKeySequence(Qt::CTRL | Qt::Key_L));
    Separator(game, "mnuGameBar0");
    m.mnuLoadGame = Entry(game, "mnuLoadGame", Ui::Mark("&Load game..."));
    m.mnuReload = Entry(game, "mnuReload", Ui::Mark("&Reload last saved game"));
    // Index 0 of the array is the Save as entry and index 1 is Save game..., named mnuSaveGame_0
    // and mnuSaveGame_1.
    m.mnuSaveGame[0] = Entry(game, ArrayEntryName("mnuSaveGame", 0), Ui::Mark("Save &as"));
    m.mnuSaveGame[1] = Entry(game, ArrayEntryName("mnuSaveGame", 1), Ui::Mark("&Save game..."));
    Separator(game, "mnuGameBar1");
    m.mnuHighScores = Entry(game, "mnuHighScores", Ui::Mark("&High Scores"));
    Separator(game, "mnuGameBar2");
    m.mnuExit = Entry(game, "mnuExit", Ui::Mark("E&xit"));
}

void BuildLevelMenu(QMainWindow* window, MainMenus& m) {
    QMenu* level = m.mnuLevel = TopMenu(window, "mnuLevel", Ui::Mark("&Level"));
    // The desktop's own keys for undo and redo; Ctrl+Y as well, as many editors take it.
    m.mnuUndo = Entry(level, "mnuUndo", Ui::Mark("&Undo"), false, StandardKey(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)));
    m.mnuRedo = Entry(level, "mnuRedo", Ui::Mark("&Redo"));
    // Starts from the platform's redo keys and appends Ctrl+Shift+Z and Ctrl+Y only when they are
    // absent, so no sequence is listed twice. On a desktop that lists only Ctrl+Y, the result is
    // Ctrl+Y, then Ctrl+Shift+Z.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(key)) redoKeys.append(key);
    // setShortcuts shows the first sequence beside the entry; the others still trigger it.
    m.mnuRedo->setShortcuts(redoKeys);
    Separator(level, "mnuLevelBarUndo");
    m.mnuRestartLevel = Entry(level, "mnuRestartLevel", Ui::Mark("&Restart level"), false, QKeySequence(Qt::Key_F5));
    Separator(level, "mnuLevelBar0");
    m.mnuEditLevel = Entry(level, "mnuEditLevel", Ui::Mark("&Edit this level"));
    // In each Abs array, index 0 means the start and 1 the end; in each Rel array, 0 means before
    // or back and 1 after or forward, matching the captions.
    QMenu* add = SubMenu(level, "mnuAddLevelRoot", Ui::Mark("&Add new level"));
    m.mnuAddLevelAbs[0] = Entry(add, ArrayEntryName("mnuAddLevelAbs", 0), Ui::Mark("At the &start"));
    m.mnuAddLevelAbs[1] = Entry(add, ArrayEntryName("mnuAddLevelAbs", 1), Ui::Mark("At the &end"));
    m.mnuAddLevelRel[0] = Entry(add, ArrayEntryName("mnuAddLevelRel", 0), Ui::Mark("&Before this level"));
    m.mnuAddLevelRel[1] = Entry(add, ArrayEntryName("mnuAddLevelRel", 1), Ui::Mark("&After this level"));
    m.mnuRemoveLevel = Entry(level, "mnuRemoveLevel", Ui::Mark("&Remove this level"));
    QMenu* move = SubMenu(level, "mnuMoveLevelRoot", Ui::Mark("&Move this level"));
    m.mnuMoveLevelAbs[0] = Entry(move, ArrayEntryName("mnuMoveLevelAbs", 0), Ui::Mark("To &start"));
    m.mnuMoveLevelAbs[1] = Entry(move, ArrayEntryName("mnuMoveLevelAbs", 1), Ui::Mark("To &end"));
    m.mnuMoveLevelRel[0] = Entry(move, ArrayEntryName("mnuMoveLevelRel", 0), Ui::Mark("&Back"));
    m.mnuMoveLevelRel[1] = Entry(move, ArrayEntryName("mnuMoveLevelRel", 1), Ui::Mark("&Forward"));
    Separator(level, "mnuLevelBar1");
    // Index 0 goes to the previous level and 1 to the next.
    m.mnuGotoLevel[0] = Entry(level, ArrayEntryName("mnuGotoLevel", 0), Ui::Mark("Pre&vious"));
    m.mnuGotoLevel[1] = Entry(level, ArrayEntryName("mnuGotoLevel", 1), Ui::Mark("&Next"));
    Separator(level, "mnuLevelBar2");
    m.mnuCopyLevel = Entry(level, "mnuCopyLevel", Ui::Mark("Cop&y level to clipboard"));
    m.mnuPasteLevel = Entry(level, "mnuPasteLevel", Ui::Mark("&Paste level from clipboard"));
    Separator(level, "mnuLevelBar3");
    m.mnuTestLevel = Entry(level, "mnuTestLevel", Ui::Mark("&Test this level"));
    m.mnuCheckLevel = Entry(level, "mnuCheckLevel", Ui::Mark("Chec&k this level"), false, QKeySequence(Qt::CTRL | Qt::Key_K));
    m.mnuHint = Entry(level, "mnuHint", Ui::Mark("&Hint"));
    Separator(level, "mnuLevelBar4");
    // The desktop's standard keys for new, open, save and save as.
    m.mnuCreateLevels = Entry(level, "mnuCreateLevels", Ui::Mark("&Create new set of levels"), false,
                              StandardKey(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    m.mnuLoadLevels = Entry(level, "mnuLoadLevels", Ui::Mark("&Load set of levels..."), false,
                            StandardKey(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    m.mnuDefaultLevels = Entry(level, "mnuDefaultLevels", Ui::Mark("Play the &standard levels"));
    // Save (index 0) and Save as (index 1) fall back to Ctrl+S and Ctrl+Shift+S where the platform
    // names no key.
    m.mnuSaveLevels[0] = Entry(level, ArrayEntryName("mnuSaveLevels", 0), Ui::Mark("&Save set of levels"), false,
                              StandardKey(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    m.mnuSaveLevels[1] =
        Entry(level, ArrayEntryName("mnuSaveLevels", 1), Ui::Mark("Save set of levels &as..."), false,
              StandardKey(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
}

void BuildViewMenu(QMainWindow* window, MainMenus& m) {
    QMenu* view = m.mnuView = TopMenu(window, "mnuView", Ui::Mark("&View"));
    QMenu* infoBar = SubMenu(view, "mnuInfoBarRoot", Ui::Mark("&Information bar"));
    // These three checkable entries are not in a QActionGroup, so nothing in this file keeps only
    // one of them checked.
    m.mnuInfoBar[0] = Entry(infoBar, ArrayEntryName("mnuInfoBar", 0), Ui::Mark("On the &left"), true);
    m.mnuInfoBar[1] = Entry(infoBar, ArrayEntryName("mnuInfoBar", 1), Ui::Mark("On the &right"), true);
    m.mnuInfoBar[2] = Entry(infoBar, ArrayEntryName("mnuInfoBar", 2), Ui::Mark("At the &top and bottom"), true);
    Separator(view, "mnuViewBar0");
    QMenu* animation = SubMenu(view, "mnuAnimationRoot", Ui::Mark("&Animation"));
    // Complex is added first so it stands above Simple, while index 0 still means simple, as
    // MainMenus declares.
    m.mnuAnimation[1] = Entry(animation, ArrayEntryName("mnuAnimation", 1), Ui::Mark("&Complex"), true);
    m.mnuAnimation[0] = Entry(animation, ArrayEntryName("mnuAnimation", 0), Ui::Mark("&Simple"), true);
    // The caption kStretchCaption comes from display/view_menu.h instead of a Ui::Mark literal
    // here.
    m.mnuStretch = Entry(view, "mnuStretch", kStretchCaption, true);
    m.mnuZoomNormal = Entry(view, "mnuZoomNormal", Ui::Mark("&Normal size"), true);
    m.mnuZoomIn = Entry(view, "mnuZoomIn", Ui::Mark("Zoom &in"), true);
    m.mnuZoomOut = Entry(view, "mnuZoomOut", Ui::Mark("Zoom &out"), true);
}

void BuildOptionsMenu(QMainWindow* window, MainMenus& m) {
    QMenu* options = m.mnuOptions = TopMenu(window, "mnuOptions", Ui::Mark("&Options"));
    m.mnuLevelProperties =
        Entry(options, "mnuLevelProperties", Ui::Mark("Level &properties..."), false, QKeySequence(Qt::Key_F4));
    QMenu* style = SubMenu(options, "mnuStyleRoot", Ui::Mark("Colour and &texture"));
    m.mnuStyle[0] = Entry(style, ArrayEntryName("mnuStyle", 0), Ui::Mark("&Background..."));
    m.mnuStyle[1] = Entry(style, ArrayEntryName("mnuStyle", 1), Ui::Mark("&Lakes..."));
    m.mnuStyle[2] = Entry(style, ArrayEntryName("mnuStyle", 2), Ui::Mark("&Walls..."));
    m.mnuResizeLevel = Entry(options, "mnuResizeLevel", Ui::Mark("&Resize level..."));
    m.mnuFlipLevel[0] = Entry(options, ArrayEntryName("mnuFlipLevel", 0), Ui::Mark("Flip &horizontally"));
    m.mnuFlipLevel[1] = Entry(options, ArrayEntryName("mnuFlipLevel", 1), Ui::Mark("Flip &vertically"));
    m.mnuSetSplashLevel = Entry(options, "mnuSetSplashLevel", Ui::Mark("&Show this level on start-up"));
    Separator(options, "mnuOptionsBar1");
    m.mnuSound = Entry(options, "mnuSound", Ui::Mark("&Sound"), true, QKeySequence(Qt::Key_F7));
    m.mnuControls = Entry(options, "mnuControls", Ui::Mark("&Controls..."));
    m.mnuAllowRewind = Entry(options, "mnuAllowRewind", Ui::Mark("Allow &rewind"), true);
    QMenu* speed = SubMenu(options, "mnuSpeedRoot", Ui::Mark("S&peed"));
    // The order of this array sets both the menu order and the index: mnuSpeed_0 is Very slow and
    // mnuSpeed_4 is Very fast.
    const char* speeds[] = {Ui::Mark("&Very slow"), Ui::Mark("&Slow"), Ui::Mark("&Normal"), Ui::Mark("&Fast"),
                           Ui::Mark("V&ery fast")};
    for (int i = 0; i < 5; ++i) m.mnuSpeed[static_cast<std::size_t>(i)] = Entry(speed, ArrayEntryName("mnuSpeed", i), speeds[i], true);
    // The languages by their own names, after the desktop's choice.
    QMenu* language = SubMenu(options, "mnuLanguageRoot", Ui::Mark("L&anguage"));
    // Only index 0 goes through Ui::Mark. The language names are passed as plain captions, and
    // QCoreApplication::translate returns a source text unchanged when it has no translation for
    // it.
    m.mnuLanguage[0] = Entry(language, ArrayEntryName("mnuLanguage", 0), Ui::Mark("As the &desktop"), true);
    m.mnuLanguage[1] = Entry(language, ArrayEntryName("mnuLanguage", 1), "English", true);
    m.mnuLanguage[2] = Entry(language, ArrayEntryName("mnuLanguage", 2), "Deutsch", true);
    m.mnuLanguage[3] = Entry(language, ArrayEntryName("mnuLanguage", 3), "Fran\u00E7ais", true);
}

void BuildHelpMenu(QMainWindow* window, MainMenus& m) {
    QMenu* help = m.mnuHelp = TopMenu(window, "mnuHelp", Ui::Mark("&Help"));
    m.mnuHelpContents = Entry(help, "mnuHelpContents", Ui::Mark("&Instructions"), false, QKeySequence(Qt::Key_F1));
    m.mnuWeb = Entry(help, "mnuWeb", Ui::Mark("&Visit the web site"));
    Separator(help, "mnuHelpBar0");
    m.mnuAbout = Entry(help, "mnuAbout", Ui::Mark("&About..."));
}

void BuildPopUpMenu(QMainWindow* window, MainMenus& m) {
    // Parented to the window, so it is owned and destroyed with the window, but it is never added
    // to the menu bar.
    QMenu* popUp = m.mnuPopUp = new QMenu(window);
    popUp->setObjectName("mnuPopUp");
    m.mnuPopUpNew = Entry(popUp, "mnuPopUpNew", Ui::Mark("&New game"));
    m.mnuPopUpLoad = Entry(popUp, "mnuPopUpLoad", Ui::Mark("&Load game..."));
    m.mnuPopUpSave = Entry(popUp, "mnuPopUpSave", Ui::Mark("&Save game"));
    Separator(popUp, "mnuPopUpBar0");
    m.mnuPopUpRestart = Entry(popUp, "mnuPopUpRestart", Ui::Mark("&Restart level"));
    m.mnuPopUpPause = Entry(popUp, "mnuPopUpPause", Ui::Mark("&Pause"), true);
    // The only separator kept in MainMenus.
    m.mnuPopUpBar1 = Separator(popUp, "mnuPopUpBar1");
    // This is a separate checkable action from mnuSound and has no shortcut; nothing here keeps
    // the two checks in step.
    m.mnuPopUpSound = Entry(popUp, "mnuPopUpSound", Ui::Mark("&Sound"), true);
    m.mnuPopUpHelp = Entry(popUp, "mnuPopUpHelp", Ui::Mark("&Help"));
}

}  // namespace

// The first arg fills %1 with the name and the second fills %2 with the index in decimal.
QString ArrayEntryName(const char* name, int index) { return QString("%1_%2").arg(name).arg(index); }

// MainMenus holds only pointers, so returning it by value copies the pointers while the widgets
// stay owned by the window.
MainMenus BuildMainMenus(QMainWindow* window) {
    MainMenus menus;
    // This call order fixes the order of the top menus on the bar.
    BuildGameMenu(window, menus);
    BuildLevelMenu(window, menus);
    BuildViewMenu(window, menus);
    BuildOptionsMenu(window, menus);
    BuildHelpMenu(window, menus);
    BuildPopUpMenu(window, menus);
    return menus;
}
