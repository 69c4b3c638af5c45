/*
 * Converts seconds to whole sample counts at the fixed rate, rounding any partial sample up, and
 * pads buffers with trailing silence.
 */
#include "samples.h"

#include <cmath>

namespace quillaby::soundgen {

std::size_t SampleCount(double seconds) {
    if (seconds <= 0.0) return 0;
    return static_cast<std::size_t>(std::ceil(seconds * kSampleRate));
}

void EnsureLength(Samples& samples, double seconds) {
    const std::size_t needed = SampleCount(seconds);
    if (samples.size() < needed) samples.resize(needed, 0.0);
}

}  // namespace quillaby::soundgen
