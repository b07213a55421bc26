/*
 * Turns a score file into a WAV file, and reports an exception from any stage as one line on
 * stderr with a failing exit code.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "mixer.h"
#include "score.h"
#include "wav.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velloran-synth IN.score OUT.wav\n";
        return EXIT_FAILURE;
    }
    const std::string scorePath = argv[1];
    try {
        std::ifstream text(scorePath);
        if (!text) {
            throw std::runtime_error("cannot open " + scorePath);
        }
        // Parsing and rendering finish before WriteWav opens its file, so a mistake in the score
        // leaves an existing output untouched.
        synth::WriteWav(argv[2], synth::RenderScore(synth::ParseScore(text)));
        return EXIT_SUCCESS;
    } catch (const synth::ScoreError& error) {
        std::cerr << scorePath << ':' << error.Line() << ": error: " << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "velloran-synth: error: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
