/*
 * Mixes one filtered, enveloped burst of white noise into the buffer. Each call makes a new
 * NoiseSource from the burst's seed, so the same burst always gives the same samples. The filter
 * cutoff can sweep exponentially from fromHz to toHz over the burst.
 */
#include "noise_burst.h"

#include <cmath>

#include "noise.h"

namespace quillaby::soundgen {

void AddNoiseBurst(Samples& out, const NoiseBurst& burst) {
    EnsureLength(out, burst.start + burst.length);
    const std::size_t first = SampleCount(burst.start);
    const std::size_t count = SampleCount(burst.length);
    const double sweepRatio = burst.toHz / burst.fromHz;
    // Without a sweep, the filter keeps the coefficients set by its constructor and Tune is never
    // called.
    const bool sweeps = burst.toHz != burst.fromHz;

    NoiseSource noise(burst.seed);
    Biquad filter(burst.filter, burst.fromHz, burst.q);
    // The envelope reaches zero at `length`, so the burst ends silently.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (sweeps) filter.Tune(burst.fromHz * std::pow(sweepRatio, t / burst.length));
        const double value = filter.Process(noise.NextSample());
        out[first + i] += burst.gain * EnvelopeAt(burst.envelope, t, burst.length) * value;
    }
}

}  // namespace quillaby::soundgen
