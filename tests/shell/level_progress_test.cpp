// The player's results per set and level: the rule for the best run, a level changed since,
// the file written whole and read back, and a win in play going into it.

#include "shell/level_progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "game/game_step.h"
#include "game/level_start.h"
#include "platform/file_system.h"
#include "shell/replay_session.h"
#include "shell/world_driver.h"

namespace {

namespace fs = std::filesystem;

class ProgressFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("quillaby-progress-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "progress.txt").string();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, ignored);
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
    std::string path;
};

TEST(LevelProgress, TheBestRunScoresMostThenTakesFewestSteps) {
    ProgressTable table;
    EXPECT_FALSE(ProgressOf(table, "/s.qby", 1, "text").has_value());
    EXPECT_TRUE(RecordWin(table, "/s.qby", 1, "text", 40, 200, 7, "RR."));
    EXPECT_FALSE(RecordWin(table, "/s.qby", 1, "text", 30, 150, 8, "R."));    // fewer steps, lower score
    EXPECT_FALSE(RecordWin(table, "/s.qby", 1, "text", 50, 200, 9, "RR.."));  // same score, more steps
    EXPECT_TRUE(RecordWin(table, "/s.qby", 1, "text", 35, 200, 10, "RR"));    // same score, fewer steps
    const auto best = ProgressOf(table, "/s.qby", 1, "text");
    ASSERT_TRUE(best.has_value());
    EXPECT_TRUE(best->Solved);
    EXPECT_EQ(best->BestSteps, 35);
    EXPECT_EQ(best->BestSeed, 10u);
    EXPECT_EQ(best->BestActions, "RR");
    EXPECT_FALSE(ProgressOf(table, "/s.qby", 2, "text").has_value());
    EXPECT_FALSE(ProgressOf(table, "/other.qby", 1, "text").has_value());
}

TEST(LevelProgress, ALevelChangedSinceIsNewAndItsFirstWinCountsAgain) {
    ProgressTable table;
    RecordWin(table, "/s.qby", 1, "old text", 10, 500, 1, "R");
    EXPECT_FALSE(ProgressOf(table, "/s.qby", 1, "new text").has_value());
    EXPECT_TRUE(RecordWin(table, "/s.qby", 1, "new text", 90, 100, 2, "L"));   // worse, but on the new level
    EXPECT_EQ(ProgressOf(table, "/s.qby", 1, "new text")->BestScore, 100);
}

TEST_F(ProgressFileTest, IsWrittenWholeAndReadBack) {
    ProgressTable table;
    RecordWin(table, "/home/me/Jungle.qby", 3, "level three", 120, 345, 987654321012ULL, "RRUU\"kit\"@3,4..");
    RecordWin(table, "/usr/share/quillaby/Default.qby", 1, "first", 11, 247, 1, "RRRR");
    ASSERT_TRUE(WriteProgress(path, table, nullptr));
    EXPECT_EQ(ReadProgress(path), table);

    EXPECT_TRUE(ReadProgress((folder / "missing.txt").string()).empty());
    // A damaged line is left out; the others stay.
    std::ofstream(path, std::ios::app) << "/x.qby\tnot a number\t0\t1\t2\t3\t4\tR\n";
    EXPECT_EQ(ReadProgress(path), table);
}

// The file is replaced, never written over in place: when the write cannot finish, the
// old progress is there as it was.
TEST_F(ProgressFileTest, AWriteThatFailsLeavesTheOldFile) {
    ProgressTable table;
    RecordWin(table, "/s.qby", 1, "text", 10, 100, 1, "R");
    ASSERT_TRUE(WriteProgress(path, table, nullptr));
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    ProgressTable more = table;
    RecordWin(more, "/s.qby", 2, "text", 10, 100, 1, "L");
    std::string error;
    EXPECT_FALSE(WriteProgress(path, more, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadProgress(path), table);
}

// A level won in play goes into the table and the file, with its recorded run; a test from
// the editor does not.
TEST_F(ProgressFileTest, AWinInPlayIsKept) {
    HeadlessSession session;
    Context& ctx = session.ctx;
    ctx.Progress.Path = (folder / "Quillaby" / "progress.txt").string();   // its folder is made at the first win
    ASSERT_TRUE(ReadLevelSet(ctx.Set, ctx.services, std::string(QUILLABY_DATA) + "/Default.qby"));
    ctx.Set.CurrentLevel = 1;
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::NewGame));
    Drive(ctx, KeyDown, 32, 0);
    for (const char c : std::string("RRRRRRUUUUGLDDDLLLLLU......")) {
        if (ctx.Mode != GameMode::Playing) break;
        if (c == '.') Drive(ctx, ClockTick, true);
        else Drive(ctx, GameStep, action::Left + static_cast<int>(std::string("LRUDGP").find(c)));
    }
    ASSERT_EQ(ctx.Mode, GameMode::LevelComplete);
    const auto kept = ProgressOf(ReadProgress(ctx.Progress.Path), ctx.Set.SetPath, 1, ctx.Set.Levels[0]);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->Solved);
    EXPECT_EQ(kept->BestScore, ctx.Game.Score);   // the first level: the game's whole score
    EXPECT_EQ(kept->BestActions, ctx.Recording.Actions);
    EXPECT_EQ(kept->BestSeed, ctx.Recording.Seed);
    EXPECT_GT(kept->BestSteps, 0);
}

}  // namespace
