#pragma once

#include <memory>
#include <string>

#include "base/enum_names.h"
#include "engine/assets/asset.h"
#include "rules/cyber/cyber_part.h"

namespace engine {
class Sprite;
}

namespace battle {
struct DamageContext;
}

namespace rules {

class BuffContainer;
class BuffInstance;
class CardInstance;
struct CardContext;

BASE_ENUM(BuffKind, Buff, Debuff);

/// At which of the owner's moments an instance's duration counts down. Stacks are never touched by it.
BASE_ENUM(BuffDecayTiming, Never, OwnerTurnStart, OwnerTurnEnd);

/// The definition of a buff or debuff, shared by every unit that carries it. A subclass's behaviour is the operations
/// it overrides; `self` is the instance being served. A hook may add and remove any buff, `self` included.
class BuffData : public engine::Asset {
public:
    std::string id;
    std::string displayName;
    std::string description;
    const engine::Sprite* icon = nullptr;
    BuffKind kind = BuffKind::Buff;
    /// When false, applying it again only refreshes the duration.
    bool stackable = true;
    /// 0 or less means no cap.
    int maxStacks = 999;
    bool showStacks = true;
    BuffDecayTiming decayTiming = BuffDecayTiming::Never;
    /// The smaller answers a moment first; of equals, the older instance.
    int priority = 0;

    void VisitFields(engine::FieldVisitor& visit) override;

    const std::string& Id() const { return id.empty() ? Name() : id; }
    const std::string& DisplayName() const { return displayName.empty() ? Name() : displayName; }
    const std::string& Description() const { return description; }
    const engine::Sprite* Icon() const { return icon; }
    BuffKind Kind() const { return kind; }
    bool IsDebuff() const { return kind == BuffKind::Debuff; }
    bool ShowStacks() const { return showStacks; }
    BuffDecayTiming DecayTiming() const { return decayTiming; }
    int Priority() const { return priority; }

    virtual bool Stackable() const { return stackable; }
    virtual int MaxStacks() const { return maxStacks; }
    /// Whether texts show the stacks as turns left. No rule reads it.
    virtual bool StacksAreDuration() const { return false; }

    // The owner's health. A hit calls `OnAttacked`, then `OnTakeDamage`.
    virtual void OnAttacked(BuffInstance&, const battle::DamageContext&) const {}
    virtual void OnTakeDamage(BuffInstance&, const battle::DamageContext&) const {}
    virtual void OnHeal(BuffInstance&, int /*amount*/) const {}
    virtual void OnDeath(BuffInstance&) const {}

    // Turns. "Other" is the opposing side as a whole.
    virtual void OnCombatStart(BuffInstance&) const {}
    virtual void OnTurnStart(BuffInstance&) const {}
    /// After the energy refill and the draw; only for an owner with a deck.
    virtual void OnTurnStartPostDraw(BuffInstance&) const {}
    virtual void OnTurnEnd(BuffInstance&) const {}
    virtual void OnOtherTurnStart(BuffInstance&) const {}
    virtual void OnOtherTurnEnd(BuffInstance&) const {}

    // The owner's cards.
    /// Before the card resolves, and directly followed by the hook for its kind.
    virtual void OnCardPlayed(BuffInstance&, const CardContext&) const {}
    /// After the card has resolved.
    virtual void OnCardPlayedInstance(BuffInstance&, const std::shared_ptr<CardInstance>&,
                                      bool /*isFirstThisTurn*/) const {}
    virtual void OnAttackPlayed(BuffInstance&, const CardContext&) const {}
    virtual void OnSkillPlayed(BuffInstance&, const CardContext&) const {}
    virtual void OnPowerPlayed(BuffInstance&, const CardContext&) const {}
    virtual void OnCardDrawn(BuffInstance&, const CardContext&) const {}
    virtual void OnCardExhausted(BuffInstance&, const CardContext&) const {}
    virtual void OnShuffle(BuffInstance&) const {}

    // The instance's own life, and the owner's parts. Merging into an existing instance is no application.
    /// After the `BuffAdded` event.
    virtual void OnApplied(BuffInstance&) const {}
    virtual void OnCyberLiberated(BuffInstance&, CyberPart) const {}
    virtual void OnCyberOverheated(BuffInstance&, CyberPart) const {}
    /// Before the `BuffRemoved` event.
    virtual void OnRemoved(BuffInstance&) const {}
    virtual void OnStacksChanged(BuffInstance&, int /*oldStacks*/) const {}

    // Terms. Bonuses are summed over the owner's buffs, and multipliers multiplied.
    virtual int GetDamageBonus(const BuffInstance&) const { return 0; }
    virtual float GetOutgoingDamageMultiplier(const BuffInstance&) const { return 1; }
    virtual float GetIncomingDamageMultiplier(const BuffInstance&) const { return 1; }
    virtual int GetBlockBonus(const BuffInstance&) const { return 0; }
    virtual float GetOutgoingBlockMultiplier(const BuffInstance&) const { return 1; }
    virtual bool SkipsOwnerAction(const BuffInstance&) const { return false; }
    /// Taken off each hit on the owner.
    virtual int GetIncomingDamageBonus(const BuffInstance&) const { return 0; }
    virtual int GetExtraDrawCount(const BuffInstance&) const { return 0; }
    /// Gained once, when the instance is created.
    virtual int GetEnergyOnApplied(const BuffInstance&) const { return 0; }
    virtual int GetLiberationTurnsBonus(const BuffInstance&) const { return 0; }

    /// Asked before every application. A refusal words its `reason` for the log.
    virtual bool CanApply(BuffContainer& /*owner*/, int /*stacks*/, int /*duration*/, std::string& /*reason*/) const {
        return true;
    }

protected:
    BuffData() = default;
};

}  // namespace rules
