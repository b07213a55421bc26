/*
 * Hangs the authored art under the screen's root, connects its named nodes to the action bar and
 * the player, and lifts some of them above the rest of the screen. AttachBattleArt comes first and
 * fills the references that the other methods rely on: the art itself, the health bar image and
 * the table of lifted nodes. BindPlayerImageShake then takes the picture from that table, and
 * WatchPlayer subscribes to the player's health, whose events redraw the bar and shake the
 * picture. Steps whose reference is empty do nothing, or only warn.
 */
#include "battle_screen/screen/art_layer.h"

#include "base/numbers.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "battle_screen/screen/action_bar.h"
#include "battle_screen/units/hurt_shake.h"
#include "engine/scene/template.h"
#include "engine/widgets/builders.h"

namespace battle_screen {

using base::Format;
using engine::Node;
using engine::Ref;

namespace {

Ref<battle::Health> PlayerHealth(const HudContext& hud) {
    return hud.Player() ? hud.Player()->Health() : nullptr;
}

/// Answers whether it was so already.
bool EnsureHorizontalFilled(engine::Image& image) {
    // The exchange sets the new type and hands back the old one, so the comparison tells what the
    // image was before.
    return std::exchange(image.type, engine::ImageType::Filled) == engine::ImageType::Filled;
}

}  // namespace

float ResolveHealthFillAmount(float healthPercent) {
    return base::Clamp01(healthPercent);
}

// The check must come before the lookup: an unknown name has rank -1, which as an index would lie
// far outside the array. "Deck1" has rank 1 and reads the second slot.
Ref<Node> ArtLayer::Hoisted(std::string_view nodeName) const {
    return ShouldHoistNode(nodeName) ? _hoistedNodes[static_cast<size_t>(HoistSiblingRank(nodeName))] : nullptr;
}

void ArtLayer::AttachBattleArt(ActionBar& actionBar) {
    if (!ShouldAttachBattleArt(_settings.battleArtTemplate)) return;
    const bool attached = TryStep("视觉层没挂上（界面照常，只是少一层美术）：", [&] {
        _battleArt = _settings.battleArtTemplate->Instantiate(&_hud.Root());
        _battleArt->transform = engine::place::Stretched();
        // First sibling means drawn first, so the art lies behind everything else on the screen.
        _battleArt->SetAsFirstSibling();
        _battleArt->SetActive(true);
        // Controls are bound before the lifting because they are searched for beneath the art, and
        // lifting moves those same nodes out from under it.
        BindBattleArtControls(actionBar);
        HoistBattleArtNodes();
        _hud.Info(Format("视觉层已挂上：「{}」在界面根的最底层，四边已拉伸。", _battleArt->Name()));
    });
    // The later steps take an empty reference to mean that there is no art, so a failed attachment
    // must not leave one behind.
    if (!attached) _battleArt = nullptr;
}

void ArtLayer::BindBattleArtControls(ActionBar& actionBar) {
    if (!ShouldBindBattleArtControls(bool(_battleArt))) return;
    // This step has its own failure message and ends here, so that the lifting can still follow.
    TryStep("视觉层里的节点没接完（血条 / 结束回合 / 暂停可能缺一两个，界面照开）：", [&] {
        BindBattleHealthBar();
        const bool nextTurnBound = BindBattleNextTurn(actionBar);
        BindBattlePause(actionBar);
        // The code's button is hidden only after the art's has been adopted; if that one is
        // missing or is no button, the turn can still be ended with the old one.
        if (ShouldHideCodeEndTurnButton(nextTurnBound)) actionBar.HideCodeEndTurnButton();
    });
}

template <class T>
Ref<T> ArtLayer::FindControl(std::string_view nodeName, std::string_view whenMissing,
                             std::string_view whenWrongType) const {
    const Ref<Node> node = FindBattleArtChild(_battleArt, nodeName);
    const Ref<T> control = node ? node->Get<T>() : nullptr;
    // A node without the wanted component counts as the wrong type, not as missing, and so gets
    // the other warning.
    const VisualNodeBind outcome = DecideVisualNodeBind(bool(node), bool(control));
    if (outcome == VisualNodeBind::SkipMissing) _hud.Warn(whenMissing);
    if (outcome == VisualNodeBind::SkipWrongType) _hud.Warn(whenWrongType);
    return control;
}

void ArtLayer::BindBattleHealthBar() {
    _battleHealthFill = FindControl<engine::Image>(
        VisualHealthBarName, "视觉层里没找到「HealthBar」节点：主角血条保持现状（不连坐 —— 界面其它部分照常）。",
        "视觉层里的「HealthBar」不是 Image（或没挂图）⇒ 跳过主角血条接线；结束回合 / 暂停照接。");
    if (!_battleHealthFill) return;
    const bool wasFilled = EnsureHorizontalFilled(*_battleHealthFill);
    // Without a player this changes nothing, and the authored fill stays until WatchPlayer
    // refreshes it.
    RefreshBattleHealthBar();
    _hud.Info(Format("视觉层主角血条已接上：「{}」（从左向右填充{}），当前填充 {:.3f}。", VisualHealthBarName,
                     wasFilled ? "，本来就是，没改" : "，原来是 Simple 之类，已改", _battleHealthFill->fillAmount));
}

bool ArtLayer::BindBattleNextTurn(ActionBar& actionBar) const {
    const auto button = FindControl<engine::Button>(
        VisualNextTurnName, "视觉层里没找到「NextTurn」节点：「结束回合」继续用代码画的那个按钮（两条路都能跑）。",
        "视觉层里的「NextTurn」没有 Button 组件 ⇒ 它点不了，「结束回合」继续用代码画的那个按钮。");
    if (!button) return false;
    _hud.Info(Format("视觉层的「{}」已接到结束回合入口（HandleEndTurnClicked）。", button->Name()));
    actionBar.AdoptNextTurnButton(button);
    return true;
}

void ArtLayer::BindBattlePause(ActionBar& actionBar) const {
    const auto button = FindControl<engine::Button>(
        VisualPauseName,
        "视觉层里没找到「Pause」节点：没有暂停按钮 ⇒ 这一轮就没有暂停页的入口（战斗其它部分完全不受影响）。",
        "视觉层里的「Pause」没有 Button 组件 ⇒ 它点不了，暂停页没有入口。给它挂一个 Button 即可。");
    if (!button) return;
    _hud.Info(Format("视觉层的「{}」已接到暂停页（HandlePauseClicked）。", button->Name()));
    actionBar.AdoptPauseButton(button);
}

void ArtLayer::HoistBattleArtNodes() {
    if (!ShouldHoistArtNodes(bool(_battleArt))) return;
    TryStep("视觉层节点上浮失败（没搬的节点留在原来的层级，界面照常）：", [&] {
        int lifted = 0;
        // Nodes are reparented in the order of the array, which makes it the drawing order:
        // NextTurn, the last, ends up above Player, the first.
        for (size_t rank = 0; rank < HoistNodeNames.size(); ++rank) {
            const std::string_view name = HoistNodeNames[rank];
            const Ref<Node> node = FindBattleArtChild(_battleArt, name);
            if (!node) {
                _hud.Warn(Format(
                    "视觉层里没找到要上浮的节点「{}」，跳过它（其余节点照常上浮）；请检查它在美术里的名字。", name));
                // The slot of a missing node stays empty and the others keep their rank. Without
                // Deck1, slot 1 is empty, Deck2 is still in slot 2, and at most 9 of 10 are
                // lifted.
                continue;
            }
            node->SetParent(&_hud.Root());
            ApplyHoistNudge(name, *node);
            _hoistedNodes[rank] = node;
            ++lifted;
            _hud.Info(Format("视觉层节点「{}」已提到界面根的最上层（排名 {}/{}，现在的父物体={}）。", name, rank + 1,
                             HoistNodeNames.size(), _hud.Root().Name()));
        }
        _hud.Info(
            Format("视觉层上浮完成：{}/{} 个节点已提到界面根（其余美术仍留在最底层的视觉层里，不会盖住手牌/敌人）。",
                   lifted, HoistNodeNames.size()));
    });
}

void ArtLayer::ApplyHoistNudge(std::string_view nodeName, Node& node) const {
    if (nodeName != VisualNextTurnName) return;
    const engine::Vec2 from = node.transform.position;
    // Added to the position the node has after reparenting: (100, 40) becomes (116, 66). A second
    // call would move it again.
    const engine::Vec2 to = node.transform.position += {NextTurnHoistOffsetX, NextTurnHoistOffsetY};
    _hud.Info(Format("「{}」让开手牌的右下角：({}, {}) → ({}, {})。", nodeName, from.x, from.y, to.x, to.y));
}

// Needs the lifted nodes, so it has to follow AttachBattleArt.
void ArtLayer::BindPlayerImageShake() {
    if (!_battleArt) return _hud.Warn("没有视觉层 ⇒ 主角立绘受击时不抖（血量、结束回合和敌人立绘都照常）。");
    const Ref<Node> picture = Hoisted(PlayerImageNodeName);
    // Every node has a rectangle, and the lifting has warned of a missing one.
    if (!HurtShakeMath::CanBindUiShake(bool(picture), true)) return;
    TryStep("主角立绘的受击抖动没接上（立绘不抖；界面其它部分照常）：", [&] {
        // The callback refers to the context, not to this layer, so the context must live as long
        // as the shake may ask it.
        _playerImageShake = RectHurtShake::Attach(picture, [&hud = _hud] { return hud.IsCombatPaused(); });
        if (!_playerImageShake) return _hud.Warn("主角立绘的受击抖动驱动器没建出来（立绘不抖；界面其它部分照常）。");
        _hud.Info(Format("主角立绘「{}」的受击抖动已接上（幅度 {} px、时长 {} 秒，暂停时冻结）。", picture->Name(),
                         _playerImageShake->amplitudePx, _playerImageShake->duration));
    });
}

void ArtLayer::WatchPlayer() {
    // The old subscriptions go first, so a player who is replaced by none, or by one without
    // health, no longer moves the bar.
    UnwatchPlayer();
    WatchPlayerHealth();
    WatchPlayerFeedback();
}

void ArtLayer::WatchPlayerHealth() {
    const Ref<battle::Health> health = PlayerHealth(_hud);
    if (!health || !_battleHealthFill) return;
    _playerHealthChanged = health->HealthChanged.Subscribe([this](int, int) { RefreshBattleHealthBar(); });
    // The event tells only of later changes, so the present health is drawn at once.
    RefreshBattleHealthBar();
}

// Does not depend on the health bar: the picture can shake even when the art has no bar.
void ArtLayer::WatchPlayerFeedback() {
    if (const Ref<battle::Health> health = PlayerHealth(_hud))
        _playerDamaged = health->Damaged.Subscribe([this](int) { HandlePlayerDamaged(); });
}

void ArtLayer::UnwatchPlayer() {
    _playerHealthChanged.Reset();
    _playerDamaged.Reset();
}

void ArtLayer::RefreshBattleHealthBar() const {
    const Ref<battle::Health> health = PlayerHealth(_hud);
    if (health && _battleHealthFill) _battleHealthFill->fillAmount = ResolveHealthFillAmount(health->HealthPercent());
}

// The amount carried by the event is ignored; the health lost in the last hit decides whether the
// picture shakes.
void ArtLayer::HandlePlayerDamaged() const {
    const Ref<battle::Health> health = PlayerHealth(_hud);
    if (health && _playerImageShake && HurtShakeMath::IsRealDamage(health->LastHealthDamage()))
        _playerImageShake->Shake();
}

}  // namespace battle_screen
