#include <algorithm>

#include "effects.h"
#include "noise.h"
#include "noise_burst.h"
#include "oscillator.h"

namespace quillaby::soundgen {

namespace {
using Kind = Biquad::Kind;
}

Samples MakeClick() {
    // Two quick metallic ticks, like a latch springing open: "cli-ck".
    Samples out;
    const double ticks[][3] = {
        // start, pitch, gain
        {0.000, 2600.0, 1.0},
        {0.032, 1900.0, 0.7},
    };
    std::uint32_t seed = 11;
    for (const auto& tick : ticks) {
        AddNoiseBurst(out, {.start = tick[0], .length = 0.015, .filter = Kind::BandPass,
                            .fromHz = tick[1] * 1.3, .toHz = tick[1] * 1.3, .q = 1.5,
                            .envelope = Percussive(0.012), .gain = 1.6 * tick[2], .seed = seed++});
        AddTone(out, {.start = tick[0], .length = 0.04, .fromHz = tick[1], .toHz = tick[1] * 0.97,
                      .harmonics = {1.0, 0.3, 0.15}, .envelope = Percussive(0.035),
                      .gain = 0.5 * tick[2]});
    }
    // A little body under the ticks so it does not sound thin.
    AddTone(out, {.start = 0.0, .length = 0.06, .fromHz = 240.0, .toHz = 160.0,
                  .harmonics = {1.0, 0.4}, .envelope = Percussive(0.05), .gain = 0.35});
    EnsureLength(out, 0.09);
    return out;
}

Samples MakePop() {
    // A bubble bursting: a round tone whose pitch leaps upwards as it dies.
    Samples out;
    AddTone(out, {.start = 0.0, .length = 0.13, .fromHz = 380.0, .toHz = 1250.0,
                  .harmonics = {1.0, 0.22, 0.06},
                  .envelope = {.attack = 0.002, .decay = 0.12, .sustain = 0.0, .release = 0.02},
                  .gain = 1.0});
    AddNoiseBurst(out, {.start = 0.0, .length = 0.02, .filter = Kind::BandPass, .fromHz = 1800.0,
                        .toHz = 1800.0, .q = 1.0, .envelope = Percussive(0.012), .gain = 0.9,
                        .seed = 23});
    EnsureLength(out, 0.15);
    return out;
}

Samples MakePush() {
    // A low thud with a short stony scrape: weight moving, not a hit.
    Samples out;
    AddTone(out, {.start = 0.0, .length = 0.2, .fromHz = 150.0, .toHz = 55.0,
                  .harmonics = {1.0, 0.5, 0.25, 0.1},
                  .envelope = {.attack = 0.004, .decay = 0.19, .sustain = 0.0, .release = 0.03},
                  .gain = 1.0});
    AddNoiseBurst(out, {.start = 0.0, .length = 0.16, .filter = Kind::LowPass, .fromHz = 700.0,
                        .toHz = 250.0, .q = 0.9,
                        .envelope = {.attack = 0.006, .decay = 0.15, .sustain = 0.0, .release = 0.03},
                        .gain = 1.1, .seed = 37});
    AddNoiseBurst(out, {.start = 0.0, .length = 0.025, .filter = Kind::BandPass, .fromHz = 1100.0,
                        .toHz = 1100.0, .q = 1.5, .envelope = Percussive(0.02), .gain = 0.5,
                        .seed = 41});
    EnsureLength(out, 0.21);
    return out;
}

Samples MakeSplash() {
    Samples out;
    // The impact: broadband noise whose brightness drains away as the water closes.
    AddNoiseBurst(out, {.start = 0.0, .length = 0.45, .filter = Kind::LowPass, .fromHz = 7500.0,
                        .toHz = 700.0, .q = 0.8,
                        .envelope = {.attack = 0.006, .decay = 0.42, .sustain = 0.0, .release = 0.05},
                        .gain = 1.0, .seed = 53});
    // Spray: a hiss that fades faster than the body.
    AddNoiseBurst(out, {.start = 0.005, .length = 0.22, .filter = Kind::HighPass, .fromHz = 3500.0,
                        .toHz = 2500.0, .q = 0.7, .envelope = Percussive(0.2), .gain = 0.45,
                        .seed = 59});
    // The plunge: a short falling tone as the object goes under.
    AddTone(out, {.start = 0.0, .length = 0.1, .fromHz = 260.0, .toHz = 120.0,
                  .harmonics = {1.0, 0.3}, .envelope = Percussive(0.09), .gain = 0.45});

    // Bubbly tail: small rising blips, the way air bubbles ring as they surface.
    NoiseSource chance(61);
    constexpr int kBubbles = 11;
    for (int i = 0; i < kBubbles; ++i) {
        const double start = 0.1 + 0.38 * i / kBubbles + chance.NextBetween(0.0, 0.025);
        const double hz = chance.NextBetween(550.0, 1400.0);
        const double length = chance.NextBetween(0.035, 0.065);
        const double fading = 1.0 - 0.6 * i / kBubbles;
        AddTone(out, {.start = start, .length = length, .fromHz = hz, .toHz = hz * 1.7,
                      .harmonics = {1.0, 0.1},
                      .envelope = {.attack = 0.003, .decay = length, .sustain = 0.0, .release = 0.01},
                      .gain = chance.NextBetween(0.18, 0.32) * fading});
    }
    EnsureLength(out, 0.56);
    return out;
}

}  // namespace quillaby::soundgen
