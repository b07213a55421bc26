/*
 * Runs the player's side of a battle from the fight's events: the battle start fills and shuffles
 * the piles, a player turn start clears the hand, refills energy and draws, and the battle end
 * closes the turn. The work itself sits in the piles, the energy pool and the play pipeline, and
 * the methods here mainly put their calls in the right order. `_battleActive` ties them together:
 * `BeginPlayerTurn` opens it, and `EndPlayerTurn` or the battle's end closes it. Handlers can run
 * inside these calls, so state is updated before control is handed on.
 */
#include "battle/deck/deck_manager.h"

#include <algorithm>

#include "base/log.h"
#include "battle/deck/card_contexts.h"
#include "battle/deck/deck_text.h"
#include "battle/deck/play_checks.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/rounds_manager.h"
#include "battle/fight/turn_scheduler.h"
#include "battle/log/battle_trace.h"
#include "battle/units/combatant.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_container.h"
#include "rules/cards/deck_config.h"
#include "rules/cards/text/card_display_resolver.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/relics/boss_relic_shuffle_guard.h"
#include "run/state/run_state.h"

namespace battle {
namespace {

using base::Format;

struct DeckSource {
    CardList cards;
    std::string description;
};

// The first source that is set wins: runtime instances, then the asset, then the inline list. An
// empty runtime deck falls through, but an asset wins merely by being set, so one that builds no
// cards still hides `inlineDeck`.
DeckSource ChooseSource(const CardList& runtimeDeck, const rules::DeckConfig* asset,
                        const std::vector<const rules::CardData*>& inlineDeck) {
    if (!runtimeDeck.empty())
        return {runtimeDeck, Format("整局牌组（{} 张运行时实例，跨战斗沿用）", runtimeDeck.size())};
    if (asset) return {asset->BuildInstances(), Format("牌组资产「{}」", asset->Name())};
    if (inlineDeck.empty()) return {{}, "【两者都没配】"};
    return {rules::MakeCards(inlineDeck), Format("临时牌组 inlineDeck（{} 格）", inlineDeck.size())};
}

void SetEveryCardUpgraded(DeckManager& deck, bool upgraded) {
    for (const CardPtr& card : deck.Piles().AllCards()) card->SetIsUpgraded(upgraded);
}

// The flag makes the next `InitializeDeck` upgrade its cards too, while the loop changes those
// already in the piles. `HandChanged` comes last so that listeners read the new names and costs.
void DebugSetUpgraded(DeckManager& deck, bool upgraded) {
    deck.SetDebugUpgradeAllCards(upgraded);
    SetEveryCardUpgraded(deck, upgraded);
    deck.HandChanged.Raise();
    base::LogInfo(upgraded
                      ? "[DeckManager] 调试：所有牌已设为「敲过」（名字会变成「XX+」）。" + DescribePileCounts(deck)
                      : "[DeckManager] 调试：所有牌已恢复「未敲过」。");
}

// Has to run before anything that may shuffle in the new battle or turn, because a used-up
// allowance makes `ShuffleDrawPile` skip its work.
void RestartShuffleAllowance() {
    rules::BossRelicShuffleGuard::BeginTurn(run::RunState::OwnedRelics());
}

}  // namespace

void DeckManager::VisitFields(engine::FieldVisitor& visit) {
    visit("deck", deck);
    visit("inlineDeck", inlineDeck);
    visit("debugUpgradeAllCards", debugUpgradeAllCards);
    visit("fight", fight);
    visit("energyOverride", energyOverride);
    visit("drawOverride", drawOverride);
    visit("logTurnFlow", logTurnFlow);
}

std::vector<engine::DebugCommand> DeckManager::DebugCommands() {
    return {
        {"调试/打印状态", [this] { base::LogInfo(DescribeDeckState(*this)); }},
        {"调试/抽一张牌", [this] { DrawCards(1); }},
        {"调试/弃掉手牌", [this] { DiscardHand(); }},
        {"调试/所有牌设为敲过", [this] { DebugSetUpgraded(*this, true); }},
        {"调试/所有牌恢复未敲过", [this] { DebugSetUpgraded(*this, false); }},
    };
}

// Wiring.

void DeckManager::AddCompanions(engine::Node& node) {
    node.GetOrAdd<Combatant>();
}

void DeckManager::OnWake() {
    _self = Owner().Get<Combatant>();
}

// A fight that was set beforehand is kept. If none is found, no fight events are bound and nothing
// here starts a turn.
void DeckManager::OnEnable() {
    if (!fight) fight = FightManager::FindFor(&Owner());
    BindFightEvents();
    BindBuffEvents();
}

// Emptying `_buffEvents` also lets `BindBuffEvents` subscribe again at the next enable, since it
// returns early while that list holds anything.
void DeckManager::OnDisable() {
    _fightEvents.clear();
    _buffEvents.clear();
}

rules::BuffContainer* DeckManager::Buffs() const {
    return _self ? _self->Buffs().Get() : nullptr;
}

void DeckManager::BindFightEvents() {
    if (!fight) return;
    _fightEvents.push_back(fight->BattleStarted.Subscribe([this] { OnBattleStarted(); }));
    _fightEvents.push_back(fight->PlayerTurnStarted.Subscribe([this](auto actor) { OnPlayerTurnStarted(actor); }));
    _fightEvents.push_back(fight->BattleEnded.Subscribe([this](BattleState state) { OnBattleEnded(state); }));
}

// Called on enable and again at battle start, so a buff container that was missing the first time
// is still picked up. The check for existing entries keeps the second call from subscribing twice,
// which would grant a buff's energy twice.
void DeckManager::BindBuffEvents() {
    rules::BuffContainer* buffs = Buffs();
    if (!buffs || !_buffEvents.empty()) return;
    _buffEvents.push_back(buffs->BuffAdded.Subscribe([this](auto buff) { OnBuffAdded(*buff); }));
    _buffEvents.push_back(buffs->BuffRemoved.Subscribe([this](const auto& buff) {
        if (logTurnFlow) base::LogInfo("[DeckManager] {} 失去 Buff：{}", Name(), buff->ToString());
    }));
}

void DeckManager::OnBuffAdded(const rules::BuffInstance& buff) {
    const int energy = buff.Data()->GetEnergyOnApplied(buff);
    if (logTurnFlow) {
        base::LogInfo("[DeckManager] {} 获得 Buff：{}{}", Name(), buff.ToString(),
                      energy > 0 ? Format("　→ 立刻获得 {} 点能量", energy) : "");
    }
    if (energy > 0) GainEnergy(energy);

    // The cast gives null for any other kind of buff, which ends the handler here. The retention
    // is only noted in the piles, because the hand clean-up runs later, when `BeginPlayerTurn`
    // calls `DiscardHand`.
    const auto* liberation = dynamic_cast<const rules::CyberLiberationBuffData*>(buff.Data());
    if (!liberation || !liberation->RetainsHandOnLiberationTurn()) return;
    _piles.RetainHandOnce();
    if (logTurnFlow) {
        base::LogInfo("[DeckManager] {} 的「{}」生效：本回合结束时保留手牌（不进弃牌堆）。", Name(),
                      liberation->DisplayName());
    }
}

// The battle.

void DeckManager::SetDeck(const rules::DeckConfig* config) {
    deck = config;
    if (!deck) base::LogError("[DeckManager] 被注入了一个空牌组（{}）—— 这场战斗不会有任何手牌。", Name());
}

void DeckManager::SetDeckInstances(CardList instances) {
    _runtimeDeck = std::move(instances);
    if (_runtimeDeck.empty()) base::LogWarning("[DeckManager] 整局牌组是空的（{}）—— 这场战斗不会有任何手牌。", Name());
}

// The shuffle allowance is renewed first because `InitializeDeck` shuffles. Cost marks and energy
// bonuses left from before are dropped before the first turn can use them.
void DeckManager::OnBattleStarted() {
    RestartShuffleAllowance();
    InitializeDeck();
    BindBuffEvents();
    if (rules::BuffContainer* buffs = Buffs()) buffs->ClearAllCardCostMarks();
    _energy.ClearBonuses();
    if (!logTurnFlow) return;
    base::LogInfo(
        "[DeckManager] {} 牌组就绪：{} 张，每回合基础 {} 能量 / {} 张牌（战斗中实际抽牌数会加上 buff 加成）。", Name(),
        DrawPileCount(), BaseEnergyPerTurn(), DefaultDrawPerTurn);
}

void DeckManager::InitializeDeck() {
    const auto trace = BattleTrace::Call("DeckManager.InitializeDeck()");
    const DeckSource source = ChooseSource(_runtimeDeck, deck, inlineDeck);
    _piles.Reset(source.cards);
    _plays.BeginBattle();
    _energy.Reset();

    if (debugUpgradeAllCards) {
        SetEveryCardUpgraded(*this, true);
        base::LogInfo("[DeckManager] 调试开关「所有牌设为敲过」已生效（本次战斗全按升级后的数值/费用走）。");
    }
    if (DrawPile().empty()) {
        base::LogWarning("[DeckManager] {} 的牌组是空的（deck 和 inlineDeck 都没配），抽牌不会有任何效果。", Name());
    }
    // Described before the shuffle, so the log groups the cards in the order of their source.
    const std::string summary = Format("牌组来源={}，洗牌前构成={}", source.description, DescribeCards(DrawPile()));
    base::LogInfo("[DeckManager] {} {}", Name(), summary);
    BattleTrace::Result(summary);

    // Innate cards are lifted after the shuffle; the other way round, the shuffle would scatter
    // them again.
    ShuffleDrawPile();
    _piles.MoveInnateCardsToTop();
    HandChanged.Raise();
}

void DeckManager::OnBattleEnded(BattleState state) {
    if (logTurnFlow) {
        base::LogInfo("[DeckManager] {} 战斗结束（{}），牌组停用。（第 {} 个玩家回合）", Name(), state,
                      _playerTurnCount);
    }
    _battleActive = false;
}

// The turn.

int DeckManager::RoundNumber() const {
    return fight ? fight->RoundNumber() : 0;
}

// A second start in the same round would discard the hand just drawn and deal another, so it is
// ignored. The turn count is tested as well because `_lastStartedRound` begins at 0 and could
// otherwise match a first turn in round 0.
void DeckManager::OnPlayerTurnStarted(engine::Ref<Combatant> actor) {
    if (actor != _self) {
        if (!logTurnFlow) return;
        base::LogInfo("[DeckManager] {} 收到玩家回合事件，但行动者不是自己，忽略。（行动者={} 自己={}）", Name(),
                      actor ? actor->Name() : "null", _self ? _self->Name() : "null");
    } else if (_playerTurnCount > 0 && RoundNumber() == _lastStartedRound) {
        base::LogWarning(
            "[DeckManager] {} 第 {} 轮的玩家回合被重复开始，已忽略。（说明 PlayerTurnStarted 被送到了两次）", Name(),
            RoundNumber());
    } else {
        BeginPlayerTurn();
    }
}

// The turn is marked active and counted first, so handlers called during the discard, refill and
// draw already see it as running. The old hand goes before the draw, which would otherwise hit the
// hand limit sooner.
void DeckManager::BeginPlayerTurn() {
    _battleActive = true;
    ++_playerTurnCount;
    _lastStartedRound = RoundNumber();
    _plays.Limit().BeginTurn();
    RestartShuffleAllowance();
    DiscardHand();
    RefillEnergy();

    // Read after the refill, so buffs that change during `TurnStartRegen` still count. With no
    // override and 2 extra cards the draw is 5 + 2 = 7; with an override of 3 it is 5.
    const int extraDraw = Buffs() ? Buffs()->GetExtraDrawCount() : 0;
    const int drawCount = base::SaturatingAdd(drawOverride > 0 ? drawOverride : DefaultDrawPerTurn, extraDraw);
    if (logTurnFlow) {
        base::LogInfo("[DeckManager] {} 玩家回合开始（第 {} 个）：能量恢复到 {}/{}（基础 {}，加成 {}），抽 {} 张牌。",
                      Name(), _playerTurnCount, Energy(), MaxEnergy(), BaseEnergyPerTurn(), TurnEnergyBonus(),
                      drawCount);
    }
    DrawCards(drawCount);
    if (rules::BuffContainer* buffs = Buffs()) buffs->TriggerTurnStartPostDraw();
}

// An override above 0 wins, then the rounds engine's value, then the default of 3 when there is no
// fight or no rounds engine.
int DeckManager::BaseEnergyPerTurn() const {
    if (energyOverride > 0) return energyOverride;
    return fight && fight->Rounds() ? fight->Rounds()->EnergyPerTurn() : DefaultEnergyPerTurn;
}

// The maximum is worked out twice, around the event. With base 3 and no bonus the first refill
// gives 3; if a subscriber then adds a bonus of 1, the second gives 4. A negative bonus cannot
// push the maximum below 0: 3 with a bonus of -5 gives 0.
void DeckManager::RefillEnergy() {
    const auto maximum = [this] { return std::max(0, base::SaturatingAdd(BaseEnergyPerTurn(), TurnEnergyBonus())); };
    _energy.Refill(maximum());
    TurnStartRegen.Raise(*this);
    // A subscriber may have added a bonus; otherwise the energy stays as the subscribers left it.
    if (const int now = maximum(); now != MaxEnergy()) _energy.Refill(now);
}

void DeckManager::EndPlayerTurn() {
    const auto trace = BattleTrace::Call("DeckManager.EndPlayerTurn()");
    const std::string holding = Format("能量={}/{} 手牌={} 张", Energy(), MaxEnergy(), HandCount());
    const std::string waiting = fight ? Format("{}", fight->IsWaitingForEndTurn()) : "";
    if (!_battleActive) {
        base::LogWarning(
            "[DeckManager] {} 不在自己的回合里，EndPlayerTurn 被忽略。（战斗状态={} 正在等结束回合={} {} 第 {} 个玩家回合）",
            Name(), fight ? base::EnumName(fight->State()) : "没有 FightManager", fight ? waiting : "N/A", holding,
            _playerTurnCount);
        return;
    }
    // Returns before `_battleActive` is touched, so the same turn can still be ended after the
    // pause.
    if (fight && fight->IsPaused()) {
        base::LogWarning(
            "[DeckManager] 战斗暂停中，EndPlayerTurn 被忽略（没有改 _battleActive，恢复后可以照常结束回合）。");
        return;
    }

    // Cleared before the request is forwarded, because the next player turn may start inside that
    // call and set it to true. Clearing it afterwards would shut that new turn.
    _battleActive = false;
    if (logTurnFlow) {
        base::LogInfo(
            "[DeckManager] {} 玩家回合结束（牌组结束回合）：{} 等结束回合={} → 已转发给 FightManager.EndTurn()", Name(),
            holding, fight ? waiting : "没有 FightManager");
    }
    if (!fight) return;
    if (!fight->Scheduler()) {
        fight->EndTurn();
    } else if (!fight->Scheduler()->RequestEndPlayerTurn()) {
        // A scheduler that is between two phases refuses; the turn goes on, and the player can ask again.
        _battleActive = !fight->IsBattleOver();
    }
}

// Cards.

std::string DeckManager::DescribePile(const DeckPile* pile) {
    return DescribeCards(pile ? pile->Cards() : CardList());
}

rules::CardPlayContext DeckManager::QuestionContext(const rules::CardInstance& card) const {
    return rules::CardPlayContext(FactsOf(&Owner(), card));
}

// A null card answers 0, the same as a free one, so callers that must tell them apart have to
// check the pointer.
int DeckManager::GetCurrentCost(const CardPtr& card) const {
    return card ? card->ResolveCost(QuestionContext(*card)) : 0;
}

// Adds the target and the hit count to the plain question context, so the shown value can depend
// on both.
rules::CardDisplayValue DeckManager::GetDisplayValue(const CardPtr& card, engine::Ref<engine::Node> target) const {
    if (!card) return rules::CardDisplayValue::None();
    rules::CardPlayContext::Facts facts = FactsOf(&Owner(), *card);
    facts.target = target;
    facts.hitCount = card->HitCount();
    return rules::CardDisplayResolver::Resolve(card, rules::CardPlayContext(std::move(facts)));
}

bool DeckManager::CanPlayCard(const CardPtr& card) const {
    return IsAffordableNow(*this, card);
}

// The first test has to reject a null card, because the second dereferences it.
bool DeckManager::CanPlayCard(const CardPtr& card, engine::Ref<engine::Node> target) const {
    return CanPlayCard(card) && FitsTarget(*card, target);
}

bool DeckManager::PlayCard(CardPtr card, engine::Ref<engine::Node> target, bool hasPart, rules::CyberPart part,
                           CardPtr chosenHandCard, CardPtr chosenDiscardCard) {
    // The braces fill `CardPlay` by position. The two chosen cards have the same type, so swapping
    // them would still compile.
    return _plays.Play(
        {std::move(card), target, hasPart, part, std::move(chosenHandCard), std::move(chosenDiscardCard)});
}

// The play limit.

void DeckManager::SetPlayLimit(rules::CardKind kind, int limit, int turns) {
    _plays.Limit().Set(kind, limit, turns, RoundNumber());
}

void DeckManager::SetAttackPlayLimit(int limit, int turns) {
    SetPlayLimit(rules::CardKind::Attack, limit, turns);
}

// Without a fight there is no round to compare with, so an empty optional is passed instead of the
// 0 that `RoundNumber` would give.
bool DeckManager::IsPlayLimited(rules::CardKind kind) {
    return _plays.Limit().Forbids(kind, fight ? std::optional(RoundNumber()) : std::nullopt);
}

bool DeckManager::IsAttackPlayLimited() {
    return IsPlayLimited(rules::CardKind::Attack);
}

// Only the limited kind is counted, so this answers 0 while the limit is on another kind, even if
// attacks were played.
int DeckManager::AttackCardsPlayedThisTurn() const {
    return PlayLimitKindThisTurn() == rules::CardKind::Attack ? LimitedCardsPlayedThisTurn() : 0;
}

std::string DeckManager::KindNameOf(rules::CardKind kind) {
    return KindName(kind);
}

}  // namespace battle
