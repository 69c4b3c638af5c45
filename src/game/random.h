#pragma once
// The game's one random generator: xoshiro128** seeded through splitmix64. Its own
// mapping to ranges, so a seed and a list of actions replay a game exactly on any
// machine and compiler.

#include <cstdint>

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    // A whole number in [0, n); 0 when n ≤ 1. Unbiased (rejection of the short tail).
    int Below(int n);
    // A whole number in [low, high].
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // A fraction in [0, 1) with 32 bits of resolution: the "Rnd" of the rules.
    double Fraction();
    // True with probability numerator / denominator.
    bool Chance(int numerator, int denominator) { return Below(denominator) < numerator; }

    // The generator's whole state, for comparing and hashing the play state.
    const std::uint32_t (&State() const)[4] { return state_; }
    bool operator==(const Random&) const = default;

private:
    std::uint32_t state_[4]{};
};
