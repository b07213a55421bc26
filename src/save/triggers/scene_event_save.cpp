/*
 * Decides whether a floor event is worth an automatic scene point, and writes it. `Request`
 * gathers the facts into a `SceneSaveSituation`, `DecideSceneSave` turns them into a verdict
 * without touching any state, and only `Save` leads on to the save system. One throttle, shared by
 * all requests until `ResetThrottle`, remembers the frame in which each label was last saved.
 */
#include "save/triggers/scene_event_save.h"

#include <array>

#include "base/guarded.h"
#include "battle/launch/battle_launcher.h"
#include "engine/clock.h"
#include "run/state/run_state.h"
#include "save/save_system.h"

namespace save {
namespace {

using base::Format;

SceneSaveThrottle throttle;

/// The first text stands for every value that has none.
template <class Enum, size_t Size>
std::string TextOf(Enum value, const std::array<const char*, Size>& texts) {
    // An index past the end falls back to 0. With 13 labels, 12 is the last to find its own text
    // and 13 gives the first.
    const auto index = static_cast<size_t>(value);
    return texts[index < Size ? index : 0];
}

bool InvokeSaveSafely(const SaveSystem& system, const std::string& label) {
    bool written = false;
    // An exception leaves `written` false, so the caller sees a failed save and not a throw.
    if (const auto failure = base::Attempt([&] { written = system.SaveScenePoint(); })) {
        LogWarning(Format("「{}」自动存档抛异常（已忽略，游戏继续）：{}", label, failure->Text()));
    }
    return written;
}

}  // namespace

bool SceneSaveThrottle::IsDuplicate(int frame, const std::string& label) const {
    const auto last = _lastSavedFrameOfLabel.find(label);
    // After a save in frame 100, the same label is a duplicate in 100 and 101 but not in 102.
    // Dropped reports do not move the stored frame, so an event reported in every frame is saved
    // in every second one.
    return last != _lastSavedFrameOfLabel.end() && (frame == last->second || frame - 1 == last->second);
}

void SceneSaveThrottle::MarkSaved(int frame, const std::string& label) {
    _lastSavedFrameOfLabel[label] = frame;
    ++_savedCount;
}

bool SceneEventSave::Request(Kind kind) {
    const std::string label = NameOf(kind);
    const auto system = SaveSystem::Instance();
    const int frame = engine::Clock::FrameCount();
    const SceneSaveSituation situation{
        .hasSystem = system != nullptr,
        .hasRun = run::RunState::HasRun(),
        .battleRunning = battle::BattleLauncher::AnyBattleRunning(),
        .landingContinue = system && system->IsLandingContinue(),
        .duplicate = IsThrottled(kind) && throttle.IsDuplicate(frame, label),
    };
    const SceneSaveVerdict verdict = DecideSceneSave(kind, situation);
    if (verdict != SceneSaveVerdict::Save) {
        // Only duplicates are counted as dropped; the other refusals leave the throttle as it was.
        if (verdict == SceneSaveVerdict::Duplicate) throttle.MarkDropped();
        LogInfo(Format("「{}」不存场景点： {}。", label, DescribeVerdict(verdict)));
        return false;
    }

    // Marked before the write, so a repeat in the next frame is held back even when this write
    // fails.
    throttle.MarkSaved(frame, label);
    // A `Save` verdict implies `hasSystem`, so `system` is not null here.
    const bool written = InvokeSaveSafely(*system, label);
    LogInfo(written ? Format("「{}」→ 已自动存一次场景点（{}）。", label, run::RunState::Describe())
                    : Format("「{}」→ 自动存档没写成（原因见上面那行；游戏继续）。", label));
    return written;
}

bool SceneEventSave::IsScenePointWorthy(Kind kind) {
    return kind == Kind::ShopOpen || kind == Kind::ShopClose || kind == Kind::CampfireEnter ||
           kind == Kind::CampfireExit || AllowsWhileBattleRunning(kind);
}

SceneSaveVerdict SceneEventSave::DecideSceneSave(Kind kind, const SceneSaveSituation& situation) {
    // The order fixes which reason is reported when several apply. During a battle `ShopOpen`
    // gives `BattleRunning`, whereas `OfferStep` passes that test. `Duplicate` comes last, so it
    // is given only to an event that would otherwise be saved.
    if (!IsScenePointWorthy(kind)) return SceneSaveVerdict::NotWorthy;
    if (!situation.hasSystem) return SceneSaveVerdict::NoSystem;
    if (!situation.hasRun) return SceneSaveVerdict::NoRun;
    if (situation.landingContinue) return SceneSaveVerdict::LandingContinue;
    if (situation.battleRunning && !AllowsWhileBattleRunning(kind)) return SceneSaveVerdict::BattleRunning;
    return situation.duplicate ? SceneSaveVerdict::Duplicate : SceneSaveVerdict::Save;
}

std::string SceneEventSave::NameOf(Kind kind) {
    // The texts are found by position, so they must keep the order of `SceneInteractionKind`. They
    // also serve as throttle keys, so two kinds with the same text would hold each other back.
    static constexpr std::array Labels{"未知事件",     "进商店",     "退出商店",           "商店内购买", "进火堆",
                                       "退出火堆",     "火堆内休息", "火堆内锻造",         "战斗收尾",   "奖励领完",
                                       "楼层出口使用", "对话被消耗", "奖励 / 商品拿走一件"};
    return TextOf(kind, Labels);
}

std::string SceneEventSave::DescribeVerdict(SceneSaveVerdict verdict) {
    // Found by position as well, in the order of `SceneSaveVerdict`.
    static constexpr std::array Reasons{
        "该存",
        "这不是场景级交互事件（店 / 火堆**内部**的操作不触发自动存档）",
        "存档系统没接上（这一局不落盘）",
        "整局还没开始",
        "有一场战斗在跑（战斗中不写场景点，战斗点由暂停页的钩子负责）",
        "正在读档落地（这时候存会把刚恢复的继续点覆盖掉）",
        "节流 / 去重挡掉了（同一帧里的**同一个事件**只写一次；紧邻两帧的同一个事件只写第一次）",
    };
    return TextOf(verdict, Reasons);
}

const SceneSaveThrottle& SceneEventSave::CurrentThrottle() {
    return throttle;
}

void SceneEventSave::ResetThrottle() {
    throttle.Reset();
}

}  // namespace save
