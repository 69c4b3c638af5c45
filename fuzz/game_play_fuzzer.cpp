// libFuzzer entry: an arbitrary level played with arbitrary actions.
#include <cstddef>
#include <cstdint>

#include "game_play_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RunGamePlayInput(data, size);
    return 0;
}
