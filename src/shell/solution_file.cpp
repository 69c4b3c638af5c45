#include "shell/solution_file.h"

#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "levels/level_set.h"
#include "platform/file_system.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"
#include "shell/context.h"
#include "platform/file_utils.h"

namespace {

constexpr const char* kCrLf = "\r\n";

// The level a line gives a solution for; 0 for a comment, a blank or anything else.
int LevelOfLine(std::string_view line) {
    std::size_t pos = 0;
    while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos]))) ++pos;
    const std::size_t start = pos;
    long long level = 0;
    while (pos < line.size() && std::isdigit(static_cast<unsigned char>(line[pos])) && pos - start < 6)
        level = level * 10 + (line[pos++] - '0');
    if (pos == start || (pos < line.size() && !std::isspace(static_cast<unsigned char>(line[pos])))) return 0;
    return static_cast<int>(level);
}

std::string NewSolutionsFile(std::string_view setName, std::string_view solutionsName) {
    return "# Solutions of " + std::string(setName) + ": LEVEL SEED ACTIONS, replayed by\n# quillaby-cli verify " +
           std::string(setName) + " " + std::string(solutionsName) + "\n";
}

// A level's text as the level record reads it, so that levels compare by what they mean and
// not by their spelling.
std::string MeaningOf(const LevelText& text) {
    LevelSet set;
    set.Levels.push_back(text);
    set.CurrentLevel = 1;
    LevelRecord record;
    FillLevelRecord(record, set, {}, false);
    return LevelToText(record);
}

std::string MeaningOf(const LevelRecord& level) { return MeaningOf(LevelToText(level)); }

bool HoldsAt(const std::vector<LevelText>& levels, int number, const std::string& meaning) {
    return number >= 1 && number <= static_cast<int>(levels.size()) &&
           MeaningOf(levels[static_cast<std::size_t>(number - 1)]) == meaning;
}

// The number of the level in the list that is the tested one: its own number when it still
// stands there, else the first level like it (levels added or removed before it move it);
// 0 when the list does not hold it.
int WhereIs(const std::vector<LevelText>& levels, int number, const LevelRecord& tested) {
    const std::string wanted = MeaningOf(tested);
    if (HoldsAt(levels, number, wanted)) return number;
    for (int other = 1; other <= static_cast<int>(levels.size()); ++other)
        if (HoldsAt(levels, other, wanted)) return other;
    return 0;
}

// True when the set's file holds the tested level at its number, so that the solution replays it.
bool TestedLevelIsSaved(const Context& ctx, int number, const LevelRecord& tested) {
    const auto text = ReadFilePrefix(ctx.Set.SetPath, kMaxSetFileChars + 1, nullptr);
    return text && HoldsAt(ParseLevelSetText(*text, kMaxLevels).levels, number, MeaningOf(tested));
}

// The pattern names the file as %1 and the error as %2.
void Warn(Context& ctx, const std::string& pattern, const std::string& file, const std::string& error) {
    Inform(ctx.services, Ui::Format(pattern, {file, error}), MessageIcon::Warning);
}

}  // namespace

std::string SolutionsPathOf(std::string_view setPath) {
    const PathParts parts = SplitPath(setPath);
    const std::size_t dot = parts.name.rfind('.');
    const std::size_t cut = dot == std::string::npos || dot == 0 ? setPath.size() : setPath.size() - (parts.name.size() - dot);
    return std::string(setPath.substr(0, cut)) + ".solutions";
}

std::string WithSolutionLine(std::string_view text, int level, std::string_view line) {
    const std::string newline = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::vector<std::string_view> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view one = text.substr(pos, end - pos);
        if (!one.empty() && one.back() == '\r') one.remove_suffix(1);
        lines.push_back(one);
        pos = end + 1;
    }
    std::string out;
    bool placed = false;
    // Comments before a later level's line belong to it: the new line goes right after the
    // last line of an earlier level when there is one.
    std::optional<std::size_t> afterEarlier;
    for (std::string_view one : lines) {
        const int lineLevel = LevelOfLine(one);
        if (lineLevel == level) {
            if (!placed) out += std::string(line) + newline;
            placed = true;
            continue;
        }
        if (!placed && lineLevel > level) {
            out.insert(afterEarlier.value_or(out.size()), std::string(line) + newline);
            placed = true;
        }
        out += std::string(one) + newline;
        if (lineLevel != 0 && lineLevel < level) afterEarlier = out.size();
    }
    if (!placed) out += std::string(line) + newline;
    return out;
}

namespace {

// Writes the run as the level's line in the solutions file beside the set.
void WriteSolution(Context& ctx, const std::string& setPath, int level, const WaitingSolution& run) {
    const std::string path = SolutionsPathOf(setPath);
    const std::string name = SplitPath(path).name;
    std::string text;
    std::string error;
    if (FileExists(path)) {
        const auto read = ReadFilePrefix(path, kLargestSolutionsFile, &error);
        if (!read || read->size() >= kLargestSolutionsFile) {
            Warn(ctx, Ui::Tr("The following error occurred reading %1:\r\n\r\n%2"), name,
                 read ? Ui::Tr("The file is too large.") : error);
            return;
        }
        text = *read;
    } else {
        text = NewSolutionsFile(SplitPath(setPath).name, name);
    }
    const std::string line = DecimalText(level) + " " + std::to_string(run.Seed) + " " + run.Actions;
    if (!ReplaceFileContent(path, WithSolutionLine(text, level, line), &error)) Warn(ctx, Ui::Tr("The following error occurred saving %1:\r\n\r\n%2"), name, error);
}

// Writes the run at once when the set's file holds its level as played, else leaves it
// waiting for the set's save.
void KeepRun(Context& ctx, WaitingSolution run, bool levelSaved) {
    if (levelSaved) {
        WriteSolution(ctx, ctx.Set.SetPath, run.Level, run);
        return;
    }
    // A later win of the same level replaces the run waiting for it.
    std::erase_if(ctx.WaitingSolutions, [&run](const WaitingSolution& other) { return other.Level == run.Level; });
    ctx.WaitingSolutions.push_back(std::move(run));
}

}  // namespace

void OfferToKeepSolution(Context& ctx) {
    PlayRecording& recording = ctx.Recording;
    // A run watched to its win is no win of the player's.
    if (!recording.Finished || !recording.Won || !recording.Testing || recording.Watched) return;
    recording.Finished = false;   // offered once, at the win

    WaitingSolution run;
    run.Level = recording.Level;
    run.Tested = ctx.Editor.LevelUnderTest ? *ctx.Editor.LevelUnderTest : ctx.Level;
    run.Seed = recording.Seed;
    run.Actions = recording.Actions;
    const SolutionKeeping keeping = HowSolutionIsKept(ctx, run);
    const bool setSaved = keeping != SolutionKeeping::AtFirstSave;
    const bool levelSaved = keeping == SolutionKeeping::AtOnce;

    std::string question =
        setSaved ? Ui::Format(Ui::Tr("You have won this level.\r\nKeep this run as the solution of level %1 in %2?"),
                              {DecimalText(run.Level), SplitPath(SolutionsPathOf(ctx.Set.SetPath)).name})
                 : Ui::Format(Ui::Tr("You have won this level.\r\nKeep this run as the solution of level %1?"),
                              {DecimalText(run.Level)});
    if (!setSaved)
        question += std::string(kCrLf) + kCrLf +
                    Ui::Tr("This set of levels has not been saved yet: the run will be kept beside it when you first "
                           "save it, if the level is then as you tested it.");
    else if (!levelSaved)
        question += std::string(kCrLf) + kCrLf +
                    Ui::Format(Ui::Tr("The level as you tested it is not saved in %1 yet: the run will be kept when "
                                      "you save the set, if the level is then as you tested it."),
                               {SplitPath(ctx.Set.SetPath).name});
    if (ctx.services.ShowMessage(question, MessageIcon::Question, MessageButtons::YesNo, kProgramTitle) !=
        MessageAnswer::Yes)
        return;
    KeepRun(ctx, std::move(run), levelSaved);
}

SolutionKeeping HowSolutionIsKept(const Context& ctx, const WaitingSolution& run) {
    if (ctx.Set.SetPath.empty()) return SolutionKeeping::AtFirstSave;
    return TestedLevelIsSaved(ctx, run.Level, run.Tested) ? SolutionKeeping::AtOnce : SolutionKeeping::AtNextSave;
}

void KeepSolution(Context& ctx, WaitingSolution run) {
    const bool levelSaved = HowSolutionIsKept(ctx, run) == SolutionKeeping::AtOnce;
    KeepRun(ctx, std::move(run), levelSaved);
}

void KeepWaitingSolutions(Context& ctx, const std::string& setPath) {
    std::vector<WaitingSolution> waiting = std::exchange(ctx.WaitingSolutions, {});
    for (const WaitingSolution& run : waiting) {
        const int level = WhereIs(ctx.Set.Levels, run.Level, run.Tested);
        if (level != 0) {
            WriteSolution(ctx, setPath, level, run);
            continue;
        }
        Inform(ctx.services,
               Ui::Format(Ui::Tr("The run you kept for level %1 was not saved as its solution: the level has "
                                 "changed since you tested it."),
                          {DecimalText(run.Level)}),
               MessageIcon::Information);
    }
}
