// libFuzzer entry: arbitrary bytes as a saved game's record and as a high-score table.
#include <cstddef>
#include <cstdint>

#include "saved_game_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RunSavedGameInput(data, size);
    return 0;
}
