/*
 * Takes times and memory readings, and runs measurements in child processes. `InFreshProcess`
 * forks, the child sends its figures through a pipe as raw doubles, and the parent collects them
 * and checks how the child ended. `BestOfFreshProcesses` builds on that and keeps the least of
 * each figure. Failures travel as exceptions from `Require`; in a child they become a message and
 * a failing exit status, which makes the parent throw in turn.
 */
#include "measure.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>

#include "base/guarded.h"

namespace bench {
namespace {

bool measuringOnce = false;

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The file is read word by word, so `field` must include its colon, and the number is the
        // word after it. 204800 kibibytes become 204800 * 1024 / 1e6 = 209.7 megabytes.
        if (double kibibytes = 0; word == field && status >> kibibytes) return kibibytes * 1024 / 1e6;
    }
    throw std::runtime_error("the system does not tell the memory in use");
}

[[noreturn]] void MeasureAndExit(const std::function<Figures()>& measure, int output) {
    const auto failure = base::Attempt([&] {
        const Figures figures = measure();
        const auto bytes = std::as_bytes(std::span(figures));
        Require(write(output, bytes.data(), bytes.size()) == std::ssize(bytes), "the figures are handed over");
    });
    if (failure) fmt::print(stderr, "{}\n", failure->message);
    // The child must exit here; returning would let it carry on with the parent's work.
    std::exit(failure ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

void MeasureOnce() {
    measuringOnce = true;
}

bool IsMeasuringOnce() {
    return measuringOnce;
}

double Milliseconds(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorMilliseconds(const std::function<void()>& action) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    action();
    return now() - start;
}

Figures BestMilliseconds(int repeats, const std::vector<std::function<void()>>& actions) {
    // With no repeats the times stay infinite, which `Report` counts as a failure.
    Figures best(actions.size(), std::numeric_limits<double>::infinity());
    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (size_t i = 0; i < actions.size(); ++i) best[i] = std::min(best[i], Milliseconds(actions[i]));
    }
    return best;
}

Figures InFreshProcess(const std::function<Figures()>& measure) {
    std::array<int, 2> ends{};
    Require(pipe(ends.data()) == 0, "a pipe opens");
    const auto [input, output] = ends;
    // Text still buffered would be copied into the child and printed a second time when it exits.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) MeasureAndExit(measure, output);

    // While the parent holds this end open, the reading loop below would never see the end of the
    // data.
    close(output);
    Figures figures;
    // Reading comes before `waitpid`, because a child with more figures than the pipe holds would
    // block until someone reads.
    for (double figure = 0; read(input, &figure, sizeof figure) == sizeof figure;) figures.push_back(figure);
    close(input);
    int status = 0;
    // After a failed fork `child` is -1, so this throws without waiting.
    Require(child > 0 && waitpid(child, &status, 0) == child && status == 0, "the measuring process ends well");
    return figures;
}

Figures BestOfFreshProcesses(int repeats, const std::function<Figures()>& measure) {
    Figures best = InFreshProcess(measure);
    Require(!best.empty(), "the measuring process hands over its figures");
    // The first process has already run, so 5 repeats add 4 more, and measuring once adds none.
    for (int repeat = 1; repeat < (measuringOnce ? 1 : repeats); ++repeat) {
        const Figures next = InFreshProcess(measure);
        Require(next.size() == best.size(), "each measuring process hands over the same figures");
        // Figures are compared by position: {5, 9} and {6, 7} give {5, 7}, a mix that no single
        // process need have reached.
        std::ranges::transform(best, next, best.begin(), std::ranges::min);
    }
    return best;
}

double FigureAt(const Figures& figures, size_t index) {
    Require(index < figures.size(), fmt::format("the measurement hands over figure {}", index + 1));
    return figures[index];
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

double HeldMegabytes() {
    // Freed memory that the allocator still keeps would otherwise be counted as held.
    malloc_trim(0);
    return StatusMegabytes("RssAnon:");
}

void Require(bool condition, std::string_view expectation) {
    if (!condition) throw std::runtime_error(fmt::format("expected that {}", expectation));
}

}  // namespace bench
