/*
 * Carries a reward from a won encounter to the player. Reward sources in the scene are hooked, and
 * a request goes through HandleReward, which rolls, pays the gold at once, stores a roll that has
 * cards in run::OpenOffers and hands it to OpenPanel. That opens the panel directly or through a
 * routine that waits for the dialogue. Claims come back from the panel to be granted, steps are
 * written into the stored reward, and closing clears it and asks for a save. A reward still stored
 * when a collector starts enters at OpenPanel, past the roll and the payment.
 */
#include "encounters/rewards/run_reward_collector.h"

#include <utility>

#include "base/log.h"
#include "base/numbers.h"
#include "encounters/rewards/elite_relic_draw.h"
#include "encounters/rewards/reward_grants.h"
#include "encounters/rewards/reward_panel.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/scenes.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_reward_pool.h"
#include "run/marks/pool_progress.h"
#include "run/rewards/relic_pool.h"
#include "run/rewards/reward_roller.h"
#include "run/state/open_offers.h"
#include "run/state/run_state.h"
#include "ui/hooks/scene_interaction_save.h"

namespace encounters {

using battle::RewardTier;
using engine::Ref;
using run::RunState;

namespace {

constexpr const char* NotConfigured = "【没配】";

// The collector in charge, set in OnEnable and let go in OnDisable.
Ref<RunRewardCollector> instance;

std::string DescribeCounts(const rules::CardRewardPool* pool) {
    if (!pool) return NotConfigured;
    using Pool = rules::CardRewardPool;
    return base::Format("普通 {0} / 罕见 {1} / 稀有 {2}", Pool::Count(pool->common), Pool::Count(pool->uncommon),
                        Pool::Count(pool->rare));
}

// Gives all false when no reward is stored, so that the panel starts from its first step.
RewardSteps LeftOverSteps() {
    const std::optional<run::PendingReward>& pending = run::OpenOffers::Reward();
    if (!pending) return {};
    return {.card = pending->cardTaken, .relic = pending->relicTaken, .part = pending->partTaken};
}

void RememberSteps(const RewardSteps& steps) {
    // Works on a copy, so the roll and its source go back unchanged beside the new steps. With
    // nothing stored there is no reward to mark and no save is asked for. No collector is used, so
    // steps are still recorded after the collector is gone.
    std::optional<run::PendingReward> pending = run::OpenOffers::Reward();
    if (!pending) return;
    pending->cardTaken = steps.card;
    pending->relicTaken = steps.relic;
    pending->partTaken = steps.part;
    run::OpenOffers::SetReward(std::move(*pending));
    ui::SceneInteractionSave::Request(ui::SceneInteractionKind::OfferStep);
}

/// Whether the flow really ended. A panel that goes with its scene, as the game quits or the player leaves for the
/// title page, leaves the reward as it was, to be offered again.
bool FlowEnds() {
    // Tested before the stored reward is cleared; the other way round, quitting with an open panel
    // would lose what is left of it.
    if (engine::Scenes::IsTearingDown()) return false;
    run::OpenOffers::ClearReward();
    return true;
}

}  // namespace

Ref<RunRewardCollector> RunRewardCollector::Instance() {
    return instance;
}

bool RunRewardCollector::IsAnyPanelWaiting() {
    return instance && instance->_waitingFor.has_value();
}

void RunRewardCollector::ResetStatics() {
    instance = {};
    IRewardSource::Spawned.Clear();
    IsDialogueOpenOrWaiting = nullptr;
}

void RunRewardCollector::VisitFields(engine::FieldVisitor& visit) {
    visit("cardPool", cardPool);
    visit("relicPool", relicPool);
    visit("debugTier", debugTier);
    visit("logReward", logReward);
    visit("rewardPanelBackground", rewardPanelBackground);
    visit("rewardPanelButton", rewardPanelButton);
}

void RunRewardCollector::OnEnable() {
    // Two hooked collectors would each pay for the same victory. The second leaves before it
    // subscribes, and `instance` keeps naming the first, since OnDisable clears it only for its
    // owner.
    if (instance && instance != this) {
        base::LogWarning("[奖励] 场景里已经有收集器「{}」了，本组件自动禁用（避免双倍发奖）。", instance->Name());
        SetEnabled(false);
        return;
    }
    instance = this;
    // Sources that spawn later are hooked through this, and the scan after it picks up those
    // already in the scene.
    _spawned = IRewardSource::Spawned.Subscribe([this](Ref<IRewardSource> source) { Hook(source); });
    HookAll();
}

void RunRewardCollector::OnStart() {
    HookAll();
    ResumeLeftOver();
}

void RunRewardCollector::ResumeLeftOver() {
    const std::optional<run::PendingReward>& pending = run::OpenOffers::Reward();
    // A reward that is being shown or is waiting must not be opened a second time from its stored
    // copy.
    if (!pending || _waitingFor || RewardPanel::Instance()) return;
    Info(pending->source + "：上次没领完的奖励还在 → 重新打开奖励面板（金币当时已经发过，这次不再发）。");
    OpenPanel(pending->roll, pending->source);
}

void RunRewardCollector::OnDisable() {
    _spawned.Reset();
    _hooked.clear();
    if (instance == this) instance = {};
    // As an open panel does when the scene goes, a waiting one ends the flow with nothing claimed.
    if (const std::optional<std::string> encounter = std::exchange(_waitingFor, std::nullopt)) {
        // Stopped so that the routine cannot open a panel for a flow that ends here. EndFlow keeps
        // the stored reward if the scene is being torn down and drops it if only the collector was
        // switched off.
        _panelWait.Stop();
        EndFlow(*encounter);
    }
}

void RunRewardCollector::HookAll() {
    for (const Ref<IRewardSource>& source : engine::Scenes::FindAll<IRewardSource>()) Hook(source);
}

void RunRewardCollector::Hook(Ref<IRewardSource> source) {
    if (!source) return;
    // The map holds one subscription for an instance id, so hooking a source again, as the scans
    // in OnEnable and OnStart do, replaces the old one and a victory is not paid twice.
    _hooked[source.InstanceId()] =
        source->RewardRequested.Subscribe([this](const EncounterRewardContext& context) { HandleReward(context); });
}

void RunRewardCollector::HandleReward(const EncounterRewardContext& context) {
    // Both refusals come before the roll and the payment, which change the run and are not taken
    // back here.
    if (RewardPanel::Instance()) {
        return Info("已经有一个奖励面板开着 → 这次奖励请求被忽略（金币/保底/卡牌/遗物标记都不动）。");
    }
    if (_waitingFor) {
        return Info("「" + *_waitingFor +
                    "」的奖励面板正等对话结束 → 这次奖励请求被忽略（金币/保底/卡牌/遗物标记都不动）。");
    }
    const RewardTier tier = context.Pool ? context.Pool->rewardTier : debugTier;
    const bool elite = tier == RewardTier::Elite;
    const run::RewardRoll roll = elite ? RollElite() : Roll(tier, relicPool);

    // The grant is called for its effect and returns the lines to log, so it happens with
    // `logReward` off too.
    for (const std::string& line : GrantGoldAndPity(roll)) Info(line);
    if (elite && !roll.relic) Info("精英奖励本该掉一个遗物，但这次一件都没掉（原因见上面那行「遗物池：…」）。");
    Info(RunState::Describe());
    const std::string source = "遭遇「" + context.EncounterName + "」";
    // Kept with the paid gold in the save that the encounter is about to ask for.
    if (roll.HasCards()) run::OpenOffers::SetReward({.roll = roll, .source = source});
    OpenPanel(roll, source);
}

run::RewardRoll RunRewardCollector::Roll(RewardTier tier, const run::RelicPool* relics) const {
    return run::RewardRoller::Roll(tier, cardPool, relics, RunState::OwnedRelics(), RunState::AssembledParts(),
                                   RunState::RareChancePercent(), run::RngRewardRandom::Instance());
}

// Narrows the relics to the choices of an EliteRelicDraw, rolls from those, then settles the draw
// with the outcome, even when no relic came out. The runtime pool is made once and refilled for
// each roll; when it is empty, null is passed in its place.
run::RewardRoll RunRewardCollector::RollElite() {
    const EliteRelicDraw draw(relicPool);
    if (!_rollPool) _rollPool = run::RelicPool::CreateRuntimePool();
    _rollPool->SetRuntimeContents(draw.Choices());
    run::RewardRoll roll = Roll(RewardTier::Elite, _rollPool->IsEmpty() ? nullptr : _rollPool);
    Info(draw.Settle(roll.relic));
    return roll;
}

void RunRewardCollector::OpenPanel(const run::RewardRoll& roll, const std::string& encounter) {
    // A roll without cards ends here. HandleReward does not store one either, as no panel would
    // ever close and clear it.
    if (!roll.HasCards()) return Info(encounter + "：这次没有卡牌候选（卡牌奖励池是空的？）→ 不发三选一面板。");
    if (IsDialogueOpenOrWaiting && IsDialogueOpenOrWaiting()) {
        // What is said comes before the spoils: a panel above the dialogue would hide it and take its clicks.
        Info(encounter + "：对话还没结束 → 奖励面板等对话结束后再打开。");
        // Set before the routine starts, because the routine is what clears it; set afterwards, a
        // routine that ran straight through would leave later requests refused.
        _waitingFor = encounter;
        _panelWait = StartRoutine(ShowPanelWhenFree(roll, encounter));
        return;
    }
    ShowPanel(roll, encounter);
}

// Takes its arguments by value: the coroutine outlives the call that starts it, and references to
// the caller's roll and name could dangle once it has waited a frame.
engine::Routine RunRewardCollector::ShowPanelWhenFree(run::RewardRoll roll, std::string encounter) {
    while (IsDialogueOpenOrWaiting && IsDialogueOpenOrWaiting()) co_await engine::NextFrame{};
    // Cleared first, so that the panel no longer counts as waiting once it opens and OnDisable
    // does not end the same flow a second time.
    _waitingFor.reset();
    ShowPanel(roll, encounter);
}

void RunRewardCollector::ShowPanel(const run::RewardRoll& roll, const std::string& encounter) {
    // Whoever heard of the gold may have opened one since the request came in.
    if (RewardPanel::Instance()) {
        return Info("已经有一个奖励面板开着 → 这次的奖励请求被忽略（第二份不会发；避免扣了没处领）。");
    }
    Info(encounter + "奖励：" + roll.Describe());

    // The panel may outlive this collector, and then only the log lines are lost.
    const Ref<RunRewardCollector> self = this;
    // The closures copy the roll and the name, since the stored reward from which a panel is
    // reopened is rewritten at each step and cleared at the end.
    const auto onClaimed = [self, roll](RewardClaim claim) {
        if (self) return self->HandleClaim(roll, claim);
        GrantClaim(roll, claim);
    };
    const auto onClosed = [self, encounter] {
        if (self) return self->EndFlow(encounter);
        if (FlowEnds()) ui::SceneInteractionSave::Request(ui::SceneInteractionKind::RewardFlowEnd);
    };
    // For a reward with a relic and a part, claiming the card stores card true, relic false and
    // part false. After a quit LeftOverSteps gives that back, and the panel opens with the card
    // step done.
    RewardPanel::Open(roll, onClaimed, onClosed, rewardPanelBackground, rewardPanelButton, {}, true, LeftOverSteps(),
                      RememberSteps);
}

void RunRewardCollector::EndFlow(const std::string& encounter) const {
    if (!FlowEnds()) return Info(encounter + "的奖励还没领完就离开了 → 留着，下次继续时再打开。");
    Info(encounter + "的奖励处理完毕（回到地图）。" + RunState::Describe());
    ui::SceneInteractionSave::Request(ui::SceneInteractionKind::RewardFlowEnd);
}

void RunRewardCollector::HandleClaim(const run::RewardRoll& roll, const RewardClaim& claim) const {
    // The grant is made in the condition itself, whatever `logReward` says; an empty line means
    // there is nothing to log.
    if (const std::string line = GrantClaim(roll, claim); !line.empty()) Info(line);
}

std::vector<engine::DebugCommand> RunRewardCollector::DebugCommands() {
    return {
        {"调试/立刻发一次奖励（按 debugTier）",
         [this] {
             // Without a monster pool the tier is `debugTier`. The gold is really paid and the
             // reward stored, as after a victory.
             HandleReward({nullptr, nullptr, 0, {}, "(调试)"});
         }},
        {"调试/打印整局牌组与掉落状态", [this] { LogState(); }},
        {"调试/重置遗物池标记（重新可抽）", [this] { ResetRelicMarks(); }},
    };
}

void RunRewardCollector::LogState() const {
    // Logged directly and not through Info, so that the command answers with `logReward` off.
    base::LogInfo("[奖励] {}\n　卡池：{}\n　遗物池：{}\n　遗物池进度：{}\n　debugTier={}", RunState::Describe(),
                  DescribeCounts(cardPool), relicPool ? std::to_string(relicPool->Count()) : NotConfigured,
                  DescribeRelicProgress(), debugTier);
    int index = 0;
    for (const rules::CardPtr& card : RunState::DeckInstances())
        base::LogInfo("　[{0}] {1}", index++, card->ToString());
}

void RunRewardCollector::ResetRelicMarks() const {
    if (!relicPool) return base::LogWarning("[奖励] 没有配遗物池，没什么可重置的。");
    run::RelicPoolProgress::Current().ResetPool(relicPool);
    base::LogInfo("[奖励] 已重置遗物池标记（这一局里「出现过」的记录清空）：" + DescribeRelicProgress());
}

std::string RunRewardCollector::DescribeRelicProgress() const {
    if (!relicPool) return "【没配遗物池】";
    // Counted once, so that the number printed and the one given to the progress text agree.
    const int droppable = base::Count(run::RelicDropTable::CollectDroppable(relicPool));
    return base::Format("{0} 个可掉遗物　{1}　error 资产={2}", droppable,
                        run::RelicPoolProgress::Current().Describe(relicPool, droppable),
                        relicPool->errorRelic ? "已接" : "【没接】");
}

void RunRewardCollector::Info(std::string_view message) const {
    if (logReward) base::LogInfo("[奖励] {}：{}", Name(), message);
}

}  // namespace encounters
