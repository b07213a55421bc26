/*
 * Writes story counters and flags from within a dialogue. AddCounter reads a counter, passes it
 * through ApplyCounterOperation and stores the result, while the two flag actions share their
 * fields and differ in the store they write to. Perform does all the work in one call, and a
 * counter action it cannot carry out is logged and skipped.
 */
#include "world/dialogue/actions/story_actions.h"

#include "base/log.h"
#include "engine/assets/field_visitor.h"
#include "run/story/game_meta_flag.h"
#include "run/story/game_progress.h"

namespace world {
namespace {

std::string_view SymbolOf(CounterOperation operation) {
    switch (operation) {
        case CounterOperation::Set: return "=";
        case CounterOperation::Add: return "+=";
        case CounterOperation::Subtract: return "-=";
        case CounterOperation::Multiply: return "*=";
        case CounterOperation::Divide: return "/=";
    }
    // Reached only by a value outside the enumerators.
    return "?=";
}

}  // namespace

int ApplyCounterOperation(int current, CounterOperation operation, int value) {
    // The arithmetic is done in 64 bits, where no two ints can overflow it, and is cut to 32 at
    // the end: 2147483647 plus 1 gives -2147483648. The lowest int divided by -1 likewise comes
    // back as itself.
    const int64_t wide = current;
    switch (operation) {
        case CounterOperation::Set: return value;
        case CounterOperation::Add: return static_cast<int>(wide + value);
        case CounterOperation::Subtract: return static_cast<int>(wide - value);
        case CounterOperation::Multiply: return static_cast<int>(wide * value);
        case CounterOperation::Divide: return static_cast<int>(wide / value);
    }
    // An unknown operation leaves the counter's value unchanged.
    return current;
}

std::string AddCounter::Summary() const {
    if (counterName.empty()) return "增加 [剧情计数]";
    return base::Format("计数 {} {} {}", counterName, SymbolOf(operation), value);
}

void AddCounter::VisitFields(engine::FieldVisitor& visit) {
    visit("counterName", counterName);
    visit("operation", operation);
    visit("value", value);
}

void AddCounter::Perform() {
    if (counterName.empty()) {
        // Both checks come before the counter is touched. The second one keeps the promise that
        // ApplyCounterOperation needs, a divisor other than 0.
        base::LogWarning("[剧情进度] 「增加剧情计数」节点没有填计数名，跳过。");
    } else if (operation == CounterOperation::Divide && value == 0) {
        base::LogWarning("[剧情进度] 「增加剧情计数」节点把 {} 除以 0 了，跳过。", counterName);
    } else {
        run::GameCounter::Set(counterName, ApplyCounterOperation(run::GameCounter::Get(counterName), operation, value));
    }
}

void FlagAction::VisitFields(engine::FieldVisitor& visit) {
    visit("flagName", flagName);
    visit("value", value);
}

std::string SetFlag::Summary() const {
    return base::Format("标记 {} = {}", flagName, value);
}

void SetFlag::Perform() {
    run::GameFlag::Set(flagName, value);
}

std::string SetMetaFlag::Summary() const {
    return base::Format("跨周目标记 {} = {}", flagName, value);
}

void SetMetaFlag::Perform() {
    run::GameMetaFlag::Set(flagName, value);
}

}  // namespace world
