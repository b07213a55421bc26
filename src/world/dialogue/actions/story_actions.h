#pragma once

#include "base/enum_names.h"
#include "world/dialogue/actions/instant_action.h"

// The actions that write the story's progress.
namespace world {

BASE_ENUM(CounterOperation, Set, Add, Subtract, Multiply, Divide);

/// Wraps at 32 bits. A division truncates, and its divisor must not be 0.
int ApplyCounterOperation(int current, CounterOperation operation, int value);

class AddCounter final : public InstantAction {
public:
    std::string counterName;
    CounterOperation operation = CounterOperation::Add;
    int value = 1;

    std::string Summary() const override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void Perform() override;
};

class FlagAction : public InstantAction {
public:
    std::string flagName;
    bool value = true;

    void VisitFields(engine::FieldVisitor& visit) override;
};

class SetFlag final : public FlagAction {
public:
    std::string Summary() const override;

private:
    void Perform() override;
};

/// Writes a flag that outlasts the run.
class SetMetaFlag final : public FlagAction {
public:
    std::string Summary() const override;

private:
    void Perform() override;
};

}  // namespace world
