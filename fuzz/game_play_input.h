#pragma once
// Plays an arbitrary level with an arbitrary list of actions: the bytes before the first
// NUL are a level set, the rest drive the game one byte at a time. Shared by the fuzzer
// and the replay of its corpus in the tests.

#include <cstddef>
#include <cstdint>

// Returns normally for every input; any broken invariant aborts.
void RunGamePlayInput(const std::uint8_t* data, std::size_t size);
