/*
 * Mixes tones into a buffer by additive synthesis, summing weighted sine harmonics of a phase
 * accumulator. The frequency sweeps exponentially and can wobble with vibrato that eases in. Any
 * harmonic at or above Nyquist is skipped to avoid aliasing. Helper functions convert semitones to
 * hertz and supply preset harmonic weights.
 */
#include "oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillaby::soundgen {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kVibratoEaseIn = 0.15;  // seconds before vibrato reaches full depth
}

void AddTone(Samples& out, const Tone& tone) {
    EnsureLength(out, tone.start + tone.length);
    const std::size_t first = SampleCount(tone.start);
    const std::size_t count = SampleCount(tone.length);
    const double nyquist = kSampleRate / 2.0;
    const double sweepRatio = tone.toHz / tone.fromHz;

    double phase = 0.0;  // in cycles of the fundamental; accumulated so sweeps stay smooth
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The sweep is exponential; e.g. from 380 Hz to 1250 Hz over 0.13 s gives about 689 Hz at
        // 0.065 s.
        double hz = tone.fromHz * std::pow(sweepRatio, t / tone.length);
        if (tone.vibratoDepth > 0.0) {
            const double ease = std::min(1.0, t / kVibratoEaseIn);
            hz *= 1.0 + tone.vibratoDepth * ease * std::sin(kTwoPi * tone.vibratoHz * t);
        }

        double value = 0.0;
        for (std::size_t k = 0; k < tone.harmonics.size(); ++k) {
            const double multiple = static_cast<double>(k + 1);
            // Multiples only grow, so once one reaches Nyquist every later harmonic would too, and
            // the loop stops.
            if (hz * multiple >= nyquist) break;
            value += tone.harmonics[k] * std::sin(kTwoPi * multiple * phase);
        }
        out[first + i] += tone.gain * EnvelopeAt(tone.envelope, t, tone.length) * value;

        phase += hz / kSampleRate;
        // Keeping the phase in [0, 1) preserves precision over long notes without moving the
        // waveform.
        phase -= std::floor(phase);
    }
}

double NoteHz(int semitonesFromA4) {
    // Equal temperament; e.g. -12 gives 220 Hz and 3 gives about 523.25 Hz.
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

std::vector<double> BrassHarmonics() {
    return {1.0, 0.75, 0.55, 0.4, 0.28, 0.18, 0.12, 0.07};
}

std::vector<double> ReedHarmonics() {
    // Strong odd partials give the nasal, muted-trombone colour.
    return {1.0, 0.45, 0.6, 0.25, 0.35, 0.12, 0.15};
}

std::vector<double> FluteHarmonics() {
    return {1.0, 0.3, 0.12, 0.05};
}

std::vector<double> SquareHarmonics() {
    // Only odd partials, at roughly 1/n of the fundamental, which approximates a square wave.
    return {1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14, 0.0, 0.11};
}

}  // namespace quillaby::soundgen
