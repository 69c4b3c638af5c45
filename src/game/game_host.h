#pragma once
// What the rules ask of the window and the display: refreshing menus, laying out and
// redrawing the view, the information bar. The window implements it; the rules run
// headless with the silent default, and tests record the calls.

class GameHost {
public:
    virtual ~GameHost() = default;

    virtual void UpdateInterface() {}                       // menus, buttons, the game clock
    virtual void LayoutView(bool /*bringPlayerIntoView*/) {} // the view afresh for the level
    virtual void RedrawView() {}                            // the board with its message box
    virtual void DrawInfoBar(int /*mode*/) {}               // 0 incremental, otherwise full
    virtual void ChangeZoom(double /*zoom*/) {}
    virtual void UpdateLevelList() {}
    virtual void KeepPlayerInView() {}
    virtual void Minimise() {}                              // the boss key
    virtual void ShowPopUpMenu() {}                         // the menu of game commands at the pointer
};
