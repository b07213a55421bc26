/*
 * Two send effects that add their wet sound to a stereo mix and leave the dry sound as it was.
 * Both use ring buffers that are read before they are written, once for each sample. The echo
 * passes sound between two such lines; the hall runs feedback lines side by side, then all-pass
 * stages in a row, once for each ear.
 */
#include "effects.h"

#include <algorithm>
#include <array>

namespace synth {
namespace {

constexpr double kEchoFeedback = 0.42;
constexpr double kEchoToneHertz = 2800;
constexpr int kAudibleEchoes = 12;

constexpr double kHallSeconds = 2;  // To fall by 60 dB.
constexpr double kHallToneHertz = 4500;
constexpr double kHallLevel = 0.22;
constexpr double kDiffusion = 0.6;

// Prime lengths keep reflections from piling up on one pitch; different ones for each ear make the hall wide.
using Reflections = std::array<std::size_t, 6>;
constexpr Reflections kLeftReflections = {1301, 1499, 1693, 1889, 2083, 2311};
constexpr Reflections kRightReflections = {1361, 1543, 1747, 1949, 2141, 2383};
constexpr std::array<std::size_t, 3> kDiffusers = {149, 379, 601};

class DelayLine {
public:
    explicit DelayLine(std::size_t frames) : _samples(frames) {}

    // What was pushed a full line length ago, or 0 until then. Push overwrites this very slot, so
    // read first. The line must have at least one frame.
    double Oldest() const { return _samples[_position]; }
    void Push(double sample) {
        _samples[_position] = sample;
        if (++_position == _samples.size()) {
            _position = 0;
        }
    }

private:
    Mono _samples;
    std::size_t _position = 0;
};

Mono Reverberate(const Mono& send, const Reflections& reflections) {
    Mono hall(send.size());
    for (const std::size_t frames : reflections) {
        // Longer lines come round less often, so they must lose more each time to fade together:
        // 1301 frames last 0.0295 s and lose 0.885 dB, a feedback of about 0.903.
        const double feedback = DecibelsToGain(-60 * ToSeconds(frames) / kHallSeconds);
        DelayLine line(frames);
        LowPass tone(kHallToneHertz);
        for (std::size_t i = 0; i < send.size(); ++i) {
            const double reflected = tone.Process(line.Oldest());
            line.Push(send[i] + feedback * reflected);
            hall[i] += kHallLevel * reflected;
        }
    }
    for (const std::size_t frames : kDiffusers) {
        DelayLine line(frames);
        for (double& sample : hall) {
            const double stored = sample + kDiffusion * line.Oldest();
            // This equals -0.6 of the input plus 0.64 of the oldest value, an all-pass: it smears
            // sound in time and keeps the balance of frequencies.
            sample = line.Oldest() - kDiffusion * stored;
            line.Push(stored);
        }
    }
    return hall;
}

}  // namespace

double EffectTailSeconds(double echoSeconds) {
    return std::max(2 * kHallSeconds, kAudibleEchoes * echoSeconds);
}

void AddEcho(Stereo& mix, const Mono& send, double echoSeconds) {
    DelayLine left(ToFrames(echoSeconds));
    DelayLine right(ToFrames(echoSeconds));
    LowPass tone(kEchoToneHertz);
    for (std::size_t i = 0; i < send.size(); ++i) {
        const Frame echo{left.Oldest(), right.Oldest()};
        // Only the left line takes the send, so repeats go left, right, left. Each crossing scales
        // them by 0.42.
        left.Push(tone.Process(send[i] + kEchoFeedback * echo.right));
        right.Push(kEchoFeedback * echo.left);
        mix[i] += echo;
    }
}

void AddReverb(Stereo& mix, const Mono& send) {
    const Mono left = Reverberate(send, kLeftReflections);
    const Mono right = Reverberate(send, kRightReflections);
    for (std::size_t i = 0; i < send.size(); ++i) {
        mix[i] += Frame{left[i], right[i]};
    }
}

}  // namespace synth
