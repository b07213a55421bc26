/*
 * Runs a boss relic pick as a chain of callbacks. A request first checks the floor and draws
 * candidates, then creates a node whose driver opens the panel. Picking records the relic in the
 * run at once; closing the panel starts the relic's effect, and the end of the effect calls
 * `onProceed` and destroys the node. A false result means that no pick opened and `onProceed` will
 * not be called, so the caller must go on by itself.
 */
#include "world/exit/boss_relic_flow.h"

#include <algorithm>

#include "base/guarded.h"
#include "base/scope.h"
#include "encounters/pickers/boss_relic_panel.h"
#include "encounters/pickers/card_picker_panel.h"
#include "encounters/rewards/reward_panel.h"
#include "engine/assets/assets.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "rules/relics/boss_relic_data.h"
#include "run/marks/boss_relic_offers.h"
#include "run/rewards/boss_relic_rules.h"
#include "run/rewards/relic_pool.h"
#include "run/state/run_state.h"
#include "world/exit/boss_relic_effects.h"

namespace world {
namespace {

using run::BossRelicOffers;
using run::BossRelicRules;
using run::RelicList;
using run::RunState;

constexpr std::string_view Tag = BossRelicFlow::LogTag;

/// Empty, with a warning, when there is nothing to offer.
RelicList DrawCandidates(int floor, bool useMarks) {
    const auto* pool = engine::Assets::Load<run::RelicPool>(BossRelicFlow::RelicPoolResourcePath);
    if (!pool) {
        base::LogWarning("{}找不到 BOSS 遗物池「{}」—— 这次跳过 BOSS 遗物选择。", Tag,
                         BossRelicFlow::RelicPoolResourcePath);
        return {};
    }
    RelicList drawPool = pool->relics;
    // Null entries go before the draw, so they can neither become candidates nor count in the pool
    // size logged below.
    std::erase(drawPool, nullptr);
    // Comes before the draw, which reads `Offered()`; the debug pick skips both and draws against
    // an empty list.
    if (useMarks) BossRelicOffers::SyncOfferedMarks();

    RelicList candidates;
    if (!BossRelicRules::TryPickCandidates(
            drawPool, RunState::OwnedRelics(), useMarks ? BossRelicOffers::Offered() : RelicList{},
            rules::BossRelicData::ChoiceCount, run::BossRelicRng::Instance(), candidates)) {
        base::LogWarning("{}到达第 {} 层：没有可选的 BOSS 遗物了（都已经进过候选 / 都已经拥有）→ 这次不弹面板。", Tag,
                         floor);
        return {};
    }
    // Marks the whole set once the draw has succeeded, so a candidate counts as offered even if
    // the player picks another.
    if (useMarks) BossRelicOffers::MarkOffered(candidates);
    base::LogInfo("{}到达第 {} 层：BOSS 遗物三选一（候选 {} 件，从 {} 件里抽；本局已拥有 {} 件）。", Tag, floor,
                  candidates.size(), drawPool.size(), BossRelicRules::CountOwnedBossRelics(RunState::OwnedRelics()));
    return candidates;
}

bool TryOpenPicker(int floor, std::function<void()> onProceed, bool useMarks) {
    if (!BossRelicFlow::IsPickFloor(floor)) {
        base::LogInfo(
            "{}到达第 {} 层：不需要选 BOSS 遗物（本类只在到达第 3 / 5 层时弹）—— "
            "若这里看起来应该是 3 / 5，说明调用方传的是**推进前的旧楼层**，要传目标楼层。",
            Tag, floor);
        return false;
    }
    const RelicList candidates = DrawCandidates(floor, useMarks);
    if (candidates.empty()) return false;
    engine::Node::Create("BOSS遗物选择")->Add<BossRelicFlowDriver>()->Begin(floor, candidates, std::move(onProceed));
    return true;
}

}  // namespace

// Matches 3 and 5 but not 4, so a player leaving floor 2 has to be asked about as 3.
bool BossRelicFlow::IsPickFloor(int floor) {
    return std::ranges::find(PickFloors, floor) != PickFloors.end();
}

bool BossRelicFlow::TryInterceptArrival(int targetFloor, std::function<void()> onProceed) {
    return TryOpenPicker(targetFloor, std::move(onProceed), true);
}

// Passes no callback, so `Proceed` has nothing to call and just removes the driver's node.
bool BossRelicFlow::DebugOpenPicker(int floor) {
    return TryOpenPicker(floor, {}, false);
}

// `FloorExit` polls this while it waits; a panel left out here would look to it like a pick that
// ended without calling back.
bool BossRelicFlow::IsAnyPanelOpen() {
    return encounters::BossRelicPanel::Instance() || encounters::CardPickerPanel::Instance() ||
           encounters::RewardPanel::Instance();
}

const engine::Sprite* BossRelicFlow::PanelBackground() {
    return engine::Assets::Load<engine::Sprite>("Art/UI/Overlay/BossRelic");
}

const engine::Sprite* BossRelicFlow::PanelButton() {
    return engine::Assets::Load<engine::Sprite>("Art/UI/Overlay/Button");
}

void BossRelicFlowDriver::Begin(int floor, const RelicList& candidates, std::function<void()> onProceed) {
    // Stored before the panel opens, so that it is in place whenever the panel closes.
    _onProceed = std::move(onProceed);
    encounters::BossRelicPanel::Open(
        candidates, base::Format("第 {} 层 · 打完 BOSS 的奖励：选一件（选中立刻生效，不能更改）", floor),
        [self = engine::Ref<BossRelicFlowDriver>(this)](const rules::RelicData* relic) {
            if (self) self->OnPicked(relic);
        },
        WhileAlive(&BossRelicFlowDriver::OnClosed), BossRelicFlow::PanelBackground(), BossRelicFlow::PanelButton());
}

void BossRelicFlowDriver::OnPicked(const rules::RelicData* relic) {
    if (!relic) return;
    // Only remembered here: the effect waits for `OnClosed`, so its own panels open after the
    // picker has closed.
    _picked = relic;
    RunState::AddRelic(relic);
    BossRelicOffers::MarkAnchor(relic);
    base::LogInfo("{}选中「{}」→ {}", Tag, relic->DisplayName(), RunState::Describe());
}

void BossRelicFlowDriver::OnClosed() {
    // Lets only the first close through; a second would apply the effect again.
    if (!base::FirstTime(_closed)) return;
    if (_picked) return ApplyBossRelicEffect(*_picked, WhileAlive(&BossRelicFlowDriver::Proceed));
    base::LogWarning("{}没有选中任何 BOSS 遗物（面板没能建出来？）→ 直接进下一层。", Tag);
    Proceed();
}

void BossRelicFlowDriver::Proceed() {
    // Emptied before the call, so `onProceed` runs at most once. An exception ends here as a
    // warning, and the node is still destroyed below.
    if (const auto onProceed = std::exchange(_onProceed, {})) {
        if (const auto failure = base::Attempt(onProceed)) {
            base::LogWarning("{}进下一层的回调抛异常（场景没切成功？）：{}", Tag, failure->message);
        }
    }
    Owner().Destroy();
}

// Captures a `Ref` instead of a bare `this`, so a late callback can tell that the driver is gone.
// The second check covers a driver that still exists but is doomed.
std::function<void()> BossRelicFlowDriver::WhileAlive(void (BossRelicFlowDriver::*step)()) {
    return [self = engine::Ref<BossRelicFlowDriver>(this), step] {
        if (self && !self->IsDoomed()) std::invoke(step, *self);
    };
}

}  // namespace world
