/*
 * Tests path joining, splitting at either '/' or '\\', and the lookup of a file by name either as
 * given or in the program's folder.
 */
#include "platform/file_utils.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(JoinPath, AddsOneSeparatorOnlyWhenNeeded) {
    EXPECT_EQ(JoinPath("/home/ann", "x.qby"), "/home/ann/x.qby");
    EXPECT_EQ(JoinPath("/home/ann/", "x.qby"), "/home/ann/x.qby");
    EXPECT_EQ(JoinPath("C:\\", "x"), "C:\\x");
    EXPECT_EQ(JoinPath("", "x"), "x");
    // An empty name gives an empty path, not the folder.
    EXPECT_EQ(JoinPath("/dir", ""), "");
}

// Whichever separator comes last wins, whatever its kind. A root folder keeps its separator ("/"
// or "C:\\").
TEST(SplitPath, SplitsAtTheLaterSeparator) {
    struct Case { const char* path; const char* folder; const char* name; };
    const Case cases[] = {
        {"/home/ann/levels/jungle.qby", "/home/ann/levels", "jungle.qby"},
        {"C:\\Levels\\jungle.qby", "C:\\Levels", "jungle.qby"},
        {"C:\\jungle.qby", "C:\\", "jungle.qby"},
        {"/jungle.qby", "/", "jungle.qby"},
        {"jungle.qby", "", "jungle.qby"},
        {"a\\b/c\\d.qby", "a\\b/c", "d.qby"},
        {"a/b\\c/d.qby", "a/b\\c", "d.qby"},
    };
    for (const auto& c : cases) {
        PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
    }
}

TEST(ResolveFile, FindsTheNameItselfOrBesideTheProgram) {
    namespace fs = std::filesystem;
    const TempFolder scratch;
    const fs::path& folder = scratch.Path();
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "Default.qby") << "x";

    // Names that do not exist, or that contain wildcard characters, resolve to the empty string.
    EXPECT_EQ(ResolveFile("a", false, folder.string()), "");
    EXPECT_EQ(ResolveFile("*.qby", false, folder.string()), "");
    EXPECT_EQ(ResolveFile("Default.qby", false, folder.string()), (folder / "Default.qby").string());
    // An absolute path is found as it is, even with no program folder given.
    EXPECT_EQ(ResolveFile((folder / "Default.qby").string(), false, ""), (folder / "Default.qby").string());
    EXPECT_EQ(ResolveFile("Missing.qby", false, folder.string()), "");
    // A directory is returned only when the second argument is true.
    EXPECT_EQ(ResolveFile("sub", false, folder.string()), "");
    EXPECT_EQ(ResolveFile("sub", true, folder.string()), (folder / "sub").string());
}

}  // namespace
