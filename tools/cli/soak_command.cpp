/*
 * Runs the soak command. It parses the options, reads a level set once, then plays games until the
 * requested number of steps is reached, switching between levels of the set and generated levels.
 * One Random seeded from --seed builds each game's level, seed and whole action list before the
 * game is played, so the same options rebuild the same games. Play runs a game in a fresh headless
 * session, checks the step invariants after the start and after every action, and folds the game's
 * values into an FNV-1a digest, adding the board at the end. Each game is played twice and the two
 * digests must match.
 */
#include "soak_command.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/board.h"
#include "game/board_invariants.h"
#include "game/game_step.h"
#include "game/random.h"
#include "levels/level_set.h"
#include "platform/memory_settings_storage.h"
#include "shell/context.h"
#include "shell/data_folder.h"
#include "replay.h"
#include "shell/world_driver.h"

namespace {

// Printed after the reason whenever the arguments are refused.
const char* kUsage =
    "usage: quillaby-cli soak [--steps N] [--seed S] [--set SET.qby]\n"
    "Plays N random steps (default 100000) over every level of the set (the standard set\n"
    "by default) and over random levels, in games of a few thousand steps. After every step\n"
    "the board and the game's counters must hold their rules, and every game, played again\n"
    "from its seed and actions, must end in the same state.\n";

// An empty setPath means the standard set, looked up beside the program in RunSoakCommand.
struct SoakOptions {
    unsigned long long steps = 100000;
    unsigned long long seed = 1;
    std::string setPath;
};

// At most 19 digits and nothing else, so std::stoull cannot overflow or throw: the largest
// 19-digit number, 9999999999999999999, is below 2^64. Signs, spaces and an empty text are
// refused.
bool ReadNumber(const std::string& text, unsigned long long& value) {
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoull(text);
    return true;
}

// Every argument is read as an option followed by its value, so a lone last argument fails before
// its name is checked: "--steps" alone gives "--steps needs a value", "foo" alone gives "unknown
// argument 'foo'". Repeated options keep the last value.
std::optional<SoakOptions> ParseArguments(int argc, char** argv, std::string& error) {
    SoakOptions options;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            error = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown argument '" + arg + "'";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (arg == "--steps") {
            // Zero steps is refused with a non-number; the seed may be zero.
            if (!ReadNumber(value, options.steps) || options.steps == 0) {
                error = "the number of steps must be a whole number above 0";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!ReadNumber(value, options.seed)) {
                error = "the seed must be a whole number";
                return std::nullopt;
            }
        } else if (arg == "--set") {
            options.setPath = value;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

// On failure read_symlink leaves the error code set and returns an empty path, so the folder comes
// back as "" rather than throwing.
std::string ProgramFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().string();
}

// One game: a level (of the set, or one made up) and what is done in it.
struct Game {
    // Picks which of level (a 1-based index into the set) and text is used; the other is ignored.
    bool madeUp = false;
    int level = 1;               // in the set
    LevelText text;              // the made-up level
    unsigned long long seed = 0;
    // Built in full before the first play, so both plays of a game see the same list.
    std::vector<ReplayAction> actions;
};

// The characters a made-up map draws from: every map character, the composites, a filler
// now and then as a hand-written map may hold one, and plenty of floor.
const std::string& MapCharacters() {
    // Built once on first call and shared by every later call.
    static const std::string characters = std::string(kMapAlphabet) + "AbB23%&$c+" + kStarfishChar + kFillerChar;
    return characters;
}

// Each cell starts as floor and, with a chance of density percent, becomes a character drawn
// evenly from MapCharacters.
LevelText MadeUpLevel(Random& random) {
    const int width = random.Between(4, 40), height = random.Between(4, 40);
    const int density = random.Between(5, 60);   // percent of cells that are not floor
    std::string map(static_cast<std::size_t>(width * height), '.');
    for (char& cell : map)
        if (random.Below(100) < density) cell = MapCharacters()[static_cast<std::size_t>(random.Below(static_cast<int>(MapCharacters().size())))];
    // Exactly one '@' is written, over whatever was there, at an index below width*(height-1), so
    // never on the last row: with width 4 and height 4 it lands in cells 0 to 11.
    map[static_cast<std::size_t>(random.Below(width * (height - 1)))] = '@';
    // Written in the level file's own form with CRLF endings. Below(4) gives 0 to 3, so the time
    // is 0, 60, 120 or 180.
    std::string text = "\r\nname:\tMade up\r\ntime:\t" + std::to_string(random.Below(4) * 60) + "\r\nwidth:\t" +
                       std::to_string(width) + "\r\nheight:\t" + std::to_string(height) + "\r\n";
    // The first row carries "data:" and later rows only a tab. Row r is the slice of map starting
    // at r*width: with width 4, row 1 is cells 4 to 7.
    for (int row = 0; row < height; ++row)
        text += (row == 0 ? "data:\t" : "\t") + map.substr(static_cast<std::size_t>(row * width), static_cast<std::size_t>(width)) + "\r\n";
    return text;
}

// Mostly clock ticks and moves, as a player gives them; now and then typing (the typed
// codes), the pointer, pausing, and carrying on after a level or a pause. No boss key and no pop-up menu,
// which only concern the window.
ReplayAction RandomAction(Random& random, int width, int height) {
    ReplayAction action;
    // The roll splits into 45% ticks, 37% actions, 6% pointer or click, 4% typing and 8% carrying
    // on.
    const int roll = random.Below(100);
    if (roll < 45) {
        action.kind = ReplayAction::Kind::Tick;
    } else if (roll < 82) {
        // Codes 1 to 4 appear twice, so each is drawn 2 times in 12; code 7 never is.
        static constexpr int kActions[] = {0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 8};   // 8 pauses
        action.kind = ReplayAction::Kind::Act;
        action.action = kActions[random.Below(static_cast<int>(std::size(kActions)))];
    } else if (roll < 88) {
        action.kind = random.Chance(1, 2) ? ReplayAction::Kind::Pointer : ReplayAction::Kind::Click;
        // Coordinates come from the caller's width and height, which RunSoakCommand fixes at 40
        // whatever the level's size.
        action.x = random.Between(0, width);
        action.y = random.Between(0, height);
    } else if (roll < 92) {
        action.kind = ReplayAction::Kind::Type;
        // A single capital letter, A to Z.
        action.text = std::string(1, static_cast<char>('A' + random.Below(26)));
    } else {
        action.kind = ReplayAction::Kind::Proceed;
    }
    return action;
}

// FNV-1a over the eight bytes of value, lowest byte first; the mask keeps one byte of the shifted
// value.
void Mix(std::uint64_t& digest, long long value) {
    for (int i = 0; i < 8; ++i) {
        digest ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xFF;
        digest *= 1099511628211ull;
    }
}

// The game's own state after a step; the board is added at the end of the game.
void MixGame(std::uint64_t& digest, const Context& ctx) {
    // Mixed in a fixed order; reordering changes every digest, but both plays of a game use the
    // same order.
    const GameState& game = ctx.Game;
    for (long long value : {static_cast<long long>(ctx.Mode), static_cast<long long>(game.Score), static_cast<long long>(game.Lives),
                            static_cast<long long>(game.TimeLeft), static_cast<long long>(game.PlayerX),
                            static_cast<long long>(game.PlayerY), static_cast<long long>(game.Tick),
                            static_cast<long long>(game.KeysHeld), static_cast<long long>(game.CheatFlags),
                            static_cast<long long>(ctx.Set.CurrentLevel), static_cast<long long>(game.InBonusLevel)})
        Mix(digest, value);
    for (int count : game.ApeCounts) Mix(digest, count);
    // Each flying slot is packed into one number, with X shifted by 24 and Y by 12, before mixing.
    for (const FlyingSlot& slot : game.FlyingSlots) Mix(digest, (slot.X << 24) ^ (slot.Y << 12) ^ slot.Code);
}

void MixBoard(std::uint64_t& digest, const Context& ctx) {
    // Walks every layer from TerrainLayer to StampLayer in row order, so the layer constants must
    // run in that order.
    for (int layer = TerrainLayer; layer <= StampLayer; ++layer)
        for (int y = 0; y < ctx.Level.Height; ++y)
            for (int x = 0; x < ctx.Level.Width; ++x) Mix(digest, ctx.board.At(layer, x, y));
}

struct Outcome {
    // Indexed by the mode's value plus one, so a mode of -1 lands in entry 0.
    std::array<unsigned long long, 9> stepsByMode{};   // Editing .. SetComplete
    std::string broken;          // the first broken invariant, "" when none
    std::size_t step = 0;        // after which action (0: at the start)
    // Starts at the FNV-1a 64-bit offset basis.
    std::uint64_t digest = 14695981039346656037ull;
};

// Each call uses a new HeadlessSession, so the second play of a game inherits nothing from the
// first. A made-up level becomes a one-level set, which is why its game.level stays 1.
Outcome Play(const std::vector<LevelText>& setLevels, const Game& game) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    ctx.Set.Levels = game.madeUp ? std::vector<LevelText>{game.text} : setLevels;
    ctx.Set.SetPath = "soak.qby";   // never read: the set stays in memory
    ctx.Set.Loaded = true;
    ctx.Set.CurrentLevel = 1;

    Outcome outcome;
    // Records the step being checked and returns true when no invariant is broken; the caller
    // stops at the first false.
    auto check = [&](std::size_t step) {
        outcome.broken = FindBrokenStepInvariant(ctx.board, ctx.Level.Width, ctx.Level.Height, ctx.Game, ctx.Mode);
        outcome.step = step;
        return outcome.broken.empty();
    };
    // A level that cannot start is reported as broken after action 0.
    if (!StartReplay(ctx, game.level, game.seed)) {
        outcome.broken = "the level did not start";
        return outcome;
    }
    if (!check(0)) return outcome;
    for (std::size_t i = 0; i < game.actions.size(); ++i) {
        // The window resumes a paused game with its button; carrying on does it here.
        if (game.actions[i].kind == ReplayAction::Kind::Proceed && ctx.Mode == GameMode::Paused) RunRule(ctx, ResumePlay);
        else ApplyReplayAction(ctx, session.host, game.actions[i]);
        // On a broken invariant the game stops here, before this step is mixed or counted.
        if (!check(i + 1)) return outcome;
        MixGame(outcome.digest, ctx);
        ++outcome.stepsByMode[static_cast<std::size_t>(static_cast<int>(ctx.Mode) + 1)];
    }
    // The board joins the digest only once, after the last action, which keeps the per-step cost
    // to the game's own values.
    MixBoard(outcome.digest, ctx);
    return outcome;
}

// Games are shown counting from 1. A made-up level's text is printed in brackets so its line ends
// and edges stay visible.
void ReportFailure(const Game& game, unsigned long long number, const std::string& what, std::size_t step) {
    std::cerr << "soak: " << what << "\n  in game " << number + 1 << " ("
              << (game.madeUp ? "a made-up level" : "level " + std::to_string(game.level) + " of the set")
              << ", seed " << game.seed << ") after action " << step << " of " << game.actions.size()
              << "; the same --seed and --steps play it again\n";
    if (game.madeUp) std::cerr << "  the level:\n[" << game.text << "]\n";
}

}  // namespace

// Returns 2 for bad arguments, 1 for an unreadable set, a broken invariant or a mismatch, and 0
// otherwise.
int RunSoakCommand(int argc, char** argv) {
    std::string error;
    const auto options = ParseArguments(argc, argv, error);
    if (!options) {
        std::cerr << "quillaby-cli soak: " << error << "\n" << kUsage;
        return 2;
    }
    std::string setPath = options->setPath;
    if (setPath.empty()) {
        const std::string data = FindDataFolder(ProgramFolder());
        setPath = data.empty() ? std::string(kStandardSetName) : data + "/" + kStandardSetName;
    }
    std::vector<LevelText> setLevels;
    {
        RecordingServices services;
        MemorySettingsStorage storage;
        Context ctx(services, storage);
        if (!ReadLevelSet(ctx.Set, ctx.services, setPath)) {
            for (const auto& message : services.messages) std::cerr << message << "\n";
            return 1;
        }
        setLevels = ctx.Set.Levels;
    }

    const auto started = std::chrono::steady_clock::now();
    // One stream feeds level making, seeds and actions in order, so any extra draw changes every
    // later game for the same --seed.
    Random random(options->seed);
    unsigned long long steps = 0, games = 0, madeUpGames = 0;
    std::array<unsigned long long, 9> stepsByMode{};
    int nextLevel = 0;
    while (steps < options->steps) {
        Game game;
        // Every other game plays the next level of the set, in turn; the others a made-up one.
        game.madeUp = games % 2 == 1;
        int width = 40, height = 40;
        if (game.madeUp) {
            game.text = MadeUpLevel(random);
            ++madeUpGames;
        } else {
            game.level = nextLevel + 1;
            // Wraps around the set: with 3 levels, the set's games play 1, 2, 3, 1, and so on.
            nextLevel = (nextLevel + 1) % static_cast<int>(setLevels.size());
        }
        game.seed = random.NextU32();
        // Clipped to the steps left, so the total ends at exactly --steps: with 100000 asked,
        // 99000 done and a roll of 2500, the game gets 1000.
        const unsigned long long length = std::min<unsigned long long>(random.Between(500, 4000), options->steps - steps);
        for (unsigned long long i = 0; i < length; ++i) game.actions.push_back(RandomAction(random, width, height));

        const Outcome first = Play(setLevels, game);
        if (!first.broken.empty()) {
            ReportFailure(game, games, "broken invariant: " + first.broken, first.step);
            return 1;
        }
        // The second play only compares digests; its invariants already held in the first.
        const Outcome again = Play(setLevels, game);
        if (again.digest != first.digest) {
            ReportFailure(game, games, "the same seed and actions ended in a different state", game.actions.size());
            return 1;
        }
        steps += length;
        ++games;
        for (std::size_t mode = 0; mode < stepsByMode.size(); ++mode) stepsByMode[mode] += first.stepsByMode[mode];
    }
    // The time covers both plays of every game.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soak: %llu steps in %llu games (%llu on the set's %zu levels, %llu on made-up levels), seed %llu:\n"
                "every invariant held after every step, and every game played again ended the same.\n"
                "%.1f s, %.0f steps a second (each game played twice)\n",
                steps, games, games - madeUpGames, setLevels.size(), madeUpGames, options->seed, seconds,
                seconds > 0 ? static_cast<double>(steps) / seconds : 0.0);
    std::printf("steps ending in each mode:");
    // Only modes that ended some step are shown; subtracting one turns the index back into the
    // mode's value.
    for (std::size_t mode = 0; mode < stepsByMode.size(); ++mode)
        if (stepsByMode[mode] > 0)
            std::printf(" %s %.1f%%", GameModeName(static_cast<int>(mode) - 1).c_str(),
                        100.0 * static_cast<double>(stepsByMode[mode]) / static_cast<double>(steps));
    std::printf("\n");
    return 0;
}
