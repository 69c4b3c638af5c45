#pragma once
// What the shell asks of the window after the rules or the display changed something:
// menus and buttons, the level list, showing the picture, the pointer. The window
// implements it; tools and tests run with the silent default or record the calls.

#include <cstdint>

class LoadSaveDialog;

class Frontend {
public:
    virtual ~Frontend() = default;

    virtual void UpdateInterface() {}   // menus, buttons, the game clock follow the mode
    virtual void OptionsChanged() {}    // check marks of options the shell changed itself
    virtual void UpdateLevelList() {}
    virtual void PresentView() {}       // the window's picture brought up to date on the screen
    virtual void UpdatePointer() {}     // the pointer shape, the editor's marker and hint
    virtual void Minimise() {}          // the boss key
    virtual void ShowPopUpMenu() {}     // the menu of game commands at the pointer
    virtual void LevelStarted() {}      // a level of any kind was set up and laid out
    // Offers the final score of a game to the high-score table.
    virtual void InsertHighScore(std::int32_t /*score*/) {}
    // Shows the load/save dialog in a set mode until it closes; its result.
    virtual bool ShowSetDialog(LoadSaveDialog& /*dialog*/) { return false; }
};
