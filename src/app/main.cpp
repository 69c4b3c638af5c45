// The program's entry: the file type kept registered, one instance at a time, then the
// main window with every stored setting, and the first state chosen from the command line.

#include <QApplication>
#include <QIcon>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/screenshot_option.h"
#include "display/draw_tile.h"
#include "forms/frmMain.h"
#include "platform/qt/image_io.h"
#include "platform/qt/qt_paths.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_settings_storage.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_text_drawer.h"
#include "platform/qt/qt_translation.h"
#include "platform/qt/single_instance.h"
#include "shell/command_line.h"
#include "shell/context.h"
#include "shell/data_folder.h"
#include "shell/file_association.h"
#include "shell/options.h"
#include "platform/file_utils.h"
#include "shell/set_files.h"
#include "shell/startup.h"

namespace {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char** argv) {
    // Help, version and the file-type switches answer without a display (over ssh, in a
    // package script), so the window's application object is made only when needed.
    ScreenshotRequest screenshots;
    std::vector<std::string> args = TakeScreenshotOptions(ArgumentBytes(argc, argv), screenshots);
    const ArgumentsResult parsed = ParseArguments(args);
    if (parsed.showHelp || !parsed.error.empty()) {
        if (!parsed.error.empty()) std::fprintf(stderr, "%s\n", parsed.error.c_str());
        std::fputs(UsageText("quillaby").c_str(), parsed.error.empty() ? stdout : stderr);
        return parsed.error.empty() ? 0 : 2;
    }
    if (parsed.showVersion) {
        std::printf("%s %s\n", kProgramTitle, QUILLABY_VERSION);
        return 0;
    }
    const StartRequest& request = parsed.request;
    const bool windowless = request.regServer || request.unregServer;
    std::unique_ptr<QCoreApplication> app;
    if (windowless) app = std::make_unique<QCoreApplication>(argc, argv);
    else app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(kProgramTitle);

    // Paths stay the system's own bytes from here to every file they open.
    const std::string programFolder = PathFromQt(QCoreApplication::applicationDirPath());
    const char* dataOverride = std::getenv("QUILLABY_DATA");
    const std::string dataFolder = FindDataFolder(dataOverride, programFolder, QUILLABY_SOURCE_DATA);

    QtSettingsStorage storage;
    // The player's language: chosen in Options › Language, else the desktop's.
    InstallTranslations(*app, ResolveLanguage(QString::fromStdString(kLanguageCodes[ReadLanguageChoice(storage)])),
                        TranslationsFolder(PathToQt(dataFolder)));
    XdgDesktopIntegration desktop(XdgDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
                                  PathFromQt(QCoreApplication::applicationFilePath()),
                                  JoinPath(dataFolder, "icons/quillaby.png"));
    if (!PrepareStart(storage, desktop, request)) return 0;

    QtServices services(nullptr, PathToQt(JoinPath(dataFolder, "sounds")));
    Context ctx(services, storage);
    // Without its pictures the window would open black: say where they were looked for.
    if (dataFolder.empty() || !LoadSpriteSheets(JoinPath(dataFolder, "sprites"), ctx.sheets.colour, ctx.sheets.mask)) {
        ReportMissingData(services, dataFolder.empty()
                                        ? DataFolderCandidates(dataOverride, programFolder, QUILLABY_SOURCE_DATA)
                                        : std::vector<std::string>{JoinPath(dataFolder, "sprites")});
        return 1;
    }
    SingleInstance instance;   // held until the program ends
    if (!instance.Claim(services)) return 0;
    QtTextDrawer textDrawer;
    ctx.textDrawer = &textDrawer;
    AttachDrawingSurfaces(ctx.sheets);

    frmMain window(ctx, dataFolder);
    window.setWindowIcon(QIcon(PathToQt(JoinPath(dataFolder, "icons/quillaby.png"))));
    services.SetParent(&window);
    LoadProgramState(ctx, dataFolder, ClockSeed());
    window.UpdateInterface();
    const bool maximised = window.RestoreFormPosition();
    if (maximised) window.showMaximized();
    else window.show();
    // The user's own sets and the recovery copy of an edited set live in the per-user folders.
    ctx.SetFiles.UserSetsFolder = UserSetsFolderOf(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    ctx.SetFiles.RecoveryFolder = RecoveryFolderOf(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    ctx.Progress.Path = ProgressFileOf(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    ctx.Progress.Table = ReadProgress(ctx.Progress.Path);
    // Unsaved changes of a run that did not end cleanly come first, when the user wants them.
    EnterFirstState(ctx, request, dataFolder, [&window] { window.ShowNow(); });
    window.UpdateInterface();

    ScheduleScreenshots(window, screenshots);
    return QApplication::exec();
}
