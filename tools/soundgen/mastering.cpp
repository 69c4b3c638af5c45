/*
 * Prepares float samples for storage. Master runs DC removal, then the edge fades, then peak
 * normalisation, in that order. Normalising last means the filter and the fades cannot change the
 * final peak. ToPcm16 is a separate step that turns the result into 16-bit integers.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillaby::soundgen {

namespace {
constexpr double kDcCutoffHz = 20.0;
constexpr double kFadeInSeconds = 0.001;  // short enough to keep the clicks crisp
constexpr double kFadeOutSeconds = 0.012;
}

void RemoveDcOffset(Samples& samples) {
    // One-pole high-pass: y[n] = r * (y[n-1] + x[n] - x[n-1]).
    const double r = std::exp(-2.0 * std::numbers::pi * kDcCutoffHz / kSampleRate);
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (double& sample : samples) {
        const double out = r * (previousOut + sample - previousIn);
        previousIn = sample;
        previousOut = out;
        sample = out;
    }
}

void ApplyEdgeFades(Samples& samples, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t size = samples.size();
    // Both fades are capped at the buffer length, so on a very short buffer they overlap and both
    // apply.
    const std::size_t fadeIn = std::min(size, SampleCount(fadeInSeconds));
    const std::size_t fadeOut = std::min(size, SampleCount(fadeOutSeconds));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        // The first sample is multiplied by 0 and the gain rises linearly from there.
        samples[i] *= static_cast<double>(i) / static_cast<double>(fadeIn);
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // Reaches exactly zero on the last sample.
        samples[size - 1 - i] *= static_cast<double>(i) / static_cast<double>(fadeOut);
    }
}

void NormalisePeak(Samples& samples, double peakDbfs) {
    double peak = 0.0;
    for (double sample : samples) peak = std::max(peak, std::abs(sample));
    // A silent buffer is left alone, which avoids dividing by zero.
    if (peak <= 0.0) return;
    // A target of -1 dBFS gives an amplitude of about 0.891, so a peak of 2.0 is scaled by about
    // 0.446.
    const double scale = std::pow(10.0, peakDbfs / 20.0) / peak;
    for (double& sample : samples) sample *= scale;
}

void Master(Samples& samples) {
    RemoveDcOffset(samples);
    ApplyEdgeFades(samples, kFadeInSeconds, kFadeOutSeconds);
    NormalisePeak(samples, kTargetPeakDbfs);
}

std::vector<std::int16_t> ToPcm16(const Samples& samples) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (double sample : samples) {
        // The clamp holds values beyond ±1 at the 16-bit limits instead of letting them wrap.
        const double scaled = std::clamp(std::round(sample * 32767.0), -32768.0, 32767.0);
        pcm.push_back(static_cast<std::int16_t>(scaled));
    }
    return pcm;
}

}  // namespace quillaby::soundgen
