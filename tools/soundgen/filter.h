// Second-order filters (the usual biquad forms) for shaping noise.
#pragma once

namespace quillaby::soundgen {

class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, double cutoffHz, double q);

    // Moves the cutoff while keeping the filter's memory, for sweeps.
    void Tune(double cutoffHz);

    double Process(double input);

private:
    Kind kind_;
    double q_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace quillaby::soundgen
