// Replaying the recorded solutions of a set: reading the solutions file and the verdict.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "shell/solution_file.h"
#include "temp_folder.h"
#include "verify_command.h"

namespace {

// An ape beside a banana takes it on its own within a few steps; nothing else happens.
constexpr const char* kTinyLevel =
    "\r\nname:\tTiny\r\ntime:\t300\r\nwidth:\t4\r\nheight:\t4\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
    "data:\t@a`1\r\n\t```.\r\n\t....\r\n\t....\r\n";
// The ape is shut in and the banana lies far from it: the level is won only by carrying it.
constexpr const char* kWalkLevel =
    "\r\nname:\tWalk\r\ntime:\t300\r\nwidth:\t6\r\nheight:\t5\r\nback:\t0\r\nlakes:\t0\r\nwalls:\t0\r\n"
    "data:\t0a`0.1\r\n\t0``0..\r\n\t00.0..\r\n\t@.....\r\n\t`.....\r\n";
constexpr const char* kWalkSolution = "RRRRRUUUGDDDLLLU......";

LevelSet SetOf(std::vector<std::string> levels) {
    LevelSet set;
    set.Levels = std::move(levels);
    set.CurrentLevel = 1;
    set.Loaded = true;
    return set;
}

TEST(ParseSolutions, ReadsLinesAndSkipsCommentsAndBlanks) {
    const auto lines = ParseSolutions("# the standard set\r\n\r\n1 7 ..RRG>\r\n  2 0 \"KIT\".  \n", nullptr);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ(lines->at(1).seed, 7u);
    EXPECT_EQ(lines->at(1).actions, "..RRG>");
    EXPECT_EQ(lines->at(2).actions, "\"KIT\".");
}

TEST(ParseSolutions, RefusesMalformedLinesWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 1\n", "line 1: expected LEVEL SEED ACTIONS"},
        {"# fine\n0 1 .\n", "line 2: the level must be a number from 1 to 200"},
        {"1 x .\n", "line 1: the seed must be a whole number"},
        {"1 1 .Q\n", "line 1: bad actions: unknown action 'Q' at position 2"},
        {"1 1 . extra\n", "line 1: expected LEVEL SEED ACTIONS"},
        {"3 1 .\n3 2 ..\n", "line 2: level 3 has a solution already"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ParseSolutions(text, &error)) << text;
        EXPECT_EQ(error, expected) << text;
    }
}

TEST(VerifySolutions, WinningLinesPassAndEveryLevelNeedsOne) {
    const LevelSet set = SetOf({kTinyLevel, kWalkLevel});
    std::ostringstream out;
    EXPECT_TRUE(VerifySolutions(set, *ParseSolutions("1 3 ........\n2 1 " + std::string(kWalkSolution), nullptr), 10, out));
    EXPECT_NE(out.str().find("Level 1: won (LevelComplete"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("other seeds won 10/10"), std::string::npos) << out.str();

    std::ostringstream missing;
    EXPECT_FALSE(VerifySolutions(set, *ParseSolutions("1 3 ........\n", nullptr), 0, missing));
    EXPECT_NE(missing.str().find("Level 2: no solution"), std::string::npos) << missing.str();

    std::ostringstream beyond;
    EXPECT_FALSE(VerifySolutions(set, *ParseSolutions("1 1 ........\n2 1 " + std::string(kWalkSolution) + "\n3 1 .\n", nullptr), 0, beyond));
    EXPECT_NE(beyond.str().find("Level 3: the set has only 2 levels"), std::string::npos) << beyond.str();
}

TEST(VerifySolutions, ALineThatDoesNotWinFails) {
    const LevelSet set = SetOf({kWalkLevel});
    std::ostringstream out;
    EXPECT_FALSE(VerifySolutions(set, *ParseSolutions("1 1 RRRR....\n", nullptr), 0, out));
    EXPECT_NE(out.str().find("Level 1: NOT WON (Playing"), std::string::npos) << out.str();
}

TEST(ReplaySolution, AGameWonOnlyAfterLuckIsToldApartByItsSeeds) {
    const LevelSet set = SetOf({kTinyLevel});
    EXPECT_TRUE(ReplaySolution(set, 1, 5, "........").won);
    EXPECT_FALSE(ReplaySolution(set, 1, 5, "").won);
    EXPECT_FALSE(ReplaySolution(set, 2, 5, "........").won);   // no such level
}

TEST(ReplaySolution, WinningALaterLevelDoesNotCount) {
    const LevelSet set = SetOf({kWalkLevel, kTinyLevel});
    EXPECT_TRUE(ReplaySolution(set, 1, 1, kWalkSolution).won);
    // On to the next level, which its ape wins by itself: that is not level 1 won.
    EXPECT_FALSE(ReplaySolution(set, 1, 1, std::string(kWalkSolution) + ">>........").won);
}

// The solutions file is read as the game reads it: what is not a regular file is refused at
// once (a pipe nobody writes to would block for ever, /dev/zero would never end, a folder
// would read as no solutions), and so is a file beyond the game's largest; each is an error
// naming the file, with exit status 1 and nothing verified.
TEST(RunVerifyCommand, ASolutionsFileThatIsNoFileOrTooLargeIsAClearError) {
    TempFolder folder;
    const std::string set = folder.Write("tiny.qby", std::string("[") + kTinyLevel + "]");
    const std::string pipe = folder.File("pipe.solutions");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = folder.File("large.solutions");
    const int fd = ::open(large.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kLargestSolutionsFile + 1)), 0);   // sparse: nothing is written
    ::close(fd);
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {folder.Path().string(), "Is a directory"},
        {folder.File("missing.solutions"), "No such file"},
        {large, "too large"},
        {"/dev/zero", "a device"},
        {pipe, "a named pipe"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = RunVerifyCommand({set, c.path});
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1) << c.path;
        EXPECT_NE(err.find("cannot read " + c.path + ": "), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        EXPECT_EQ(out, "") << c.path;
    }
}

}  // namespace
