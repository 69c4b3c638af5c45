#pragma once
// The main window's answer to what the rules ask: the display does the drawing, the
// window refreshes its menus, pointer and controls and shows the result.

#include "display/display_host.h"

class frmMain;

class WindowHost : public DisplayHost {
public:
    WindowHost(Context& ctx, frmMain& window) : DisplayHost(ctx), window_(window) {}

    void UpdateInterface() override;
    void ChangeZoom(double zoom) override;
    void UpdateLevelList() override;
    void Minimise() override;
    void ShowPopUpMenu() override;
    void PresentView() override;
    void UpdatePointer() override;
    void InsertHighScore(long score) override;

private:
    frmMain& window_;
};
