#pragma once
// The logic of the levels window (Game › Levels…): one row per level of the set in play with
// what the player has done on it and the par, the length of the level's solution when the
// set has a solutions file.

#include "platform/surface.h"
#include "platform/ui_text.h"
#include <string>
#include <vector>

struct Context;

struct LevelsWindowRow {
    int Number = 0;
    std::string Name;
    bool Solved = false;
    std::string BestTime;    // level time of the best run, "m:ss"; "" when not solved
    std::string BestScore;   // "" when not solved
    std::string Par;         // level time of the solution, "m:ss"; "" without one
};

// The headings of the window's columns, in order.
inline constexpr const char* kLevelsWindowColumns[] = {Ui::Mark("Level"),     Ui::Mark("Name"),       Ui::Mark("Solved"),
                                                   Ui::Mark("Best time"), Ui::Mark("Best score"), Ui::Mark("Par")};
inline constexpr const char* kLevelsWindowTitle = Ui::Mark("Levels");

// Steps of the game clock that a run of these actions takes (typing and clicks take none).
int StepsOf(const std::string& actions);
// Steps of the game clock as level time: two steps to each quarter of a second.
std::string LevelTimeText(int steps);

std::vector<LevelsWindowRow> LevelsWindowRows(const Context& ctx);
// A small picture of each level's map, in the order of the rows (the display's level picture).
std::vector<Surface> LevelsWindowPictures(const Context& ctx);
