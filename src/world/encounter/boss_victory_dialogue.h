#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "world/dialogue/tree_watch.h"

namespace world {

class MonsterEncounter;

/// Plays a dialogue, above the battle screen, when its encounter is beaten.
class BossVictoryDialogue final : public engine::Component {
public:
    /// Without one, the encounter on this node.
    engine::Ref<MonsterEncounter> encounter;
    const engine::DialogueTree* tree = nullptr;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { _encounterFinished.Reset(); }
    void Play() const;

    base::Subscription _encounterFinished;
};

/// Outlives the beaten boss, to lower the dialogue box again once the tree has ended or has failed to open.
class BossVictoryDialogueDriver final : public engine::Component {
public:
    /// Call before the tree is opened.
    void Begin(const engine::DialogueTree& tree);
    void Cancel();

private:
    void OnDestroy() override;
    engine::Routine Run();

    TreeWatch _watch;
};

}  // namespace world
