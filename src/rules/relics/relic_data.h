#pragma once

#include <string>
#include <vector>

#include "base/log.h"
#include "engine/assets/asset.h"
#include "engine/scene/ref.h"
#include "rules/cyber/cyber_part.h"

namespace engine {
class Sprite;
}

namespace battle {
class Combatant;
class DeckManager;
}  // namespace battle

namespace rules {

/// A message under the relics' tag and one relic's name.
std::string RelicLogLine(std::string_view relicName, std::string_view message);

/// Something the run owns for good and that acts at fixed moments. A relic keeps no state; this plain one does nothing.
/// Any unit or deck handed to a hook may be missing.
class RelicData : public engine::Asset {
public:
    using Unit = engine::Ref<battle::Combatant>;
    using Deck = engine::Ref<battle::DeckManager>;

    std::string id;
    std::string displayName;
    std::string description;
    const engine::Sprite* icon = nullptr;
    /// Keeps it out of the drops of normal and elite battles.
    bool bossRelic = false;

    void VisitFields(engine::FieldVisitor& visit) override;

    /// What saves store; the asset's name when `id` is blank.
    const std::string& Id() const;
    const std::string& DisplayName() const;
    const std::string& Description() const { return description; }
    const engine::Sprite* Icon() const { return icon; }
    bool IsBossRelic() const { return bossRelic; }
    const std::string& ToString() const { return DisplayName(); }

    virtual bool IsErrorRelic() const { return false; }
    /// Not called when a saved run is restored.
    virtual void OnAcquired() const {}
    /// The piles are ready; the first energy refill and draw are still to come.
    virtual void OnBattleStart(Unit /*player*/, const std::vector<Unit>& /*enemies*/, Deck) const {}
    /// In round 1 only, after the energy refill and the draw.
    virtual void OnFirstPlayerTurnStart(Unit /*player*/) const {}
    virtual void OnPlayerTurnEnd(Unit /*player*/) const {}
    /// The player's health is already back in the run.
    virtual void OnBattleEnd(Unit /*player*/, bool /*victory*/) const {}
    /// A card's damage has landed on the target, `hitCount` times.
    virtual void OnPlayerDamageDealt(Unit /*player*/, Unit /*target*/, int /*hitCount*/) const {}
    virtual void OnCyberLiberated(Unit /*player*/, CyberPart) const {}

protected:
    // Log lines under this relic's name.
    template <class... Args>
    void Report(base::FormatText<Args...> text, const Args&... args) const {
        base::LogInfo(RelicLogLine(DisplayName(), base::Format<Args...>(text, args...)));
    }
    template <class... Args>
    void Warn(base::FormatText<Args...> text, const Args&... args) const {
        base::LogWarning(RelicLogLine(DisplayName(), base::Format<Args...>(text, args...)));
    }
};

/// Stands where a relic is missing. The run never takes it, and pools never drop it.
class RelicErrorData final : public RelicData {
public:
    bool IsErrorRelic() const override { return true; }
};

}  // namespace rules
