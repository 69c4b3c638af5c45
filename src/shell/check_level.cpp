/*
 * Runs the editor's level check. StartLevelCheck copies the level and the set, applies the level
 * rules to the copy and starts a LevelCheck, whose SearchThread runs the solver. The progress
 * dialog polls the check through CheckProgressText and CheckProgressPermille, and ReportOfCheck
 * turns the finished result into a message and the optional found win. OfferToWatchFoundSolution
 * then replays that win if the editor still shows the same level.
 */
#include "shell/check_level.h"

#include <algorithm>
#include <utility>

#include "display/info_bar.h"
#include "levels/validation.h"
#include "platform/cp1252.h"
#include "platform/file_utils.h"
#include "platform/text_utils.h"
#include "shell/context.h"
#include "shell/high_scores_dialog.h"
#include "shell/levels_window.h"
#include "shell/watch.h"

namespace {

constexpr const char* kParagraph = "\r\n\r\n";

// A count with the desktop's thousands separator.
std::string Count(std::size_t count, const NumberGrouping& grouping) {
    // The formatted score is converted from Windows-1252 to UTF-8 so that it can join the
    // translated patterns.
    return Cp1252ToUtf8(FormatScore(static_cast<long long>(count), grouping));
}

// A search's time as the game shows times: minutes and seconds.
std::string SearchTime(double seconds) { return TimeText(static_cast<int>(seconds)); }

// Where a kept solution goes, as the note under the win says it.
std::string KeepingNote(const Context& ctx, const WaitingSolution& found) {
    // The note names the solutions file when a kept solution is written at once, names the set
    // file when it waits for the next save, and names no file when the set has never been saved.
    switch (HowSolutionIsKept(ctx, found)) {
        case SolutionKeeping::AtOnce:
            return Ui::Format(Ui::Tr(kCheckKeptAtOnceText), {SplitPath(SolutionsPathOf(ctx.Set.SetPath)).name});
        case SolutionKeeping::AtNextSave:
            return Ui::Format(Ui::Tr(kCheckKeptAtSaveText), {SplitPath(ctx.Set.SetPath).name});
        case SolutionKeeping::AtFirstSave: break;
    }
    return Ui::Tr(kCheckKeptAtFirstSaveText);
}

}  // namespace

SolverLimits CheckLimits() {
    SolverLimits limits;
    limits.maxSeconds = kCheckSeconds;
    limits.keepEdges = false;
    return limits;
}

LevelCheck::LevelCheck(LevelSet set, int level, LevelRecord checked, const SolverLimits& limits)
    : level_(level),
      checked_(std::move(checked)),
      limits_(limits),
      search_([set = std::move(set), level](const SolverLimits& searchLimits) {
          return SolveLevelFromStart(set, level, kCheckSeed, searchLimits);
      },
              limits) {}

std::unique_ptr<LevelCheck> StartLevelCheck(Context& ctx, const SolverLimits& limits) {
    int level = ctx.Set.CurrentLevel;
    // A check can run only in the editor, outside a test, and with a current level of 1 or more.
    if (ctx.Mode != GameMode::Editing || ctx.Game.Testing || level < 1) return nullptr;
    // The rules a test of the level applies, on a copy: the editor's level stays as drawn.
    LevelRecord checked = ctx.Level;
    // CheckLevel may change the copy and shows its own message; when it refuses, nothing is
    // started.
    if (!CheckLevel(checked, &ctx.services)) return nullptr;
    // The set as it would be stored now, which is the set a solution is verified on.
    LevelSet set = ctx.Set;
    set.Loaded = true;
    // A level numbered past the stored levels is appended, and the search uses its new place as
    // the last level.
    if (level > static_cast<int>(set.Levels.size())) {
        set.Levels.push_back(LevelToText(checked));
        level = static_cast<int>(set.Levels.size());
    } else {
        set.Levels[static_cast<std::size_t>(level - 1)] = LevelToText(checked);
    }
    return std::make_unique<LevelCheck>(std::move(set), level, std::move(checked), limits);
}

std::string CheckProgressText(const SolverProgress& progress, double maxSeconds, const NumberGrouping& grouping) {
    return Ui::Format(Ui::Tr(kCheckProgressText),
                      {Count(progress.states, grouping), SearchTime(progress.seconds), SearchTime(maxSeconds)});
}

int CheckProgressPermille(const LevelCheck& check) {
    const double limit = check.Limits().maxSeconds;
    if (limit <= 0) return 0;
    // Example: 15 seconds of a 60-second limit gives 250; the clamp holds an overrun at 1000.
    return std::clamp(static_cast<int>(check.Progress().seconds / limit * 1000), 0, 1000);
}

CheckReport ReportOfCheck(const Context& ctx, const LevelCheck& check, const NumberGrouping& grouping) {
    CheckReport report;
    const LevelSolution& solution = check.Result();
    const SolverOutcome& outcome = solution.outcome;
    // A cancelled search leaves Shown false, so no message appears.
    if (outcome.cancelled) return report;
    report.Shown = true;
    // An error text from the search replaces every other report.
    if (!solution.error.empty()) {
        report.Text = solution.error;
        report.Icon = MessageIcon::Warning;
        return report;
    }
    const std::string states = Count(outcome.states, grouping);
    const std::string time = SearchTime(outcome.seconds);
    switch (outcome.result) {
        case SolverResult::Won: {
            WaitingSolution found;
            found.Level = check.Level();
            found.Tested = check.Checked();
            found.Seed = kCheckSeed;
            found.Actions = outcome.actions;
            // A single step has its own pattern, which carries only the level time.
            const int steps = StepsOf(outcome.actions);
            report.Text = steps == 1 ? Ui::Format(Ui::Tr(kCheckWonInOneStepText), {LevelTimeText(steps)})
                                     : Ui::Format(Ui::Tr(kCheckWonText), {DecimalText(steps), LevelTimeText(steps)});
            report.Text += "\r\n" + Ui::Format(Ui::Tr(kCheckExploredText), {states, time}) + kParagraph +
                           KeepingNote(ctx, found);
            report.Found = std::move(found);
            return report;
        }
        case SolverResult::Impossible:
            report.Text = Ui::Format(Ui::Tr(kCheckImpossibleText), {states, time});
            report.Icon = MessageIcon::Warning;
            return report;
        case SolverResult::Unknown: break;
    }
    if (outcome.outOfTime)
        report.Text = Ui::Format(Ui::Tr(kCheckOutOfTimeText), {SearchTime(check.Limits().maxSeconds), states});
    else if (outcome.outOfMemory)
        report.Text = Ui::Format(Ui::Tr(kCheckOutOfMemoryText),
                                 {Count(check.Limits().maxBytes >> 20, grouping), states, time});
    else
        report.Text = Ui::Format(Ui::Tr(kCheckNoAnswerText), {states, time});
    // Every report with neither a win nor a proof of impossibility ends with the note on what
    // makes a search long.
    report.Text += kParagraph + Ui::Tr(kCheckLimitNote);
    return report;
}

bool OfferToWatchFoundSolution(Context& ctx, const WaitingSolution& found) {
    // The found run belongs to its level; when the editor has moved to another level, nothing is
    // offered to watch.
    if (ctx.Set.CurrentLevel != found.Level) return false;
    return WatchTestRun(ctx, found.Seed, found.Actions);
}
