// Deterministic noise: a fixed-seed xorshift generator, so that rebuilding the
// sounds gives byte-identical files on every machine.
#pragma once

#include <cstdint>

namespace quillaby::soundgen {

class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

    // Uniform in [0, 1).
    double NextUniform() { return static_cast<double>(NextBits() >> 8) / 16777216.0; }

    // Uniform in [-1, 1): white noise.
    double NextSample() { return NextUniform() * 2.0 - 1.0; }

    // Uniform in [low, high).
    double NextBetween(double low, double high) { return low + (high - low) * NextUniform(); }

private:
    std::uint32_t NextBits() {
        // Marsaglia's xorshift32; the state never becomes zero.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    std::uint32_t state_;
};

}  // namespace quillaby::soundgen
