#pragma once
// The main window's answer to what the shell asks after the rules or the display changed
// something: it refreshes its menus, pointer and controls and shows the picture.

#include "shell/frontend.h"

class frmMain;

class WindowHost : public Frontend {
public:
    explicit WindowHost(frmMain& window) : window_(window) {}

    void UpdateInterface() override;
    void OptionsChanged() override;
    void UpdateLevelList() override;
    void Minimise() override;
    void ShowPopUpMenu() override;
    void LevelStarted() override;
    void PresentView() override;
    void UpdatePointer() override;
    void InsertHighScore(std::int32_t score) override;
    bool ShowSetDialog(LoadSaveDialog& dialog) override;

private:
    frmMain& window_;
};
