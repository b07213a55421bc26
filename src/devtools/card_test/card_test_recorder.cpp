/*
 * Turns battle events and snapshot comparisons into log records. Event handlers mostly just note
 * what happened: plays wait in _pending, energy values in _energy and the result in
 * _unreportedEnd, until ReportFrame or a turn event writes them out. Records of change go through
 * TakeChanges, which compares _before with the present and then moves _before forward, so a
 * difference is told once. Attach needs a bench with a fight and a deck, and a baseline has to be
 * taken before the first comparison means anything.
 */
#include "devtools/card_test/card_test_recorder.h"

#include "base/format.h"
#include "base/text.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "devtools/card_test/card_test_log.h"
#include "devtools/card_test/card_texts.h"
#include "devtools/card_test/test_bench.h"

namespace devtools {
namespace {

using base::Format;
using battle::Combatant;
using engine::Ref;

// Unit changes need no remark. Without them the wording depends on whether piles, energy or card
// identities changed, or nothing did.
std::string_view NoEffectNote(const Changes& changes) {
    if (!changes.units.empty()) return {};
    return changes.Any() ? "    · 单位状态没有变化（这张牌动的是牌 / 能量，或者效果记在别处）\n"
                         : "    · 单位状态与牌堆都没有变化（这张牌可能没生效，也可能效果是延时 / 记在别处）\n";
}

// With a limit of 10, a hand of 10 or more gets the first warning, a hand of 9 the second, and 8
// or fewer none.
std::string HandLimitNote(int handBefore, int limit) {
    if (handBefore >= limit) {
        return Format(
            "    · ⚠ 出牌前手牌就有 {}/{} 张（已到/超过上限）："
            "抽牌类效果会被静默截断（少抽，甚至一张都不抽；从弃牌堆取回会直接失败），不是卡牌写错\n",
            handBefore, limit);
    }
    if (handBefore < limit - 1) return {};
    return Format(
        "    · ⚠ 出牌前手牌已到 {}/{}（离上限只差 1 格）：这张牌如果要抽多张，可能只抽到一部分，别急着判它没生效\n",
        handBefore, limit);
}

std::string TurnLabel(Ref<Combatant> actor) {
    if (!actor) return "回合";
    return actor->IsPlayer() ? "玩家回合" : Format("敌方回合（{}）", actor->Name());
}

}  // namespace

// Subscriptions are added to those already held, so a second Attach needs a Detach before it, or
// events would be handled twice. The energy trail starts empty, but the snapshots are left to
// RefreshBaseline.
void CardTestRecorder::Attach() {
    battle::FightManager& fight = *_bench.fight;
    battle::DeckManager& deck = *_bench.deck;
    _energy = {};
    _subscriptions.push_back(fight.TurnStarted.Subscribe([this](Ref<Combatant> actor) { WriteTurnStart(actor); }));
    // What opens the next turn, such as an enemy's poison, is not the doing of this turn's last card.
    _subscriptions.push_back(fight.TurnEnded.Subscribe([this](Ref<Combatant>) { FlushPendingPlays(); }));
    // The result is only noted here; ReportFrame writes it later, so that the plays which ended
    // the battle come before it in the log.
    _subscriptions.push_back(fight.BattleEnded.Subscribe([this](battle::BattleState end) { _unreportedEnd = end; }));
    _subscriptions.push_back(deck.EnergyChanged.Subscribe([this](int energy) { _energy.Add(energy); }));
    // The round is stored with the play because the record is written later, when the fight may
    // already count another round.
    _subscriptions.push_back(deck.CardPlayed.Subscribe([this](rules::CardPtr card) {
        _pending.push_back({std::move(card), _bench.fight->RoundNumber()});
    }));
}

void CardTestRecorder::Detach() {
    // Listening stops before the flush, so no new play can join the queue. The waiting plays are
    // written if the bench still has its battle and are dropped otherwise.
    _subscriptions.clear();
    FlushPendingPlays();
}

// Plays go first and claim the frame's changes. The idle comparison after them then starts from
// the new baseline, so it does not report the same changes again.
void CardTestRecorder::ReportFrame() {
    FlushPendingPlays();
    // The exchange empties the field, so one end gives one record. WriteBattleEnd resets the
    // baseline itself, which is why no idle comparison is made in that frame.
    if (const auto end = std::exchange(_unreportedEnd, {})) {
        WriteBattleEnd(*end);
    } else {
        WriteIdleDiff();
    }
}

void CardTestRecorder::RefreshBaseline() {
    RetakeSnapshots();
    _energy = {};
}

void CardTestRecorder::RetakeDeckSnapshot() {
    // The unit half of the baseline stays, so a unit change that has not been recorded yet will
    // still be reported.
    _before.deck = CaptureDeck(*_bench.deck);
}

BattleSnapshot CardTestRecorder::Capture() const {
    return {CaptureUnits(*_bench.fight), CaptureDeck(*_bench.deck)};
}

// The old snapshot is moved out as the new one moves in, and the energy trail is emptied in the
// same call. A caller must therefore use the result, or those changes are lost to the log. The
// trail is explained from the old energy, since its first step starts there.
Changes CardTestRecorder::TakeChanges(int costDeductions) {
    const BattleSnapshot before = std::exchange(_before, Capture());
    const BattleSnapshot& after = _before;
    return {
        .units = BuildUnitDiff(before.units, after.units),
        .piles = BuildDeckDiff(before.deck, after.deck),
        .energy = std::exchange(_energy, {}).BuildEnergyDetail(before.deck.Energy, costDeductions, after.deck),
        .identities = BuildIdentityDiff(before.deck, after.deck),
    };
}

void CardTestRecorder::FlushPendingPlays() {
    // The queue is emptied before the battle is checked, so plays that outlive their battle do not
    // turn up in the next one.
    const std::vector<PendingPlay> plays = std::exchange(_pending, {});
    if (plays.empty() || !_bench.HasBattle()) return;
    // The hand before the play is known only from the old baseline, so this must be read before
    // TakeChanges replaces it.
    const std::string handNote = HandLimitNote(_before.deck.Hand, _bench.deck->HandLimit());
    // One cost is expected for each play: with two plays, the last two falls in energy are
    // labelled as costs.
    const Changes changes = TakeChanges(base::Count(plays));

    std::string details;
    if (plays.size() > 1)
        details = Format("    · 注意：本帧一共打出 {} 张牌，下面这份变化是它们的合集\n", plays.size());
    details += Format("{}{}{}", changes.Lines(), NoEffectNote(changes), handNote);
    const std::string summary =
        changes.Summary(changes.energy.empty() ? "无状态变化（可能没生效或延时）" : changes.energy);

    std::string block;
    std::vector<std::string> summaries;
    // Plays of one frame get a number and a heading each but repeat the same details, since their
    // effects cannot be told apart.
    for (const auto& [card, round] : plays) {
        block += Format("\n[{}] 第 {} 回合　打出「{}」\n    牌面：{}\n    描述：{}\n{}", ++_playCounter, round,
                        CardTitle(card), CardStats(card), CardDescription(card), details);
        summaries.push_back(CardTitle(card) + " → " + summary);
    }
    _log.WriteBlock(block, base::Join(summaries, " ｜ "));
}

void CardTestRecorder::WriteIdleDiff() {
    const Changes changes = TakeChanges(0);
    // Energy that went down and came back within the frame still makes a record, because the trail
    // is not empty though the snapshots agree.
    if (!changes.Any()) return;
    _log.WriteBlock(Format("\n[自动 {}] 非出牌变化（第 {} 回合 · {}）\n{}", ++_autoCounter, _bench.fight->RoundNumber(),
                           _bench.fight->State(), changes.Lines()),
                    "[自动] 非出牌变化：" + changes.Summary("能量有变化"));
}

void CardTestRecorder::WriteTurnStart(Ref<Combatant> actor) {
    // Plays still waiting must take their changes first, or those would be credited to the new
    // turn.
    FlushPendingPlays();
    const Changes changes = TakeChanges(0);
    // TakeChanges has just made _before the present state, so the block below shows the numbers as
    // the turn opens.
    const DeckState& deck = _before.deck;
    const std::string title = Format("第 {} 回合 · {} 开始", _bench.fight->RoundNumber(), TurnLabel(actor));

    std::string block =
        Format("\n--- {} ---\n    · 能量 {}/{} · 手牌 {}/{} · 抽 {} 弃 {} 消耗 {}\n", title, deck.Energy,
               deck.MaxEnergy, deck.Hand, _bench.deck->HandLimit(), deck.Draw, deck.Discard, deck.Exhaust);
    block += BuildUnitSnapshot(_before.units, Bullet);
    if (!changes.units.empty()) block += "    · 与上一份记录相比：\n" + changes.units;
    _log.WriteBlock(block + changes.PileAndEnergyLines(),
                    Format("{}（能量 {}/{}，手牌 {}）", title, deck.Energy, deck.MaxEnergy, deck.Hand));
}

void CardTestRecorder::WriteBattleStart() {
    // An end noted for the previous battle must not be reported as the end of this one.
    _unreportedEnd.reset();
    RefreshBaseline();
    _log.WriteBlock(Format("\n--- 新的战斗开始（BattleIndex {}）---\n", _bench.fight->BattleIndex()), "新的战斗开始");
}

void CardTestRecorder::WriteBattleEnd(battle::BattleState result) {
    const int played = _bench.deck->CardsPlayedThisBattle();
    _log.WriteBlock(
        Format("\n=== 战斗结束：{}（第 {} 回合，共打出 {} 张牌；测试台共注入 {} 张（其中新造 {} 张））===\n", result,
               _bench.fight->RoundNumber(), played, _bench.injectedCount, _bench.injectedFreshInstances),
        Format("战斗结束：{}（共打出 {} 张牌）", result, played));
    RefreshBaseline();
}

void CardTestRecorder::PollPlayRejection() {
    if (_bench.deck->LastPlayRejection() == _lastRejection) return;
    // The empty text is remembered too. If the deck clears its reason between two refusals and
    // that is polled, the same reason is recorded a second time.
    _lastRejection = _bench.deck->LastPlayRejection();
    if (_lastRejection.empty()) return;
    const std::string line = "出牌被拒：" + _lastRejection;
    _log.WriteNote(line + "（牌留在手里、能量没扣 —— 这不是卡牌效果）", line);
}

void CardTestRecorder::WriteCurrentState(std::string_view reason) {
    // The capture goes into locals and leaves the baseline alone, so a manual record hides nothing
    // from the next comparison.
    const auto [units, deck] = Capture();
    const std::string title = Format("手动记录状态（{}）", reason);
    _log.WriteBlock(
        Format("  · [测试台] {}：能量 {}/{} · 手牌 {} · 抽 {} 弃 {} 消耗 {}\n{}", title, deck.Energy, deck.MaxEnergy,
               deck.Hand, deck.Draw, deck.Discard, deck.Exhaust, BuildUnitSnapshot(units, "      ")),
        title);
}

}  // namespace devtools
