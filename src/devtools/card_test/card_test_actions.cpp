/*
 * Carries out the test panel's commands on the battle held in the shared bench. Most actions check
 * or change the battle first, then pass a short status and a fuller note to Report, which keeps
 * the one and logs both. Actions that change cards, energy or health outside normal play also have
 * the recorder retake its snapshots. The bench's fight and deck must be set before any action that
 * uses them.
 */
#include "devtools/card_test/card_test_actions.h"

#include "base/guarded.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/turn_scheduler.h"
#include "battle/units/health.h"
#include "devtools/card_test/card_menu.h"
#include "devtools/card_test/card_test_log.h"
#include "devtools/card_test/card_test_recorder.h"
#include "devtools/card_test/infinite_energy_buff.h"
#include "devtools/card_test/test_bench.h"
#include "rules/cards/card_instance.h"

namespace devtools {
namespace {

using base::Format;
using battle::CardZone;

// `source` points at string literals, so it stays valid after the search.
struct SourcedCard {
    rules::CardPtr card;
    std::string_view source;
};

// Searches the piles in the order listed and compares definitions by address, so any copy of the
// same card will do. Gives nothing when no pile holds one; the caller then makes a card.
std::optional<SourcedCard> TakeFromPiles(battle::BattlePiles& piles, const rules::CardData* data) {
    static constexpr std::pair<CardZone, std::string_view> Sources[] = {
        {CardZone::DrawPile, "抽牌堆"}, {CardZone::DiscardPile, "弃牌堆"}, {CardZone::ExhaustPile, "消耗堆"}};
    for (const auto& [zone, name] : Sources) {
        battle::DeckPile& pile = piles.Zone(zone);
        const auto found = std::ranges::find(pile.Cards(), data, &rules::CardInstance::Data);
        if (found == pile.Cards().end()) continue;
        // Copied out before the removal, because `found` points into the list that Remove changes.
        const SourcedCard taken{*found, name};
        pile.Remove(taken.card);
        return taken;
    }
    return std::nullopt;
}

/// The scheduler, too, must have reached the player's turn, or it refuses to end it.
bool IsPlayersMove(const battle::FightManager& fight, const battle::DeckManager& deck) {
    const auto scheduler = fight.Scheduler();
    // A fight without a scheduler is judged by the first two conditions alone.
    return fight.IsWaitingForPlayer() && deck.IsPlayerTurnActive() &&
           (!scheduler || scheduler->Phase() == battle::TurnPhase::PlayerTurn);
}

// The order of the tests matters. With one enemy healed and two dead, the first line reports both;
// with none healed, one full and two dead, the third applies. No enemies at all gives the same
// text as all at full health.
std::string EnemyRefillStatus(int healed, int full, int dead) {
    const std::string deadNote = dead > 0 ? Format("，{} 个已死亡、治不了（Heal 拒绝治疗死者）", dead) : "";
    if (healed > 0) return Format("敌人已补满（{} 个）{}", healed, deadNote);
    if (dead == 0) return "敌人本来就是满血";
    if (full > 0) return "活着的敌人本来就是满血" + deadNote;
    return Format("敌人已全部死亡，治不了（{} 个满血；想继续测就重开战斗）", full);
}

}  // namespace

void CardTestActions::InjectCard(const rules::CardData* data) {
    if (!data) return;
    battle::DeckManager& deck = *_bench.deck;
    // Tested before anything is taken from a pile, so a refused card stays where it was.
    if (deck.HandCount() >= UiHandSlotLimit) {
        const std::string status =
            Format("手牌已满 {0}/{1}（界面只有 {1} 个牌面槽位），先打掉几张再入手", deck.HandCount(), UiHandSlotLimit);
        return Report(status, "拒绝入手：" + status);
    }

    std::optional<SourcedCard> taken = TakeFromPiles(deck.Piles(), data);
    if (!taken) {
        taken = {rules::MakeCard(data), "新造实例"};
        ++_bench.injectedFreshInstances;
    }
    // An exception from the deck becomes a status line and a warning instead of leaving the
    // panel's call.
    if (const auto failure = base::Attempt([&] { deck.AddToHandFromEffect(taken->card); })) {
        const std::string status = "入手失败：" + failure->message;
        base::LogWarning("[卡牌测试台] " + status);
        return Report(status, status);
    }
    ++_bench.injectedCount;
    ReportInjection(*data, taken->source);
    // Comes last, so the snapshots hold the hand and piles as this action left them.
    _recorder.RetakeSnapshots();
}

// Shows the deck's own hand limit beside the screen's slot limit, as the two are separate. The
// status gains a warning as soon as the hand reaches the deck's limit: with a limit of 10, from
// the tenth card on.
void CardTestActions::ReportInjection(const rules::CardData& data, std::string_view source) {
    const int hand = _bench.deck->HandCount();
    const int limit = _bench.deck->HandLimit();
    Report(Format("已入手「{}」（{}），手牌 {}/{} 张{}", data.DisplayName(), source, hand, limit,
                  hand >= limit ? "；⚠ 已到/超过手牌上限，抽牌类效果会被静默截断" : ""),
           Format("入手「{}」· 来源：{} · 手牌 {}/{}（界面槽位上限 {}）· 累计注入 {} 张（其中新造 {} 张）",
                  data.DisplayName(), source, hand, limit, UiHandSlotLimit, _bench.injectedCount,
                  _bench.injectedFreshInstances));
}

void CardTestActions::RefillEnergy() {
    battle::DeckManager& deck = *_bench.deck;
    // Sets the energy instead of adding to it, and leaves the maximum alone, so the result can
    // read higher than the maximum.
    deck.SetEnergy(std::max(DebugInfiniteEnergyBuffData::EnergyFloor, deck.MaxEnergy()));
    const std::string energy = Format("{}/{}", deck.Energy(), deck.MaxEnergy());
    Report("能量已补到 " + energy, "手动补能量 → " + energy);
    _recorder.RetakeDeckSnapshot();
}

void CardTestActions::DrawOneCard() {
    battle::DeckManager& deck = *_bench.deck;
    // The returned count decides the wording; 0 is an ordinary outcome, for a full hand or empty
    // piles.
    const int drawn = deck.DrawCards(1);
    const std::string hand = Format("手牌 {}/{}", deck.HandCount(), deck.HandLimit());
    const std::string detail =
        Format("{}，抽牌堆 {} 张、弃牌堆 {} 张", hand, deck.DrawPileCount(), deck.DiscardPileCount());
    const std::string outcome = drawn > 0 ? Format("抽到 {} 张，", drawn)
                                          : Format("**没抽到**（{} 已到上限，或抽牌堆+弃牌堆都没有牌）；", hand);
    // Set here and not through Report, because the record is a block with its own wording. It must
    // come before WriteBlock, which is given the new status.
    _lastStatus = drawn > 0 ? Format("抽了 {} 张，{}", drawn, detail) : "没抽到：" + detail;
    _log.WriteBlock(Format("  · [面板] 手动抽 1 张：{}{}\n", outcome, detail), _lastStatus);
}

void CardTestActions::RecordState() {
    _recorder.WriteCurrentState("面板按钮");
}

void CardTestActions::EndTurn() {
    const battle::FightManager& fight = *_bench.fight;
    // Two refusals, each with its own record: first a turn that is not the player's, then a pause.
    // Neither reaches the deck.
    if (!IsPlayersMove(fight, *_bench.deck)) {
        return Report(Format("现在不是玩家回合（{}），已忽略", fight.State()),
                      Format("点了「结束回合」，但现在不是玩家回合（战斗状态 {}，正在等结束回合={}），已忽略",
                             fight.State(), fight.IsWaitingForEndTurn()));
    }
    if (fight.IsPaused()) return Report("战斗暂停中，已忽略", "点了「结束回合」，但战斗暂停中，已忽略");
    // First, because the enemies' turns are recorded before the call returns.
    Report("结束玩家回合", "手动结束玩家回合（之后的敌人行动、回合切换也会被记下来）");
    _bench.deck->EndPlayerTurn();
}

void CardTestActions::DiscardHand() {
    _bench.deck->DiscardHand();
    // Counted again after the discard, so the report shows what is really left.
    const int hand = _bench.deck->HandCount();
    Report(Format("已弃掉手牌，手牌 {} 张", hand), Format("手动全弃手牌 → 手牌 {} 张", hand));
}

void CardTestActions::RefreshCardMenu() {
    RebuildCardMenu();
    const std::string status = Format("卡表已刷新：{} 种", _menuCards.size());
    Report(status, status);
}

void CardTestActions::RefillEnemies() {
    int healed = 0;
    int full = 0;
    int dead = 0;
    // Loops over a list of its own, so the loop does not depend on the fight's list staying
    // unchanged while units are healed.
    for (const auto& unit : battle::CombatantList(_bench.fight->All())) {
        if (!unit || unit->IsPlayer() || !unit->Health()) continue;
        battle::Health& health = *unit->Health();
        // Death is tested first, so a dead unit is counted as dead and never passed to Heal.
        if (health.CurrentHealth() <= 0) {
            ++dead;
        } else if (health.IsFullHealth()) {
            ++full;
        } else {
            // Heals exactly the missing part: 30 of 50 gives 20.
            health.Heal(static_cast<float>(health.MaxHealth() - health.CurrentHealth()));
            ++healed;
        }
    }
    const std::string status = EnemyRefillStatus(healed, full, dead);
    Report(status, status);
    _recorder.RetakeSnapshots();
}

// Replaces the whole list, so do not call it while looping over MenuCards().
void CardTestActions::RebuildCardMenu() {
    _menuCards = BuildCardMenu(_bench);
}

// `status` is the function's own copy, so moving it leaves `note` intact even when the caller
// passes the same string for both.
void CardTestActions::Report(std::string status, std::string_view note) {
    _lastStatus = std::move(status);
    _log.WriteNote(note, _lastStatus);
}

}  // namespace devtools
