/*
 * Connects the card test bench to a running fight and drives it frame by frame. OnUpdate keeps
 * trying to bind until the playground has both a fight and a deck; after that it writes the card
 * table once and polls the recorder, while OnLateUpdate reports the frame. Bind fills the bench
 * that the actions and the recorder work with, and Unbind ends the subscriptions. The energy bonus
 * and buff are set up on binding and again at each battle start.
 */
#include "devtools/card_test/card_test_harness.h"

#include "base/guarded.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "devtools/card_test/infinite_energy_buff.h"
#include "devtools/card_test/log_preamble.h"
#include "devtools/sandbox/combat_playground.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/scenes.h"
#include "rules/buffs/buff_container.h"

namespace devtools {
namespace {

using base::Format;

const rules::BuffData* MakeEnergyBuff() {
    auto* buff = engine::Assets::Create<DebugInfiniteEnergyBuffData>(std::string(EnergyBuffAssetName));
    buff->id = "debug_infinite_energy";
    buff->displayName = EnergyBuffAssetName;
    return buff;
}

}  // namespace

// Each name is paired with the member it stands for; a new setting needs a line here before a
// visitor can see it.
void CardTestHarness::VisitFields(engine::FieldVisitor& visit) {
    visit("showPanel", showPanel);
    visit("panelOrigin", panelOrigin);
    visit("panelWidth", panelWidth);
    visit("cardListHeight", cardListHeight);
    visit("startExpanded", startExpanded);
    visit("extraEnergyPerTurn", extraEnergyPerTurn);
    visit("infiniteEnergyStacks", infiniteEnergyStacks);
    visit("writeLogFile", writeLogFile);
    visit("mirrorToConsole", mirrorToConsole);
}

void CardTestHarness::OnUpdate() {
    if (!_bound) TryBind();
    // Tested again because the attempt above may have failed; the lines below need the deck.
    if (!IsBound()) return;
    WriteCardTableOnce();
    _recorder.PollPlayRejection();
}

void CardTestHarness::OnLateUpdate() {
    if (IsBound()) _recorder.ReportFrame();
}

void CardTestHarness::OnImmediateGui() {
    // Drawn before binding too, with the flag telling the panel which state it is in.
    if (showPanel) _panel.Draw(IsBound());
}

void CardTestHarness::TryBind() {
    if (!_bench.playground) _bench.playground = engine::Scenes::FindFirst<CombatPlayground>();
    const engine::Ref<CombatPlayground> playground = _bench.playground;
    // Both are required because Bind uses them without a check.
    if (playground && playground->Fight() && playground->Deck()) Bind(playground->Fight(), playground->Deck());
}

void CardTestHarness::Bind(engine::Ref<battle::FightManager> fight, engine::Ref<battle::DeckManager> deck) {
    // The bench is filled first, since the steps below read the fight and deck from it.
    _bench.fight = fight;
    _bench.deck = deck;
    _bench.player = fight->Player();
    _battleStarted = fight->BattleStarted.Subscribe([this] { HandleBattleStarted(); });
    _recorder.Attach();
    RegisterEnergyBonus();
    // Set before the guarded steps, so an error in them does not make the next frame bind and
    // subscribe a second time.
    _bound = true;
    const auto failure = base::Attempt([this] {
        // The menu comes before the session header, which lists its cards. If one step throws,
        // those after it are skipped but the harness stays bound.
        _actions.RebuildCardMenu();
        EnsureEnergyBuff();
        _recorder.RefreshBaseline();
        WriteSessionHeader();
    });
    if (failure) base::LogWarning("[卡牌测试台] 接管时出错（面板仍可用，但记录可能不全）：" + failure->message);
}

void CardTestHarness::Unbind(std::string_view reason) {
    // Clears the flag and tests its old value in one go, so a second call does nothing.
    if (!std::exchange(_bound, false)) return;
    _battleStarted.Reset();
    _energyHandle.Dispose();
    _recorder.Detach();
    _log.WriteNote(Format("停止记录（{}）。", reason), Format("停止记录：{}", reason));
}

void CardTestHarness::HandleBattleStarted() {
    RegisterEnergyBonus();
    EnsureEnergyBuff();
    _recorder.WriteBattleStart();
}

void CardTestHarness::RegisterEnergyBonus() {
    // The old bonus goes first, or each battle start would add another one on top.
    _energyHandle.Dispose();
    // The field is read whenever the deck asks, so a changed value counts without registering
    // again. The callback holds `this`, so the handle must not outlive the harness.
    _energyHandle = _bench.deck->AddTurnEnergyBonus([this] { return extraEnergyPerTurn; });
}

void CardTestHarness::EnsureEnergyBuff() {
    const engine::Ref<battle::Combatant> player = _bench.fight->Player();
    if (!player || !player->Buffs()) return;
    // Made once and kept, so that HasBuff looks for the same definition each time and repeated
    // calls add no more stacks.
    if (!_energyBuff) _energyBuff = MakeEnergyBuff();
    if (player->Buffs()->HasBuff(_energyBuff)) return;

    const auto buff = player->Buffs()->AddBuff(_energyBuff, EnergyBuffStacks());
    if (!buff) {
        base::LogWarning("[卡牌测试台] 无限能量 buff 被拒绝了（原因见上一行 BuffContainer 的警告）。");
        return;
    }
    _log.WriteNote(Format("已给「{}」挂上「{}」x{}（{}）；能量下限 {}，登记的每回合加成 {}（上限 = 基础 3 + 这个值；"
                          "只有本会话第一场战斗的第 1 回合例外，那一回合的上限还停在基础 3）。",
                          player->Name(), EnergyBuffAssetName, buff->Stacks(), buff->ToString(),
                          DebugInfiniteEnergyBuffData::EnergyFloor, extraEnergyPerTurn),
                   Format("无限能量 buff 已挂上（{}）", player->Name()));
}

void CardTestHarness::WriteSessionHeader() {
    const std::optional<base::Path> path = _log.ResolveLogPath();
    // Without a path the header is still written as a block; only the status line differs.
    _log.WriteBlock(RecordingHeader(_bench, *this, _actions.MenuCards()),
                    path ? "开始记录 → " + path->string() : "开始记录（日志目录不可用，只打 Console）");
}

void CardTestHarness::WriteCardTableOnce() {
    // Waits for cards in the piles, as the menu built on binding may have come too early to
    // include them.
    if (_cardTableWritten || _bench.deck->Piles().AllCards().empty()) return;
    _actions.RebuildCardMenu();
    const rules::CardList& menu = _actions.MenuCards();
    // Stays false for an empty menu, so the next frame tries again.
    _cardTableWritten = !menu.empty();
    if (_cardTableWritten) _log.WriteBlock(CardTable(_bench, menu), Format("卡牌一览已写入日志（{} 种）", menu.size()));
    _recorder.RetakeSnapshots();
}

}  // namespace devtools
