/*
 * Computes the gain of a note at a given moment: a linear attack ramp, then an exponential fall
 * towards the sustain level, with a linear release factor applied over the note's final seconds.
 * Percussive builds the preset used for struck sounds, with a short attack and a quiet finish.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>

namespace quillaby::soundgen {

namespace {
constexpr double kMinus60Db = 0.001;
}

double EnvelopeAt(const Adsr& envelope, double t, double length) {
    if (t < 0.0 || t >= length) return 0.0;

    double level = 1.0;
    if (envelope.attack > 0.0 && t < envelope.attack) {
        level = t / envelope.attack;
    } else if (envelope.decay > 0.0) {
        const double progress = (t - envelope.attack) / envelope.decay;
        // One decay time gives a fall of 0.001 (-60 dB), and two give 1e-6, so with sustain 0 the
        // level is 0.001 after `decay` seconds.
        const double fall = std::pow(kMinus60Db, progress);
        level = envelope.sustain + (1.0 - envelope.sustain) * fall;
    } else {
        level = envelope.sustain;
    }

    if (envelope.release > 0.0) {
        level *= std::clamp((length - t) / envelope.release, 0.0, 1.0);
    }
    return level;
}

Adsr Percussive(double ring) {
    return Adsr{0.0015, ring, 0.0, std::min(0.01, ring * 0.5)};
}

}  // namespace quillaby::soundgen
