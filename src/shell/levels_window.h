#pragma once
// The logic of the levels window (Game › Levels…): one row per level of the set in play with
// what the player has done on it and the par, the length of the level's solution when the
// set has a solutions file.

#include "platform/surface.h"
#include "platform/ui_text.h"
#include <cstdint>
#include <map>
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
    bool CanPractise = false;
    bool HasSolution = false;   // the set's solutions file has the level's run, to watch
    bool HasBestRun = false;    // the progress keeps the player's best run, to watch
};

// A run of a level: the seed the play began with and its actions.
struct RecordedRun {
    std::uint64_t Seed = 0;
    std::string Actions;
};

// The runs of the set's solutions file by level; none without a file.
std::map<int, RecordedRun> SolutionLines(const std::string& setPath);

// The headings of the window's columns, in order.
inline constexpr const char* kLevelsWindowColumns[] = {Ui::Mark("Level"),     Ui::Mark("Name"),       Ui::Mark("Solved"),
                                                   Ui::Mark("Best time"), Ui::Mark("Best score"), Ui::Mark("Par")};
inline constexpr const char* kLevelsWindowTitle = Ui::Mark("Levels");
// The window's buttons, and why each may be unavailable for the chosen level.
inline constexpr const char* kPractiseButton = Ui::Mark("&Practise");
inline constexpr const char* kWatchButton = Ui::Mark("&Watch");
inline constexpr const char* kWatchBestButton = Ui::Mark("Watch my &best");
inline constexpr const char* kPractiseTip = Ui::Mark("Play this level alone: no lives lost for good, no high score");
inline constexpr const char* kPractiseClosedTip =
    Ui::Mark("Reach this level in the game first: solve the level before it");
inline constexpr const char* kWatchTip = Ui::Mark("Watch the level's solution");
inline constexpr const char* kNoSolutionTip = Ui::Mark("This set has no solution for this level");
inline constexpr const char* kWatchBestTip = Ui::Mark("Watch your best run of this level");
inline constexpr const char* kNoBestRunTip = Ui::Mark("You have not solved this level yet");

// Steps of the game clock that a run of these actions takes (typing and clicks take none).
int StepsOf(const std::string& actions);
// Steps of the game clock as level time: two steps to each quarter of a second.
std::string LevelTimeText(int steps);

std::vector<LevelsWindowRow> LevelsWindowRows(const Context& ctx);
// A small picture of each level's map, in the order of the rows (the display's level picture).
std::vector<Surface> LevelsWindowPictures(const Context& ctx);
