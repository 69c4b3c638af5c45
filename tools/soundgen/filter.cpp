#include "filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "samples.h"

namespace quillaby::soundgen {

Biquad::Biquad(Kind kind, double cutoffHz, double q) : kind_(kind), q_(q) {
    Tune(cutoffHz);
}

void Biquad::Tune(double cutoffHz) {
    // Clamping keeps w0 between a small positive value and 0.9·π, where the formulas stay stable.
    const double hz = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
    const double w0 = 2.0 * std::numbers::pi * hz / kSampleRate;
    const double cosW = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q_);
    const double a0 = 1.0 + alpha;

    switch (kind_) {
    case Kind::LowPass:
        b0_ = (1.0 - cosW) / 2.0;
        b1_ = 1.0 - cosW;
        b2_ = (1.0 - cosW) / 2.0;
        break;
    case Kind::HighPass:
        b0_ = (1.0 + cosW) / 2.0;
        b1_ = -(1.0 + cosW);
        b2_ = (1.0 + cosW) / 2.0;
        break;
    case Kind::BandPass:  // unity gain at the centre
        b0_ = alpha;
        b1_ = 0.0;
        b2_ = -alpha;
        break;
    }
    a1_ = -2.0 * cosW;
    a2_ = 1.0 - alpha;

    // Dividing by a0 makes the leading output coefficient 1, which Process assumes.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ /= a0;
    a2_ /= a0;
}

double Biquad::Process(double input) {
    const double output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return output;
}

}  // namespace quillaby::soundgen
