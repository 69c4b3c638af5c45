/*
 * Draws one scene of a level set into a PNG file with the game's own display code, under Qt's
 * offscreen platform unless the caller picked another. RunRenderCommand parses the arguments and
 * the action string, builds a Context with recording services, in-memory settings and a replay
 * host, then loads the sprites and the set. ChooseClientSize stores the client size in ctx.display
 * before StartScene enters the chosen scene. The replay actions then run, the info bar and view
 * are redrawn, the start-up screen gets its buttons drawn as boxes, and the window surface is
 * saved and summarised on standard output.
 */
#include "render_command.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "display/draw_tile.h"
#include "display/info_bar.h"
#include "display/redraw.h"
#include "display/startup_panel.h"
#include "display/view_layout.h"
#include "display/view_scroll.h"
#include "display/view_menu.h"
#include "game/board.h"
#include "game/game_step.h"
#include "game/level_start.h"
#include "game/outcome.h"
#include "levels/level_record.h"
#include "levels/level_set.h"
#include "platform/memory_settings_storage.h"
#include "platform/qt/image_io.h"
#include "platform/qt/qt_text_drawer.h"
#include "shell/context.h"
#include "replay.h"
#include "shell/current_level.h"
#include "shell/world_driver.h"

namespace {

// Floors for a computed client size; a larger computed size is kept, and an explicit --size skips
// them.
constexpr int kMinimumClientWidth = 540, kMinimumClientHeight = 420;

// Filled by ParseArguments, which clamps out-of-range --scale and --bar values instead of refusing
// them.
struct RenderOptions {
    std::string setPath, outPath, spritesFolder;
    std::string level;          // a number, "startup" or "bonus"
    unsigned long long seed = 1;
    std::string actions;
    double scale = 1;
    int barPosition = 0;
    bool intro = false;         // stay at the level's introduction
    int width = 0, height = 0;  // the client size; 0 picks one that fits the view
};

const char* kUsage =
    "usage: quillaby-cli render SET.qby LEVEL OUT.png [--seed N] [--actions ACTIONS] [--scale Z]\n"
    "                          [--bar 0|1|2] [--intro] [--size WxH] [--sprites DIR]\n"
    "LEVEL: a level number, \"startup\" for the start-up screen, \"bonus\" for a bonus level or\n"
    "\"final\" for the screen after the last level.\n"
    "--scale Z stretches the view to Z pixels per board pixel (1..3); --intro stays at the\n"
    "level's introduction; the sprites default to the folder \"sprites\" beside the set.\n";

// The first three arguments are positional; after them every option but --intro takes the next
// argument as its value. On failure error names the problem and nothing is returned; for example
// "--scale 5" gives 3 and "--bar -1" gives 0.
std::optional<RenderOptions> ParseArguments(const std::vector<std::string>& args, std::string& error) {
    if (args.size() < 3) {
        error = "render needs a level-set file, a level and an output file";
        return std::nullopt;
    }
    RenderOptions options;
    options.setPath = args[0];
    options.level = args[1];
    options.outPath = args[2];
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--intro") {
            options.intro = true;
            continue;
        }
        // Checked before the option name is looked at, so an unknown option in last place is
        // reported as needing a value.
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        // strtoull reads text with no leading digits as 0, so "--seed abc" seeds with 0.
        if (arg == "--seed") options.seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (arg == "--actions") options.actions = value;
        else if (arg == "--scale") options.scale = std::clamp(std::atof(value.c_str()), 1.0, 3.0);
        else if (arg == "--bar") options.barPosition = std::clamp(std::atoi(value.c_str()), 0, 2);
        else if (arg == "--sprites") options.spritesFolder = value;
        else if (arg == "--size") {
            // "800x600" gives 800 by 600, while "800" alone fails; "0x0" passes here and
            // ChooseClientSize then computes the size.
            if (std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) != 2) {
                error = "--size wants WIDTHxHEIGHT";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // For "levels/a.qby" this gives "levels/sprites"; a bare file name has an empty parent, which
    // leaves "sprites" relative to the working directory.
    if (options.spritesFolder.empty())
        options.spritesFolder = (std::filesystem::path(options.setPath).parent_path() / "sprites").string();
    return options;
}

// A client area that holds the panel and the view at the chosen scale.
void ChooseClientSize(Context& ctx, const RenderOptions& options, int boardWidth, int boardHeight) {
    // The view is the board's pixel size capped at 600, times the scale, rounded up; for example
    // at scale 1.5 a board more than 600 pixels wide gives a view 900 wide, and with bar position
    // 0 or 1 a client 900 + 138 + 24 = 1062 wide.
    int width = options.width, height = options.height;
    if (width <= 0 || height <= 0) {
        const int viewWidth = static_cast<int>(std::ceil(std::min(600, boardWidth * kCellPixels) * options.scale));
        const int viewHeight = static_cast<int>(std::ceil(std::min(600, boardHeight * kCellPixels) * options.scale));
        if (options.level == "startup") {
            width = 264 + viewWidth + 24;
            height = viewHeight + 64 + 24 + 8;
        } else if (options.barPosition == 2) {
            // Bar position 2 adds its extra pixels to the height instead of the width.
            width = viewWidth;
            height = viewHeight + 80;
        } else {
            width = viewWidth + 138 + 24;
            height = viewHeight;
        }
        // A view 200 wide with a side bar gives 362, which is raised to 540.
        width = std::max(width, kMinimumClientWidth);
        height = std::max(height, kMinimumClientHeight);
    }
    ctx.display.ScaleWidth = width;
    ctx.display.ScaleHeight = height;
}

// The start-up buttons are the window's own controls; the picture shows them as boxes.
void DrawSplashButtons(Context& ctx) {
    // The index also picks the caption from kSplashCaptions, so both lists must keep the same
    // order; hidden buttons are skipped.
    for (std::size_t i = 0; i < ctx.display.cmdSplash.size(); ++i) {
        const ControlPlace& b = ctx.display.cmdSplash[i];
        if (!b.Visible) continue;
        ctx.window.FillRect(b.Left, b.Top, b.Width, b.Height, kSplashButtonColour);
        ctx.window.FrameRect(b.Left, b.Top, b.Width, b.Height, Rgb(96, 64, 32));
        ctx.textDrawer->DrawText(ctx.window, kSplashCaptions[i],
                                 TextRect{b.Left + 4, b.Top + b.Height / 2 - 8, b.Left + b.Width - 4, b.Top + b.Height},
                                 text_format::Centre | text_format::WordBreak | text_format::NoPrefix,
                                 TextStyle{9, true, Rgb(0, 0, 0)});
    }
}

// Sets levelNumber to 0 for the start-up screen and to the parsed number for a numbered level;
// "final" and "bonus" leave it unchanged. Returns false when the scene cannot be entered.
bool StartScene(Context& ctx, const RenderOptions& options, int& levelNumber) {
    const std::string& level = options.level;
    if (level == "startup") {
        levelNumber = 0;
        return EnterLevel(ctx, LevelStart::StartupScreen);
    }
    if (level == "final") {   // the congratulation screen after the set's last level
        // Level 1 is started with the seed and then the EndGame rule runs at once.
        if (!StartReplay(ctx, 1, options.seed)) return false;
        RunRule(ctx, EndGame, true);
        return true;
    }
    if (level == "bonus") {
        // The bonus level is entered with level 1 as the current level; without --intro the
        // Proceed rule moves on from its introduction.
        ctx.Set.CurrentLevel = 1;
        if (!EnterLevel(ctx, LevelStart::BonusLevel)) return false;
        return options.intro || RunRule(ctx, Proceed);
    }
    // atoi reads "abc" as 0, which fails the range check, and "3x" as 3.
    levelNumber = std::atoi(level.c_str());
    if (levelNumber < 1 || levelNumber > static_cast<int>(ctx.Set.Levels.size())) return false;
    // With --intro the level is only entered; otherwise StartReplay starts it with the seed.
    if (options.intro) return EnterLevel(ctx, LevelStart::GoToLevel, levelNumber);
    return StartReplay(ctx, levelNumber, options.seed);
}

}  // namespace

// Returns 2 for bad arguments or actions, 1 when the sprites, the set, the scene or the output
// file fail, and 0 after writing the PNG.
int RunRenderCommand(int argc, char** argv) {
    std::string error;
    const auto options = ParseArguments(std::vector<std::string>(argv, argv + argc), error);
    if (!options) {
        std::cerr << "quillaby-cli render: " << error << "\n" << kUsage;
        return 2;
    }
    // Actions are checked before Qt starts, so a bad action string fails without creating the
    // application.
    const auto actions = ParseReplayActions(options->actions, &error);
    if (!actions) {
        std::cerr << "quillaby-cli render: " << error << "\n";
        return 2;
    }

    // Must run before QGuiApplication is built, since Qt picks its platform plugin at
    // construction.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt gets only a program name, so the render options never reach Qt's own argument handling;
    // argc and argv stay alive as long as the application object.
    int qtArgc = 1;
    char qtName[] = "quillaby-cli";
    char* qtArgv[] = {qtName, nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    RecordingServices services;
    MemorySettingsStorage storage;
    Context ctx(services, storage);
    ReplayHost host;
    ctx.host = &host;
    QtTextDrawer text;
    ctx.textDrawer = &text;
    ctx.rng.Seed(options->seed);
    ctx.viewOptions.Stretch = options->scale > 1;
    ctx.viewOptions.InfoBarPosition = options->barPosition;
    ctx.display.SlowDrawingWatch = -1;   // nobody to ask

    // Sprites are loaded and attached before the set is read, and a missing sprite folder stops
    // the command with status 1.
    if (!LoadSpriteSheets(options->spritesFolder, ctx.sheets.colour, ctx.sheets.mask)) {
        std::cerr << "quillaby-cli render: cannot read the sprites in " << options->spritesFolder << "\n";
        return 1;
    }
    AttachDrawingSurfaces(ctx.sheets);
    if (!ReadLevelSet(ctx.Set, ctx.services, options->setPath)) {
        for (const auto& message : services.messages) std::cerr << message << "\n";
        return 1;
    }
    ctx.Set.StandardSetPath = ctx.Set.SetPath;

    // The client size follows the level's size, known once its record is read.
    const bool bonus = options->level == "bonus";
    // Board sizes used when LEVEL is not a number within the set: 10 by 14 for "bonus", 11 by 11
    // otherwise.
    int boardWidth = bonus ? 10 : 11, boardHeight = bonus ? 14 : 11;
    const int number = std::atoi(options->level.c_str());
    // A numbered level's record is read here only so that the client size can follow its width and
    // height.
    if (number >= 1 && number <= static_cast<int>(ctx.Set.Levels.size())) {
        ctx.Set.CurrentLevel = static_cast<std::int16_t>(number);
        ctx.Mode = GameMode::LevelIntro;   // in the start-up screen's mode the record would be the start-up level
        FillCurrentLevel(ctx);
        boardWidth = ctx.Level.Width;
        boardHeight = ctx.Level.Height;
    }
    ChooseClientSize(ctx, *options, boardWidth, boardHeight);

    int levelNumber = 0;
    if (!StartScene(ctx, *options, levelNumber)) {
        std::cerr << "quillaby-cli render: cannot start level " << options->level << "\n";
        for (const auto& message : services.messages) std::cerr << message << "\n";
        return 1;
    }
    // Each action goes through the replay host after the scene has started.
    for (const auto& replayAction : *actions) ApplyReplayAction(ctx, host, replayAction);
    // What the next redraw shows: a mode change (leaving the introduction) redraws nothing by itself.
    DrawInfoBar(ctx, 0);
    RedrawView(ctx);
    // The start-up screen: its panel and the buttons, which the window shows as its own controls.
    if (ctx.Mode == GameMode::Idle) {
        LayoutView(ctx, false);
        DrawSplashButtons(ctx);
    }

    // The saved picture is ctx.window, and the summary line reports its size, the mode reached and
    // the view's size in client and board pixels.
    if (!SaveSurfacePng(ctx.window, options->outPath)) {
        std::cerr << "quillaby-cli render: cannot write " << options->outPath << "\n";
        return 1;
    }
    std::cout << options->outPath << ": " << ctx.window.Width() << " x " << ctx.window.Height() << ", "
              << GameModeName(static_cast<int>(ctx.Mode)) << ", view " << ctx.view.ViewWidth << " x "
              << ctx.view.ViewHeight << " showing " << ctx.view.ViewBoardWidth << " x " << ctx.view.ViewBoardHeight
              << " board pixels\n";
    return 0;
}
