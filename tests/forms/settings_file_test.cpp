// The settings file: a save of several values is one rewrite of the file, and the
// temporaries that rewrites killed before their rename left beside it go at the next start.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/qt/qt_settings_storage.h"
#include "temp_folder.h"

namespace {

// The first storage lives only inside the block, so the values are read back through a second
// storage on the same path.
TEST(SettingsFile, SeveralValuesAreWrittenAndReadBackTogether) {
    TempFolder folder;
    const QString ini = QString::fromStdString(folder.File("Quillaby.ini"));
    {
        QtSettingsStorage storage(ini);
        ASSERT_TRUE(storage.WriteAll({{"Saved Games", "Name 2", "second"},
                                      {"Saved Games", "Data 2", "record"},
                                      {"Saved Games", "Previous", "2"}}));
    }
    QtSettingsStorage again(ini);
    EXPECT_EQ(again.Read("Saved Games", "Name 2"), "second");
    EXPECT_EQ(again.Read("Saved Games", "Data 2"), "record");
    EXPECT_EQ(again.Read("Saved Games", "Previous"), "2");
}

// Each case names a file placed beside the settings file and says whether opening the storage must
// delete it.
struct LeftoverCase {
    const char* name;
    bool removed;
};

class SettingsFileLeftovers : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(SettingsFileLeftovers, OnlyTheFilesOwnTemporariesGoAtTheStart) {
    TempFolder folder;
    folder.Write("Quillaby.ini", "[App]\nInstalled%20Version=1.0\n");
    const std::string leftover = folder.Write(GetParam().name, "[Saved%20Games]\nName%202=half\n");
    QtSettingsStorage storage(QString::fromStdString(folder.File("Quillaby.ini")));
    // The check passes when "the file is gone" equals the case's removed flag, which covers both
    // expected outcomes.
    EXPECT_EQ(!std::filesystem::exists(leftover), GetParam().removed) << GetParam().name;
    EXPECT_EQ(storage.Read("App", "Installed Version"), "1.0");
}

// Only "Quillaby.ini." followed by six letters is removed. Digits in the suffix, five or seven
// characters, another base name, or no dot before the suffix all keep the file.
INSTANTIATE_TEST_SUITE_P(Names, SettingsFileLeftovers,
                         ::testing::Values(LeftoverCase{"Quillaby.ini.IRODDa", true},
                                           LeftoverCase{"Quillaby.ini.abcdef", true},
                                           LeftoverCase{"Quillaby.ini.lock2", false},
                                           LeftoverCase{"Quillaby.ini.ab12cd", false},
                                           LeftoverCase{"Quillaby.ini.IRODDaX", false},
                                           LeftoverCase{"Other.ini.IRODDa", false},
                                           LeftoverCase{"Quillaby.iniXIRODDa", false}));

// A symbolic link with a leftover's name must stay a link after start-up. The file it points at
// must keep its content.
TEST(SettingsFile, ALeftoverLinkIsNotFollowedNorRemoved) {
    TempFolder folder;
    const std::string target = folder.Write("mine.txt", "keep");
    std::filesystem::create_symlink(target, folder.File("Quillaby.ini.IRODDa"));
    QtSettingsStorage storage(QString::fromStdString(folder.File("Quillaby.ini")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("Quillaby.ini.IRODDa")));
    EXPECT_EQ(folder.Read("mine.txt"), "keep");
}

}  // namespace
