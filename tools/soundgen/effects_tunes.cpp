#include <cmath>
#include <initializer_list>

#include "effects.h"
#include "oscillator.h"

namespace quillaby::soundgen {

namespace {

// Pitches in semitones from A4.
constexpr int kA3 = -12, kC4 = -9, kE4 = -5, kF4 = -4, kFSharp4 = -3, kG4 = -2;
constexpr int kA4 = 0, kB4 = 2, kC5 = 3, kD5 = 5, kE5 = 7, kG5 = 10;
constexpr int kC6 = 15, kE6 = 19, kG6 = 22, kC7 = 27;

struct Note {
    double start;
    int pitch;
    double length;
};

// The voice (timbre, envelope, level) sounding one note.
Tone ToneFor(const Tone& voice, const Note& note) {
    Tone tone = voice;
    tone.start = note.start;
    tone.length = note.length;
    tone.fromHz = tone.toHz = NoteHz(note.pitch);
    return tone;
}

void PlayNotes(Samples& out, const Tone& voice, std::initializer_list<Note> notes) {
    for (const Note& note : notes) AddTone(out, ToneFor(voice, note));
}

// A slightly detuned pair reads as one warm, chorused note.
void PlayChorused(Samples& out, Tone tone, double cents) {
    const double spread = std::pow(2.0, cents / 1200.0);
    tone.gain *= 0.5;
    Tone upper = tone;
    upper.fromHz *= spread;
    upper.toHz *= spread;
    AddTone(out, tone);
    AddTone(out, upper);
}

}  // namespace

Samples MakeWin() {
    // Brass arpeggio up the major chord, landing on a held, vibrant top note.
    Samples out;
    const Tone staccato{.harmonics = BrassHarmonics(),
                        .envelope = {.attack = 0.012, .decay = 0.09, .sustain = 0.65, .release = 0.03},
                        .gain = 0.8};
    PlayNotes(out, staccato, {{0.00, kG4, 0.11}, {0.10, kC5, 0.11}, {0.20, kE5, 0.11},
                              {0.30, kG5, 0.16}, {0.46, kE5, 0.09}, {0.55, kG5, 0.09}});

    const Tone held{.harmonics = BrassHarmonics(),
                    .envelope = {.attack = 0.02, .decay = 0.25, .sustain = 0.6, .release = 0.4},
                    .gain = 0.9, .vibratoHz = 5.5, .vibratoDepth = 0.006};
    PlayNotes(out, held, {{0.64, kC6, 0.72}});
    Tone chord = held;
    chord.gain = 0.35;
    chord.vibratoDepth = 0.0;
    PlayNotes(out, chord, {{0.64, kC5, 0.72}, {0.64, kE5, 0.72}, {0.64, kG5, 0.72}});
    return out;
}

Samples MakeLose() {
    // Muted-trombone "wah, wah, wah, waaah" stepping down by semitones.
    Samples out;
    const Tone step{.harmonics = ReedHarmonics(),
                    .envelope = {.attack = 0.04, .decay = 0.15, .sustain = 0.55, .release = 0.06},
                    .gain = 0.9};
    for (const Note& note : {Note{0.00, kG4, 0.22}, Note{0.24, kFSharp4, 0.22},
                             Note{0.48, kF4, 0.22}}) {
        Tone tone = ToneFor(step, note);
        tone.toHz *= 0.985;  // each step droops a little, like a sigh
        AddTone(out, tone);
    }

    // The last note sags and wobbles as it fades.
    AddTone(out, {.start = 0.72, .length = 0.55, .fromHz = NoteHz(kE4), .toHz = NoteHz(kE4 - 1),
                  .harmonics = ReedHarmonics(),
                  .envelope = {.attack = 0.04, .decay = 0.3, .sustain = 0.5, .release = 0.3},
                  .gain = 0.9, .vibratoHz = 6.0, .vibratoDepth = 0.018});
    return out;
}

Samples MakeOver() {
    // A slow minor descent in a soft, breathy voice ending on a sinking A-minor chord.
    Samples out;
    const Tone voice{.harmonics = FluteHarmonics(),
                     .envelope = {.attack = 0.05, .decay = 0.2, .sustain = 0.7, .release = 0.12},
                     .gain = 0.8, .vibratoHz = 4.5, .vibratoDepth = 0.004};
    for (const Note& note : {Note{0.00, kE5, 0.34}, Note{0.33, kD5, 0.34}, Note{0.66, kC5, 0.34},
                             Note{0.99, kB4, 0.34}}) {
        PlayChorused(out, ToneFor(voice, note), 6.0);
    }

    for (int pitch : {kA3, kC4, kE4, kA4}) {
        PlayChorused(out,
                     {.start = 1.32, .length = 0.85, .fromHz = NoteHz(pitch),
                      .toHz = NoteHz(pitch) * 0.985,  // the chord droops as it dies
                      .harmonics = FluteHarmonics(),
                      .envelope = {.attack = 0.06, .decay = 0.5, .sustain = 0.45, .release = 0.6},
                      .gain = pitch == kA4 ? 0.8 : 0.45, .vibratoHz = 4.5, .vibratoDepth = 0.004},
                     6.0);
    }
    return out;
}

Samples MakeBonus() {
    // Quick chiptune run up and a sparkling bell-like twinkle at the top.
    Samples out;
    const Tone chip{.harmonics = SquareHarmonics(),
                    .envelope = {.attack = 0.004, .decay = 0.06, .sustain = 0.5, .release = 0.015},
                    .gain = 0.55};
    PlayNotes(out, chip, {{0.00, kC5, 0.075}, {0.08, kE5, 0.075}, {0.16, kG5, 0.075},
                          {0.24, kC6, 0.075}, {0.32, kG5, 0.075}, {0.40, kC6, 0.16}});

    // Twinkle: a fast broken chord of short bell tones, growing fainter.
    const Tone bell{.harmonics = {1.0, 0.0, 0.0, 0.25},
                    .envelope = {.attack = 0.002, .decay = 0.25, .sustain = 0.0, .release = 0.05},
                    .gain = 0.6};
    double start = 0.56;
    double gain = 0.6;
    for (int pitch : {kC6, kE6, kG6, kC7, kG6, kC7}) {
        Tone tone = ToneFor(bell, {start, pitch, 0.3});
        tone.gain = gain;
        AddTone(out, tone);
        start += 0.055;
        gain *= 0.85;
    }
    // A held chord under the twinkle gives it a landing.
    PlayNotes(out, {.harmonics = SquareHarmonics(),
                    .envelope = {.attack = 0.01, .decay = 0.3, .sustain = 0.3, .release = 0.25},
                    .gain = 0.22},
              {{0.56, kC5, 0.5}, {0.56, kE5, 0.5}, {0.56, kG5, 0.5}});
    return out;
}

}  // namespace quillaby::soundgen
