#pragma once
// Checking the level in the editor: the solver searches it from its start as it is drawn now
// (on seed 1, as `quillaby-cli solve` does) on a worker thread while the window shows how far
// it got, and then tells the result: the shortest win, which can be kept as the level's
// solution, or that the level cannot be won, or that the search reached its limit. Nothing of
// the editor changes: the search works on copies of the level and the set.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/solver.h"
#include "levels/level_record.h"
#include "levels/level_set.h"
#include "platform/services.h"
#include "platform/ui_text.h"
#include "shell/search_thread.h"
#include "shell/solution_file.h"

struct Context;
class NumberGrouping;

// The search's bounds in the window: a minute, and the solver's own memory bound.
inline constexpr double kCheckSeconds = 60;
inline constexpr std::uint64_t kCheckSeed = 1;

inline constexpr const char* kCheckProgressText =
    Ui::Mark("Looking for the shortest way to win this level...\r\n\r\nStates explored: %1\r\nTime: %2 of %3");
inline constexpr const char* kCheckWonText = Ui::Mark("This level can be won in %1 steps (level time %2).");
inline constexpr const char* kCheckWonInOneStepText = Ui::Mark("This level can be won in one step (level time %1).");
inline constexpr const char* kCheckExploredText = Ui::Mark("The search explored %1 states in %2.");
inline constexpr const char* kCheckKeptAtOnceText = Ui::Mark("A solution you keep is written into %1.");
inline constexpr const char* kCheckKeptAtSaveText =
    Ui::Mark("The level as checked is not saved in %1 yet: a solution you keep is written when you save the set, "
             "if the level is then as it was checked.");
inline constexpr const char* kCheckKeptAtFirstSaveText =
    Ui::Mark("This set of levels has not been saved yet: a solution you keep is written beside it when you first "
             "save it, if the level is then as it was checked.");
inline constexpr const char* kCheckImpossibleText =
    Ui::Mark("This level cannot be won from its start.\r\nThe search explored all %1 states it can reach, in %2.");
inline constexpr const char* kCheckOutOfTimeText =
    Ui::Mark("The search reached its time limit of %1 without finding a way to win this level.\r\nIt explored %2 states.");
inline constexpr const char* kCheckOutOfMemoryText =
    Ui::Mark("The search reached its memory limit of %1 MB without finding a way to win this level.\r\n"
             "It explored %2 states in %3.");
inline constexpr const char* kCheckNoAnswerText =
    Ui::Mark("The search ended without an answer.\r\nIt explored %1 states in %2.");
inline constexpr const char* kCheckLimitNote =
    Ui::Mark("Creatures and apes that move at random, and a level without a time limit, make the search much "
             "longer.");

// The limits of a check in the window: kCheckSeconds, the solver's default memory, and no
// record of the moves between states (only the shortest win is wanted).
SolverLimits CheckLimits();

// One check: the level as it was checked, and the search on its own thread.
class LevelCheck {
public:
    // Searches level `level` of the set (which holds the level as checked) from its start.
    LevelCheck(LevelSet set, int level, LevelRecord checked, const SolverLimits& limits);

    int Level() const { return level_; }
    const LevelRecord& Checked() const { return checked_; }
    const SolverLimits& Limits() const { return limits_; }

    void Cancel() { search_.Cancel(); }
    bool Done() const { return search_.Done(); }
    SolverProgress Progress() const { return search_.Progress(); }
    // Once Done().
    const LevelSolution& Result() const { return search_.Result(); }

private:
    int level_;
    LevelRecord checked_;
    SolverLimits limits_;
    SearchThread search_;   // last: it starts once the rest is in place, and goes first
};

// Starts a check of the level in the editor. Nothing starts outside the editor (a test of a
// level is no edit), nor for a level that breaks a rule of the level checks: its message is
// shown as a test of the level would show it, and the level stays as it is.
std::unique_ptr<LevelCheck> StartLevelCheck(Context& ctx, const SolverLimits& limits = CheckLimits());

// What the progress dialog shows while the search runs: the states explored and the time
// against the time limit, and the bar's share of the time limit used, in thousandths.
std::string CheckProgressText(const SolverProgress& progress, double maxSeconds, const NumberGrouping& grouping);
int CheckProgressPermille(const LevelCheck& check);

// The result, once the check is done. A search called off has nothing to say.
struct CheckReport {
    bool Shown = false;
    std::string Text;
    MessageIcon Icon = MessageIcon::Information;
    // The shortest win, as a run that can be kept as the level's solution (KeepSolution) or
    // watched; only when the level was won.
    std::optional<WaitingSolution> Found;
};
CheckReport ReportOfCheck(const Context& ctx, const LevelCheck& check, const NumberGrouping& grouping);

// Watching the found win played on the board, at the result of a check: a test of the level
// in the editor that plays the run, so that leaving it goes back to the editor as it was.
inline constexpr bool kCheckOffersWatch = true;
bool OfferToWatchFoundSolution(Context& ctx, const WaitingSolution& found);
