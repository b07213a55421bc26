/*
 * Draws one unit's slot: name, health, shield, intent, portrait and target mark. Bind stores the
 * unit and its partners, Connect subscribes to their events, and the handlers call the Refresh
 * methods, which read the current state again. Disabling drops the subscriptions but keeps the
 * binding, so enabling can connect and redraw; Unbind drops both. The art methods choose sprites
 * and record whether the fill and the backdrop use one, and the colour methods rely on those
 * records.
 */
#include "battle_screen/units/enemy_slot_view.h"

#include <utility>

#include "base/guarded.h"
#include "base/stack_trace.h"
#include "battle/enemies/enemy_brain.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace battle_screen {

using namespace engine;

namespace {

constexpr char NoTargetGraphic[] = "【按钮的 targetGraphic 是空的：按下没反馈，也收不到点击】";

// Shared by all slots and not owned here. A slot picks up a change only when ApplyHealthBarArt
// next runs, through Bind, OnEnable or SetUseHealthBarArt.
const Sprite* hpBarFrame = nullptr;
const Sprite* hpBarFill = nullptr;

void ApplyFillInset(Image& fill, const Image& frame, const HealthBarArtPlan& plan) {
    // The offsets count from the parent's edges, so they give a margin inside the frame only when
    // the fill is its direct child.
    if (fill.Owner().Parent() != &frame.Owner()) return;
    const Vec2 inset{plan.InsetX, plan.InsetY};
    fill.Owner().transform.pivot = anchor::Centre;
    // An inset of (4, 3) moves the bottom left corner by (+4, +3) and the top right one by (-4,
    // -3).
    fill.Owner().transform.Stretch(anchor::BottomLeft, anchor::TopRight, inset, -inset);
}

const char* DescribeCallback(const EnemySlotView::ClickHandler& callback) {
    return callback ? "有" : "【空】";
}

}  // namespace

void EnemySlotView::SetHealthBarArt(const Sprite* frame, const Sprite* fill) {
    hpBarFrame = frame;
    hpBarFill = fill;
}

// Binding.

void EnemySlotView::Bind(Ref<battle::Combatant> combatant, Ref<battle::EnemyBrain> brain, ClickHandler clicked,
                         Ref<battle::Combatant> defender) {
    // Ends the former unit's subscriptions before the fields are overwritten, so its events cannot
    // redraw the slot with the new unit's data.
    Unbind();
    _combatant = combatant;
    _health = combatant ? combatant->Health() : nullptr;
    _brain = brain;
    _onClicked = std::move(clicked);
    _defender = defender;
    Connect();
    if (logSlot) {
        base::LogInfo("{} Bind：单位={} 回调={} 按钮={}", Tag(), combatant ? combatant->Name() : "【空】",
                      DescribeCallback(_onClicked), _onClicked ? "已接" : "没接");
    }
    // Comes before the redraw because it settles whether the fill uses a sprite, which decides the
    // colour that RefreshHealth gives it.
    ApplyHealthBarArt();
    RefreshAll();
}

// Does not redraw: the labels keep their last texts until something refreshes them. The raw
// display name and the portrait also stay.
void EnemySlotView::Unbind() {
    Disconnect();
    _combatant = {};
    _health = {};
    _brain = {};
    _onClicked = nullptr;
    if (logSlot) base::LogInfo("{} Unbind：绑定已清空。调用来源：\n{}", Tag(), base::StackTrace::Capture().Text());
}

void EnemySlotView::OnEnable() {
    if (!_combatant) return;
    Connect();
    if (logSlot) {
        base::LogInfo("{} OnEnable：订阅与点击已接回（单位={} 回调={}）", Tag(), _combatant->Name(),
                      DescribeCallback(_onClicked));
    }
    ApplyHealthBarArt();
    ApplyPortraitArt();
    RefreshAll();
}

void EnemySlotView::OnDisable() {
    if (logSlot) {
        base::LogInfo("{} OnDisable：只摘订阅与点击，绑定照旧保留（单位={}）", Tag(),
                      _combatant ? _combatant->Name() : "【本来就空】");
    }
    // The unit, brain and click handler are kept, as OnEnable needs them to connect again.
    Disconnect();
}

void EnemySlotView::Connect() {
    // A slot that was bound while its screen was hidden is connected already when it is enabled.
    Disconnect();
    if (_health) {
        _unitEvents.push_back(_health->Damaged.Subscribe([this](int) { HandleDamaged(); }));
        _unitEvents.push_back(_health->HealthChanged.Subscribe([this](int, int) { HandleHealthChanged(); }));
        _unitEvents.push_back(_health->ShieldChanged.Subscribe([this](int, int) { RefreshShield(); }));
        _unitEvents.push_back(_health->Died.Subscribe([this] { HandleDied(); }));
    }
    if (_brain) {
        // Draws the intent that the event delivers and does not ask the brain for its current one.
        const auto showIntent = [this](const auto&, const battle::EnemyIntent& intent) { RefreshIntent(intent); };
        _unitEvents.push_back(_brain->IntentPlanned.Subscribe(showIntent));
        _unitEvents.push_back(_brain->IntentExecuted.Subscribe(showIntent));
        // The slot's own buffs can change what its intent text says. A unit without a brain has no
        // intent to redraw, so its buffs are not watched here.
        if (_combatant) _ownBuffs.Start(_combatant->Buffs(), [this] { RefreshIntent(); });
    }
    // Without a handler the button gets no listener at all, as on the player's panel.
    if (targetButton && _onClicked) _clickListener = targetButton->Clicked.Subscribe([this] { HandleClick(); });
}

void EnemySlotView::Disconnect() {
    _unitEvents.clear();
    _ownBuffs.Stop();
    _clickListener.Reset();
}

// State.

Ref<Node> EnemySlotView::Target() const {
    return _combatant ? &_combatant->Owner() : nullptr;
}

bool EnemySlotView::IsAlive() const {
    return battle::IsLiving(_combatant);
}

bool EnemySlotView::IsWaitingForIntent() const {
    return IsAlive() && _brain && !_brain->HasIntent();
}

SlotBackdropState EnemySlotView::BackdropState() const {
    // Death outranks targeting, so a dead unit that is still flagged as targetable shows neither
    // the mark nor the targetable colour.
    if (!IsAlive()) return SlotBackdropState::Dead;
    return _targetable ? SlotBackdropState::Targetable : SlotBackdropState::Idle;
}

std::string EnemySlotView::Tag() const {
    return base::Format("[槽位#{}]", Owner().InstanceId());
}

void EnemySlotView::SetTargetable(bool targetable) {
    // Redraws only when the flag really changes, so callers may set it repeatedly.
    if (std::exchange(_targetable, targetable) != targetable) RefreshBackground();
}

void EnemySlotView::SetPortraitSprite(const Sprite* portrait) {
    _portraitSprite = portrait;
    ApplyPortraitArt();
}

void EnemySlotView::SetRawDisplayName(std::string rawDisplayName) {
    // From now on this name replaces the unit's own, for later bindings as well, because Unbind
    // does not clear it.
    _rawDisplayName = std::move(rawDisplayName);
    RefreshName();
}

void EnemySlotView::SetUseHealthBarArt(bool on) {
    useHealthBarArt = on;
    ApplyHealthBarArt();
}

void EnemySlotView::SetPauseGate(PauseGate pauseGate) {
    _pauseGate = std::move(pauseGate);
    // A shake that is attached later receives the stored gate in EnsureShakeFeedback.
    if (_shakeFeedback) _shakeFeedback->SetPauseGate(_pauseGate);
}

// The unit's events.

void EnemySlotView::HandleDamaged() {
    // Goes by the health lost in the last hit; the number that the event carries is ignored by the
    // subscription.
    if (!_health || !HurtShakeMath::IsRealDamage(_health->LastHealthDamage())) return;
    if (const Ref<RectHurtShake> shake = EnsureShakeFeedback()) shake->Shake();
}

void EnemySlotView::HandleHealthChanged() {
    RefreshHealth();
    // Health decides between the living and the dead backdrop, so a change of health may change
    // the background too.
    RefreshBackground();
}

void EnemySlotView::HandleDied() {
    // Redrawn before hiding, so a slot that is shown again, or never hidden, already carries its
    // dead look.
    RefreshAll();
    if (hideWhenDead) Owner().SetActive(false);
}

void EnemySlotView::HandleClick() {
    if (!IsAlive()) return;
    // The card that is played may end the battle and unbind this slot.
    if (const ClickHandler onClicked = _onClicked) onClicked(this);
}

// Moves the slot along the row without touching its height. During a shake the current position is
// a displaced one, so the new x goes into the rest position instead; otherwise the shake would end
// at the old place.
void EnemySlotView::PlaceInRow(float x) {
    if (!_shakeFeedback) {
        Owner().transform.position.x = x;
        return;
    }
    // With a rest x of 300 and a momentary 306, a call with 400 makes the rest x 400 and takes y
    // from the rest position, not from the displaced one.
    engine::Vec2 rest = _shakeFeedback->IsRunning() ? _shakeFeedback->RestPosition() : Owner().transform.position;
    rest.x = x;
    _shakeFeedback->MoveRest(rest);
}

// Attached on the first hit that calls for it. A failure is logged once per slot and yields an
// empty reference, which the caller tests; the next such hit tries again.
Ref<RectHurtShake> EnemySlotView::EnsureShakeFeedback() {
    if (_shakeFeedback) return _shakeFeedback;
    const auto failure = base::Attempt([this] { _shakeFeedback = RectHurtShake::Attach(&Owner(), _pauseGate); });
    if (failure && !std::exchange(_warnedShake, true)) {
        base::LogWarning("{} 受击抖动没接上（立绘不抖；血条刷新照常）：{}", Tag(), failure->Text());
    }
    return _shakeFeedback;
}

// Redrawing.

void EnemySlotView::RefreshAll() {
    RefreshName();
    RefreshHealth();
    RefreshShield();
    RefreshIntent();
    RefreshBackground();
}

void EnemySlotView::RefreshName() {
    if (!nameText) return;
    if (!_rawDisplayName && !_combatant) {
        nameText->text = "(空)";
        return;
    }
    nameText->text = _rawDisplayName ? slot_text::NameTextFor(*_rawDisplayName) : _combatant->Name();
    // A raw name that comes out empty is meant to show nothing, so the suffix for the dead is not
    // added to it either.
    const bool nameless = _rawDisplayName && nameText->text.empty();
    if (!nameless && !IsAlive()) nameText->text += "（已阵亡）";
}

void EnemySlotView::RefreshHealth() {
    if (hpText) {
        hpText->text =
            _health ? base::Format("{}/{}", _health->CurrentHealth(), _health->MaxHealth()) : slot_text::Nothing;
    }
    if (healthFill) {
        healthFill->fillAmount = _health ? _health->HealthPercent() : 0;
        healthFill->color = FillColor();
    }
}

void EnemySlotView::RefreshShield() {
    const int shield = _health ? _health->CurrentShield() : 0;
    if (shieldText) shieldText->text = std::to_string(shield);
    if (shieldGroup) shieldGroup->SetActive(shield > 0);
}

void EnemySlotView::RefreshIntent() {
    // A slot without a brain passes an empty intent, which clears the text left by an earlier
    // unit.
    RefreshIntent(_brain ? _brain->CurrentIntent() : battle::EnemyIntent::None());
}

void EnemySlotView::RefreshIntent(const battle::EnemyIntent& intent) {
    if (!intentText) return;
    // The dead show no intent, even if an event still delivers one.
    const std::string text =
        IsAlive() && _brain ? slot_text::IntentTextFor(intent, *_brain, _defender) : slot_text::Nothing;
    // Wrapped before the head layout is applied again, because that layout depends on the line
    // count.
    intentText->text = slot_text::WrapByCharCount(text, slot_text::IntentMaxCharsPerLine);
    // The number of lines decides where the intent goes.
    _head.Reapply();
}

void EnemySlotView::RefreshBackground() {
    if (targetMark) targetMark->SetActive(BackdropState() == SlotBackdropState::Targetable);
    if (background) background->color = BackdropArt().Color;
}

void EnemySlotView::CenterHpTextInRow(float rowHeight) {
    if (!hpText) return;
    Transform& box = hpText->Owner().transform;
    box.position.y = slot_layout::PlayerHpTextCenterY;
    // A row height of zero or less keeps the box's present size; position, font and alignment are
    // set regardless.
    if (rowHeight > 0) box.size = {PlayerHpTextWidth, rowHeight};
    hpText->wrap = false;
    hpText->fontSize = slot_layout::PlayerHpTextFontSize;
    hpText->alignment = TextAlignment::Centre;
}

// Art.

void EnemySlotView::ApplyHealthBarArt() {
    const auto apply = [this] {
        // A sprite counts only if the slot's switch is on and the shared sprite has been set, so
        // either part can be used without the other.
        const HealthBarArtPlan plan = ResolveHealthBarArt(useHealthBarArt && hpBarFrame, useHealthBarArt && hpBarFill);
        // Stored before FillColor is called below, which reads it.
        _fillUsesSprite = plan.UseFill;
        const Ref<Image> frame = plan.UseFrame ? ResolveFrameImage() : nullptr;
        if (frame) {
            frame->sprite = hpBarFrame;
            frame->type = ImageType::Sliced;
            frame->color = Color::White();
        }
        if (!healthFill) return;
        healthFill->color = FillColor();
        if (!plan.UseFill) return;
        healthFill->sprite = hpBarFill;
        if (frame) ApplyFillInset(*healthFill, *frame, plan);
    };
    base::Guarded(Tag() + " 血条贴图没套上（血条还是纯色画法，不影响战斗）：", apply, base::LogLevel::Warning);
}

void EnemySlotView::ApplyPortraitArt() {
    const auto apply = [this] {
        // Remembers whether a portrait was shown before. Going from a portrait to none therefore
        // still writes the null sprite below, so the old picture does not linger. The new value
        // must be stored before BackdropArt reads it.
        const bool hadPortrait = std::exchange(_hasPortrait, _portraitSprite != nullptr);
        if (!background) return;
        const BackdropArtPlan plan = BackdropArt();
        // A block that never showed a portrait keeps the sprite that its template gave it.
        if (plan.UseSprite || hadPortrait) background->sprite = _portraitSprite;
        background->preserveAspect = plan.PreserveAspect;
        background->color = plan.Color;
    };
    base::Guarded(Tag() + " 立绘没套上（背景还是纯色方块，不影响战斗）：", apply, base::LogLevel::Warning);
}

Ref<Image> EnemySlotView::ResolveFrameImage() const {
    // An assigned frame wins. Otherwise the image on the fill's parent serves as the frame, and
    // with no fill there is nothing to search from.
    if (healthBarFrame || !healthFill) return healthBarFrame;
    const Ref<Node> parent = healthFill->Owner().Parent();
    return parent ? parent->Get<Image>() : nullptr;
}

Color EnemySlotView::FillColor() const {
    // White leaves the sprite's own colours untinted; the plain bar gets its colour from the
    // field.
    return _fillUsesSprite ? Color::White() : healthColor;
}

BackdropArtPlan EnemySlotView::BackdropArt() const {
    return ResolveBackdropArt(_hasPortrait, BackdropState(), idleColor, targetableColor, deadColor);
}

// Diagnostics.

std::string EnemySlotView::DescribeClickable() const {
    // Reports the first obstacle only, going from the button itself through its graphic to the
    // handler and the listener. The order matters, as each test dereferences what an earlier one
    // found present.
    if (!targetButton) return "【没有按钮组件：这个槽位永远点不动】";
    if (!targetButton->targetGraphic) return NoTargetGraphic;
    if (!targetButton->targetGraphic->pointerTarget) return "【pointerTarget=false：点击穿过去了】";
    if (!targetButton->interactable) return "【interactable=false：收得到射线但不会触发】";
    if (!targetButton->IsEnabled()) return "【按钮组件没启用】";
    if (!_onClicked) return "【回调是空的：Bind 之后被 Unbind 或停用清掉了 —— 点下去连日志都不会有】";
    if (!_clickListener) return "【监听器没挂上：Bind 或启用的时候没接上 —— 点了连日志都不会有】";
    return "可以点（回调字段有值，监听器已挂上）";
}

std::string EnemySlotView::DescribeClickReceiver() const {
    if (!targetButton) return "不需要";
    if (!targetButton->targetGraphic) return NoTargetGraphic;
    return targetButton->targetGraphic->pointerTarget ? "true" : "【false：点不到】";
}

// Visits the authored fields only; the binding and the subscriptions are runtime state and are
// left out.
void EnemySlotView::VisitFields(FieldVisitor& visit) {
    visit("nameText", nameText);
    visit("hpText", hpText);
    visit("intentText", intentText);
    visit("healthFill", healthFill);
    visit("healthBarFrame", healthBarFrame);
    visit("useHealthBarArt", useHealthBarArt);
    visit("shieldText", shieldText);
    visit("shieldGroup", shieldGroup);
    visit("targetButton", targetButton);
    visit("background", background);
    visit("targetMark", targetMark);
    visit("idleColor", idleColor);
    visit("targetableColor", targetableColor);
    visit("deadColor", deadColor);
    visit("healthColor", healthColor);
    visit("hideWhenDead", hideWhenDead);
    visit("logSlot", logSlot);
}

}  // namespace battle_screen
