// Finding the data folder: the override, the installed layout, the build tree.

#include <gtest/gtest.h>

#include <filesystem>

#include "fake_services.h"
#include "shell/data_folder.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The order is proved by making each candidate fail in turn: an existing override wins, a missing
// or empty override falls to the share folder beside the program's bin folder, and with no program
// folder the build-tree folder is used. With no build folder either, the result is empty.
TEST(FindDataFolder, TriesTheOverrideThenTheInstalledLayoutThenTheBuildTree) {
    TempFolder root;
    const fs::path prefix = root.Path() / "usr";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "quillaby");
    fs::create_directories(root.Path() / "override");
    fs::create_directories(root.Path() / "build-data");
    const std::string bin = (prefix / "bin").string();
    const std::string installed = (prefix / "share" / "quillaby").string();
    const std::string override = (root.Path() / "override").string();
    const std::string build = (root.Path() / "build-data").string();
    const std::string missing = (root.Path() / "missing").string();

    // Without the standard set the share folder is not an installed program's.
    EXPECT_EQ(FindDataFolder(nullptr, bin, build), build);
    // Writing the standard level set is what makes the share folder count as an installed layout.
    // So the first expectation must run before this line and the rest after it.
    std::ofstream(fs::path(installed) / "Default.qby") << "@@ Quillaby Levels 1.0 @@";

    EXPECT_EQ(FindDataFolder(override.c_str(), bin, build), override);
    EXPECT_EQ(FindDataFolder(missing.c_str(), bin, build), installed);
    EXPECT_EQ(FindDataFolder("", bin, build), installed);
    // A program folder that does not exist yields no installed layout, so the search goes on to
    // the build tree.
    EXPECT_EQ(FindDataFolder(nullptr, missing, build), build);
    EXPECT_EQ(FindDataFolder(nullptr, "", missing), "");
}

TEST(FindDataFolder, FindsTheBuildTreesDataWhenNotInstalled) {
    // With only a program folder that does not exist, the search still ends in a non-empty folder.
    // Only that the result is non-empty is checked.
    EXPECT_FALSE(FindDataFolder("/nonexistent/program/folder").empty());
}

}  // namespace

TEST(MissingData, TheMessageNamesTheFoldersSearchedAndTheOverride) {
    FakeServices services;
    // The candidates come in search order: override, installed, build tree. The installed one is
    // derived from the bin folder's parent: "/opt/quillaby/bin" gives
    // "/opt/quillaby/share/quillaby" at index 1.
    const auto places = DataFolderCandidates("/srv/zo\xc3\xab", "/opt/quillaby/bin", "/build/data");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[1], "/opt/quillaby/share/quillaby");
    ReportMissingData(services, places);
    ASSERT_EQ(services.messages.size(), 1u);
    const std::string& text = services.messages[0].text;
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);
    EXPECT_NE(text.find("/srv/zo\xc3\xab"), std::string::npos) << text;   // UTF-8 from the core to the screen
    EXPECT_NE(text.find("/opt/quillaby/share/quillaby"), std::string::npos);
    // Besides every folder searched, the error names the environment variable that sets the
    // override.
    EXPECT_NE(text.find("QUILLABY_DATA"), std::string::npos);
}
