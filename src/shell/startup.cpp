#include "shell/startup.h"

#include "game/level_start.h"
#include "levels/level_set.h"
#include "shell/command_line.h"
#include "shell/context.h"
#include "shell/controls.h"
#include "shell/file_association.h"
#include "shell/file_utils.h"
#include "shell/options.h"
#include "shell/text_utils.h"

bool PrepareStart(SettingsStorage& storage, DesktopIntegration& desktop, const StartRequest& request) {
    UpdateFileAssociation(storage, desktop, request.unregServer);
    return !request.unregServer && !request.regServer;
}

bool PrepareStart(SettingsStorage& storage, DesktopIntegration& desktop, const std::string& commandLine) {
    return PrepareStart(storage, desktop, RequestFromCommandLine(commandLine));
}

void LoadProgramState(Context& ctx, const std::string& dataFolder, std::uint64_t seed) {
    ctx.rng.Seed(seed);
    ctx.Set = LevelSet{};
    ctx.Set.StandardSetPath = JoinPath(dataFolder, "Default.qby");
    ReadControls(ctx);
    ApplyOptions(ctx, ReadOptions(ctx.storage));
}

void ChooseFirstState(Context& ctx, const StartRequest& request, const std::string& dataFolder) {
    std::string file = request.file;
    if (!file.empty()) {
        if (file.size() < 4 || !EqualsIgnoringCase(std::string_view(file).substr(file.size() - 4), ".qby"))
            file += ".qby";
        file = ResolveFile(file, false, dataFolder);
        if (!file.empty() && ReadLevelSet(ctx, file) && StartLevel(ctx, -1, request.edit ? 1 : 0, 0, false)) return;
    }
    if (request.play && StartLevel(ctx, -1, 0, 0, false)) return;
    StartLevel(ctx, 0, 0, 1, false);
}

void ChooseFirstState(Context& ctx, const std::string& commandLine, const std::string& dataFolder) {
    ChooseFirstState(ctx, RequestFromCommandLine(commandLine), dataFolder);
}
