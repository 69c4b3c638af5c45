/*
 * Runs the verify command. RunVerifyCommand reads the arguments, the level set and the solutions
 * file; ParseSolutions turns the file's text into one line per level. VerifySolutions replays each
 * level's line, first with its own seed and then with seeds 1 to kOtherSeeds, each through
 * ReplaySolution in a fresh headless session, and prints a verdict per level. It exits with 0 when
 * every level passes, 1 when a level fails or a file cannot be read or parsed, and 2 for misuse.
 */
#include "verify_command.h"

#include <cctype>
#include <iostream>

#include "platform/file_system.h"
#include "platform/memory_settings_storage.h"
#include "shell/context.h"
#include "shell/solution_file.h"
#include "replay.h"

namespace {

// Digits only, with no sign or spaces, and leading zeros allowed. value*10+digit stays at most max
// exactly when value <= (max-digit)/10. With max 200, "200" passes (20 <= 20), but "201" fails (20
// > 199/10 = 19), before any overflow.
bool ReadNumber(std::string_view text, unsigned long long max, unsigned long long& value) {
    if (text.empty() || text.size() > 20) return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        const auto digit = static_cast<unsigned long long>(c - '0');
        if (value > (max - digit) / 10) return false;
        value = value * 10 + digit;
    }
    return true;
}

// Splits on runs of whitespace, so a trailing "\r" is dropped too. The views point into line and
// live only as long as its text.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos]))) ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && !std::isspace(static_cast<unsigned char>(line[pos]))) ++pos;
        // Skips the empty word left when the line ends in whitespace.
        if (pos > start) words.push_back(line.substr(start, pos - start));
    }
    return words;
}

const char* kUsage = "usage: quillaby-cli verify SET.qby SOLUTIONS [--min-other-seeds N]\n";

}  // namespace

std::optional<std::map<int, SolutionLine>> ParseSolutions(std::string_view text, std::string* error) {
    std::map<int, SolutionLine> lines;
    // Counts every line, including blank and comment lines, so errors name the file's real line,
    // starting from 1.
    int lineNumber = 0;
    auto fail = [&](const std::string& reason) -> std::optional<std::map<int, SolutionLine>> {
        if (error) *error = "line " + std::to_string(lineNumber) + ": " + reason;
        return std::nullopt;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // A last line without a newline is still read.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        const auto words = Words(line);
        // A comment is any line whose first word starts with '#', so it may be indented; Words
        // never returns an empty word.
        if (words.empty() || words[0].front() == '#') continue;
        // The actions must be a single word, with no spaces inside.
        if (words.size() != 3) return fail("expected LEVEL SEED ACTIONS");
        SolutionLine solution;
        unsigned long long level = 0;
        if (!ReadNumber(words[0], 200, level) || level < 1) return fail("the level must be a number from 1 to 200");
        if (!ReadNumber(words[1], ~0ull, solution.seed)) return fail("the seed must be a whole number");
        std::string actionError;
        // The actions are parsed here only so that a bad line is reported with its line number;
        // only their text is kept.
        if (!ParseReplayActions(words[2], &actionError)) return fail("bad actions: " + actionError);
        solution.level = static_cast<int>(level);
        solution.actions = std::string(words[2]);
        // emplace keeps the first line for a level and returns false for a second one.
        if (!lines.emplace(solution.level, solution).second)
            return fail("level " + std::to_string(level) + " has a solution already");
    }
    return lines;
}

ReplayOutcome ReplaySolution(const LevelSet& set, int level, unsigned long long seed, std::string_view actions) {
    // A fresh game for every replay, so nothing (a special mode typed, a status line) carries over.
    HeadlessSession session;
    Context& ctx = session.ctx;
    // The whole set is copied into the new session.
    ctx.Set = set;
    ReplayOutcome outcome;
    const auto parsed = ParseReplayActions(actions, nullptr);
    // If the actions do not parse, the level is out of range, or it fails to start, no action is
    // applied and the outcome is read from the session as it stands.
    if (parsed && level >= 1 && level <= static_cast<int>(set.Levels.size()) && StartReplay(ctx, level, seed)) {
        for (const auto& action : *parsed) ApplyReplayAction(ctx, session.host, action);
    }
    outcome.mode = static_cast<int>(ctx.Mode);
    // Won means this level's own end: not a bonus level or a later level reached with ">".
    outcome.won = ctx.Mode == GameMode::LevelComplete && !ctx.Game.InBonusLevel && ctx.Set.CurrentLevel == level;
    // Score and ticks are reported whether or not the level was won.
    outcome.score = ctx.Game.Score;
    outcome.levelTicks = ctx.Game.LevelTicks;
    return outcome;
}

bool VerifySolutions(const LevelSet& set, const std::map<int, SolutionLine>& solutions, int minOtherSeeds,
                     std::ostream& out) {
    bool allGood = true;
    const int count = static_cast<int>(set.Levels.size());
    // Lines for levels beyond the set are reported here, because the loop below only visits the
    // set's own levels.
    for (const auto& [level, line] : solutions) {
        if (level > count) {
            out << "Level " << level << ": the set has only " << count << " levels\n";
            allGood = false;
        }
    }
    for (int level = 1; level <= count; ++level) {
        const auto found = solutions.find(level);
        if (found == solutions.end()) {
            out << "Level " << level << ": no solution\n";
            allGood = false;
            continue;
        }
        const SolutionLine& line = found->second;
        const ReplayOutcome outcome = ReplaySolution(set, level, line.seed, line.actions);
        int otherWins = 0;
        // Every seed replays the same action text, and a seed equal to the line's own is counted
        // again.
        for (int seed = 1; seed <= kOtherSeeds; ++seed)
            if (ReplaySolution(set, level, static_cast<unsigned long long>(seed), line.actions).won) ++otherWins;
        // A level passes only when its own seed wins and enough of the other seeds win; with
        // minOtherSeeds 0 the other seeds are only reported.
        const bool good = outcome.won && otherWins >= minOtherSeeds;
        allGood = allGood && good;
        // "TOO FEW" marks a level whose own seed won but whose other seeds fell short.
        out << "Level " << level << ": " << (outcome.won ? "won" : "NOT WON") << " (" << GameModeName(outcome.mode)
            << ", score " << outcome.score << ", ticks " << outcome.levelTicks << "), other seeds won " << otherWins
            << "/" << kOtherSeeds << (outcome.won && !good ? " TOO FEW" : "") << "\n";
    }
    out << (allGood ? "All levels verified.\n" : "Some levels failed.\n");
    return allGood;
}

int RunVerifyCommand(const std::vector<std::string>& args) {
    int minOtherSeeds = 0;
    std::vector<std::string> paths;
    // The option may come anywhere; every other argument is a path, the set first and the
    // solutions second.
    for (std::size_t i = 0; i < args.size(); ++i) {
        unsigned long long value = 0;
        if (args[i] == "--min-other-seeds") {
            // The limit of kOtherSeeds allows 0 to 10.
            if (i + 1 >= args.size() || !ReadNumber(args[i + 1], kOtherSeeds, value)) {
                std::cerr << "quillaby-cli: --min-other-seeds needs a number from 0 to " << kOtherSeeds << "\n" << kUsage;
                return 2;
            }
            minOtherSeeds = static_cast<int>(value);
            ++i;
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.size() != 2) {
        std::cerr << "quillaby-cli: verify needs a level-set file and a solutions file\n" << kUsage;
        return 2;
    }

    RecordingServices services;
    MemorySettingsStorage storage;
    Context ctx(services, storage);
    if (!ReadLevelSet(ctx.Set, ctx.services, paths[0])) {
        for (const auto& message : services.messages) std::cerr << message << "\n";
        return 1;
    }
    // The game's own reader: a pipe, a device or a folder is refused without waiting on it,
    // and no more than the game's largest solutions file is read.
    std::string error;
    // Reads one byte past the limit, so a file of exactly the limit passes and a larger one shows
    // up by its size.
    const auto text = ReadFilePrefix(paths[1], kLargestSolutionsFile + 1, &error);
    if (!text || text->size() > kLargestSolutionsFile) {
        std::cerr << "quillaby-cli: cannot read " << paths[1] << ": " << (text ? "the file is too large" : error)
                  << "\n";
        return 1;
    }
    const auto solutions = ParseSolutions(*text, &error);
    if (!solutions) {
        std::cerr << paths[1] << ": " << error << "\n";
        return 1;
    }
    return VerifySolutions(ctx.Set, *solutions, minOtherSeeds, std::cout) ? 0 : 1;
}
