// quillaby-cli: checks the levels of a set, or replays a game from a seed and a string of
// actions and prints where it ended.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "game/level_start.h"
#include "levels/validation.h"
#include "platform/fake_services.h"
#include "shell/context.h"
#include "shell/replay.h"
#include "soak_command.h"

#ifdef QUILLABY_CLI_RENDER
#include "render_command.h"
#endif

namespace {

// Reads the set; on failure prints the message the reader showed.
bool LoadSet(Context& ctx, RecordingServices& services, const std::string& path) {
    if (ReadLevelSet(ctx, path)) return true;
    for (const auto& message : services.messages) std::cerr << message << "\n";
    return false;
}

int Check(Context& ctx, RecordingServices& services) {
    bool allPass = true;
    const int count = static_cast<int>(ctx.Set.Levels.size());
    for (int level = 1; level <= count; ++level) {
        ctx.Mode = GameMode::Editing;
        ctx.Set.CurrentLevel = static_cast<std::int16_t>(level);
        FillLevelRecord(ctx);
        services.messages.clear();
        const bool passed = CheckLevel(ctx, true);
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
#ifdef QUILLABY_CLI_RENDER
    if (argc > 1 && std::string(argv[1]) == "render") return RunRenderCommand(argc - 2, argv + 2);
#endif
    if (argc > 1 && std::string(argv[1]) == "soak") return RunSoakCommand(argc - 2, argv + 2);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseCliArguments(args, &error);
    if (!options) {
        std::cerr << "quillaby-cli: " << error << "\n" << CliUsage();
        std::cerr << "       quillaby-cli soak [--steps N] [--seed S] [--set SET.qby]\n";
#ifdef QUILLABY_CLI_RENDER
        std::cerr << "       quillaby-cli render SET.qby LEVEL|startup|bonus|final OUT.png [--seed N] [--actions A]\n"
                     "                           [--scale Z] [--bar 0|1|2] [--intro] [--size WxH] [--sprites DIR]\n";
#endif
        return 2;
    }

    RecordingServices services;
    MemorySettingsStorage storage;
    Context ctx(services, storage);
    ReplayHost host(ctx);
    ctx.host = &host;
    if (!LoadSet(ctx, services, options->setPath)) return 1;
    services.messages.clear();   // notices from reading (a later version) are not part of the game
    return options->command == CliOptions::Command::Check ? Check(ctx, services) : Play(ctx, services, host, *options);
}
