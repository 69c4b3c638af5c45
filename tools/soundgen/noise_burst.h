// Filtered noise with an envelope: the raw material of clicks, thuds and water.
#pragma once

#include <cstdint>

#include "envelope.h"
#include "filter.h"
#include "samples.h"

namespace quillaby::soundgen {

struct NoiseBurst {
    double start = 0.0;   // seconds into the buffer
    double length = 0.1;  // seconds, release included
    Biquad::Kind filter = Biquad::Kind::LowPass;
    double fromHz = 2000.0;  // filter cutoff at the start
    double toHz = 2000.0;    // and at the end; the sweep is exponential
    double q = 0.707;
    Adsr envelope{};
    double gain = 1.0;
    std::uint32_t seed = 1;  // each burst has its own seed so recipes stay independent
};

// Mixes the burst into the buffer, growing it as needed.
void AddNoiseBurst(Samples& out, const NoiseBurst& burst);

}  // namespace quillaby::soundgen
