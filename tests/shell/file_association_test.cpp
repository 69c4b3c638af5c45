// The file type on the desktop: the version rule, the files written and removed in the
// user's data folder, and the settings sections removed with them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "fake_services.h"
#include "shell/desktop_entry.h"
#include "shell/file_association.h"
#include "temp_folder.h"

namespace {

// Counts calls instead of touching the desktop, so a version case can show whether
// UpdateFileAssociation installed, removed, or did neither.
class RecordingDesktop : public DesktopIntegration {
public:
    bool Install() override { ++installs; return true; }
    bool Remove() override { ++removals; return true; }
    int installs = 0;
    int removals = 0;
};

struct VersionCase {
    const char* stored;   // nullptr: nothing stored
    bool remove;
    int installs, removals;
    // std::nullopt here means the version key must be gone after the update.
    std::optional<std::string> storedAfter;
};

class InstalledVersionTest : public ::testing::TestWithParam<VersionCase> {};

// Seeds the stored version only when the case has one, runs a single update, then checks both the
// desktop calls and what the version key holds afterwards.
TEST_P(InstalledVersionTest, OnlyALaterVersionKeepsThisOneFromWriting) {
    const VersionCase& c = GetParam();
    MemorySettingsStorage storage;
    if (c.stored) storage.Write("App", "Installed Version", c.stored);
    RecordingDesktop desktop;
    UpdateFileAssociation(storage, desktop, c.remove);
    EXPECT_EQ(desktop.installs, c.installs);
    EXPECT_EQ(desktop.removals, c.removals);
    EXPECT_EQ(storage.Read("App", "Installed Version"), c.storedAfter);
}

// Without removal, a stored version no later than 1.0 leads to one install and 1.0 stored. That
// covers none, lower, unreadable text, or 0. A later version such as 2.0 or 99999 leaves the
// desktop and the key alone. With removal, the desktop files go and the key is deleted whatever
// was stored.
INSTANTIATE_TEST_SUITE_P(Cases, InstalledVersionTest, ::testing::Values(
    VersionCase{nullptr, false, 1, 0, "1.0"},
    VersionCase{"1.0", false, 1, 0, "1.0"},
    VersionCase{"0.5", false, 1, 0, "1.0"},
    VersionCase{"0", false, 1, 0, "1.0"},        // pulled up to 1, no later than this one
    VersionCase{"garbage", false, 1, 0, "1.0"},
    VersionCase{"2.0", false, 0, 0, "2.0"},
    VersionCase{"99999", false, 0, 0, "99999"},
    VersionCase{"2.0", true, 0, 1, std::nullopt},
    VersionCase{nullptr, true, 0, 1, std::nullopt}));

// Records the order in which sections are removed.
class RecordingStorage : public MemorySettingsStorage {
public:
    // Records the section name before delegating, so the order of removal is kept even though the
    // base class does the actual removing.
    bool RemoveSection(const std::string& section) override {
        removed.push_back(section);
        return MemorySettingsStorage::RemoveSection(section);
    }
    std::vector<std::string> removed;
};

TEST(UpdateFileAssociation, RemovingTakesTheSectionsAwayInOrderAndKeepsTheStartUpLevel) {
    RecordingStorage storage;
    // The sections are written in one order and expected back in another. This shows removal
    // follows its own order, not the order of writing.
    for (const char* section : {"App", "Options", "Keys", "Mouse", "Pad", "High Scores", "Main Form",
                                "Saved Games", "Splash Screen"})
        storage.Write(section, "x", "1");
    RecordingDesktop desktop;
    UpdateFileAssociation(storage, desktop, true);
    // The expected order is alphabetical. "Splash Screen" is absent from it: that section must
    // survive.
    EXPECT_EQ(storage.removed, (std::vector<std::string>{"App", "High Scores", "Keys", "Main Form", "Mouse",
                                                         "Options", "Pad", "Saved Games"}));
    // The base store's sections map is inspected directly to see that exactly one section is left.
    EXPECT_EQ(storage.sections.size(), 1u);
    EXPECT_TRUE(storage.sections.count("Splash Screen"));
}

// Removing a section that does not exist reports false and leaves the store unchanged. Removing
// one that exists reports true, and its keys then read as absent.
TEST(RemoveSettingKeys, IsFalseForASectionThatDoesNotExist) {
    MemorySettingsStorage storage;
    storage.Write("Keys", "Left", "37");
    const auto before = storage.sections;
    EXPECT_FALSE(RemoveSettingKeys(storage, "Mouse"));
    EXPECT_EQ(storage.sections, before);
    EXPECT_TRUE(RemoveSettingKeys(storage, "Keys"));
    EXPECT_FALSE(storage.Read("Keys", "Left"));
}

struct QuoteCase {
    const char* argument;
    std::optional<std::string> quoted;
};

class QuoteExecArgumentTest : public ::testing::TestWithParam<QuoteCase> {};

// Expected values are C++ literals, so each backslash in the real text appears doubled here.
// Traced: "$", "`" and '"' each gain two backslashes, and one backslash becomes four. A "%"
// becomes "%%". An argument with a newline cannot be quoted at all and gives std::nullopt.
TEST_P(QuoteExecArgumentTest, QuotesByTheDesktopEntryRules) {
    EXPECT_EQ(QuoteExecArgument(GetParam().argument), GetParam().quoted) << GetParam().argument;
}

INSTANTIATE_TEST_SUITE_P(Cases, QuoteExecArgumentTest, ::testing::Values(
    QuoteCase{"/usr/bin/quillaby", "\"/usr/bin/quillaby\""},
    QuoteCase{"/opt/my games/quillaby", "\"/opt/my games/quillaby\""},
    QuoteCase{"/opt/$HOME/q", "\"/opt/\\\\$HOME/q\""},
    QuoteCase{"/opt/`x`/q", "\"/opt/\\\\`x\\\\`/q\""},
    QuoteCase{"/opt/say \"hi\"/q", "\"/opt/say \\\\\"hi\\\\\"/q\""},
    QuoteCase{"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\""},
    QuoteCase{"/opt/100%/q", "\"/opt/100%%/q\""},
    QuoteCase{"/opt/two\nlines", std::nullopt}));

struct DataHomeCase {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

// An absolute XDG_DATA_HOME is used as it stands. A relative, empty or unset one falls back to
// ".local/share" under the home folder. With no home folder either, the result is empty.
TEST(XdgDataHome, PrefersAnAbsoluteXdgDataHomeThenTheHomeFolder) {
    for (const DataHomeCase& c : {DataHomeCase{"/data", "/home/me", "/data"},
                                  DataHomeCase{"relative", "/home/me", "/home/me/.local/share"},
                                  DataHomeCase{"", "/home/me", "/home/me/.local/share"},
                                  DataHomeCase{nullptr, "/home/me", "/home/me/.local/share"},
                                  DataHomeCase{nullptr, nullptr, ""}})
        EXPECT_EQ(XdgDataHome(c.xdgDataHome, c.home), c.expected);
}

class XdgFilesTest : public ::testing::Test {
protected:
    // Members are built in declaration order. The three TempFolders come first, then icon and
    // program are written into source, and desktop, declared last, is built from all of them.
    // Reordering the fields would build desktop from strings not yet set.
    XdgFilesTest()
        : icon(source.Write("icon.png", "PNG bytes")),
          program(MakeProgram(source)),
          desktop(folder.Path().string(), program, icon, Runner(), {system.Path().string()}) {}

    // A program file in a folder with a blank in its name, as a user may unpack it.
    static std::string MakeProgram(const TempFolder& where) {
        // The blank in "my games" forces the Exec lines to quote the program path, which the
        // install test checks.
        std::filesystem::create_directories(where.File("my games"));
        const std::string path = where.Write("my games/quillaby", "#!/bin/sh\n");
        // Gives the owner read, write and execute rights, so the file is a runnable program for
        // the entries to point at.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }
    // Every command is appended to commands and answered with toolsPresent, false by default.
    // Tests thus see which cache refreshes were asked for without running any tool.
    CommandRunner Runner() {
        return [this](const std::vector<std::string>& c) {
            commands.push_back(c);
            return toolsPresent;
        };
    }
    bool Exists(const std::string& path) const { return std::filesystem::exists(path); }
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // What a package or `cmake --install` puts into a system-wide data folder.
    void InstallSystemWide() {
        std::filesystem::create_directories(system.File("applications"));
        system.Write("applications/quillaby.desktop", "[Desktop Entry]\n");
    }

    TempFolder folder;
    TempFolder source;
    TempFolder system;
    std::string icon;
    std::string program;
    std::vector<std::vector<std::string>> commands;
    bool toolsPresent = false;
    XdgDesktopIntegration desktop;
};

TEST_F(XdgFilesTest, InstallWritesTheEntriesTheTypeAndTheIconAndRefreshesTheCaches) {
    EXPECT_TRUE(desktop.Install());
    EXPECT_EQ(desktop.DesktopEntryPath(), folder.File("applications/quillaby.desktop"));
    EXPECT_EQ(desktop.EditorEntryPath(), folder.File("applications/quillaby.editor.desktop"));
    EXPECT_EQ(desktop.MimePackagePath(), folder.File("mime/packages/quillaby.xml"));
    EXPECT_EQ(desktop.IconPath(), folder.File("icons/hicolor/48x48/apps/quillaby.png"));

    // The program path is expected wrapped in double quotes exactly once, matching
    // QuoteExecArgument's result for a path with a blank.
    const std::string quoted = "\"" + program + "\"";
    const std::string entry = Read(desktop.DesktopEntryPath());
    for (const std::string& line : std::vector<std::string>{"[Desktop Entry]\n", "Type=Application\n", "Version=1.4\n", "Name=Quillaby\n",
                                   "Exec=" + quoted + " -- %f\n", "Icon=quillaby\n",
                                   "MimeType=application/x-quillaby-levels;\n", "Actions=Open;Edit;\n",
                                   "[Desktop Action Edit]\n", "Exec=" + quoted + " --edit -- %f\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    // The editor's own entry, hidden from the menu, is what "Open With" offers for editing.
    const std::string editor = Read(desktop.EditorEntryPath());
    for (const std::string& line : std::vector<std::string>{"Exec=" + quoted + " --edit -- %f\n", "NoDisplay=true\n",
                                   "MimeType=application/x-quillaby-levels;\n"})
        EXPECT_NE(editor.find(line), std::string::npos) << line;

    const std::string mime = Read(desktop.MimePackagePath());
    for (const char* part : {"<mime-type type=\"application/x-quillaby-levels\">", "<glob pattern=\"*.qby\"/>",
                             "<comment>Quillaby levels</comment>"})
        EXPECT_NE(mime.find(part), std::string::npos) << part;

    EXPECT_EQ(Read(desktop.IconPath()), "PNG bytes");
    // Exactly these two refreshes are expected, in this order, each given the user's folder it
    // concerns: the MIME database first, then the desktop database.
    EXPECT_EQ(commands, (std::vector<std::vector<std::string>>{
                            {"update-mime-database", folder.File("mime")},
                            {"update-desktop-database", folder.File("applications")}}));
}

// A second Install that finds its own files already current writes nothing and runs no refresh at
// all.
TEST_F(XdgFilesTest, AnUpToDateInstallTouchesNothing) {
    ASSERT_TRUE(desktop.Install());
    commands.clear();
    EXPECT_TRUE(desktop.Install());
    EXPECT_TRUE(commands.empty());
}

// Remove deletes all four files and runs both refreshes. With nothing of its own left, a second
// Remove reports false.
TEST_F(XdgFilesTest, RemoveTakesTheFilesAwayAndASecondRemoveFindsNothing) {
    ASSERT_TRUE(desktop.Install());
    commands.clear();
    EXPECT_TRUE(desktop.Remove());
    for (const std::string& path : {desktop.DesktopEntryPath(), desktop.EditorEntryPath(), desktop.MimePackagePath(),
                                    desktop.IconPath()})
        EXPECT_FALSE(Exists(path)) << path;
    EXPECT_EQ(commands.size(), 2u);
    EXPECT_FALSE(desktop.Remove());
}

// Remove only takes away files it wrote. A same-named entry without the program's mark stays
// untouched, and Remove reports false because it removed nothing.
TEST_F(XdgFilesTest, FilesOfTheSameNameThatTheProgramDidNotWriteStay) {
    std::filesystem::create_directories(folder.File("applications"));
    folder.Write("applications/quillaby.desktop", "[Desktop Entry]\nName=My own\n");
    EXPECT_FALSE(desktop.Remove());
    EXPECT_EQ(Read(desktop.DesktopEntryPath()), "[Desktop Entry]\nName=My own\n");
}

// An entry of the program's name that the user wrote, or one that leads elsewhere, is never
// written over: Install leaves it, says so on standard error and writes the rest.
TEST_F(XdgFilesTest, InstallLeavesTheUsersOwnEntriesAndSaysSo) {
    struct Case {
        const char* name;       // below applications/
        bool link;              // a symbolic link to the user's file rather than the file
    };
    // Both entry names are covered, plus a symbolic link to the user's file. The link must stay a
    // link rather than be replaced by a written file.
    const Case cases[] = {{"quillaby.desktop", false}, {"quillaby.editor.desktop", false}, {"quillaby.desktop", true}};
    for (const Case& c : cases) {
        // Each case gets a fresh home folder, so an entry left by one case cannot affect the next.
        TempFolder home;
        XdgDesktopIntegration mine(home.Path().string(), program, icon, Runner(), {system.Path().string()});
        const std::string own = "[Desktop Entry]\nName=My own\nExec=my-launcher %f\n";
        std::filesystem::create_directories(home.File("applications"));
        const std::string path = home.File(std::string("applications/") + c.name);
        if (c.link) std::filesystem::create_symlink(source.Write("mine.desktop", own), path);
        else home.Write(std::string("applications/") + c.name, own);

        testing::internal::CaptureStderr();
        // Install reports false when it had to leave an entry in place, even though it still
        // writes the rest.
        EXPECT_FALSE(mine.Install()) << c.name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Read(path), own) << c.name;
        EXPECT_EQ(std::filesystem::is_symlink(path), c.link) << c.name;
        EXPECT_NE(err.find(path + " was not written by Quillaby, so it is left as it is."), std::string::npos) << err;
        // The other entry and the file type are written all the same.
        const std::string other = c.name == std::string("quillaby.desktop") ? mine.EditorEntryPath() : mine.DesktopEntryPath();
        // rfind with position 0 only matches at the start, so this checks that the other entry
        // begins with kWrittenEntryMark, the mark that sets the program's own entries apart.
        EXPECT_EQ(Read(other).rfind(kWrittenEntryMark, 0), 0u) << c.name;
        EXPECT_TRUE(Exists(mine.MimePackagePath())) << c.name;
    }
}

// Once a system-wide entry exists, Install removes the per-user copies an earlier run left, then
// runs both refreshes. A further Install then has nothing to do and runs no command.
TEST_F(XdgFilesTest, ASystemWideInstallGetsNoPerUserCopiesAndEarlierOnesGo) {
    ASSERT_TRUE(desktop.Install());   // run from a build tree first
    commands.clear();
    InstallSystemWide();
    EXPECT_TRUE(desktop.Install());
    for (const std::string& path : {desktop.DesktopEntryPath(), desktop.EditorEntryPath(), desktop.MimePackagePath(),
                                    desktop.IconPath()})
        EXPECT_FALSE(Exists(path)) << path;
    EXPECT_EQ(commands.size(), 2u);
    commands.clear();
    EXPECT_TRUE(desktop.Install());
    EXPECT_TRUE(commands.empty());
}

// Once the program file is gone, Install fails and deletes both entries rather than leave them
// pointing nowhere.
TEST_F(XdgFilesTest, NoEntryPointsAtAProgramFileThatIsNotThere) {
    ASSERT_TRUE(desktop.Install());
    std::filesystem::remove(program);
    EXPECT_FALSE(desktop.Install());
    EXPECT_FALSE(Exists(desktop.DesktopEntryPath()));
    EXPECT_FALSE(Exists(desktop.EditorEntryPath()));

    // A relative program path is refused likewise. It shares folder with desktop, which is why
    // desktop's entry path is checked below.
    XdgDesktopIntegration relative(folder.Path().string(), "quillaby", icon, Runner(), {});
    EXPECT_FALSE(relative.Install());
    EXPECT_FALSE(Exists(desktop.DesktopEntryPath()));
}

// The entries as desktop-file-validate judges them, when it is installed.
TEST_F(XdgFilesTest, TheWrittenEntriesPassDesktopFileValidate) {
    // Running the tool with --help serves as a probe: if it cannot be run, the test is skipped
    // rather than failed.
    if (!RunCommand({"desktop-file-validate", "--help"})) GTEST_SKIP() << "desktop-file-validate is not installed";
    ASSERT_TRUE(desktop.Install());
    // Quiet output is part of passing: the tool warns without failing.
    for (const std::string& path : {desktop.DesktopEntryPath(), desktop.EditorEntryPath()}) {
        const std::string report = folder.File("report.txt");
        // Standard output and standard error both go to the report, so a warning makes the report
        // non-empty and fails the check below.
        const std::string command = "desktop-file-validate '" + path + "' > '" + report + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << Read(report);
        EXPECT_EQ(Read(report), "") << path;
    }
}

TEST(XdgDataDirs, ReadsTheListOrFallsBackToTheUsualFolders) {
    // An unset or empty list falls back to the two usual folders. Relative and empty entries are
    // dropped, and the rest keep their order.
    EXPECT_EQ(XdgDataDirs(nullptr), (std::vector<std::string>{"/usr/local/share", "/usr/share"}));
    EXPECT_EQ(XdgDataDirs(""), (std::vector<std::string>{"/usr/local/share", "/usr/share"}));
    EXPECT_EQ(XdgDataDirs("/opt/share:relative::/usr/share"), (std::vector<std::string>{"/opt/share", "/usr/share"}));
}

// An empty data folder makes Install and Remove both report false, and the command runner is never
// called.
TEST(XdgDesktopIntegration, WithoutADataFolderDoesNothing) {
    int runs = 0;
    XdgDesktopIntegration desktop("", "/usr/bin/quillaby", "", [&](const std::vector<std::string>&) {
        ++runs;
        return true;
    });
    EXPECT_FALSE(desktop.Install());
    EXPECT_FALSE(desktop.Remove());
    EXPECT_EQ(runs, 0);
}

TEST(RunCommand, IsFalseForAProgramThatIsNotThereAndTrueForOneThatSucceeds) {
    // A program that cannot be found, a non-zero exit and an empty argument list all give false.
    // Only a successful run gives true.
    EXPECT_FALSE(RunCommand({"quillaby-no-such-tool-here"}));
    EXPECT_TRUE(RunCommand({"true"}));
    EXPECT_FALSE(RunCommand({"false"}));
    EXPECT_FALSE(RunCommand({}));
}

}  // namespace
