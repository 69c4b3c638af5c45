// The start before the window (the file type and the early ends) and the first state
// chosen from the command line.

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/command_line.h"
#include "shell/controls.h"
#include "shell/file_association.h"
#include "shell/startup.h"
#include "temp_folder.h"
#include "test_context.h"

namespace {

// Counts Install and Remove calls and always reports success, so a test can see which registration
// work PrepareStart did.
class RecordingDesktop : public DesktopIntegration {
public:
    bool Install() override { ++installs; return true; }
    bool Remove() override { ++removals; return true; }
    int installs = 0;
    int removals = 0;
};

TEST(PrepareStart, RegistersOnEveryStartAndEndsEarlyForTheRegistrationSwitches) {
    struct Case {
        const char* commandLine;
        bool goesOn;
        int installs, removals;
    };
    // An ordinary start and a start with a file both install once and go on; /RegServer installs
    // and stops; /UnRegServer only removes and stops, so neither switch reaches the window.
    for (const Case& c : {Case{"", true, 1, 0}, Case{"\"a.qby\" /Play", true, 1, 0}, Case{"/RegServer", false, 1, 0},
                          Case{"/UnRegServer", false, 0, 1}}) {
        MemorySettingsStorage storage;
        RecordingDesktop desktop;
        EXPECT_EQ(PrepareStart(storage, desktop, c.commandLine), c.goesOn) << c.commandLine;
        EXPECT_EQ(desktop.installs, c.installs) << c.commandLine;
        EXPECT_EQ(desktop.removals, c.removals) << c.commandLine;
    }
}

TEST(PrepareStart, AStartAfterUnregisteringWritesTheAssociationAndVersionAgain) {
    MemorySettingsStorage storage;
    RecordingDesktop desktop;
    PrepareStart(storage, desktop, "/UnRegServer");
    EXPECT_FALSE(storage.Read("App", "Installed Version"));
    // The earlier /UnRegServer start left no installed version and did no install, so the single
    // install and the "1.0" entry checked next come from this ordinary start.
    PrepareStart(storage, desktop, "");
    EXPECT_EQ(desktop.installs, 1);
    EXPECT_EQ(storage.Read("App", "Installed Version"), "1.0");
}

// A data folder holding a copy of the standard set and one other set, "Mine.qby".
class FirstStateTest : public ::testing::Test {
protected:
    // Default.qby acts as the standard set, Mine.qby is found from a bare name, and Caps.QBY
    // checks an extension in capitals.
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path standard = fs::path(QUILLABY_DATA) / "Default.qby";
        fs::copy_file(standard, folder.Path() / "Default.qby");
        fs::copy_file(standard, folder.Path() / "Mine.qby");
        fs::copy_file(standard, folder.Path() / "Caps.QBY");
        // LoadProgramState fills in the standard set path from the data folder, as its own test
        // below shows; every ChooseFirstState call in these tests comes after it.
        LoadProgramState(t.ctx, dataFolder(), 7);
    }
    std::string dataFolder() const { return folder.Path().string(); }
    std::string standardPath() const { return folder.File("Default.qby"); }

    TempFolder folder;
    TestContext t;
};

TEST_F(FirstStateTest, AnEmptyCommandLineShowsTheStartUpScreenWithTheIntroduction) {
    ChooseFirstState(t.ctx, "", dataFolder());
    EXPECT_EQ(t.ctx.Mode, GameMode::Idle);
    EXPECT_EQ(t.ctx.Status.StatusText, IntroductionText(t.ctx.controls));
}

// A bare name is looked up as Mine.qby in the data folder, and /Play opens it at level 1 in the
// level introduction.
TEST_F(FirstStateTest, AFileWithoutExtensionIsPlayedFromBesideTheProgram) {
    ChooseFirstState(t.ctx, "Mine /Play", dataFolder());
    EXPECT_EQ(t.ctx.Mode, GameMode::LevelIntro);
    EXPECT_EQ(t.ctx.Set.SetPath, folder.File("Mine.qby"));
    EXPECT_EQ(t.ctx.Set.CurrentLevel, 1);
}

// The file keeps its capital extension rather than gaining a second .qby, and the switch is
// matched whatever its case.
TEST_F(FirstStateTest, AnExtensionInCapitalsIsNotDoubledAndTheEditSwitchEdits) {
    ChooseFirstState(t.ctx, "\"" + folder.File("Caps.QBY") + "\" /EDIT", dataFolder());
    EXPECT_EQ(t.ctx.Mode, GameMode::Editing);
    EXPECT_EQ(t.ctx.Set.SetPath, folder.File("Caps.QBY"));
}

TEST_F(FirstStateTest, AQuotedFileKeepsItsBlanks) {
    std::filesystem::create_directories(folder.Path() / "my sets");
    std::filesystem::copy_file(folder.File("Mine.qby"), folder.Path() / "my sets" / "best set.qby");
    const std::string path = (folder.Path() / "my sets" / "best set.qby").string();
    ChooseFirstState(t.ctx, "\"" + path + "\" /Play", dataFolder());
    EXPECT_EQ(t.ctx.Mode, GameMode::LevelIntro);
    EXPECT_EQ(t.ctx.Set.SetPath, path);
}

TEST_F(FirstStateTest, WithoutAUsableFileThePlaySwitchPlaysTheStandardSet) {
    // A switch before the name, a missing file, a wildcard and an unknown short name all leave no
    // usable file, yet /Play still starts the standard set.
    for (const char* commandLine : {"/Play Mine", "\"Missing\" /Play", "\"Mi*\" /Play", "ab /Play"}) {
        // A fresh context per command line, loaded as in SetUp, keeps one case's state out of the
        // next.
        TestContext fresh;
        LoadProgramState(fresh.ctx, dataFolder(), 7);
        ChooseFirstState(fresh.ctx, commandLine, dataFolder());
        EXPECT_EQ(fresh.ctx.Mode, GameMode::LevelIntro) << commandLine;
        EXPECT_EQ(fresh.ctx.Set.SetPath, standardPath()) << commandLine;
    }
}

// Without /Play a missing file falls back to the start-up screen and shows no message.
TEST_F(FirstStateTest, AMissingFileWithoutThePlaySwitchShowsTheStartUpScreen) {
    ChooseFirstState(t.ctx, "Missing", dataFolder());
    EXPECT_EQ(t.ctx.Mode, GameMode::Idle);
    EXPECT_TRUE(t.services.messages.empty());
}

TEST_F(FirstStateTest, EditingTheStandardSetIsRefusedAndTheStartUpScreenFollows) {
    // Editing the standard set brings exactly one message; the set is still loaded from its path,
    // but the mode stays Idle.
    ChooseFirstState(t.ctx, "\"" + standardPath() + "\" /Edit", dataFolder());
    ASSERT_EQ(t.services.MessageTexts(), std::vector<std::string>{"You cannot edit the default set of levels."});
    EXPECT_EQ(t.ctx.Mode, GameMode::Idle);
    EXPECT_TRUE(t.ctx.Set.Loaded);
    EXPECT_EQ(t.ctx.Set.SetPath, standardPath());
}

TEST(LoadProgramState, ReadsBindingsAndOptionsAndNamesTheStandardSet) {
    TestContext t;
    t.storage.Write("Keys", "Grab", "32");
    t.storage.Write("Options", "Speed", "4");
    t.storage.Write("Options", "Sound", "off");
    LoadProgramState(t.ctx, "/opt/quillaby/share", 1);
    // Index 4 of KeyBindings takes the "Grab" key, "off" turns sound off, and the standard set
    // path is the data folder plus /Default.qby while nothing is loaded yet.
    EXPECT_EQ(t.ctx.controls.KeyBindings[4], 32);
    EXPECT_EQ(t.ctx.SpeedSetting, 4);
    EXPECT_FALSE(t.ctx.SoundOn);
    EXPECT_EQ(t.ctx.Set.StandardSetPath, "/opt/quillaby/share/Default.qby");
    EXPECT_FALSE(t.ctx.Set.Loaded);
}

}  // namespace

namespace {

// File names that the old one-text command line cut or read switches from, and names
// outside Windows-1252: each is taken whole as the system passed it.
class WholeArgumentTest : public FirstStateTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WholeArgumentTest, AFileArgumentIsTakenWholeAndHoldsNoSwitch) {
    namespace fs = std::filesystem;
    const std::string name = GetParam();
    const fs::path path = folder.Path() / name;   // "a /edit b.qby" is "edit b.qby" in the folder "a "
    fs::create_directories(path.parent_path());
    fs::copy_file(fs::path(QUILLABY_DATA) / "Default.qby", path);
    // The path goes in as one list element, as the system hands it over, so quotes, blanks and
    // slash-led words inside it must be neither split nor read as switches.
    const ArgumentsResult args = ParseArguments({folder.File(name)});
    EXPECT_EQ(args.request.file, folder.File(name));
    EXPECT_FALSE(args.request.edit || args.request.play || args.request.regServer || args.request.unregServer) << name;
    MemorySettingsStorage storage;
    RecordingDesktop desktop;
    // The request overload of PrepareStart must go on and remove nothing, which shows that
    // "/unregserver" inside a name did not act.
    EXPECT_TRUE(PrepareStart(storage, desktop, args.request)) << name;
    EXPECT_EQ(desktop.removals, 0) << name;
    // With no switch, a file given alone still opens in the level introduction.
    ChooseFirstState(t.ctx, args.request, dataFolder());
    EXPECT_EQ(t.ctx.Mode, GameMode::LevelIntro) << name;
    EXPECT_EQ(t.ctx.Set.SetPath, folder.File(name));
}

INSTANTIATE_TEST_SUITE_P(Names, WholeArgumentTest,
                         ::testing::Values("x\"y.qby", "a /edit b.qby", "a /play b.qby", "a /unregserver b.qby",
                                           "\"quoted\".qby", "quillaby \xc3\xa9t\xc3\xa9.qby", "zo\xc3\xab.qby",
                                           "\xe6\xbc\xa2\xe5\xad\x97.qby"));

}  // namespace
