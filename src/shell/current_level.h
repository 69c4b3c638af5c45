#pragma once
// The level in use, between the set in memory and the program's context: filling its record
// (with its ground tiles), storing the edited level back, saving the set, and the start-up
// screen's level kept in the settings.

#include <string>

struct Context;

// Fills the level record from the current level, or from the start-up level at the start-up
// screen, and makes its ground tiles.
void FillCurrentLevel(Context& ctx);
// Stores the level being edited back into the set (after its check); true when nothing is edited.
bool StoreEditedLevel(Context& ctx);
// Stores the edited level, then writes the whole set to the file (or the current level to
// the clipboard for an empty path).
bool SaveLevelSet(Context& ctx, const std::string& path);
// Reads the start-up screen's level from the "Splash Screen" section of the settings.
void ReadStartupLevel(Context& ctx);
