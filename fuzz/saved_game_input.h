#pragma once
// Runs one arbitrary byte string through the readers of the settings store's game records:
// as a saved game's record (split, read by the rules, loaded into a small set held in
// memory) and, cut at line ends, as the sixteen values of a stored high-score table (read,
// a score entered, written and read back). Shared by the fuzzer and the corpus replay.

#include <cstddef>
#include <cstdint>

// Returns normally for every input; any broken invariant aborts.
void RunSavedGameInput(const std::uint8_t* data, std::size_t size);
