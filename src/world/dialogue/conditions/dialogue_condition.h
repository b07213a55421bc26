#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "world/dialogue/conditions/story_tests.h"

namespace engine {
class DialogueTree;
}

namespace world {

/// Decides, from the story as it stands, whether a tree may be played.
class DialogueCondition : public engine::Asset {
public:
    virtual bool IsMet() const = 0;
};

class AlwaysCondition final : public DialogueCondition {
public:
    bool IsMet() const override { return true; }
};

class CounterCondition final : public DialogueCondition {
public:
    CounterTest test;

    bool IsMet() const override { return test.Holds(); }
    void VisitFields(engine::FieldVisitor& visit) override { test.VisitFields(visit); }
};

class FlagCondition final : public DialogueCondition {
public:
    FlagTest test;

    bool IsMet() const override { return test.Holds(); }
    void VisitFields(engine::FieldVisitor& visit) override { test.VisitFields(visit); }
};

class MetaFlagCondition final : public DialogueCondition {
public:
    FlagTest test;

    bool IsMet() const override { return test.HoldsAcrossRuns(); }
    void VisitFields(engine::FieldVisitor& visit) override { test.VisitFields(visit); }
};

/// A tree and what must hold for it. List candidates from the most specific to the fallback.
struct DialogueCandidate {
    /// The author's note.
    std::string name;
    const engine::DialogueTree* tree = nullptr;
    std::vector<const DialogueCondition*> conditions;

    void VisitFields(engine::FieldVisitor& visit);
};

class DialogueSelector {
public:
    /// The first tree whose conditions all hold; null when there is none.
    static const engine::DialogueTree* Pick(const std::vector<DialogueCandidate>& candidates);
    /// An empty entry counts as met.
    static bool AllMet(const std::vector<const DialogueCondition*>& conditions);
};

}  // namespace world
