/*
 * Builds the summary texts of the dialogue tree's conditions and compares two counters. The other
 * checks sit in the header and pass straight to CounterTest or FlagTest, which hold the rules for
 * missing names and unwritten flags.
 */
#include "world/dialogue/conditions/condition_tasks.h"

#include "base/format.h"
#include "engine/assets/field_visitor.h"
#include "run/story/game_progress.h"

namespace world {

std::string CheckCounter::Summary() const {
    if (test.counterName.empty()) return "检查 [剧情计数]";
    return base::Format("计数 {} {} {}", test.counterName, SymbolOf(test.checkType), test.value);
}

std::string CompareCounters::Summary() const {
    // An unknown comparison leaves its place blank here, where CheckCounter shows "?".
    return base::Format("计数 {} {} {}", counterA.empty() ? "[计数A]" : counterA, SymbolOf(checkType, ""),
                        counterB.empty() ? "[计数B]" : counterB);
}

void CompareCounters::VisitFields(engine::FieldVisitor& visit) {
    visit("counterA", counterA);
    visit("checkType", checkType);
    visit("counterB", counterB);
}

bool CompareCounters::OnCheck() {
    // The second counter's current value becomes the number to compare with, so 5 against 3 holds
    // for Greater. Holds rejects an empty counterA but never sees counterB's name, hence the check
    // here.
    return !counterB.empty() && CounterTest{counterA, checkType, run::GameCounter::Get(counterB)}.Holds();
}

std::string CheckFlag::Summary() const {
    return test.flagName.empty() ? "检查 [标记]" : base::Format("标记 {} == {}", test.flagName, test.expectedValue);
}

std::string IsFlagSet::Summary() const {
    return test.flagName.empty() ? "标记 [名称] = true"
                                 : base::Format("标记 {} = {}", test.flagName, test.expectedValue);
}

std::string IsMetaFlagSet::Summary() const {
    if (test.flagName.empty()) return "跨周目标记 [名称] = true";
    return base::Format("跨周目标记 {} = {}", test.flagName, test.expectedValue);
}

}  // namespace world
