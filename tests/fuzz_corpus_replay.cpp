// Replays the level-file fuzzer's seeds and kept finds; each must run to the end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "level_file_input.h"

namespace {

TEST(FuzzCorpus, EverySeedReadsWithoutBreakingAnInvariant) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLABY_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        SCOPED_TRACE(entry.path().filename().string());
        RunLevelFileInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

}  // namespace
