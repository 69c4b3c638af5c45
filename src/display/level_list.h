#pragma once
// The entries of the editor's level list cmbLevels: "Level 3  [Easy Start]".

#include <string>
#include <vector>

struct Screen;

// One entry per level of the set, in order. The current level shows the level record's
// name, so a renamed level reads right before it is stored.
std::vector<std::string> LevelListEntries(const Screen& screen);
