#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

/// One sample for each ear; full scale is 1.
struct Frame {
    double left = 0;
    double right = 0;

    Frame& operator+=(const Frame& other) {
        left += other.left;
        right += other.right;
        return *this;
    }
    Frame operator*(double gain) const { return {left * gain, right * gain}; }
};

using Mono = std::vector<double>;
using Stereo = std::vector<Frame>;

inline std::size_t ToFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline double ToSeconds(std::size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

inline double DecibelsToGain(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// A gentle one-pole filter. Subtracting its output from its input makes a high-pass.
class LowPass {
public:
    explicit LowPass(double cutoffHertz) : _step(1 - std::exp(-kTau * cutoffHertz / kSampleRate)) {}

    double Process(double input) { return _value += _step * (input - _value); }

private:
    double _step;
    double _value = 0;
};

}  // namespace synth
