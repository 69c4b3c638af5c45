// quillaby-cli: checks the levels of a set, replays a game from a seed and a string of
// actions and prints where it ended, or verifies a set's recorded solutions.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "edit_command.h"
#include "game/level_start.h"
#include "levels/validation.h"
#include "platform/memory_settings_storage.h"
#include "shell/context.h"
#include "shell/current_level.h"
#include "replay.h"
#include "solve_command.h"
#include "verify_command.h"
#include "soak_command.h"

#ifdef QUILLABY_CLI_RENDER
#include "render_command.h"
#endif

namespace {

// Reads the set; on failure prints the message the reader showed.
bool LoadSet(Context& ctx, RecordingServices& services, const std::string& path) {
    if (ReadLevelSet(ctx.Set, ctx.services, path)) return true;
    for (const auto& message : services.messages) std::cerr << message << "\n";
    return false;
}

// The reader's notices (a later version's header, levels dropped for being too many) come
// first: a designer checking a file must learn that not all of it was read.
int Check(Context& ctx, RecordingServices& services) {
    for (const auto& message : services.messages) std::cout << message << "\n";
    services.messages.clear();
    bool allPass = true;
    const int count = static_cast<int>(ctx.Set.Levels.size());
    for (int level = 1; level <= count; ++level) {
        ctx.Mode = GameMode::Editing;
        ctx.Set.CurrentLevel = static_cast<std::int16_t>(level);
        FillCurrentLevel(ctx);
        services.messages.clear();
        const bool passed = CheckLevel(ctx.Level, &ctx.services);
        allPass = allPass && passed;
        std::cout << "Level " << level << ": " << ctx.Level.Name << "\n  " << StatisticsLine(ctx.Level) << "\n";
        for (const auto& message : services.messages) std::cout << "  " << message << "\n";
    }
    return allPass ? 0 : 1;
}

int Play(Context& ctx, RecordingServices& services, ReplayHost& host, const CliOptions& options) {
    const int count = static_cast<int>(ctx.Set.Levels.size());
    if (options.level > count) {
        std::cerr << "The set has " << count << " level" << (count == 1 ? "" : "s") << ".\n" << CliUsage();
        return 2;
    }
    const auto actions = ParseReplayActions(options.actions, nullptr);
    if (!StartReplay(ctx, options.level, options.seed)) {
        for (const auto& message : services.messages) std::cerr << message << "\n";
        return 1;
    }
    for (const auto& replayAction : *actions) ApplyReplayAction(ctx, host, replayAction);
    std::cout << ReplayReport(ctx, services, options.json);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "edit") return RunEditCommand({argv + 2, argv + argc});
#ifdef QUILLABY_CLI_RENDER
    if (argc > 1 && std::string(argv[1]) == "render") return RunRenderCommand(argc - 2, argv + 2);
#endif
    if (argc > 1 && std::string(argv[1]) == "soak") return RunSoakCommand(argc - 2, argv + 2);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "verify") return RunVerifyCommand({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "solve") return RunSolveCommand({args.begin() + 1, args.end()});
    std::string error;
    const auto options = ParseCliArguments(args, &error);
    if (!options || options->command == CliOptions::Command::Help) {
        std::ostream& out = options ? std::cout : std::cerr;
        if (!options) out << "quillaby-cli: " << error << "\n";
        out << CliUsage();
#ifdef QUILLABY_CLI_RENDER
        out << "       quillaby-cli render SET.qby LEVEL|startup|bonus|final OUT.png [--seed N] [--actions A]\n"
               "                           [--scale Z] [--bar 0|1|2] [--intro] [--size WxH] [--sprites DIR]\n";
#endif
        return options ? 0 : 2;
    }

    HeadlessSession session;
    Context& ctx = session.ctx;
    RecordingServices& services = session.services;
    if (!LoadSet(ctx, services, options->setPath)) return 1;
    if (options->command == CliOptions::Command::Check) return Check(ctx, services);
    services.messages.clear();   // notices from reading (a later version) are not part of the game
    return Play(ctx, services, session.host, *options);
}
