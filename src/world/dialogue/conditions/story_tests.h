#pragma once

#include <string>

#include "world/dialogue/conditions/counter_comparison.h"

namespace engine {
class FieldVisitor;
}

// The questions that condition assets and condition tasks both put to the story. Without a name the answer is no.
namespace world {

struct CounterTest {
    std::string counterName;
    CounterComparison checkType = CounterComparison::GreaterOrEqual;
    int value = 1;

    bool Holds() const;
    void VisitFields(engine::FieldVisitor& visit);
};

struct FlagTest {
    std::string flagName;
    bool expectedValue = true;

    /// A story flag that was never written counts as false.
    bool Holds() const;
    /// A story flag that was never written fails, whatever is expected.
    bool HoldsOnceWritten() const;
    /// The same for a cross-run flag.
    bool HoldsAcrossRuns() const;
    void VisitFields(engine::FieldVisitor& visit);
};

}  // namespace world
