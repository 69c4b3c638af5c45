/*
 * Seeds, steps and maps the generator declared in random.h. Its state is four 32-bit words,
 * changed only by fixed-width unsigned integer operations.
 */
#include "game/random.h"

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Called only with k of 7 and 11.
std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // Two splitmix64 outputs are split into the four 32-bit words, low half first.
    std::uint64_t a = SplitMix64(x), b = SplitMix64(x);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;   // never all zero
}

std::uint32_t Random::NextU32() {
    const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int Random::Below(int n) {
    if (n <= 1) return 0;
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    // For n of 3, UINT32_MAX % 3 is 0, so only UINT32_MAX itself is redrawn. That leaves
    // 4294967295 values, an exact multiple of 3.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % range;   // values at or above repeat a partial cycle
    std::uint32_t value;
    do value = NextU32();
    while (value >= limit);
    return static_cast<int>(value % range);
}

// Dividing by 2^32 keeps the result below 1.
double Random::Fraction() { return static_cast<double>(NextU32()) / 4294967296.0; }
