/*
 * Runs the program's start in order. PrepareStart handles the file-type switches before any window
 * opens. LoadProgramState fills the context from the settings. EnterFirstState or ChooseFirstState
 * then picks the first level state. Each one-text overload only parses the command line with
 * RequestFromCommandLine and passes the StartRequest on.
 */
#include "shell/startup.h"

#include "game/level_start.h"
#include "levels/level_set.h"
#include "shell/command_line.h"
#include "shell/context.h"
#include "shell/controls.h"
#include "shell/current_level.h"
#include "shell/file_association.h"
#include "platform/file_utils.h"
#include "shell/high_scores.h"
#include "shell/options.h"
#include "shell/recovery_copy.h"
#include "shell/saved_games.h"
#include "shell/world_driver.h"
#include "platform/text_utils.h"

bool PrepareStart(SettingsStorage& storage, DesktopIntegration& desktop, const StartRequest& request) {
    UpdateFileAssociation(storage, desktop, request.unregServer);
    // UpdateFileAssociation runs on every start, not only with a switch; either /RegServer or
    // /UnRegServer gives false.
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
    ReadStartupLevel(ctx);
    ApplyOptions(ctx, ReadOptions(ctx.storage));
    ctx.HighScores = ReadHighScores(ctx.storage);
    ctx.Saved = ReadLastSaved(ctx.storage);
}

void ChooseFirstState(Context& ctx, const StartRequest& request, const std::string& dataFolder) {
    std::string file = request.file;
    if (!file.empty()) {
        // Case does not matter: "Jungle" becomes "Jungle.qby" and "JUNGLE.QBY" stays as it is. A
        // name under four characters, such as "a.q", always gets the ending.
        if (file.size() < 4 || !EqualsIgnoringCase(std::string_view(file).substr(file.size() - 4), ".qby"))
            file += ".qby";
        file = ResolveFile(file, false, dataFolder);
        // If the file is not found, the set cannot be read or level 1 cannot be entered, the code
        // falls through to /Play and then to the start-up screen.
        if (!file.empty() && ReadLevelSet(ctx.Set, ctx.services, file) &&
            EnterLevel(ctx, request.edit ? LevelStart::Edit : LevelStart::NewGame, 1))
            return;
    }
    if (request.play && EnterLevel(ctx, LevelStart::NewGame)) return;
    EnterLevel(ctx, LevelStart::StartupScreen);
}

void ChooseFirstState(Context& ctx, const std::string& commandLine, const std::string& dataFolder) {
    ChooseFirstState(ctx, RequestFromCommandLine(commandLine), dataFolder);
}

void EnterFirstState(Context& ctx, const StartRequest& request, const std::string& dataFolder,
                     const std::function<void()>& showScreen) {
    // The start-up screen is entered and drawn before the recovery question, so the question sits
    // over it. Only a restored copy skips ChooseFirstState.
    if (RecoveryCopyExists(ctx)) {
        EnterLevel(ctx, LevelStart::StartupScreen);
        if (showScreen) showScreen();
        if (OfferRecoveryCopy(ctx)) return;
    }
    ChooseFirstState(ctx, request, dataFolder);
}
