/*
 * Holds the table of built-in voices and synthesises single notes from them. A voice is either a
 * tone, summed from decaying sines that share one phase track, or a drum, mixed from a sweeping
 * sine and filtered noise. Both are shaped by envelopes that start and end at or near zero, so
 * notes can be added anywhere without clicks. Rendering keeps no state between calls: equal
 * arguments give equal samples, which lets a caller cache them.
 */
#include "voices.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>

namespace synth {
namespace {

// Well below half the sample rate, 22050 Hz, so a partial just under the limit stays clear of it
// even when vibrato bends it upward.
constexpr double kHighestPartialHertz = 12000;
constexpr double kVibratoHertz = 5.2;
constexpr double kVibratoOnsetSeconds = 0.5;
constexpr double kDrumAttackSeconds = 0.001;
constexpr double kDrumSweepSeconds = 0.025;

// Ratios a hair off a whole number beat slowly against their neighbours, which gives a voice its chorus.
// clang-format off
const std::map<std::string_view, Voice> kVoices = {
    {"keys",      Tone{0.005, 0.25, 0, {{1, 0.9, 1.1}, {1.003, 0.25, 0.9}, {2, 0.4, 2.2}, {3, 0.16, 3.5},
                                        {4, 0.08, 6}, {7, 0.04, 14}}}},
    {"bell",      Tone{0.003, 0.9, 0, {{1, 1, 1.6}, {2.002, 0.3, 2.6}, {4, 0.14, 5}, {5.4, 0.05, 11}}}},
    {"marimba",   Tone{0.003, 0.3, 0, {{1, 1.5, 5}, {2, 0.12, 9}, {4, 0.4, 18}, {9.8, 0.06, 45}}}},
    {"pluck",     Tone{0.004, 0.15, 0, {{1, 1.1, 4}, {2, 0.6, 6}, {3, 0.4, 9}, {4, 0.25, 13}, {5, 0.16, 18},
                                        {6, 0.1, 24}}}},
    {"flute",     Tone{0.05, 0.18, 0.004, {{1, 0.75, 0.25}, {2, 0.2, 0.4}, {3, 0.09, 0.6}, {4, 0.025, 1}}}},
    {"reed",      Tone{0.03, 0.14, 0.002, {{1, 0.7, 0.3}, {2, 0.04, 0.3}, {3, 0.26, 0.6}, {5, 0.1, 1},
                                           {7, 0.03, 2}}}},
    {"lead",      Tone{0.012, 0.12, 0.005, {{1, 0.68, 0.4}, {1.005, 0.14, 0.4}, {2, 0.32, 0.7}, {3, 0.2, 1.1},
                                            {4, 0.11, 1.6}, {5, 0.07, 2.4}, {6, 0.04, 3.2}}}},
    {"pad",       Tone{0.45, 0.8, 0, {{0.998, 0.2, 0}, {1.001, 0.5, 0}, {1.995, 0.14, 0}, {2.005, 0.18, 0},
                                      {2.994, 0.07, 0}, {3.008, 0.08, 0}, {4.003, 0.04, 0}}}},
    {"bass",      Tone{0.008, 0.08, 0, {{1, 0.85, 0.7}, {2, 0.42, 1.4}, {3, 0.18, 2.6}, {4, 0.07, 5}}}},
    {"synthbass", Tone{0.005, 0.04, 0, {{1, 0.85, 1.8}, {2, 0.55, 3}, {3, 0.38, 5}, {4, 0.27, 8}, {5, 0.2, 11},
                                        {6, 0.14, 14}, {7, 0.1, 18}, {8, 0.07, 22}}}},

    {"kick",   Drum{.seconds = 0.4, .startHertz = 150, .endHertz = 50, .bodyLevel = 1.5,
                    .noiseLowHertz = 200, .noiseHighHertz = 900, .noiseLevel = 0.1}},
    {"tom",    Drum{.seconds = 0.45, .startHertz = 190, .endHertz = 110, .bodyLevel = 1.2,
                    .noiseLowHertz = 300, .noiseHighHertz = 1500, .noiseLevel = 0.4}},
    {"snare",  Drum{.seconds = 0.24, .startHertz = 260, .endHertz = 180, .bodyLevel = 0.55,
                    .noiseLowHertz = 900, .noiseHighHertz = 4500, .noiseLevel = 2}},
    {"rim",    Drum{.seconds = 0.07, .startHertz = 900, .endHertz = 760, .bodyLevel = 1,
                    .noiseLowHertz = 1200, .noiseHighHertz = 4000, .noiseLevel = 1}},
    {"tick",   Drum{.seconds = 0.045, .startHertz = 1300, .endHertz = 800, .bodyLevel = 0.6,
                    .noiseLowHertz = 1200, .noiseHighHertz = 3500, .noiseLevel = 2}},
    {"hat",    Drum{.seconds = 0.09, .noiseLowHertz = 6000, .noiseHighHertz = 9000, .noiseLevel = 4}},
    {"brush",  Drum{.seconds = 0.3, .noiseLowHertz = 1800, .noiseHighHertz = 4500, .noiseLevel = 2.5}},
    {"cymbal", Drum{.seconds = 2.5, .noiseLowHertz = 4000, .noiseHighHertz = 7500, .noiseLevel = 2.5}},
};
// clang-format on

/// Rises smoothly from 0 to 1 as `progress` does, and stays there.
double Ramp(double progress) {
    // The clamp lets callers pass times before the start or after the end of a ramp. The curve is
    // flat at both ends: 0.25 gives about 0.156, and 0.5 gives 0.5.
    const double clamped = std::clamp(progress, 0.0, 1.0);
    return clamped * clamped * (3 - 2 * clamped);
}

constexpr std::size_t kSineSteps = 2048;

// One entry more than there are steps, so that interpolating from the last step can read its
// right-hand neighbour.
const std::array<double, kSineSteps + 1> kSines = [] {
    std::array<double, kSineSteps + 1> sines{};
    for (std::size_t i = 0; i < sines.size(); ++i) {
        sines[i] = std::sin(kTau * static_cast<double>(i) / kSineSteps);
    }
    return sines;
}();

/// The sine of a phase in whole turns, not negative. From a table, because a score asks for tens of millions.
double Sine(double turns) {
    const double position = turns * kSineSteps;
    const auto whole = static_cast<std::int64_t>(position);
    // Whole turns drop out here: 1.25 turns is position 2560, step 512, a quarter turn, where the
    // sine is 1. The fraction of the position then blends two neighbouring entries.
    const std::size_t step = static_cast<std::size_t>(whole) % kSineSteps;
    return kSines[step] + (kSines[step + 1] - kSines[step]) * (position - static_cast<double>(whole));
}

/// The fundamental's phase, in turns, at every frame. Vibrato sets in gradually, as a player's does.
Mono Phases(double hertz, double vibrato, std::size_t frames) {
    // Phases keep growing and are not wrapped to one turn. Each partial multiplies them by its
    // ratio, and with a ratio such as 1.003 a wrap would make the wave jump.
    Mono phases(frames);
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double time = ToSeconds(i);
        const double depth = vibrato * Ramp(time / kVibratoOnsetSeconds);
        const double bend = depth * Sine(kVibratoHertz * time);
        phases[i] = phase;
        // The phase is summed frame by frame because the frequency changes: multiplying the bent
        // frequency by the time would also shift all the turns already made. A vibrato of 0.005
        // bends the pitch by up to 0.5% either way.
        phase += hertz * (1 + bend) / kSampleRate;
    }
    return phases;
}

Mono RenderTone(const Tone& tone, int pitch, double heldSeconds) {
    // Equal temperament around A4, number 69, at 440 Hz: pitch 60 gives 440 * 2^(-9/12), about
    // 261.6 Hz.
    const double hertz = 440 * std::exp2((pitch - 69) / 12.0);
    Mono samples(ToFrames(heldSeconds + tone.release));
    const Mono phases = Phases(hertz, tone.vibrato, samples.size());
    for (const Partial& partial : tone.partials) {
        if (hertz * partial.ratio > kHighestPartialHertz) {
            continue;
        }
        // The decay as a factor for each frame, which saves an exponential per sample. A decay of
        // 0 gives exactly 1, so the partial holds its level.
        const double fade = std::exp(-partial.decay / kSampleRate);
        double level = partial.level;
        // Stops once a partial is inaudible, 100 dB below full scale. The highest partial of
        // "keys", level 0.04 and decay 14, is done after about 0.6 s.
        for (std::size_t i = 0; i < samples.size() && level > 1e-5; ++i) {
            samples[i] += level * Sine(phases[i] * partial.ratio);
            level *= fade;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = ToSeconds(i);
        // While the note is held, the ramp's argument is negative and this stays 1. Squaring makes
        // the release drop faster at first: halfway through, 0.5 becomes 0.25. In a note shorter
        // than its attack both ramps overlap, and their product still has no jump.
        const double remaining = 1 - Ramp((time - heldSeconds) / tone.release);
        samples[i] *= Ramp(time / tone.attack) * remaining * remaining;
    }
    return samples;
}

Mono RenderDrum(const Drum& drum) {
    Mono samples(ToFrames(drum.seconds));
    // A new generator with the default seed for each call, so every hit of a drum is identical.
    std::minstd_rand random;  // The standard fixes this sequence, so every build hears the same noise.
    LowPass firstTop(drum.noiseHighHertz);
    LowPass secondTop(drum.noiseHighHertz);
    LowPass bottom(drum.noiseLowHertz);
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = ToSeconds(i);
        const double white = 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // Two low-passes in a row cut the top more steeply than one. Taking away what lies below
        // the lower cutoff leaves a band.
        const double dull = secondTop.Process(firstTop.Process(white));
        const double noise = dull - bottom.Process(dull);
        const double progress = time / drum.seconds;
        // The exponential alone would still be at about 0.018 at the end and would click when cut
        // off there; the last factor brings it down to 0.
        const double envelope = Ramp(time / kDrumAttackSeconds) * std::exp(-4 * progress) * (1 - progress);
        samples[i] = envelope * (drum.bodyLevel * Sine(phase) + drum.noiseLevel * noise);
        // The pitch falls from start to end with a time constant of 25 ms: a kick begins at 150 Hz
        // and is at about 87 Hz after 25 ms. Adding to the phase keeps the sine unbroken during
        // the sweep.
        phase += std::lerp(drum.endHertz, drum.startHertz, std::exp(-time / kDrumSweepSeconds)) / kSampleRate;
    }
    return samples;
}

}  // namespace

const Voice* FindVoice(std::string_view name) {
    const auto found = kVoices.find(name);
    // Points into a constant table that lives as long as the program, so tracks can keep the
    // pointer without owning it.
    return found == kVoices.end() ? nullptr : &found->second;
}

double RingSeconds(const Voice& voice) {
    const Tone* tone = std::get_if<Tone>(&voice);
    // A drum plays its full length however short its note is, so that length is an upper bound for
    // what follows the note's end.
    return tone != nullptr ? tone->release : std::get<Drum>(voice).seconds;
}

Mono RenderNote(const Voice& voice, int pitch, double heldSeconds) {
    if (const Tone* tone = std::get_if<Tone>(&voice)) {
        return RenderTone(*tone, pitch, heldSeconds);
    }
    return RenderDrum(std::get<Drum>(voice));
}

}  // namespace synth
