// The last steps before a sound is stored: no offset, no clicks at the ends,
// a common loudness, and 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

#include "samples.h"

namespace quillaby::soundgen {

// Peak level every effect is brought to, in dB below full scale.
constexpr double kTargetPeakDbfs = -1.0;

// Removes any DC offset with a gentle high-pass at about 20 Hz.
void RemoveDcOffset(Samples& samples);

// Ramps the first and last moments so the sound neither starts nor stops with a click.
void ApplyEdgeFades(Samples& samples, double fadeInSeconds, double fadeOutSeconds);

// Scales the sound so its largest sample sits at the given level.
void NormalisePeak(Samples& samples, double peakDbfs);

// All of the above, in order, with the fades every effect uses.
void Master(Samples& samples);

// Rounds to 16-bit signed samples, limiting to the representable range.
std::vector<std::int16_t> ToPcm16(const Samples& samples);

}  // namespace quillaby::soundgen
