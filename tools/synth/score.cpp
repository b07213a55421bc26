/*
 * Parses the text of a score, line by line, into settings and tracks of timed notes. Settings come
 * first, then each track line is followed by its bars; the parser carries the current track, its
 * bar count and the last bar from line to line. Steps become notes with times in beats. A track is
 * closed when the next one begins or the text ends, and is then repeated to fill the score. The
 * first mistake throws and ends the parse.
 */
#include "score.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <sstream>

namespace synth {
namespace {

// Also the highest count that '*' accepts after a line of bars.
constexpr int kMostBars = 256;
constexpr int kLongestSeconds = 300;
constexpr double kSoftVelocity = 0.55;

using Words = std::vector<std::string>;

/// The words before any comment. Only a '#' that begins a word starts one: elsewhere it is a sharp.
Words SplitWords(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    for (std::string word; stream >> word && word.front() != '#';) {
        words.push_back(word);
    }
    return words;
}

/// The MIDI number of a name such as "C4", "F#3" or "Bb2".
std::optional<int> ParsePitch(std::string_view name) {
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G' || name.back() < '0' || name.back() > '8') {
        return std::nullopt;
    }
    // The position in this string is the number of semitones above C: D is at 2, E at 4, F at 5, B
    // at 11.
    const int semitone = static_cast<int>(std::string_view("C D EF G A B").find(name.front()));
    // Octave 0 starts at 12, so C4 is 12 * 5 + 0 = 60 and Bb2 is 12 * 3 + 11 - 1 = 46.
    const int natural = 12 * (name.back() - '0' + 1) + semitone;
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (accidental.empty()) {
        return natural;
    }
    if (accidental == "#" || accidental == "b") {
        return natural + (accidental == "#" ? 1 : -1);
    }
    return std::nullopt;
}

// Good for one parse: Parse moves the score out at the end, and the line count is never reset.
class Parser {
public:
    Score Parse(std::istream& text) {
        for (std::string line; std::getline(text, line);) {
            ++_line;
            const Words words = SplitWords(line);
            if (words.empty()) {
                continue;
            }
            if (words.front() == "|") {
                ReadBars(words);
            } else if (words.front() == "track") {
                // The previous track must be filled out while the bar count still belongs to it.
                // Before the first track this does nothing.
                FinishTrack();
                StartTrack(words);
            } else {
                ReadSetting(words);
            }
        }
        if (text.bad()) {
            Fail("the file cannot be read");
        }
        if (_score.tracks.empty()) {
            Fail("the score has no track");
        }
        // No further track line comes to close the last track.
        FinishTrack();
        return std::move(_score);
    }

private:
    // An empty text has read no line, so the number is raised to 1.
    [[noreturn]] void Fail(const std::string& message) const { throw ScoreError(std::max(_line, 1), message); }

    template <typename T>
    T ReadNumber(const std::string& word, T lowest, T highest) const {
        T value{};
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data(), end, value);
        // The whole word must be a number, so "4x" fails, and so does "4.5" where an integer is
        // wanted. The range test is written as a negation so that a NaN, which compares false with
        // everything, is refused too.
        if (error != std::errc() || stop != end || !(value >= lowest && value <= highest)) {
            std::ostringstream message;
            message << "expected a number from " << lowest << " to " << highest << ", found '" << word << "'";
            Fail(message.str());
        }
        return value;
    }

    void ReadSetting(const Words& words) {
        const std::string& name = words.front();
        // Settings are frozen once a track exists, because note times are computed from the meter
        // and the bar limit as each bar is read.
        if (!_score.tracks.empty()) {
            Fail("expected '|' or 'track', found '" + name + "'");
        }
        if (words.size() != 2) {
            Fail("a setting is a name and one value");
        }
        const std::string& value = words.back();
        if (name == "tempo") {
            _score.tempo = ReadNumber(value, 30.0, 300.0);
        } else if (name == "meter") {
            _score.meter = ReadNumber(value, 1, 12);
        } else if (name == "bars") {
            _score.bars = ReadNumber(value, 1, kMostBars);
        } else if (name == "swing") {
            _score.swing = ReadNumber(value, 0.0, 0.25);
        } else if (name == "echo") {
            _score.echoBeats = ReadNumber(value, 0.1, 2.0);
        } else if (name == "loudness") {
            _score.loudness = ReadNumber(value, -60.0, -6.0);
        } else if (name == "play" && (value == "loop" || value == "once")) {
            _score.loops = value == "loop";
        } else {
            Fail("unknown setting '" + name + " " + value + "'");
        }
    }

    void StartTrack(const Words& words) {
        // Tempo, meter and bars are final by now. Each is within its own range, yet together they
        // could reach 256 * 12 beats at tempo 30, which is 6144 seconds.
        if (_score.LengthSeconds() > kLongestSeconds) {
            Fail("the score is longer than " + std::to_string(kLongestSeconds) + " seconds");
        }
        // The name, the voice and pairs of options make an even count. This also guarantees that
        // `words[1]` exists.
        if (words.size() % 2 != 0) {
            Fail("expected 'track VOICE', then options with one value each");
        }
        Track& track = _score.tracks.emplace_back();
        track.voice = FindVoice(words[1]);
        if (track.voice == nullptr) {
            Fail("unknown voice '" + words[1] + "'");
        }
        for (std::size_t i = 2; i < words.size(); i += 2) {
            ReadOption(track, words[i], words[i + 1]);
        }
        _trackLine = _line;
        _barCount = 0;
        _lastBar.clear();
        // Without this, a '-' opening the new track would pass the check in AddStep and reach for
        // the last note of an empty list.
        _sounding = false;
    }

    void ReadOption(Track& track, const std::string& name, const std::string& value) const {
        if (name == "level") {
            track.level = ReadNumber(value, -60.0, 12.0);
        } else if (name == "pan") {
            track.pan = ReadNumber(value, -1.0, 1.0);
        } else if (name == "echo") {
            track.echo = ReadNumber(value, 0.0, 1.0);
        } else if (name == "reverb") {
            track.reverb = ReadNumber(value, 0.0, 1.0);
        } else {
            Fail("unknown option '" + name + "'");
        }
    }

    void ReadBars(std::span<const std::string> words) {
        if (_score.tracks.empty()) {
            Fail("bars need a 'track' line before them");
        }
        int times = 1;
        // A closing word such as "*3" plays the whole line three times. It is cut from the view,
        // so the bars still have to end in '|'.
        if (words.back().front() == '*') {
            times = ReadNumber(words.back().substr(1), 1, kMostBars);
            words = words.first(words.size() - 1);
        }
        if (words.size() < 3 || words.back() != "|") {
            Fail("a bar stands between two '|'");
        }
        for (int pass = 0; pass < times; ++pass) {
            for (auto begin = words.begin() + 1; begin != words.end();) {
                // The last word is known to be '|', so the search always finds one and `end + 1`
                // goes no further than the end.
                const auto end = std::find(begin, words.end(), "|");
                AddBar(Words(begin, end));
                begin = end + 1;
            }
        }
    }

    void AddBar(const Words& steps) {
        // "%" leaves the last bar in place, so it is played again. In a line with '*', a "%" at
        // its start repeats the line's own final bar from the second pass on.
        if (steps != Words{"%"}) {
            _lastBar = steps;
        }
        if (_lastBar.empty()) {
            Fail("a bar needs at least one step, or a bar before it to repeat");
        }
        if (_barCount == _score.bars) {
            Fail("the track is longer than the score's " + std::to_string(_score.bars) + " bars");
        }
        // Steps share the bar evenly: in a meter of 4, eight steps last 0.5 beats each, and step 3
        // of bar 2, both counted from 0, starts at 8 + 1.5 = 9.5.
        const double length = _score.meter / static_cast<double>(_lastBar.size());
        for (std::size_t i = 0; i < _lastBar.size(); ++i) {
            AddStep(_lastBar[i], _barCount * _score.meter + static_cast<double>(i) * length, length);
        }
        ++_barCount;
    }

    void AddStep(const std::string& step, double start, double length) {
        Track& track = _score.tracks.back();
        if (step == ".") {
            _sounding = false;
        } else if (step == "-") {
            // A note stays held across bar lines, so a bar may begin with '-'. Drum hits never set
            // `_sounding`, so a drum track can't use '-'.
            if (!_sounding) {
                Fail("'-' has no note to hold");
            }
            track.notes.back().length += length;
        } else if (std::holds_alternative<Drum>(*track.voice)) {
            if (step != "x" && step != "o") {
                Fail("a drum plays 'x', 'o' or '.', not '" + step + "'");
            }
            track.notes.push_back({start, length, step == "x" ? 1 : kSoftVelocity, {0}});
        } else {
            // The size test keeps "()" out, so it goes to ReadChord whole and is refused there as
            // a chord.
            const bool soft = step.size() > 2 && step.front() == '(' && step.back() == ')';
            const std::string chord = soft ? step.substr(1, step.size() - 2) : step;
            track.notes.push_back({start, length, soft ? kSoftVelocity : 1, ReadChord(chord)});
            _sounding = true;
        }
    }

    std::vector<int> ReadChord(const std::string& chord) const {
        std::vector<int> pitches;
        // getline drops an empty piece at the very end, so "C4+" would pass as "C4". The extra '+'
        // turns that piece into an empty name, which ParsePitch refuses. It also means an accepted
        // chord has at least one pitch.
        std::istringstream names(chord + '+');
        for (std::string name; std::getline(names, name, '+');) {
            const std::optional<int> pitch = ParsePitch(name);
            if (!pitch) {
                Fail("'" + chord + "' is not a note or a chord");
            }
            pitches.push_back(*pitch);
        }
        return pitches;
    }

    /// Repeats a short track until it fills the score.
    void FinishTrack() {
        if (_score.tracks.empty()) {
            return;
        }
        std::vector<Note>& notes = _score.tracks.back().notes;
        // Notes imply at least one finished bar, so this check also keeps the remainder below from
        // dividing by zero. Both errors name the track's own line, as reading has already moved
        // past it.
        if (notes.empty()) {
            throw ScoreError(_trackLine, "the track has no notes");
        }
        if (_score.bars % _barCount != 0) {
            throw ScoreError(_trackLine, "the track's " + std::to_string(_barCount) +
                                             " bars do not divide the score's " + std::to_string(_score.bars));
        }
        // A copy, because adding to `notes` may move its storage while the loop reads. A 2-bar
        // track in an 8-bar score of meter 4 is added again at beats 8, 16 and 24.
        const std::vector<Note> written = notes;
        for (int bar = _barCount; bar < _score.bars; bar += _barCount) {
            for (Note note : written) {
                note.start += bar * _score.meter;
                notes.push_back(std::move(note));
            }
        }
    }

    Score _score;
    int _line = 0;
    int _trackLine = 0;
    int _barCount = 0;
    // The steps that "%" repeats; cleared for each track, so a track can't repeat a bar of the one
    // before.
    Words _lastBar;
    // Whether the last step left a note that '-' can lengthen. While true, the current track has
    // at least one note.
    bool _sounding = false;
};

}  // namespace

Score ParseScore(std::istream& text) {
    return Parser().Parse(text);
}

}  // namespace synth
