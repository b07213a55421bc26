/*
 * Answers whether a story counter or flag has the wanted value, reading the stored value at each
 * call.
 */
#include "world/dialogue/conditions/story_tests.h"

#include "engine/assets/field_visitor.h"
#include "run/story/game_meta_flag.h"
#include "run/story/game_progress.h"

namespace world {

bool CounterTest::Holds() const {
    // The name is tested first, so a nameless test fails before the counter is read.
    return !counterName.empty() && Compare(run::GameCounter::Get(counterName), checkType, value);
}

void CounterTest::VisitFields(engine::FieldVisitor& visit) {
    visit("counterName", counterName);
    visit("checkType", checkType);
    visit("value", value);
}

bool FlagTest::Holds() const {
    return !flagName.empty() && run::GameFlag::Get(flagName) == expectedValue;
}

bool FlagTest::HoldsOnceWritten() const {
    // Without Has, an unwritten flag would meet an expected false, since Holds takes it as false.
    return run::GameFlag::Has(flagName) && Holds();
}

bool FlagTest::HoldsAcrossRuns() const {
    return run::GameMetaFlag::Has(flagName) && run::GameMetaFlag::Get(flagName) == expectedValue;
}

void FlagTest::VisitFields(engine::FieldVisitor& visit) {
    visit("flagName", flagName);
    visit("expectedValue", expectedValue);
}

}  // namespace world
