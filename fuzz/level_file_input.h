#pragma once
// Runs one arbitrary byte string through everything a level file reaches: reading the
// set, filling each level's record, checking it and building its board, and writing
// the set back. Shared by the fuzzer and the replay of its corpus in the tests.

#include <cstddef>
#include <cstdint>

// Returns normally for every input; any broken invariant aborts.
void RunLevelFileInput(const std::uint8_t* data, std::size_t size);
