#pragma once

#include <algorithm>
#include <memory>

#include "rules/buffs/buff_container.h"
#include "rules/buffs/buff_data.h"

// The buffs that carry the state of the player's cyber parts.
namespace rules {

class CyberOverheatBuffData;

/// A buff that is about one part.
class CyberPartBuffData : public BuffData {
public:
    CyberPart part = CyberPart::眼部;

    void VisitFields(engine::FieldVisitor& visit) override;

protected:
    /// Words a refusal that begins with the part's name, and answers false.
    bool Refuse(std::string_view why, std::string& reason) const;
};

/// The owner's oldest instance of the class `Data` for that part.
template <class Data>
std::shared_ptr<BuffInstance> FindPartBuff(engine::Ref<BuffContainer> owner, CyberPart part) {
    if (!owner) return nullptr;
    for (const std::shared_ptr<BuffInstance>& buff : owner->Buffs()) {
        const Data* data = dynamic_cast<const Data*>(buff->Data());
        if (data && data->part == part && buff->IsActive()) return buff;
    }
    return nullptr;
}

/// Marks the part as assembled for this battle.
class CyberAssemblyBuffData final : public CyberPartBuffData {
public:
    std::string Describe() const;
    std::string ToString() const;

    bool CanApply(BuffContainer& owner, int stacks, int duration, std::string& reason) const override;
};

/// Gives the part's passive effect for as many of the owner's turns as it has stacks, then overheats the part.
/// Of the effect fields only the one for `part` is used.
class CyberLiberationBuffData final : public CyberPartBuffData {
public:
    /// Without one the part simply falls silent again.
    const CyberOverheatBuffData* overheatBuff = nullptr;
    int overheatTurns = 2;
    bool eyeRetainsHandOnLiberationTurn = false;
    float eyeIncomingMultiplier = 1;
    int skinIncomingFlat = 1;
    int handDamageBonus = 1;
    int legBlockBonus = 1;
    int spineExtraDraw = 1;
    int heartEnergyOnApply = 1;

    int OverheatTurns() const { return std::max(1, overheatTurns); }
    /// Whether the next hand clean-up keeps the whole hand.
    bool RetainsHandOnLiberationTurn() const { return part == CyberPart::眼部 && eyeRetainsHandOnLiberationTurn; }
    std::string Describe(const BuffInstance* instance) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    bool StacksAreDuration() const override { return true; }
    void OnTurnEnd(BuffInstance& self) const override;
    void OnApplied(BuffInstance& self) const override;
    int GetDamageBonus(const BuffInstance& self) const override;
    float GetIncomingDamageMultiplier(const BuffInstance& self) const override;
    int GetBlockBonus(const BuffInstance& self) const override;
    int GetIncomingDamageBonus(const BuffInstance& self) const override;
    int GetExtraDrawCount(const BuffInstance& self) const override;
    int GetEnergyOnApplied(const BuffInstance& self) const override;
    bool CanApply(BuffContainer& owner, int stacks, int duration, std::string& reason) const override;

private:
    void Overheat(BuffContainer& owner) const;
};

/// Locks the part for as many of the owner's turns as it has stacks.
class CyberOverheatBuffData final : public CyberPartBuffData {
public:
    /// A link for authors; no rule reads it.
    const CyberLiberationBuffData* liberationBuff = nullptr;

    void VisitFields(engine::FieldVisitor& visit) override;
    bool StacksAreDuration() const override { return true; }
    void OnTurnEnd(BuffInstance& self) const override;
    bool CanApply(BuffContainer& owner, int stacks, int duration, std::string& reason) const override;
};

/// A mark that makes the overheat after the part's next liberation last a single turn.
class NextOverheatOneTurnBuffData final : public CyberPartBuffData {
public:
    static constexpr int OverheatTurns = 1;

    int TurnsForOverheat() const { return OverheatTurns; }

    static std::shared_ptr<BuffInstance> FindOn(engine::Ref<BuffContainer> owner, CyberPart part);
    /// Removes the part's mark and answers the turns that the overheat is to last; 0 when there is no mark.
    static int ConsumeFor(engine::Ref<BuffContainer> owner, CyberPart part);
};

}  // namespace rules
