/*
 * Forwards each Frontend call to the frmMain it was built with. OptionsChanged does the same
 * refresh as UpdateInterface, Minimise minimises the window and InsertHighScore passes the score
 * to OfferHighScore.
 */
#include "forms/window_host.h"

#include "forms/frmMain.h"

void WindowHost::UpdateInterface() { window_.UpdateInterface(); }

void WindowHost::OptionsChanged() { window_.UpdateInterface(); }

void WindowHost::UpdateLevelList() { window_.UpdateLevelList(); }

void WindowHost::Minimise() { window_.showMinimized(); }

void WindowHost::ShowPopUpMenu() { window_.ShowPopUpMenu(); }

void WindowHost::LevelStarted() { window_.LevelStarted(); }

void WindowHost::PresentView() { window_.PresentView(); }

void WindowHost::UpdatePointer() { window_.UpdatePointer(); }

void WindowHost::InsertHighScore(std::int32_t score) { window_.OfferHighScore(score); }

bool WindowHost::ShowSetDialog(LoadSaveDialog& dialog) { return window_.ShowSetDialog(dialog); }
