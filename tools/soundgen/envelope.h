// Amplitude envelopes that shape every tone and noise burst.
#pragma once

namespace quillaby::soundgen {

// Attack rises linearly to full level; decay falls exponentially towards the
// sustain level (reaching it, within -60 dB, after `decay` seconds); the last
// `release` seconds of the note ramp linearly to silence, so that a note
// always ends at exactly zero.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.0;
    double release = 0.01;
};

// Level (0..1) of the envelope at time t into a note lasting `length` seconds.
double EnvelopeAt(const Adsr& envelope, double t, double length);

// An envelope for struck sounds: instant attack, no sustain, dying out over
// `ring` seconds.
Adsr Percussive(double ring);

}  // namespace quillaby::soundgen
