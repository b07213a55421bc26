/*
 * Renders a parsed score into one stereo buffer. Each note is synthesised once per pitch and
 * length, then added to a dry mix and two mono effect sends. The effects then add their returns to
 * the mix, the tail is folded back or cut, and the level is set last, since folding and cutting
 * both change the loudness.
 */
#include "mixer.h"

#include <algorithm>
#include <map>
#include <utility>

#include "effects.h"

namespace synth {
namespace {

constexpr double kCeilingDecibels = -1.5;
constexpr double kSilenceBelowPeakDecibels = -70;

/// The direct sound and what is sent to each effect, all of one length.
struct Buses {
    explicit Buses(std::size_t frames) : mix(frames), echo(frames), reverb(frames) {}

    Stereo mix;
    Mono echo;
    Mono reverb;
};

/// Delays the middle of each beat by `swing` beats and leaves the beats themselves where they are.
double Swung(double beat, double swing) {
    // With a swing of 0.25, beat 1.5 moves to 1.75 and beat 1.25 to 1.375. Swing up to 0.25 keeps
    // times in order, so no note ends before it starts.
    return beat + 2 * swing * std::abs(beat - std::round(beat));
}

void AddSound(Buses& buses, const Track& track, const Mono& sound, std::size_t start, double gain) {
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn, so the power of both ears together
    // stays constant: in the centre each gets about 0.707.
    const double angle = (track.pan + 1) * kTau / 8;
    const Frame position{std::cos(angle), std::sin(angle)};
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double sample = sound[i] * gain;
        buses.mix[start + i] += position * sample;
        buses.echo[start + i] += track.echo * sample;
        buses.reverb[start + i] += track.reverb * sample;
    }
}

void AddTrack(Buses& buses, const Score& score, const Track& track) {
    std::map<std::pair<int, std::size_t>, Mono> sounds;  // By pitch and held frames: most notes come round again.
    for (const Note& note : track.notes) {
        const double start = score.Seconds(Swung(note.start, score.swing));
        const double end = score.Seconds(Swung(note.start + note.length, score.swing));
        // Rounding to frames first lets notes whose lengths differ only by floating-point error
        // share one cached sound.
        const std::size_t held = ToFrames(end - start);
        // A chord is as loud as a single note.
        const double share = 1 / std::sqrt(static_cast<double>(note.pitches.size()));
        for (const int pitch : note.pitches) {
            Mono& sound = sounds[{pitch, held}];
            if (sound.empty()) {
                sound = RenderNote(*track.voice, pitch, ToSeconds(held));
            }
            AddSound(buses, track, sound, ToFrames(start), DecibelsToGain(track.level) * note.velocity * share);
        }
    }
}

double Magnitude(const Frame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

double Peak(const Stereo& sound) {
    return Magnitude(std::ranges::max(sound, {}, Magnitude));
}

/// Everything up to here is linear, so laying the tail over the start gives just what endless playing would.
void WrapTail(Stereo& sound, std::size_t loopFrames) {
    for (std::size_t i = loopFrames; i < sound.size(); ++i) {
        // The modulo folds a tail longer than the loop over it several times. Sources lie at or
        // past `loopFrames` and targets before it, so nothing is added twice.
        sound[i % loopFrames] += sound[i];
    }
    sound.resize(loopFrames);
}

void TrimTail(Stereo& sound) {
    const double silence = Peak(sound) * DecibelsToGain(kSilenceBelowPeakDecibels);
    // The peak frame is never below the threshold, and in total silence 0 < 0 is false, so the
    // buffer can't run empty.
    while (Magnitude(sound.back()) < silence) {
        sound.pop_back();
    }
}

void Normalise(Stereo& sound, double loudness) {
    double energy = 0;
    for (const Frame& frame : sound) {
        energy += (frame.left * frame.left + frame.right * frame.right) / 2;
    }
    if (energy == 0) {
        return;
    }
    const double rms = std::sqrt(energy / static_cast<double>(sound.size()));
    // For -20 dB the target is 0.1: an RMS of 0.05 asks for a gain of 2, but a peak of 0.6 allows
    // only 0.841 / 0.6, about 1.4, and the smaller wins.
    const double gain = std::min(DecibelsToGain(loudness) / rms, DecibelsToGain(kCeilingDecibels) / Peak(sound));
    for (Frame& frame : sound) {
        frame = frame * gain;
    }
}

}  // namespace

Stereo RenderScore(const Score& score) {
    const std::size_t frames = ToFrames(score.LengthSeconds());
    const double echoSeconds = score.Seconds(score.echoBeats);
    double ringSeconds = 0;
    for (const Track& track : score.tracks) {
        ringSeconds = std::max(ringSeconds, RingSeconds(*track.voice));
    }

    // Room for the longest ring after the last note, and then for the effects to fade. AddSound
    // relies on this, as it checks no bounds.
    Buses buses(frames + ToFrames(ringSeconds + EffectTailSeconds(echoSeconds)));
    for (const Track& track : score.tracks) {
        AddTrack(buses, score, track);
    }
    AddEcho(buses.mix, buses.echo, echoSeconds);
    AddReverb(buses.mix, buses.reverb);

    Stereo sound = std::move(buses.mix);
    if (score.loops) {
        WrapTail(sound, frames);
    } else {
        TrimTail(sound);
    }
    Normalise(sound, score.loudness);
    return sound;
}

}  // namespace synth
