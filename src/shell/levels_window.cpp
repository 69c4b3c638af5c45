/*
 * Builds the rows and pictures of the levels window. Each row joins several sources for a level:
 * its name from the level text, progress from ctx.Progress (counted only while the level's text is
 * unchanged), par from the set's solutions file, and practice and best-run availability.
 * SolutionLines reads that file once per call to LevelsWindowRows, and StepsOf converts action
 * strings into step counts for the time texts.
 */
#include "shell/levels_window.h"

#include <map>
#include <sstream>

#include "display/info_bar.h"
#include "display/level_picture.h"
#include "game/play_actions.h"
#include "platform/file_system.h"
#include "platform/text_utils.h"
#include "shell/context.h"
#include "shell/level_progress.h"
#include "shell/practice.h"
#include "shell/solution_file.h"

namespace {

constexpr std::size_t kMaxSolutionsFile = 4 * 1024 * 1024;

}  // namespace

// Each line holds a level number, a seed and the actions; blank lines and lines starting with '#'
// are skipped. A later line for the same level replaces an earlier one, and lines that do not
// parse are dropped.
std::map<int, RecordedRun> SolutionLines(const std::string& setPath) {
    std::map<int, RecordedRun> solutions;
    if (setPath.empty()) return solutions;
    const auto text = ReadFilePrefix(SolutionsPathOf(setPath), kMaxSolutionsFile, nullptr);
    if (!text) return solutions;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int level = 0;
        unsigned long long seed = 0;
        std::string actions;
        // std::ws skips the blanks between the seed and the actions, so the actions start at their
        // first character.
        if (fields >> level >> seed && std::getline(fields >> std::ws, actions)) {
            // A file with CRLF line endings would otherwise leave '\r' at the end of the actions.
            if (!actions.empty() && actions.back() == '\r') actions.pop_back();
            solutions[level] = RecordedRun{seed, std::move(actions)};
        }
    }
    return solutions;
}

// Actions that fail to parse count as 0 steps. Type and Click actions add nothing; every other
// action adds one.
int StepsOf(const std::string& actions) {
    const auto parsed = ParseReplayActions(actions, nullptr);
    if (!parsed) return 0;
    int steps = 0;
    for (const ReplayAction& a : *parsed)
        steps += a.kind == ReplayAction::Kind::Type || a.kind == ReplayAction::Kind::Click ? 0 : 1;
    return steps;
}

// This is integer division, so 20 steps give TimeText(2).
std::string LevelTimeText(int steps) { return TimeText(steps / 8); }

std::vector<LevelsWindowRow> LevelsWindowRows(const Context& ctx) {
    std::vector<LevelsWindowRow> rows;
    const std::map<int, RecordedRun> solutions = SolutionLines(ctx.Set.SetPath);
    for (int n = 1; n <= static_cast<int>(ctx.Set.Levels.size()); ++n) {
        const std::string& text = ctx.Set.Levels[static_cast<std::size_t>(n - 1)];
        LevelsWindowRow row;
        row.Number = n;
        row.Name = ReadFieldFromText(text, "name", 40);
        // The best time and score show only when the stored hash matches the level's text as it is
        // now.
        if (const auto progress = ProgressOf(ctx.Progress.Table, ctx.Set.SetPath, n, text)) {
            row.Solved = progress->Solved;
            row.BestTime = LevelTimeText(progress->BestSteps);
            row.BestScore = DecimalText(progress->BestScore);
        }
        if (const auto found = solutions.find(n); found != solutions.end()) {
            row.Par = LevelTimeText(StepsOf(found->second.Actions));
            row.HasSolution = true;
        }
        row.CanPractise = PracticeOpen(ctx, n);
        row.HasBestRun = BestRunOf(ctx, n).has_value();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Surface> LevelsWindowPictures(const Context& ctx) {
    std::vector<LevelRecord> records;
    records.reserve(ctx.Set.Levels.size());
    // A one-level set with CurrentLevel 1 is filled in turn with each level's text, so each record
    // is read the same way.
    LevelSet one;   // each level read as the level in use would be
    one.CurrentLevel = 1;
    for (const LevelText& text : ctx.Set.Levels) {
        one.Levels = {text};
        FillLevelRecord(records.emplace_back(), one, ctx.StartupLevel, false);
    }
    return DrawLevelPictures(ctx, records);
}
