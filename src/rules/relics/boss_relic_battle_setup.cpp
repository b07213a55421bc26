/*
 * Gives the player the boss relics' energy bonus and buffs once per battle, however many relics
 * ask. ApplyForBattle does so at battle start and remembers the deck in the shared `state`.
 * ApplyFirstTurnTopUp compares its deck with the remembered one and steps in only when they
 * differ, handing out directly what the first turn has missed. ResetStatics forgets the deck and
 * the warnings given.
 */
#include "rules/relics/boss_relic_battle_setup.h"

#include "base/scope.h"
#include "battle/deck/deck_manager.h"
#include "battle/units/combatant.h"
#include "rules/buffs/buff_container.h"
#include "rules/buffs/buff_holder.h"
#include "rules/relics/boss_relic_data.h"
#include "run/rewards/boss_relic_rules.h"
#include "run/state/run_state.h"

namespace rules {
namespace {

using run::BossRelicRules;
using run::RunState;

struct State {
    /// The deck of the battle last set up. As a `Ref` it never equals a later battle's deck at the same address.
    RelicData::Deck setupDeck;
    // Cleared when ApplyForBattle meets a new deck, whereas `warnedNoBuffs` stays until
    // ResetStatics.
    bool warnedNoDeck = false;
    bool warnedNoBuffs = false;
} state;

int EnergyBonus() {
    return BossRelicRules::EnergyCapBonus(RunState::OwnedRelics());
}

void AddEnergyBonus(battle::DeckManager& deck, int bonus) {
    // Captures the number by value, so this entry keeps the bonus as it was at registration.
    deck.AddTurnEnergyBonus([bonus] { return bonus; });
}

/// True when the deck's bonuses fell short and ours had to be added.
bool EnsureEnergyBonus(battle::DeckManager& deck, int bonus) {
    // Compares with the deck's whole bonus: for a bonus of 2, a deck already at 2 or more is left
    // alone, and one back at 0 gets 2 added.
    if (bonus <= 0 || deck.TurnEnergyBonus() >= bonus) return false;
    AddEnergyBonus(deck, bonus);
    return true;
}

}  // namespace

void BossRelicBattleSetup::ApplyForBattle(Unit player, Deck deck) {
    if (!player) return;
    if (!deck) deck = ResolveDeck(player);
    const int bonus = EnergyBonus();

    // Tested before the comparison, since an empty deck would equal a still empty `setupDeck` and
    // pass for done. The energy bonus is lost without a deck, but the buffs below are still tried.
    if (!deck) {
        WarnNoDeckOnce();
    } else if (deck == state.setupDeck) {
        // A repeated request must not add the buffs again; it only restores an energy bonus that
        // was cleared since the set-up.
        if (EnsureEnergyBonus(*deck, bonus)) {
            base::LogInfo("[遗物] BOSS 遗物：每回合能量上限 +{0}（检测到加成被清空，已重新注册）。", bonus);
        }
        return;
    } else {
        // Remembered even when the bonus is 0, so that the next relic's request takes the branch
        // above.
        state.setupDeck = deck;
        state.warnedNoDeck = false;
        if (bonus > 0) {
            AddEnergyBonus(*deck, bonus);
            base::LogInfo("[遗物] BOSS 遗物：每回合能量上限 +{0}（在「回能到上限」之前注册 → 第 1 回合就生效）。",
                          bonus);
        }
    }
    ApplyBattleBuffs(player, RunState::OwnedRelics());
    LogRestBlockedNote(RunState::OwnedRelics());
}

void BossRelicBattleSetup::ApplyFirstTurnTopUp(Unit player) {
    if (!player) return;
    const Deck deck = ResolveDeck(player);
    if (!deck) {
        WarnNoDeckOnce();
        // Without a deck there is no energy or card to hand out, so only the buffs remain.
        return ApplyBattleBuffs(player, RunState::OwnedRelics());
    }
    // Battle start has already served this deck; going on would pay the energy and the card twice.
    if (deck == state.setupDeck) return;
    state.setupDeck = deck;

    // This turn's refill and draw are past, so what they missed is handed out directly.
    if (const int bonus = EnergyBonus(); bonus > 0) {
        // The registered bonus works from the next refill on, so this turn's share is added by
        // hand: 3 energy and a bonus of 1 make 4.
        EnsureEnergyBonus(*deck, bonus);
        deck->SetEnergy(base::SaturatingAdd(deck->Energy(), bonus));
        base::LogInfo(
            "[遗物] BOSS 遗物（兜底路径）：本场没在「战斗开始」接上，这里补 {0} 点能量（上限从下一回合起才是加过的）。",
            bonus);
    }
    ApplyBattleBuffs(player, RunState::OwnedRelics());
    if (BossRelicRules::OwnsId(RunState::OwnedRelics(), BossRelicId::强化加速器)) {
        // The relic's buff arrives too late for this turn's draw. The make-up is fixed at one card
        // and does not read the buff's `extraDraw`.
        const int drawn = deck->DrawCards(1);
        base::LogInfo("[遗物] 「{}」（兜底路径）：补抽 {} 张（第 2 回合起由 buff 通道自动多抽）。",
                      BossRelicData::DefaultNameOf(BossRelicId::强化加速器), drawn);
    }
    LogRestBlockedNote(RunState::OwnedRelics());
}

void BossRelicBattleSetup::ApplyBattleBuffs(Unit player, const std::vector<const RelicData*>& relics) {
    if (!player || !player->Buffs()) {
        if (!base::FirstTime(state.warnedNoBuffs)) return;
        return base::LogWarning(
            "[遗物] 玩家身上没有 BuffContainer —— BOSS 遗物的「每回合多抽 1 张 / 过热 −1」这一场不会生效（不报错、也不影响别的遗物）。");
    }
    // Walks a copy, so a change to the owned relics while buffs are being added cannot invalidate
    // the loop.
    for (const RelicData* relic : std::vector(relics)) {
        const auto* boss = dynamic_cast<const BossRelicData*>(relic);
        // The buff's name is read for the log only after AddBuff has succeeded; a relic whose buff
        // was not added is passed over silently.
        if (!boss || !player->Buffs()->AddBuff(boss->battleBuff, 1)) continue;
        base::LogInfo(RelicLogLine(boss->DisplayName(),
                                   base::Format("本场已挂上常驻效果「{}」。", boss->battleBuff->DisplayName())));
    }
}

void BossRelicBattleSetup::LogRestBlockedNote(const std::vector<const RelicData*>& relics) {
    // This only writes a log line; it does not itself block resting.
    if (!BossRelicRules::OwnsId(relics, BossRelicId::欠款条)) return;
    base::LogInfo(BossRelicLogLine(
        BossRelicId::欠款条,
        "能量上限 +1；本局在充电桩处不能休息（面板要把「休息」灰掉，见 BossRelicRules.IsCampfireRestBlocked）。"));
}

BossRelicBattleSetup::Deck BossRelicBattleSetup::ResolveDeck(Unit player) {
    return DeckOfUnit(player);
}

void BossRelicBattleSetup::WarnNoDeckOnce() {
    if (!base::FirstTime(state.warnedNoDeck)) return;
    base::LogWarning(
        "[遗物] 玩家身上没有 DeckManager —— BOSS 遗物的「能量上限 +1 / 每回合多抽 1 张」这一场不会生效（不报错、也不影响别的遗物）。");
}

void BossRelicBattleSetup::ResetStatics() {
    state = {};
}

}  // namespace rules
