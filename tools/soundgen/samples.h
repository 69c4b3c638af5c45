// A mono sound under construction: floating-point samples at one fixed rate.
#pragma once

#include <cstddef>
#include <vector>

namespace quillaby::soundgen {

constexpr int kSampleRate = 44100;

using Samples = std::vector<double>;

// Number of whole samples that cover the given time.
std::size_t SampleCount(double seconds);

// Grows the buffer with silence so that it holds at least `seconds` of sound.
void EnsureLength(Samples& samples, double seconds);

}  // namespace quillaby::soundgen
