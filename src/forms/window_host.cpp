#include "forms/window_host.h"

#include "forms/frmMain.h"

void WindowHost::UpdateInterface() { window_.UpdateInterface(); }

void WindowHost::ChangeZoom(double zoom) { window_.ChangeZoom(zoom); }

void WindowHost::UpdateLevelList() { window_.UpdateLevelList(); }

void WindowHost::Minimise() { window_.showMinimized(); }

void WindowHost::ShowPopUpMenu() { window_.ShowPopUpMenu(); }

void WindowHost::PresentView() { window_.PresentView(); }

void WindowHost::UpdatePointer() { window_.UpdatePointer(); }

void WindowHost::InsertHighScore(long score) { window_.OfferHighScore(score); }
