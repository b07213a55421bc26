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
    // Each figure once, and only a figure that cannot be taken fails: for machines too busy to hold a time budget.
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
    if (once && report.Missed() > 0) {
        fmt::print("budgets missed: {} (with {} that fails nothing)\n", report.Missed(), OnceOption);
    }
    return report.Failures() == 0 && (once || report.Missed() == 0) ? EXIT_SUCCESS : EXIT_FAILURE;
}
