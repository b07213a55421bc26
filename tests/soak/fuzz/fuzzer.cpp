/*
 * Runs a target on inputs drawn from a growing pool. A round picks two entries, mutates one with
 * the help of the other, saves the result to disk, runs it under a processor-time alarm and asks
 * Coverage whether it reached new code; if so, the input joins the pool. One Dice, seeded once,
 * serves both the picking here and the Mutator. With SOAK_INPUT set, the loop is skipped and that
 * file is run instead.
 */
#include "soak/fuzz/fuzzer.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>

#include "base/format.h"
#include "engine/application.h"
#include "soak/amounts.h"
#include "soak/fuzz/coverage.h"
#include "soak/fuzz/mutator.h"

namespace soak {
namespace {

/// Of processor time, so that a busy machine does not look like a hang.
constexpr int HangSeconds = 10;

/// 0 switches it off.
void SetHangAlarm(int seconds) {
    std::signal(SIGPROF, [](int) { std::abort(); });
    // The interval stays zero, so the alarm fires once; a zero it_value disarms the timer.
    const itimerval timer{.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

base::Path FindingFile() {
    const base::Path folder = engine::Folders::Standard().data.parent_path() / "findings";
    base::CreateFolders(folder);
    return folder / base::Format("{}.input", testing::UnitTest::GetInstance()->current_test_info()->name());
}

/// True when the input reached new code.
bool Try(const FuzzTarget& target, const std::string& input, const base::Path& finding) {
    // The file has to be complete before the target runs, since a crash or the alarm's abort
    // leaves no later chance. The temporary stream closes at the end of this statement, which
    // flushes it.
    std::ofstream(finding, std::ios::binary) << input;
    SetHangAlarm(HangSeconds);
    Coverage::BeginInput();
    target.run(input);
    SetHangAlarm(0);
    if (!testing::Test::HasFailure()) base::RemoveFile(finding);
    return Coverage::EndInput();
}

}  // namespace

void Fuzz(const FuzzTarget& target) {
    if (const char* file = std::getenv("SOAK_INPUT")) return target.run(base::ReadFile(file));
    ASSERT_FALSE(target.samples.empty());

    const base::Path finding = FindingFile();
    const int seconds = Amount("SOAK_SECONDS", 0);
    // Matters only when seconds is above 0; otherwise the loop counts inputs up to shortRound.
    const std::clock_t end = std::clock() + seconds * CLOCKS_PER_SEC;
    Dice dice(Seed());
    Mutator mutator(dice, target.words);
    std::vector<std::string> kept = target.samples;
    int tried = 0;
    for (; !testing::Test::HasFailure() && (seconds > 0 ? std::clock() < end : tried < target.shortRound); ++tried) {
        const std::string other = dice.Pick(kept);
        // The samples keep their turn, or damaged inputs would crowd out those that get far.
        std::string input = mutator.Mutate(dice.Pick(dice.OneIn(4) ? target.samples : kept), other);
        if (Try(target, input, finding)) kept.push_back(std::move(input));
    }
    if (testing::Test::HasFailure()) std::cout << base::Format("The input is {}\n", finding.string());
    std::cout << base::Format("{} inputs, {} kept, {} branches\n", tried, kept.size() - target.samples.size(),
                              Coverage::BranchCount());
}

}  // namespace soak
