// Replays the fuzzers' seeds and kept finds; each must run to the end.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game_play_input.h"
#include "level_file_input.h"
#include "saved_game_input.h"
#include "temp_folder.h"

namespace {

template <typename Run>
int ReplayFolder(const char* folder, Run run) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        SCOPED_TRACE(entry.path().filename().string());
        run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++replayed;
    }
    return replayed;
}

TEST(FuzzCorpus, EveryLevelFileReadsWithoutBreakingAnInvariant) {
    EXPECT_GT(ReplayFolder(QUILLABY_FUZZ_CORPUS, RunLevelFileInput), 0);
}

// The level-file input is handed to the reader through a file of its own in a private
// folder under $TMPDIR, removed afterwards: a link planted at a name the harness could once
// be expected to use leads nowhere, and nothing is left behind.
TEST(FuzzCorpus, TheLevelFileHarnessKeepsItsFileInAPrivateFolderAndRemovesIt) {
    TempFolder tmp;
    TempFolder victim;
    const std::string kept = victim.Write("kept.txt", "the user's file");
    const std::string planted = "/tmp/quillaby-fuzz-" + std::to_string(::getpid()) + ".qby";
    std::filesystem::remove(planted);
    std::filesystem::create_symlink(kept, planted);
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string restore = oldTmp ? oldTmp : "";
    ::setenv("TMPDIR", tmp.Path().c_str(), 1);

    const std::string level = "[\r\nname:\tx\r\ndata:\t@a`1```.........\r\n]";
    RunLevelFileInput(reinterpret_cast<const std::uint8_t*>(level.data()), level.size());

    if (oldTmp) ::setenv("TMPDIR", restore.c_str(), 1);
    else ::unsetenv("TMPDIR");
    std::filesystem::remove(planted);
    EXPECT_EQ(victim.Read("kept.txt"), "the user's file");
    EXPECT_TRUE(std::filesystem::is_empty(tmp.Path())) << "the scratch folder was left behind";
}

TEST(FuzzCorpus, EveryPlayedGameKeepsItsInvariants) {
    EXPECT_GT(ReplayFolder(QUILLABY_PLAY_CORPUS, RunGamePlayInput), 0);
}

TEST(FuzzCorpus, EverySavedGameAndHighScoreTableReadsWithinItsRules) {
    EXPECT_GT(ReplayFolder(QUILLABY_SAVED_GAME_CORPUS, RunSavedGameInput), 0);
}

}  // namespace
