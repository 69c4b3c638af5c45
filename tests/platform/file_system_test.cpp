/*
 * Tests the POSIX file helpers ReadFilePrefix and ReplaceFileContent against real entries in a
 * TempFolder: named pipes, a device, directories, chains of symbolic links, dangling and looping
 * links, and leftover save temporaries. Failures come back as text through the error
 * out-parameter. That text is either the program's own sentence or the system's error text. Names
 * lists the folder after a call, so a test can check what was created, removed or left alone.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Sorted, so the comparison does not depend on the order in which the directory is read.
std::vector<std::string> Names(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Opening a FIFO for reading blocks until a writer appears, so this test would hang if the file's
// type were not checked before it is opened.
TEST(ReadFilePrefix, RefusesWhatIsNotARegularFileWithoutWaitingOnIt) {
    TempFolder folder;
    const std::string pipe = folder.File("pipe.qby");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folder.File("folder.qby"));
    // The first two reasons are the program's own sentences; the last two are the system's error
    // texts for EISDIR and ENOENT.
    const std::pair<std::string, std::string> cases[] = {
        {pipe, "This is a named pipe, not a regular file."},
        {"/dev/null", "This is a device, not a regular file."},
        {folder.File("folder.qby"), "Is a directory"},
        {folder.File("missing.qby"), "No such file or directory"},
    };
    for (const auto& [path, reason] : cases) {
        std::string error;
        EXPECT_FALSE(ReadFilePrefix(path, 100, &error)) << path;
        EXPECT_EQ(error, reason) << path;
    }

    // A writer holding the pipe open changes nothing: it is still not read.
    const int writer = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    std::string error;
    EXPECT_FALSE(ReadFilePrefix(pipe, 100, &error));
    ::close(writer);

    // A link to a regular file reads the file.
    folder.Write("real.qby", "levels");
    fs::create_symlink("real.qby", folder.File("link.qby"));
    // The file is shorter than the limit of 100, so its whole content comes back.
    EXPECT_EQ(ReadFilePrefix(folder.File("link.qby"), 100, &error), "levels");
}

// The write goes to the final target, and the links in front of it remain links. The target keeps
// its 0640 mode, and a dangling link gets its missing target created.
TEST(ReplaceFileContent, WritesThroughSymbolicLinksAndKeepsThem) {
    TempFolder folder;
    fs::create_directory(folder.File("sets"));
    folder.Write("sets/real.qby", "old");
    ::chmod(folder.File("sets/real.qby").c_str(), 0640);
    fs::create_symlink("sets/real.qby", folder.File("relative.qby"));   // read from the link's folder
    fs::create_symlink(folder.File("relative.qby"), folder.File("chain.qby"));
    fs::create_symlink("sets/new.qby", folder.File("dangling.qby"));

    std::string error;
    ASSERT_TRUE(ReplaceFileContent(folder.File("chain.qby"), "new", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder.File("chain.qby")));
    EXPECT_TRUE(fs::is_symlink(folder.File("relative.qby")));
    EXPECT_EQ(folder.Read("sets/real.qby"), "new");
    EXPECT_EQ(fs::status(folder.File("sets/real.qby")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ASSERT_TRUE(ReplaceFileContent(folder.File("dangling.qby"), "created", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder.File("dangling.qby")));
    EXPECT_EQ(folder.Read("sets/new.qby"), "created");

    // Two links pointing at each other fail with the system's ELOOP text, and no file is written.
    fs::create_symlink("loop-b.qby", folder.File("loop-a.qby"));
    fs::create_symlink("loop-a.qby", folder.File("loop-b.qby"));
    EXPECT_FALSE(ReplaceFileContent(folder.File("loop-a.qby"), "x", &error));
    EXPECT_EQ(error, "Too many levels of symbolic links");
}

// Only regular files named ".quillaby-save-" plus six letters or digits are removed, and only if
// no process holds a lock on them. Symbolic links, locked files and look-alike names stay.
TEST(ReplaceFileContent, RemovesTheTemporariesOfKilledSavesButNoLiveOnes) {
    TempFolder folder;
    folder.Write("set.qby", "old");
    // What a save killed part-way leaves: its temporary, with no process holding it.
    folder.Write(".quillaby-save-Ab12Cd", std::string(1000, 'x'));
    // A save still running in another process holds its temporary locked.
    const std::string live = folder.Write(".quillaby-save-Live00", "half");
    // flock locks belong to the open file description, so this separate open counts as another
    // holder, just as a lock taken by another process would.
    const int holder = ::open(live.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    // Names that only look alike are not this program's temporaries.
    folder.Write(".quillaby-save-notes.txt", "keep");
    folder.Write("quillaby-save-Ab12Cd", "keep");
    fs::create_symlink("set.qby", folder.File(".quillaby-save-Link00"));

    std::string error;
    ASSERT_TRUE(ReplaceFileContent(folder.File("set.qby"), "new", &error)) << error;
    // The killed save's temporary is gone; everything else is untouched.
    EXPECT_EQ(Names(folder), (std::vector<std::string>{".quillaby-save-Link00", ".quillaby-save-Live00",
                                                      ".quillaby-save-notes.txt", "quillaby-save-Ab12Cd", "set.qby"}));
    EXPECT_EQ(folder.Read("set.qby"), "new");
    ::close(holder);
}

TEST(ReplaceFileContent, RefusesToReplaceWhatIsNotARegularFile) {
    TempFolder folder;
    const std::string pipe = folder.File("pipe.qby");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string error;
    // The refusal happens before any temporary is made, as the listing below shows.
    EXPECT_FALSE(ReplaceFileContent(pipe, "x", &error));
    EXPECT_EQ(error, "This is a named pipe, not a regular file.");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"pipe.qby"});
}

}  // namespace
