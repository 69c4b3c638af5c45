// libFuzzer entry: arbitrary bytes as a level file.
#include <cstddef>
#include <cstdint>

#include "level_file_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RunLevelFileInput(data, size);
    return 0;
}
