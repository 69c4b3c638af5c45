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
    // The board cell under the last pointer position; false when it is not over the board.
    virtual bool MouseOverGame(int& /*cellX*/, int& /*cellY*/) { return false; }
    // The editor's palette, brush and rectangle anchor back to their start.
    virtual void ResetEditorTools() {}
    // Offers the final score of a game to the high-score table.
    virtual void InsertHighScore(long /*score*/) {}
    // The window's image brought up to date on the screen after a redraw.
    virtual void PresentView() {}
    // The mouse pointer, the editor's cell marker and hint after the view moved.
    virtual void UpdatePointer() {}
    // The editor's palette of blocks, after a layout has placed it.
    virtual void DrawPalette() {}
};
