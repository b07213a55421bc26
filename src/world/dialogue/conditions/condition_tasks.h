#pragma once

#include "engine/dialogue_tree/task.h"
#include "world/dialogue/conditions/story_tests.h"

// The conditions on which a dialogue tree can branch.
namespace world {

class CheckCounter final : public engine::ConditionTask {
public:
    CounterTest test;

    std::string Summary() const override;
    void VisitFields(engine::FieldVisitor& visit) override { test.VisitFields(visit); }

private:
    bool OnCheck() override { return test.Holds(); }
};

/// Compares two counters with each other; `CheckCounter` compares one with a number.
class CompareCounters final : public engine::ConditionTask {
public:
    std::string counterA;
    CounterComparison checkType = CounterComparison::Greater;
    std::string counterB;

    std::string Summary() const override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    bool OnCheck() override;
};

class FlagConditionTask : public engine::ConditionTask {
public:
    FlagTest test;

    void VisitFields(engine::FieldVisitor& visit) override { test.VisitFields(visit); }
};

/// A flag that was never written counts as false.
class CheckFlag final : public FlagConditionTask {
public:
    std::string Summary() const override;

private:
    bool OnCheck() override { return test.Holds(); }
};

/// A flag that was never written fails, whatever is expected.
class IsFlagSet final : public FlagConditionTask {
public:
    std::string Summary() const override;

private:
    bool OnCheck() override { return test.HoldsOnceWritten(); }
};

class IsMetaFlagSet final : public FlagConditionTask {
public:
    std::string Summary() const override;

private:
    bool OnCheck() override { return test.HoldsAcrossRuns(); }
};

}  // namespace world
