#include "rules/buffs/enemy_buffs.h"

#include "base/log.h"
#include "base/scope.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/log/battle_log_scope.h"
#include "battle/units/health.h"
#include "engine/assets/field_visitor.h"
#include "rules/buffs/buff_holder.h"
#include "rules/buffs/damage_calculator.h"
#include "rules/cards/card_instance.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/cyber/pick_part.h"

namespace rules {
namespace {

using engine::Ref;

constexpr std::string_view NoFight = "找不到 FightManager（父物体、自身和场景里都没有）";

/// One 共振 that listens to a deck. It holds its instance, so no later battle's instance can be taken for it.
struct Binding {
    std::shared_ptr<BuffInstance> Self;
    Ref<battle::DeckManager> Deck;
    Ref<BuffContainer> PlayerBuffs;
    base::Subscription Handler;
};

std::vector<Binding> Bindings;
thread_local bool inResonance = false;

const Binding* FindBinding(const BuffInstance& instance) {
    const auto found =
        std::ranges::find(Bindings, &instance, [](const Binding& binding) { return binding.Self.get(); });
    return found == Bindings.end() ? nullptr : &*found;
}

void PruneStaleBindings() {
    std::erase_if(Bindings, [](const Binding& binding) { return !binding.Self->IsActive() || !binding.Deck; });
}

}  // namespace

void CallStatusCardBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("statusCard", statusCard);
    visit("count", count);
}

void CallStatusCardBuffData::PushIntoOpponents(const BuffInstance& self) const {
    if (!self.Owner() || !statusCard) return;
    const auto fight = ResolveFight(HolderOf(self));
    if (!fight) return base::LogWarning("[呼唤] {}，这一次不塞状态牌。", NoFight);

    for (const auto opponent : LivingOpponents(*fight, HolderOf(self))) {
        if (const auto deck = DeckOfUnit(opponent)) deck->PushStatusCardsToDrawPile(statusCard, Count());
    }
}

void InsightOverheatBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("overheatTurns", overheatTurns);
    visit("overheatByPart", overheatByPart);
}

std::vector<CyberPart> InsightOverheatBuffData::CollectOverheatTargets(Buffs playerBuffs) {
    return CyberPartInfo::CollectLiberated(playerBuffs);
}

bool InsightOverheatBuffData::TryOverheat(const CyberOverheatBuffData* overheat, Buffs playerBuffs, CyberPart part,
                                          int turns) {
    if (!overheat || !playerBuffs) return false;
    CyberPartInfo::ClearLiberation(playerBuffs, part);
    return playerBuffs->AddBuff(overheat, turns) != nullptr;
}

InsightResult InsightOverheatBuffData::ResolveOne(Buffs playerBuffs, CyberPart& picked) const {
    const std::optional<CyberPart> part =
        PickPart(run::RandomPurpose::BossInsight, CollectOverheatTargets(playerBuffs));
    if (!part) return InsightResult::NoTarget;
    picked = *part;
    const CyberOverheatBuffData* overheat = OverheatFor(picked);
    if (!overheat) return InsightResult::NotWired;
    return TryOverheat(overheat, playerBuffs, picked, OverheatTurns()) ? InsightResult::Overheated
                                                                       : InsightResult::Rejected;
}

void InsightOverheatBuffData::ResolveForOpponents(const BuffInstance& self) const {
    if (!self.Owner()) return;
    const auto fight = ResolveFight(HolderOf(self));
    if (!fight) {
        if (base::FirstTime(_loggedNoFight)) base::LogWarning("[洞察] {}，这一回合的「洞察」不生效。", NoFight);
        return;
    }
    const auto opponent = FindOpponent(*fight, HolderOf(self));
    if (!opponent || !opponent->Buffs()) return;

    const int round = fight->RoundNumber();
    CyberPart picked{};
    const InsightResult result = ResolveOne(opponent->Buffs(), picked);
    Report(result, picked, round);
}

void InsightOverheatBuffData::Report(InsightResult result, CyberPart part, int round) const {
    if (result == InsightResult::Overheated) {
        base::LogInfo("[洞察] 第 {0} 回合 → 把「{1}」打进过热（{2} 回合）。", round, part, OverheatTurns());
    } else if (result == InsightResult::NoTarget) {
        if (!base::FirstTime(_loggedNothingToOverheat)) return;
        base::LogInfo("[洞察] 第 {0} 回合：玩家现在没有「已解放」的义体部位，本次不做过热（只提示这一次）。", round);
    } else if (base::FirstTime(_loggedAnomaly)) {
        const std::string_view reason =
            result == InsightResult::Rejected
                ? "被「义体过热」资产自己的 CanApply 拒了（比如该部位其实已经不在解放中）"
                : "这个部位的「义体过热」资产没有接线（请在资产文件的 overheatByPart 里补上）";
        base::LogWarning("[洞察] 想对「{}」施加过热，但{} —— 本次没有生效（只提示这一次）。", part, reason);
    }
}

void InspectionBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("costIncrease", costIncrease);
}

std::string InspectionBuffData::TurnLabel(const BuffContainer& owner) {
    const auto deck = DeckOfUnit(owner.Combatant());
    return deck && deck->PlayerTurnCount() > 0 ? base::Format("第 {0} 回合", deck->PlayerTurnCount()) : "本回合";
}

void InspectionBuffData::OnCardPlayedInstance(BuffInstance& self, const std::shared_ptr<CardInstance>& card,
                                              bool isFirstThisTurn) const {
    BuffContainer& owner = *self.Owner();
    const bool wasMarked = owner.ConsumeCardCostMarks(card.get(), 1) > 0;
    const int remaining = owner.GetCardCostDelta(card.get());
    if (wasMarked && LogMarks) {
        base::LogInfo("[监察] 「{}」再次打出 → 加价清除（本场费用 −{}，还剩 {} 点）", card->DisplayNameWithUpgrade(),
                      CostIncrease(), remaining);
    }
    if (!isFirstThisTurn) return;

    owner.MarkCardCost(card, this, CostIncrease());
    if (!LogMarks) return;
    const int cost = base::SaturatingAdd(card->Cost(), remaining);
    base::LogInfo("[监察] {}第一张牌「{}」→ 本场费用 +{}（{} → {}）", TurnLabel(owner), card->DisplayNameWithUpgrade(),
                  CostIncrease(), cost, base::SaturatingAdd(cost, CostIncrease()));
}

void InspectionBuffData::OnRemoved(BuffInstance& self) const {
    const int removed = self.Owner()->ClearCardCostMarks(this);
    if (removed > 0 && LogMarks) base::LogInfo("[监察] 监察被移除 → 清掉 {0} 笔加价挂账。", removed);
}

void ResonanceBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("damagePerCard", damagePerCard);
}

void ResonanceBuffData::ResetStatics() {
    Bindings.clear();
}

void ResonanceBuffData::OnCombatStart(BuffInstance& self) const {
    if (FindBinding(self)) return;
    PruneStaleBindings();
    Bind(self);
}

void ResonanceBuffData::Bind(BuffInstance& self) const {
    const auto warnOnce = [](bool& logged, std::string_view message) {
        if (base::FirstTime(logged)) base::LogWarning("[共振] {}", message);
    };
    const auto holder = HolderOf(self);
    if (!holder)
        return warnOnce(_loggedNoHolder, "挂上它的单位没有 Combatant 组件 → 共振无法接线（玩家出牌不会掉血）。");
    const auto fight = ResolveFight(holder);
    if (!fight) return warnOnce(_loggedNoFight, base::Format("{}→ 共振不生效。", NoFight));
    const auto opponent = FindOpponent(*fight, holder);
    if (!opponent || !opponent->Buffs()) return;
    const auto deck = DeckOfUnit(opponent);
    if (!deck) return warnOnce(_loggedNoDeck, "玩家身上没有 DeckManager → 收不到出牌事件，共振不生效。");

    const auto instance = self.shared_from_this();
    const auto handler = [this, instance](const CardPtr&) { HandlePlayerPlayedCard(*instance); };
    Bindings.push_back({instance, deck, opponent->Buffs(), deck->CardPlayed.Subscribe(handler)});
    base::LogInfo(
        "[共振] 已接上：玩家每打出一张牌，玩家自己受到 {0} 点伤害（基础值，力量/虚弱/易伤/护盾/皮肤都照常参与结算）。",
        DamagePerCard());
}

void ResonanceBuffData::Unbind(const BuffInstance& self) {
    std::erase_if(Bindings, [&](const Binding& binding) { return binding.Self.get() == &self; });
}

void ResonanceBuffData::HandlePlayerPlayedCard(const BuffInstance& self) const {
    const Binding* binding = FindBinding(self);
    if (!binding) return;
    if (!self.IsActive()) return Unbind(self);
    const int resolved = ApplyForCards(self, binding->PlayerBuffs, 1);
    base::LogInfo("[共振] 玩家打出一张牌 → 结算 {0} 点伤害（力量/虚弱/易伤/护盾/皮肤都已参与；护盾吃掉的部分不扣血）。",
                  resolved);
}

int ResonanceBuffData::ApplyForCards(const BuffInstance& self, Ref<BuffContainer> playerBuffs, int cardCount) const {
    if (!self.IsActive() || !playerBuffs || !playerBuffs->Health() || inResonance) return 0;
    const base::ScopedFlag resonating(inResonance);
    const auto health = playerBuffs->Health();
    int total = 0;
    for (int card = 0; card < cardCount && !health->IsDead(); ++card) {
        const int damage = DamageCalculator::ResolveDamage(DamagePerCard(), playerBuffs, playerBuffs);
        const auto attribution = battle::BattleLogScope::BeginAttacker(playerBuffs->Combatant());
        health->TakeDamage(static_cast<float>(damage));
        total = base::SaturatingAdd(total, damage);
    }
    return total;
}

}  // namespace rules
