// Replays the fuzzers' seeds and kept finds; each must run to the end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game_play_input.h"
#include "level_file_input.h"
#include "saved_game_input.h"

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

TEST(FuzzCorpus, EveryPlayedGameKeepsItsInvariants) {
    EXPECT_GT(ReplayFolder(QUILLABY_PLAY_CORPUS, RunGamePlayInput), 0);
}

TEST(FuzzCorpus, EverySavedGameAndHighScoreTableReadsWithinItsRules) {
    EXPECT_GT(ReplayFolder(QUILLABY_SAVED_GAME_CORPUS, RunSavedGameInput), 0);
}

}  // namespace
