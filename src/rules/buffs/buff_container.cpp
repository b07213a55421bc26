/*
 * Keeps one unit's buffs in two lists, by age and by dispatch order, and runs their rules. AddBuff
 * either merges into the instance that already carries the definition or admits a new one; each
 * removal ends in Remove. Turn, card and health events reach the buffs through ForEachActive,
 * which walks a copy because hooks may add or remove buffs and so start dispatches of their own.
 * The sums and products over buff terms use the same walk. Lists and flags are therefore brought
 * up to date before a hook or event runs.
 */
#include "rules/buffs/buff_container.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "battle/log/battle_log_scope.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "engine/scene/node.h"
#include "rules/cards/card_instance.h"
#include "rules/cyber/cyber_buffs.h"

namespace rules {
namespace {

// A MaxStacks of 0 or less means no limit. With a cap of 5, a wanted 8 becomes 5 and is logged,
// while 5 passes unremarked.
int CapStacks(const BuffData& data, int wanted) {
    const int cap = data.MaxStacks();
    if (cap <= 0 || wanted <= cap) return wanted;
    if (BuffContainer::WarnOnStacksClamped) {
        base::LogWarning(
            "[Buff] 层数被上限夹掉：想加 {0} 层，实际 {1} 层（MaxStacks = {1}）—— 数值型能力的升级会因此静默变弱。",
            wanted, cap);
    }
    return cap;
}

// Negative means permanent and has to be tested first, as a plain maximum of -1 and 3 would turn a
// permanent buff into one of three turns.
int LongerDuration(int left, int right) {
    return left < 0 || right < 0 ? PermanentDuration : std::max(left, right);
}

void CallKindHook(BuffInstance& buff, const CardContext& context) {
    switch (context.Kind) {
        case CardKind::Attack: return buff.Data()->OnAttackPlayed(buff, context);
        case CardKind::Skill: return buff.Data()->OnSkillPlayed(buff, context);
        case CardKind::Power: return buff.Data()->OnPowerPlayed(buff, context);
        default: return;
    }
}

void LogBuffs(const BuffContainer& container) {
    std::string text = base::Format("[Buff] 「{}」共有 {} 个 Buff", container.Name(), container.Count());
    for (const auto& buff : container.Buffs()) {
        const std::string turns = buff->IsPermanent() ? "(永久)" : base::Format("({}回合)", buff->Duration());
        text += base::Format("\n  {} x{} {}{}", buff->Data()->DisplayName(), buff->Stacks(), turns,
                             buff->IsDebuff() ? " [减益]" : "");
    }
    base::LogInfo(text);
}

void LogCostMarks(const std::string& unitName, const std::vector<CardCostMark>& marks) {
    std::string text = base::Format("[Buff] 「{}」共有 {} 笔卡牌费用挂账", unitName, marks.size());
    for (const CardCostMark& mark : marks) {
        text += base::Format("\n  {} {:+}", mark.Card->DisplayNameWithUpgrade(), mark.Delta);
    }
    base::LogInfo(text);
}

}  // namespace

template <class Visit>
void BuffContainer::ForEachActive(Visit visit) const {
    // The copy also keeps alive an instance whose hook removes it and carries on.
    for (const auto& buff : BuffList(_sorted)) {
        if (buff->IsActive()) visit(*buff);
    }
}

template <class Hook, class... Args>
void BuffContainer::TriggerAll(Hook hook, const Args&... args) {
    ForEachActive([&](BuffInstance& buff) { (buff.Data()->*hook)(buff, args...); });
}

void BuffContainer::AddCompanions(engine::Node& node) {
    node.GetOrAdd<battle::Health>();
}

void BuffContainer::OnWake() {
    RegisterCombatant(Owner().Get<battle::Combatant>());
    _health = Owner().Get<battle::Health>();
    if (!_health) return;
    // The callbacks capture this container, so their subscriptions are kept in _healthEvents and
    // dropped in OnDestroy.
    _healthEvents.push_back(_health->Damaged.Subscribe([this](int rawDamage) { OnDamaged(rawDamage); }));
    _healthEvents.push_back(_health->Healed.Subscribe([this](int amount) { TriggerAll(&BuffData::OnHeal, amount); }));
    _healthEvents.push_back(_health->Died.Subscribe([this] { TriggerAll(&BuffData::OnDeath); }));
}

void BuffContainer::OnDestroy() {
    _healthEvents.clear();
}

void BuffContainer::RegisterCombatant(engine::Ref<battle::Combatant> combatant) {
    // A null leaves an earlier registration in place, so OnWake cannot wipe it on a node without a
    // Combatant.
    if (combatant) _combatant = combatant;
}

std::shared_ptr<BuffInstance> BuffContainer::AddBuff(const BuffData* data, int stacks, int duration) {
    if (!data) return nullptr;
    stacks = std::max(1, stacks);
    if (duration == 0) duration = PermanentDuration;

    // The definition judges the adjusted stacks and duration, before any cap, and is asked again
    // when the buff is already present.
    if (std::string reason; !data->CanApply(*this, stacks, duration, reason)) {
        base::LogWarning("[Buff] 「{}」无法获得「{}」：{}", Name(), data->DisplayName(), reason);
        return nullptr;
    }
    if (auto existing = Find(data)) {
        Merge(existing, stacks, duration);
        return existing;
    }
    auto buff = std::make_shared<BuffInstance>(data, this, CapStacks(*data, stacks), duration, _orderCounter++);
    Admit(buff);
    return buff;
}

void BuffContainer::Admit(const std::shared_ptr<BuffInstance>& buff) {
    const auto priorityOf = [](const auto& instance) { return instance->Data()->Priority(); };
    _buffs.push_back(buff);
    // upper_bound places the newcomer behind its equals: priority 10 joining 0, 10, 20 lands
    // between 10 and 20. Ties thus stay in order of age.
    _sorted.insert(std::ranges::upper_bound(_sorted, priorityOf(buff), {}, priorityOf), buff);

    // Both lists already hold the buff, so listeners and hooks can find it. OnApplied comes before
    // the cyber announcement, which also reaches the new buff itself.
    BuffAdded.Raise(buff);
    buff->Data()->OnApplied(*buff);
    AnnounceCyberState(*buff->Data());
}

// A buff that is not stackable only has its duration compared. The cyber hooks are not called
// here, so prolonging a liberation does not count as a new one.
void BuffContainer::Merge(const std::shared_ptr<BuffInstance>& buff, int stacks, int duration) {
    const BuffData& data = *buff->Data();
    const int oldStacks = buff->Stacks();
    if (data.Stackable()) buff->SetStacks(CapStacks(data, base::SaturatingAdd(oldStacks, stacks)));
    buff->SetDuration(LongerDuration(buff->Duration(), duration));

    BuffChanged.Raise(buff);
    // Compared after the cap, so adding to a full stack raises BuffChanged but skips this hook.
    if (buff->Stacks() != oldStacks) data.OnStacksChanged(*buff, oldStacks);
}

void BuffContainer::AnnounceCyberState(const BuffData& data) {
    if (const auto* liberation = dynamic_cast<const CyberLiberationBuffData*>(&data)) {
        // Set before the hooks run, so they already see the turn as one with a liberation.
        _liberatedThisTurn = true;
        TriggerAll(&BuffData::OnCyberLiberated, liberation->part);
        CyberLiberated.Raise(liberation->part);
    } else if (const auto* overheat = dynamic_cast<const CyberOverheatBuffData*>(&data)) {
        TriggerAll(&BuffData::OnCyberOverheated, overheat->part);
    }
}

bool BuffContainer::RemoveBuff(const BuffData* data) {
    return Remove(Find(data));
}

bool BuffContainer::RemoveBuff(const BuffData* data, int stacks) {
    const auto buff = Find(data);
    if (!buff || stacks <= 0) return false;
    const int oldStacks = buff->Stacks();
    // Taking 5 from 3 stacks gives -2, which removes the buff just as reaching 0 does.
    buff->SetStacks(base::SaturatingAdd(oldStacks, -stacks));
    if (buff->Stacks() <= 0) {
        Remove(buff);
    } else {
        BuffChanged.Raise(buff);
        data->OnStacksChanged(*buff, oldStacks);
    }
    return true;
}

int BuffContainer::RemoveAllDebuffs() {
    int removed = 0;
    for (const auto& buff : BuffList(_buffs)) {
        // Remove answers false for a debuff that an earlier removal's hook already took away, so
        // it is not counted twice.
        if (buff->IsDebuff() && Remove(buff)) ++removed;
    }
    return removed;
}

void BuffContainer::ClearAllBuffs() {
    for (const auto& buff : BuffList(_buffs)) Remove(buff);
}

// Takes the pointer by value so that the instance outlives its erasure from both lists. Clearing
// the active flag first makes running dispatches skip it and turns a repeated call from its own
// hooks into a false. As it is gone before OnRemoved, adding the same definition there creates a
// new instance.
bool BuffContainer::Remove(std::shared_ptr<BuffInstance> buff) {
    if (!buff || !buff->IsActive()) return false;
    buff->SetActive(false);
    std::erase(_buffs, buff);
    std::erase(_sorted, buff);

    buff->Data()->OnRemoved(*buff);
    BuffRemoved.Raise(buff);
    return true;
}

void BuffContainer::DecayDurations(BuffDecayTiming timing) {
    BuffList expired;
    ForEachActive([&](BuffInstance& buff) {
        if (buff.Data()->DecayTiming() != timing || buff.IsPermanent()) return;
        buff.SetDuration(buff.Duration() - 1);
        if (buff.Duration() <= 0) {
            expired.push_back(buff.shared_from_this());
        } else {
            BuffChanged.Raise(buff.shared_from_this());
        }
    });
    // Removal waits until the others have counted down, so OnRemoved hooks do not run halfway
    // through the countdown. A buff going from 1 to 0 raises BuffRemoved, without a BuffChanged
    // for its last step.
    for (const auto& buff : expired) Remove(buff);
}

// Matches by the definition's address. One instance per definition is enough, because AddBuff
// merges repeats; a null matches nothing, as AddBuff admits none.
std::shared_ptr<BuffInstance> BuffContainer::Find(const BuffData* data) const {
    const auto found = std::ranges::find(_buffs, data, &BuffInstance::Data);
    return found == _buffs.end() ? nullptr : *found;
}

bool BuffContainer::TryGetBuff(const BuffData* data, std::shared_ptr<BuffInstance>& instance) const {
    instance = Find(data);
    return instance != nullptr;
}

int BuffContainer::GetStacks(const BuffData* data) const {
    const auto buff = Find(data);
    return buff ? buff->Stacks() : 0;
}

int BuffContainer::GetDuration(const BuffData* data) const {
    const auto buff = Find(data);
    return buff ? buff->Duration() : 0;
}

int BuffContainer::Sum(int (BuffData::*term)(const BuffInstance&) const) const {
    int sum = 0;
    ForEachActive([&](const BuffInstance& buff) { sum = base::SaturatingAdd(sum, (buff.Data()->*term)(buff)); });
    return sum;
}

// Starts at 1, so a unit without buffs leaves the value unchanged; 1.5 and 0.5 together give 0.75.
float BuffContainer::Product(float (BuffData::*term)(const BuffInstance&) const) const {
    float product = 1;
    ForEachActive([&](const BuffInstance& buff) { product *= (buff.Data()->*term)(buff); });
    return product;
}

// Walks _sorted itself, not a copy, so SkipsOwnerAction must not add or remove buffs.
const BuffData* BuffContainer::FindActionSkipper() const {
    for (const auto& buff : _sorted) {
        if (buff->IsActive() && buff->Data()->SkipsOwnerAction(*buff)) return buff->Data();
    }
    return nullptr;
}

void BuffContainer::TriggerCombatStart() {
    TriggerAll(&BuffData::OnCombatStart);
}

void BuffContainer::TriggerTurnStart() {
    // The turn's records are cleared before the hooks, so a liberation made by a turn start
    // ability counts for the new turn.
    _firstCardPlayedThisTurn.reset();
    _liberatedThisTurn = false;
    {
        const auto attribution = battle::BattleLogScope::BeginTurnStartEffects(_combatant);
        TriggerAll(&BuffData::OnTurnStart);
    }
    // Runs after the hooks, so a buff on its last turn still acts. One added by those hooks with
    // this timing is counted down at once: 2 turns become 1.
    DecayDurations(BuffDecayTiming::OwnerTurnStart);
}

void BuffContainer::TriggerTurnStartPostDraw() {
    TriggerAll(&BuffData::OnTurnStartPostDraw);
}

void BuffContainer::TriggerTurnEnd() {
    TriggerAll(&BuffData::OnTurnEnd);
    DecayDurations(BuffDecayTiming::OwnerTurnEnd);
}

void BuffContainer::TriggerOtherTurnStart() {
    TriggerAll(&BuffData::OnOtherTurnStart);
}

void BuffContainer::TriggerOtherTurnEnd() {
    TriggerAll(&BuffData::OnOtherTurnEnd);
}

// Each buff gets its general hook and then the one for the card's kind before the next buff's
// turn. The second is skipped if the first removed the buff.
void BuffContainer::TriggerCardPlayed(const CardContext& context) {
    ForEachActive([&](BuffInstance& buff) {
        buff.Data()->OnCardPlayed(buff, context);
        if (buff.IsActive()) CallKindHook(buff, context);
    });
}

// The card is held by value, so it stays valid for the remaining hooks even if one of them clears
// the turn's first card.
void BuffContainer::NotifyCardPlayedInstance(std::shared_ptr<CardInstance> card) {
    if (!card) return;
    const bool isFirstThisTurn = !_firstCardPlayedThisTurn;
    if (isFirstThisTurn) _firstCardPlayedThisTurn = card;
    TriggerAll(&BuffData::OnCardPlayedInstance, card, isFirstThisTurn);
}

void BuffContainer::TriggerCardDrawn(const CardContext& context) {
    TriggerAll(&BuffData::OnCardDrawn, context);
}

void BuffContainer::TriggerCardExhausted(const CardContext& context) {
    TriggerAll(&BuffData::OnCardExhausted, context);
}

void BuffContainer::TriggerShuffle() {
    TriggerAll(&BuffData::OnShuffle);
}

void BuffContainer::OnDamaged(int rawDamage) {
    // Copied before any hook runs, because a hook that deals more damage would overwrite Health's
    // last values.
    const battle::DamageContext hit{rawDamage, _health->LastShieldAbsorbed(), _health->LastHealthDamage()};
    ForEachActive([&](BuffInstance& buff) {
        buff.Data()->OnAttacked(buff, hit);
        if (buff.IsActive()) buff.Data()->OnTakeDamage(buff, hit);
    });
}

void BuffContainer::MarkCardCost(std::shared_ptr<const CardInstance> card, const BuffData* source, int delta) {
    _cardCostMarks.Add({std::move(card), source, delta});
}

// With the first card forgotten, the next card reported this turn counts as the first again.
void BuffContainer::ClearAllCardCostMarks() {
    _cardCostMarks.Clear();
    _firstCardPlayedThisTurn.reset();
}

void BuffContainer::StorePendingOverheat(CyberPart part, int turns) {
    // The part is checked before it serves as an index. Later calls add up, 2 and then 3 making 5,
    // and cannot shorten what is stored.
    if (turns <= 0 || !IsValidPart(part)) return;
    int& pending = _pendingOverheat[static_cast<size_t>(part)];
    pending = base::SaturatingAdd(pending, turns);
}

// Reading also resets the entry to 0, so stored turns are handed out once; PeekPendingOverheat
// leaves them in place.
int BuffContainer::TakePendingOverheat(CyberPart part) {
    return IsValidPart(part) ? std::exchange(_pendingOverheat[static_cast<size_t>(part)], 0) : 0;
}

int BuffContainer::PeekPendingOverheat(CyberPart part) const {
    return IsValidPart(part) ? _pendingOverheat[static_cast<size_t>(part)] : 0;
}

std::vector<engine::DebugCommand> BuffContainer::DebugCommands() {
    const auto clearMarks = [this] {
        base::LogInfo("[Buff] 「{}」清除了 {} 笔卡牌费用挂账。", Name(), _cardCostMarks.All().size());
        ClearAllCardCostMarks();
    };
    return {{"调试/打印全部 Buff", [this] { LogBuffs(*this); }},
            {"调试/打印卡牌费用挂账", [this] { LogCostMarks(Name(), _cardCostMarks.All()); }},
            {"调试/清除卡牌费用挂账", clearMarks}};
}

}  // namespace rules
