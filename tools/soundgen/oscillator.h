// Pitched tones built from harmonics, with optional pitch sweep and vibrato.
#pragma once

#include <vector>

#include "envelope.h"
#include "samples.h"

namespace quillaby::soundgen {

struct Tone {
    double start = 0.0;      // seconds into the buffer
    double length = 0.1;     // seconds, release included
    double fromHz = 440.0;   // pitch at the start of the note
    double toHz = 440.0;     // pitch at the end; the sweep is exponential
    std::vector<double> harmonics{1.0};  // amplitude of partial 1, 2, 3, ...
    Adsr envelope{};
    double gain = 1.0;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the pitch; eases in over the note
};

// Mixes the tone into the buffer, growing it as needed. Partials at or above
// the Nyquist frequency are left out so that high notes do not alias.
void AddTone(Samples& out, const Tone& tone);

// Pitch of a note given in semitones from A4 (440 Hz).
double NoteHz(int semitonesFromA4);

// Timbres shared by the effects.
std::vector<double> BrassHarmonics();
std::vector<double> ReedHarmonics();
std::vector<double> FluteHarmonics();
std::vector<double> SquareHarmonics();

}  // namespace quillaby::soundgen
