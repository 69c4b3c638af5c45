#include "shell/solution_file.h"

#include <cctype>
#include <optional>
#include <vector>

#include "levels/level_set.h"
#include "platform/file_system.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"
#include "shell/context.h"
#include "platform/file_utils.h"

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr std::size_t kLargestSolutionsFile = 64u << 20;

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

// True when the set's file holds the level as it was tested, so that the solution replays
// it; both sides are read through a level record, so a hand-written level compares by what
// it means and not by its spelling.
bool TestedLevelIsSaved(const Context& ctx, const LevelRecord& tested) {
    const auto text = ReadFilePrefix(ctx.Set.SetPath, kMaxSetFileChars + 1, nullptr);
    if (!text) return false;
    LevelSet saved;
    saved.Levels = ParseLevelSetText(*text, kMaxLevels).levels;
    saved.CurrentLevel = ctx.Set.CurrentLevel;
    if (saved.CurrentLevel < 1 || saved.CurrentLevel > static_cast<int>(saved.Levels.size())) return false;
    LevelRecord record;
    FillLevelRecord(record, saved, {}, false);
    return LevelToText(record) == LevelToText(tested);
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

void OfferToKeepSolution(Context& ctx) {
    PlayRecording& recording = ctx.Recording;
    if (!recording.Finished || !recording.Won || !recording.Testing || ctx.Set.SetPath.empty()) return;
    recording.Finished = false;   // offered once

    const std::string path = SolutionsPathOf(ctx.Set.SetPath);
    const std::string name = SplitPath(path).name;
    std::string question = Ui::Format(Ui::Tr("You have won this level.\r\nKeep this run as the solution of level %1 in %2?"),
                                      {DecimalText(recording.Level), name});
    const LevelRecord& tested = ctx.Editor.LevelUnderTest ? *ctx.Editor.LevelUnderTest : ctx.Level;
    if (!TestedLevelIsSaved(ctx, tested))
        question += std::string(kCrLf) + kCrLf +
                    Ui::Format(Ui::Tr("The level as you tested it is not saved in %1 yet: save the set too, so that the solution plays it."),
                               {SplitPath(ctx.Set.SetPath).name});
    if (ctx.services.ShowMessage(question, MessageIcon::Question, MessageButtons::YesNo, kProgramTitle) !=
        MessageAnswer::Yes)
        return;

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
        text = NewSolutionsFile(SplitPath(ctx.Set.SetPath).name, name);
    }
    const std::string line =
        DecimalText(recording.Level) + " " + std::to_string(recording.Seed) + " " + recording.Actions;
    if (!ReplaceFileContent(path, WithSolutionLine(text, recording.Level, line), &error))
        Warn(ctx, Ui::Tr("The following error occurred saving %1:\r\n\r\n%2"), name, error);
}
