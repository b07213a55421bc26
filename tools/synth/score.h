#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "voices.h"

namespace synth {

/// A note, a chord or a drum hit. Times are in beats, before swing.
struct Note {
    double start = 0;
    double length = 0;
    double velocity = 1;
    std::vector<int> pitches;  ///< MIDI numbers; a drum hit has the single pitch 0.
};

struct Track {
    const Voice* voice = nullptr;
    double level = 0;  ///< Decibels.
    double pan = 0;
    double echo = 0;
    double reverb = 0;
    std::vector<Note> notes;  ///< For the whole score, repeats written out.
};

/// A parsed score; README.md explains each setting.
struct Score {
    double tempo = 120;
    int meter = 4;
    int bars = 1;
    double swing = 0;
    double echoBeats = 0.75;
    double loudness = -20;
    bool loops = true;
    std::vector<Track> tracks;

    double Seconds(double beats) const { return beats * 60 / tempo; }
    double LengthSeconds() const { return Seconds(bars * meter); }
};

/// A mistake in a score, with the line it is on (counted from 1).
class ScoreError final : public std::runtime_error {
public:
    ScoreError(int line, const std::string& message) : std::runtime_error(message), _line(line) {}

    int Line() const { return _line; }

private:
    int _line;
};

/// Throws ScoreError at the first mistake.
Score ParseScore(std::istream& text);

}  // namespace synth
