/*
 * Builds one slot for each enemy of the fight, spaces the slots across the canvas and binds the
 * player's panel beside them. BindEnemies compares the fight's list with the units last built for
 * and, when they differ, Rebuild clears the old slots, builds new ones, lays them out and then
 * binds the player. Sizes are worked out in canvas units and turned into the area's own units only
 * when a slot is placed. FollowCanvasSize repeats the layout when the canvas size is no longer the
 * one recorded by LayoutEnemies.
 */
#include "battle_screen/units/enemy_row.h"

#include <utility>

#include "base/guarded.h"
#include "base/text.h"
#include "battle/enemies/enemy_brain.h"
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/enemy_identity.h"
#include "battle/fight/fight_manager.h"
#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/hud_layout.h"
#include "battle_screen/units/buff_bar_view.h"
#include "battle_screen/units/enemy_row_plan.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "ui/screens/double_click.h"

namespace battle_screen {

using battle::Combatant;
using battle::EnemyData;
using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr char PlayerBuffBarName[] = "Buff栏_玩家";

bool SameRoster(const battle::CombatantList& bound, const battle::CombatantList& current) {
    return bound == current;
}

// Data carried by the unit's own identity component wins; otherwise it is looked up by the unit.
// The result may be null, and each caller has a default for that.
const EnemyData* ResolveEnemyData(Ref<Combatant> enemy) {
    const Ref<battle::EnemyIdentity> identity = enemy->Owner().Get<battle::EnemyIdentity>();
    return identity && identity->Data() ? identity->Data() : EnemyData::ResolveFor(enemy);
}

float ResolveEnemyBattleScale(Ref<Combatant> enemy) {
    const EnemyData* data = ResolveEnemyData(enemy);
    return data ? data->BattleScale() : EnemyData::DefaultBattleScale;
}

void ApplyEnemyDisplayName(EnemySlotView& view, Ref<Combatant> enemy) {
    if (const EnemyData* data = ResolveEnemyData(enemy)) view.SetRawDisplayName(data->RawDisplayName());
}

/// A rectangle that has not been laid out has no size worth the name.
float SideOr(float side, float fallback) {
    return side > 1 ? side : fallback;
}

Vec2 CanvasSizeOf(const Node& root) {
    const Vec2 size = root.LocalRect().Size();
    return {SideOr(size.x, DefaultCanvasWidth), SideOr(size.y, DefaultCanvasHeight)};
}

/// Measured from the canvas's bottom left corner.
Vec2 CentreOnCanvas(const Node& node, const Node& root) {
    // Adding half the canvas moves the origin from the root's centre to its corner: on a canvas
    // 1920 wide, a node 300 right of the centre gives 960 + 300 = 1260.
    return CanvasSizeOf(root) / 2 + root.WorldToLocal(node.LocalToWorld(node.LocalRect().Centre()));
}

/// Canvas units to one of the area's.
float ResolveAreaCanvasScale(const Node& area, const Node& root) {
    constexpr float vanishing = 0.0001f;
    // A root scale of 0.5 and an area scale of 1 give 2. A vanishing scale on either side gives 1
    // instead, because LayoutEnemies divides by the result.
    const float rootScale = root.WorldScale().x;
    const float ratio = rootScale > vanishing ? area.WorldScale().x / rootScale : 1;
    return ratio > vanishing ? ratio : 1;
}

struct BuffBarPlace {
    float offsetY = 0;
    int columns = 0;
    int maxRows = 1;
    bool aboveHost = false;
    float barWidthOverride = 0;
};

/// A bar that an earlier battle left under the host is used again.
void AttachBuffBar(const HudContext& hud, Node& host, const std::string& name, const Combatant& owner,
                   const BuffBarPlace& place) {
    Ref<BuffBarView> bar = host.GetInChildren<BuffBarView>();
    // Only the making of the bar is covered by the attempt. When a bar was found, nothing is made
    // and `place` has no effect; the bar is merely bound to the new owner's buffs.
    const auto failure = base::Attempt([&] {
        if (bar) return;
        bar = BuffBarView::Attach(&host, name, place.offsetY, place.columns, place.maxRows, place.aboveHost,
                                  place.barWidthOverride);
    });
    if (failure) {
        hud.Warn(base::Format("「{}」创建失败，这一条栏不显示（界面其它部分不受影响）：{}", name, failure->Text()));
        return;
    }
    bar->Bind(owner.Buffs());
}

}  // namespace

void EnemyRowSettings::VisitFields(engine::FieldVisitor& visit) {
    visit("enemyArea", enemyArea);
    visit("enemySlotTemplate", enemySlotTemplate);
    visit("enemySpacing", enemySpacing);
    visit("playerBuffBarGap", playerBuffBarGap);
}

std::string EnemyPortraitChoice::ToString() const {
    return UseOwn ? "怪物自己的立绘" : UseFallback ? "敌人兜底立绘" : "纯色方块";
}

void EnemyRow::BindEnemies() {
    // Checked before anything is touched, since the code below dereferences the fight, the
    // template and the area.
    if (const std::string missing = DescribeMissingRefs(); !missing.empty()) {
        WarnIfLogging(base::Format(
            "敌人槽位没有建：{}（这三个引用由界面模板提供；如果敌人在场景里存在但界面上没有，就是这里断的。）",
            missing));
        return;
    }
    const battle::CombatantList& current = _hud.Fight()->Enemies();
    // An unchanged roster skips the player's panel as well, because only Rebuild binds it.
    if (!SameRoster(_enemyBindings, current)) {
        Rebuild(current);
    } else if (_enemyViews.empty() && !current.empty()) {
        WarnIfLogging(
            base::Format("敌人名单有 {} 个，但一个槽位都不存在。可能 EnemyArea 被隐藏或被销毁了。", current.size()));
    }
}

void EnemyRow::ClearEnemyViews() {
    // The member is emptied before the first slot is unbound, so code that runs during the loop
    // finds an empty row and not one that is half destroyed.
    for (const auto& view : std::exchange(_enemyViews, {})) {
        if (!view) continue;
        view->Unbind();
        view->Owner().Destroy();
    }
    UnbindPlayerBuffWatch();
}

std::string EnemyRow::DescribeMissingRefs() const {
    std::vector<std::string> missing;
    if (!_hud.Fight()) missing.push_back("找不到 FightManager");
    if (!_settings.enemySlotTemplate) missing.push_back("enemySlotTemplate 是空的（界面模板里没接这个引用）");
    if (!_settings.enemyArea) missing.push_back("enemyArea 是空的（界面模板里没接这个引用）");
    return base::Join(missing, "；");
}

void EnemyRow::WarnIfLogging(std::string_view line) const {
    if (_hud.LogHud()) _hud.Warn(line);
}

// The list is taken by value, so the loop is not disturbed if the fight's own list changes while
// slots are being built.
void EnemyRow::Rebuild(battle::CombatantList enemies) {
    ClearEnemyViews();
    _enemyBindings.clear();
    for (const auto& enemy : enemies) {
        if (enemy) BuildSlot(enemy);
    }
    // Waits until every slot exists, because each centre depends on the widths of all of them.
    LayoutEnemies();
    if (_enemyViews.empty()) {
        WarnIfLogging(base::Format("敌人名单有 {} 项，但每一项都是空引用，所以界面上不会有敌人。", enemies.size()));
    }
    // ClearEnemyViews has stopped the watch on the player's buffs; this starts it again once there
    // is a player and a panel.
    BindPlayerPanel();
    _hud.WatchPlayer();
    _hud.Info(base::Format("敌人槽位已建：{} 个。", _enemyViews.size()));
}

void EnemyRow::BuildSlot(Ref<Combatant> enemy) {
    // Recorded together with the view pushed below, so that during a rebuild both lists hold the
    // same units in the same order. Empty entries of the fight's list reach neither.
    _enemyBindings.push_back(enemy);
    const Ref<Node> node = _settings.enemySlotTemplate->Owner().Instantiate(_settings.enemyArea);
    node->SetName("敌人槽位_" + enemy->Name());
    node->SetActive(true);

    const Ref<EnemySlotView> view = node->Get<EnemySlotView>();
    view->SetUseHealthBarArt(true);
    // Portrait, name and pause gate are set before Bind, whose redraw then already uses them.
    view->SetPortraitSprite(ResolveEnemyPortraitSprite(enemy));
    ApplyEnemyDisplayName(*view, enemy);
    view->SetPauseGate(MakePauseGate());
    if (_hud.LogHud()) view->SetDiagnostics(true);
    // The click handler captures the row, so the slot must be unbound before the row goes. The
    // player is passed as the defender against whom the intent text is worked out.
    view->Bind(
        enemy, enemy->Owner().Get<battle::EnemyBrain>(),
        [this](Ref<EnemySlotView> clicked) { _hud.HandleEnemyClicked(clicked); }, _hud.Player());
    if (view->targetButton) {
        // A picker's row may lie over an enemy; and a card clicked just after an enemy is not the tail of an earlier
        // click on the card.
        const std::string meaning = "点敌人「" + node->Name() + "」";
        ui::DoubleClickRule::AskBeforeClick(
            *view->targetButton, [meaning] { return meaning; }, _hud.HeldPresses(meaning));
    }
    _enemyViews.push_back(view);

    // The head-mounted bar is applied after these metrics, in the same order as in
    // FollowCanvasSize.
    ApplyEnemyHudCanvasMetrics(*view);
    view->ApplyHeadMountedHealthBar();
    AttachBuffBar(_hud, *node, "Buff栏_" + enemy->Name(), *enemy,
                  {slot_layout::BuffBarOffsetYBelowSlot, buff_grid::EnemyColumns, buff_grid::EnemyMaxRows});
    // Must be set before LayoutEnemies runs, which multiplies each slot's width by it.
    view->SetBattleScale(ResolveEnemyBattleScale(enemy));
}

const engine::Sprite* EnemyRow::ResolveEnemyPortraitSprite(Ref<Combatant> enemy) {
    const EnemyData* data = ResolveEnemyData(enemy);
    if (!data) WarnMissingEnemyDataOnce(*enemy);
    const engine::Sprite* own = data ? data->Sprite() : nullptr;
    const engine::Sprite* fallback = _hud.EnemyPortraitSprite();
    // With neither picture assigned UseFallback is false, so this returns `own`, which is null,
    // and the slot shows no portrait.
    return ResolveEnemyPortraitChoice(own, fallback).UseFallback ? fallback : own;
}

void EnemyRow::WarnMissingEnemyDataOnce(const Combatant& enemy) {
    // One flag serves the whole row: after the first enemy without data, later ones pass in
    // silence, in later battles of the same row too.
    if (std::exchange(_warnedMissingEnemyData, true)) return;
    _hud.Warn(
        base::Format("敌人「{}」拿不到 EnemyData（没有 EnemyIdentity，也不在 ApplyTo 的登记表里）—— "
                     "立绘退回 HUD 兜底图 / 红方块、大小按 1 倍。"
                     "训练假人和召唤物这样是正常的；正式敌人请检查创建时是不是漏了套用它的 EnemyData。（只提示一次）",
                     enemy.Name()));
}

void EnemyRow::ApplyEnemyHudCanvasMetrics(EnemySlotView& view) const {
    view.SetHudLayoutMetrics(CanvasSizeOf(_hud.Root()).y, CentreOnCanvas(view.Owner(), _hud.Root()).y);
}

void EnemyRow::FollowCanvasSize() {
    // Only LayoutEnemies records the size, so after one pass this comparison ends the work until
    // the canvas changes again.
    if (_enemyViews.empty() || CanvasSizeOf(_hud.Root()) == _laidOutCanvas) return;
    for (const Ref<EnemySlotView>& view : _enemyViews) {
        if (!view) continue;
        ApplyEnemyHudCanvasMetrics(*view);
        view->ApplyHeadMountedHealthBar();
    }
    LayoutEnemies();
}

void EnemyRow::LayoutEnemies() {
    if (_enemyViews.empty()) return;
    const Vec2 canvas = CanvasSizeOf(_hud.Root());
    _laidOutCanvas = canvas;
    const float areaScale = ResolveAreaCanvasScale(*_settings.enemyArea, _hud.Root());
    const float areaX = EnemyAreaCenterCanvasX();
    const float baseWidth = BaseEnemySlotWidth();

    std::vector<float> widths;
    for (const auto& view : _enemyViews) {
        const float side = SideOr(view->Owner().LocalRect().Width(), baseWidth);
        // Canvas units: with an area scale of 1, an occupied width of 200 and a battle scale of
        // 1.5, the slot claims 300.
        widths.push_back(areaScale * slot_layout::LayoutOccupiedWidth(side) * view->BattleScale());
    }
    const EnemyRowPlan plan =
        PlanEnemyRow(widths, ResolveEnemyEdgeGap(_settings.enemySpacing, baseWidth), areaX, canvas.x, canvas.y);
    for (int i = 0; i < plan.Count(); ++i) {
        // Turns a canvas centre into an offset in the area's units: centre 1300, area centre 1200
        // and scale 2 give 50.
        _enemyViews[i]->PlaceInRow((plan.Centers[i] - areaX) / areaScale);
    }
    if (_hud.LogHud()) LogEnemyRow(plan, widths, areaX, canvas.x);
}

float EnemyRow::BaseEnemySlotWidth() const {
    return SideOr(_settings.enemySlotTemplate->Owner().LocalRect().Width(), slot_layout::DefaultSlotWidth);
}

float EnemyRow::EnemyAreaCenterCanvasX() const {
    return CentreOnCanvas(*_settings.enemyArea, _hud.Root()).x;
}

void EnemyRow::BindPlayerPanel() {
    const Ref<EnemySlotView> panel = _hud.PlayerPanel();
    const Ref<Combatant> player = _hud.Player();
    // Without a panel or a player the buff watch stays stopped, as ClearEnemyViews left it.
    if (!panel || !player) return;

    // The panel serves every battle of the scene, and nothing would show it again after a defeat.
    panel->hideWhenDead = false;
    panel->SetPauseGate(MakePauseGate());
    _hud.RefreshPlayerPortrait();
    // No brain, click handler or defender: the panel then shows no intent and listens for no
    // clicks.
    panel->Bind(player, {}, {}, {});
    BindPlayerBuffWatch();

    BuffBarPlace place{_settings.playerBuffBarGap, buff_grid::PlayerColumns, buff_grid::PlayerMaxRows, true};
    const Ref<Node> artNode = _hud.BoundPlayerNode();
    // When the art has a node for the player, the bar hangs on that node with its own offset and
    // width, and the configured gap is not used.
    if (artNode) {
        place.offsetY = PlayerBuffBarOffsetAboveNodeY();
        place.barWidthOverride = PlayerBuffBarWidth;
    }
    AttachBuffBar(_hud, artNode ? *artNode : panel->Owner(), PlayerBuffBarName, *player, place);
}

void EnemyRow::BindPlayerBuffWatch() {
    // The callback may capture the row because the watch is a member and is destroyed with it.
    _watchedPlayerBuffs.Start(_hud.Player()->Buffs(), [this] { HandlePlayerBuffChanged(); });
}

void EnemyRow::HandlePlayerBuffChanged() {
    // What the enemies will deal depends on the player's buffs.
    for (const auto& view : _enemyViews) {
        if (view) view->RefreshAll();
    }
    _hud.RefreshHandPlayability();
}

PauseGate EnemyRow::MakePauseGate() const {
    // Captures the context and not the row, so a gate held by a slot depends only on the context
    // staying alive.
    return [&hud = _hud] { return hud.IsCombatPaused(); };
}

}  // namespace battle_screen
