/*
 * Draws the run's gold in a label and hides its canvas while a battle runs or the floor is
 * covered. The text is rewritten when `GoldChanged` fires and when the overlay is enabled, started
 * or shown again. Each late update hands the two conditions to `GoldHudVisibility::Step`, and only
 * a change that it reports reaches the canvas. With `persistent` set, a component claims the
 * shared `instance` as it wakes and gives it up when disabled.
 */
#include "world/hud/run_gold_hud.h"

#include <utility>

#include "base/guarded.h"
#include "battle/launch/battle_launcher.h"
#include "engine/assets/field_visitor.h"
#include "engine/widgets/builders.h"
#include "run/state/run_state.h"
#include "ui/floor/floor_cover.h"
#include "ui/text/battle_hud_font.h"

namespace world {
namespace {

using run::RunState;

constexpr std::string_view Tag = "[金币HUD] ";
/// Over the touch buttons and the prompt, under the shop and the other overlays.
constexpr int SortingOrder = 31000;
constexpr int MinFontSize = 8;
constexpr engine::Vec2 LabelSize{420, 56};
constexpr engine::Color Gold{1, 0.92f, 0.55f, 1};
/// Some floors have a bright ceiling.
constexpr float OutlineWidth = 2.5f;

engine::Ref<RunGoldHud> instance;

}  // namespace

// For example, a battle alone hides the gold and returns true; when a panel then covers the floor
// and the battle ends, it returns false but `HiddenBy` becomes `FloorCover`; when the panel
// closes, it returns true and `HiddenBy` stays, so `Change` names the panel.
bool GoldHudVisibility::Step(bool anyBattleRunning, bool floorCovered) {
    const bool hide = ShouldHide(anyBattleRunning, floorCovered);
    // A reward panel that opens as its battle ends holds the gold on after the battle: then the panel is what hid it.
    if (hide) HiddenBy = anyBattleRunning ? GoldHudHider::Battle : GoldHudHider::FloorCover;
    return std::exchange(Hidden, hide) != hide;
}

std::string_view GoldHudVisibility::Change() const {
    if (HiddenBy == GoldHudHider::Battle) return Hidden ? "战斗进行中 → 隐藏金币" : "战斗结束 → 恢复显示并刷新";
    return Hidden ? "楼层被盖住 → 隐藏金币" : "楼层不再被盖住 → 恢复显示并刷新";
}

engine::Ref<RunGoldHud> RunGoldHud::Instance() {
    return instance;
}

void RunGoldHud::ResetStatics() {
    instance = {};
}

void RunGoldHud::Refresh() {
    if (!_label) return;
    _label->text = base::Format("金币 {}", RunState::Gold());
    if (logHud) base::LogInfo("{}{}", Tag, _label->text);
}

void RunGoldHud::VisitFields(engine::FieldVisitor& visit) {
    visit("padding", padding);
    visit("fontSize", fontSize);
    visit("persistent", persistent);
    visit("logHud", logHud);
}

std::vector<engine::DebugCommand> RunGoldHud::DebugCommands() {
    return {{"调试/打印整局状态", [] { base::LogInfo("{}{}", Tag, RunState::Describe()); }}};
}

void RunGoldHud::OnWake() {
    // Leaving before `Build` means the second one never makes a canvas. Its whole node goes, not
    // just this component.
    if (persistent && instance) return Owner().Destroy();
    if (persistent) instance = this;
    if (const auto failure = base::Attempt([this] { Build(); })) {
        base::LogWarning("{}建不出来（不影响玩法，只是看不到金币）：{}", Tag, failure->message);
    }
}

void RunGoldHud::Build() {
    _canvas = &engine::MakeCanvas("金币画布", SortingOrder, &Owner())->Owner();
    // Keeps the padding, the font and the label at fixed pixel sizes, whatever the resolution.
    _canvas->Get<engine::CanvasScaler>()->scaleMode = engine::ScaleMode::ConstantPixelSize;
    const engine::TextStyle style{.font = ui::BattleHudFont::Resolve(),
                                  .fontSize = static_cast<float>(std::max(fontSize, MinFontSize)),
                                  .wrap = false};
    _label = engine::MakeLabel(
        _canvas, "金币字", engine::place::FromTopLeft(padding.x, padding.y, LabelSize.x, LabelSize.y), "", Gold, style);
    _label->outlineWidth = OutlineWidth;
    Refresh();
}

void RunGoldHud::OnEnable() {
    // `OnDisable` gave the claim up, so enabling takes it back, unless another has it by now.
    if (persistent && !instance) instance = this;
    _goldChanged = RunState::GoldChanged.Subscribe([this] { Refresh(); });
    // Gold may have changed while this was disabled and not subscribed.
    Refresh();
    SyncVisibility();
}

void RunGoldHud::OnDisable() {
    _goldChanged.Reset();
    // Only the holder clears the claim; a duplicate on its way out must not empty that of the
    // first.
    if (instance == this) instance = {};
}

void RunGoldHud::SyncVisibility() {
    // Most frames end here. The step has to run even so, since it also keeps `HiddenBy` up to
    // date.
    if (!_visibility.Step(battle::BattleLauncher::AnyBattleRunning(), ui::FloorCover::IsCovered())) return;
    if (_canvas) _canvas->SetActive(!_visibility.Hidden);
    if (!_visibility.Hidden) Refresh();
    if (logHud) base::LogInfo("{}{}（现在 RunState.Gold={}）", Tag, _visibility.Change(), RunState::Gold());
}

}  // namespace world
