#include "shell/level_progress.h"

#include <filesystem>
#include <sstream>

#include "platform/file_system.h"
#include "shell/context.h"
#include "shell/levels_window.h"
#include "shell/set_files.h"

namespace {

constexpr std::size_t kMaxProgressFile = 16 * 1024 * 1024;

}  // namespace

std::uint64_t LevelTextHash(const std::string& levelText) {
    std::uint64_t hash = 1469598103934665603ULL;   // FNV-1a
    for (unsigned char c : levelText) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

// One line per level, fields separated by tabs: set path, level, text hash, solved, best
// steps, best score, best seed, best actions. A set path holds no tab or line break.
ProgressTable ReadProgress(const std::string& path) {
    ProgressTable table;
    if (path.empty()) return table;
    // A write killed before its rename left the old file whole and its temporary beside it.
    RemoveLeftoverTemporaries(path);
    const auto text = ReadFilePrefix(path, kMaxProgressFile, nullptr);
    if (!text) return table;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string setPath, level, hash, solved, steps, score, seed, actions;
        if (!std::getline(fields, setPath, '\t') || !std::getline(fields, level, '\t') ||
            !std::getline(fields, hash, '\t') || !std::getline(fields, solved, '\t') ||
            !std::getline(fields, steps, '\t') || !std::getline(fields, score, '\t') ||
            !std::getline(fields, seed, '\t'))
            continue;
        std::getline(fields, actions);
        try {
            LevelProgress progress;
            progress.TextHash = std::stoull(hash, nullptr, 16);
            progress.Solved = solved == "1";
            progress.BestSteps = std::stoi(steps);
            progress.BestScore = std::stoi(score);
            progress.BestSeed = std::stoull(seed);
            progress.BestActions = actions;
            table[{setPath, std::stoi(level)}] = progress;
        } catch (const std::exception&) {
            continue;   // a damaged line: that level starts afresh
        }
    }
    return table;
}

bool WriteProgress(const std::string& path, const ProgressTable& table, std::string* error) {
    std::ostringstream out;
    for (const auto& [key, p] : table) {
        out << key.first << '\t' << key.second << '\t' << std::hex << p.TextHash << std::dec << '\t'
            << (p.Solved ? 1 : 0) << '\t' << p.BestSteps << '\t' << p.BestScore << '\t' << p.BestSeed << '\t'
            << p.BestActions << '\n';
    }
    return ReplaceFileContent(path, out.str(), error);
}

std::optional<LevelProgress> ProgressOf(const ProgressTable& table, const std::string& setPath, int level,
                                        const std::string& levelText) {
    const auto found = table.find({setPath, level});
    if (found == table.end() || found->second.TextHash != LevelTextHash(levelText)) return std::nullopt;
    return found->second;
}

bool RecordWin(ProgressTable& table, const std::string& setPath, int level, const std::string& levelText,
               int steps, int score, std::uint64_t seed, const std::string& actions) {
    const std::uint64_t hash = LevelTextHash(levelText);
    LevelProgress& entry = table[{setPath, level}];
    const bool fresh = !entry.Solved || entry.TextHash != hash;
    const bool better = fresh || score > entry.BestScore || (score == entry.BestScore && steps < entry.BestSteps);
    if (!better) return false;
    entry = LevelProgress{hash, true, steps, score, seed, actions};
    return true;
}

void NoteLevelWon(Context& ctx) {
    const PlayRecording& recording = ctx.Recording;
    if (!recording.Won || recording.Testing || recording.Watched || ctx.Progress.Path.empty()) return;
    const int level = recording.Level;
    if (level < 1 || level > static_cast<int>(ctx.Set.Levels.size())) return;
    const int steps = StepsOf(recording.Actions);
    const int score = ctx.Game.Score - ctx.Game.LevelScoreAtStart;
    const std::string& text = ctx.Set.Levels[static_cast<std::size_t>(level - 1)];
    if (!RecordWin(ctx.Progress.Table, ctx.Set.SetPath, level, text, steps, score, recording.Seed, recording.Actions))
        return;
    // A failed write is not worth interrupting the game for: the progress holds for this run
    // and goes to the file with the next win.
    MakeFolder(std::filesystem::path(ctx.Progress.Path).parent_path().string());   // made at the first win
    WriteProgress(ctx.Progress.Path, ctx.Progress.Table, nullptr);
}
