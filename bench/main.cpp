#include <cstdlib>

#include "base/guarded.h"
#include "base/lists.h"
#include "figures.h"
#include "measure.h"

namespace {

struct Group {
    std::string_view name;
    void (*measure)(bench::Report&);
};

constexpr Group Groups[]{
    {"frame", bench::MeasureBusiestFrame},  {"accelerated", bench::MeasureAcceleratedFrame},
    {"still", bench::MeasureStillFrames},   {"turn", bench::MeasureEndOfTurn},
    {"start", bench::MeasureStart},         {"floors", bench::MeasureFloorLoads},
    {"opening", bench::MeasureFirstBattle}, {"battles", bench::MeasureBattleRate},
    {"peak", bench::MeasurePeakMemory},     {"growth", bench::MeasureGrowth},
};

constexpr std::string_view OnceOption = "--once";

bool IsGroup(std::string_view name) {
    return std::ranges::count(Groups, name, &Group::name) > 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> wanted(argv + 1, argv + argc);
    // Each figure once, and only a figure that cannot be taken or a missed memory budget fails: for machines too busy
    // to hold a time budget.
    const bool once = std::erase(wanted, OnceOption) > 0;
    if (!std::ranges::all_of(wanted, IsGroup)) {
        fmt::print(stderr, "usage: velloran-bench [{}] [GROUP...]\ngroups:", OnceOption);
        for (const Group& group : Groups) fmt::print(stderr, " {}", group.name);
        fmt::print(stderr, "\n");
        return EXIT_FAILURE;
    }
    // The music is loaded and mixed as ever, but not heard.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (once) bench::MeasureOnce();

    bench::Report report;
    for (const Group& group : Groups) {
        if (!wanted.empty() && !base::Contains(wanted, group.name)) continue;
        if (const auto failure = base::Attempt([&] { group.measure(report); }))
            report.Failed(group.name, failure->message);
    }
    // A time taken once on a busy machine says little; a memory figure says as much as ever.
    if (const int forgiven = report.Missed() - report.MissedMemory(); once && forgiven > 0) {
        fmt::print("budgets missed that fail nothing with {}: {}\n", OnceOption, forgiven);
    }
    const int failing = once ? report.MissedMemory() : report.Missed();
    return report.Failures() == 0 && failing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
