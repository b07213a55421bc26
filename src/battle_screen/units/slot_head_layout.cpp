/*
 * Places a slot's health bar, name, intent and health digits relative to the slot's rectangle, and
 * sets the scale and look of its texts. `SetBattleScale` and `Reapply` lead back to
 * `ApplyHeadMountedHealthBar`, which runs `LayOutHead` under a guard. The layout depends on the
 * battle scale, the number of intent rows and the stored canvas metrics. `SetHudLayoutMetrics`
 * only stores its values, so it has to be called before the layout that is to use them. The
 * widgets belong to the view behind `_slot`, and an empty one is passed over.
 */
#include "battle_screen/units/slot_head_layout.h"

#include <utility>

#include "base/guarded.h"
#include "battle/enemies/enemy_data.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "battle_screen/units/safe_numbers.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/text/reward_text.h"

namespace battle_screen {

using namespace engine;
using namespace slot_layout;

namespace {

/// The template may ask for a wider one.
constexpr float TextOutlineWidth = 1;

/// Centres a part of the slot on a rectangle that is measured from the slot's own origin.
void PlaceAboveHead(Node& part, const Node& slot, const Rect& local, Vec2 size) {
    // The part is anchored to the slot's top, so the offset is taken from there: with the top at y
    // = 100, a rectangle centred on y = 130 gives an offset of 30.
    part.transform.Place(anchor::Top, anchor::Centre, local.Centre() - slot.LocalRect().PointAt(anchor::Top), size);
}

/// A label that the template has put into a group of its own stays where it is.
void PlaceLabel(Label& label, const Node& slot, const Rect& local, Vec2 size) {
    // The offset is worked out against the slot, so under another parent the same numbers would
    // land elsewhere.
    if (label.Owner().Parent() == &slot) PlaceAboveHead(label.Owner(), slot, local, size);
}

/// The texts stand on portraits and backgrounds of any colour.
void MakeReadable(Label& label, int fontSize, Color color) {
    label.fontSize = fontSize;
    label.wrap = false;
    label.color = color;
    label.outlineColor = SlotHeadLayout::HpTextOutlineColor;
    label.outlineWidth = std::max(label.outlineWidth, TextOutlineWidth);
}

void MakeNameReadable(Label& name) {
    MakeReadable(name, EnemyNameFontSize, ui::RewardText::PanelInk::Ink);
}

void MakeIntentReadable(Label& intent) {
    MakeReadable(intent, IntentFontSize, SlotHeadLayout::IntentTextColor);
    intent.alignment = TextAlignment::Centre;
    intent.overflow = TextOverflow::Shown;
}

void MakeHpTextReadableOnBar(Label& digits) {
    MakeReadable(digits, EnemyHpTextFontSize, ui::RewardText::PanelInk::Ink);
    digits.alignment = TextAlignment::Centre;
    // As the last sibling, the text is drawn over a bar that shares its parent.
    digits.Owner().SetAsLastSibling();
}

}  // namespace

void SlotHeadLayout::ApplyHeadMountedHealthBar() {
    // A failure does not reach the caller, and the parts placed before it keep their new
    // positions.
    if (const auto failure = base::Attempt([this] { LayOutHead(); })) {
        WarnHeadHpBarOnce(
            base::Format("{} 血量块（数字 + 头顶血条）没摆成（它们留在模板给的位置；不影响战斗数值与点击）：{}",
                         _slot.Tag(), failure->Text()));
    }
}

void SlotHeadLayout::Reapply() {
    // Does nothing until a layout has got as far as placing the health digits, so a slot that was
    // never laid out this way keeps the template's places.
    if (_headMountedLayoutApplied) ApplyHeadMountedHealthBar();
}

void SlotHeadLayout::SetBattleScale(float scale) {
    _battleScale = battle::EnemyData::ClampBattleScale(scale);
    _slot.Owner().transform.scale = SlotScaleVector(_battleScale);
    ApplyTextCounterScale(_battleScale);
    // Has to come after the counter scale, which covers every label under the slot and so
    // overwrites the intent's own scale.
    ApplyIntentTextScale();
    Reapply();
}

void SlotHeadLayout::SetHudLayoutMetrics(float canvasHeight, float slotCenterCanvasY) {
    // A height that is not finite or not above 0 leaves the stored one as it is; the centre only
    // has to be finite, so 0 and negative values count.
    _hudCanvasHeight = SafePositive(canvasHeight, _hudCanvasHeight);
    _hudCanvasSlotCenterY = SafeFinite(slotCenterCanvasY, _hudCanvasSlotCenterY);
}

void SlotHeadLayout::LayOutHead() {
    const Node& slot = _slot.Owner();
    const float height = SafeSlotSide(slot.LocalRect().Height());
    // The row count goes into both the shrink and the intent's box, so a new intent text calls for
    // a new layout.
    const int rows = _slot.intentText ? slot_text::IntentRowCount(_slot.intentText->text) : 1;
    const float shrink = EnemyHudShrink(_battleScale, rows, _hudCanvasHeight, _hudCanvasSlotCenterY, height);

    // The bar may resolve to the slot's own node, when the fill sits directly under a slot with an
    // image. Placing that would move the whole unit, and a bar outside the slot cannot be placed
    // by the slot's measures.
    if (const Ref<Node> bar = ResolveHealthBarRect(); bar && bar != &slot && bar->IsWithin(slot)) {
        const Rect local = HeadHpBarLocalRect(height, shrink);
        PlaceAboveHead(*bar, slot, local, local.Size());
    }
    // The shrink moves the texts closer together, and leaves their size alone.
    if (const Ref<Label> name = _slot.nameText) {
        PlaceLabel(*name, slot, EnemyNameLocalRect(height), {EnemyNameWidth, EnemyNameHeight});
        MakeNameReadable(*name);
    }
    if (const Ref<Label> intent = _slot.intentText) {
        PlaceLabel(*intent, slot, EnemyIntentLocalRect(height, rows, shrink),
                   {IntentBoxWidth(), IntentBoxHeight(rows)});
        MakeIntentReadable(*intent);
        ApplyIntentTextScale();
    }
    if (const Ref<Label> digits = _slot.hpText) {
        PlaceLabel(*digits, slot, HeadHpTextLocalRect(height, shrink), {HeadHpBarWidth, HpDigitsHeight});
        MakeHpTextReadableOnBar(*digits);
        _headMountedLayoutApplied = true;
    }
}

// Looks for the outermost node of the bar: the assigned frame, then the fill's parent if it has an
// image, then the fill itself. The parent is preferred because moving it carries the fill along.
// Empty when neither frame nor fill is set.
Ref<Node> SlotHeadLayout::ResolveHealthBarRect() const {
    if (_slot.healthBarFrame) return &_slot.healthBarFrame->Owner();
    if (!_slot.healthFill) return {};
    const Ref<Node> parent = _slot.healthFill->Owner().Parent();
    return parent && parent->Get<Image>() ? parent : &_slot.healthFill->Owner();
}

void SlotHeadLayout::ApplyIntentTextScale() {
    if (_slot.intentText) _slot.intentText->Owner().transform.scale = Vec2{1, 1} * IntentTextLocalScale(_battleScale);
}

void SlotHeadLayout::ApplyTextCounterScale(float slotScale) {
    const auto failure = base::Attempt([&] {
        // Inactive labels are included, so a text that is hidden now has the right scale when it
        // is shown.
        for (const auto& label : _slot.Owner().GetAllInChildren<Label>(Inactive::Include)) {
            label->Owner().transform.scale = Vec2{1, 1} * CounterTextScale(slotScale);
        }
    });
    // The flag is exchanged only after a failure, so a successful pass does not use up the one
    // warning.
    if (failure && !std::exchange(_warnedTextScale, true)) {
        base::LogWarning("{} 文字没做反向缩放（字会跟着槽位一起变大/变小，不影响战斗）：{}", _slot.Tag(),
                         failure->Text());
    }
}

void SlotHeadLayout::WarnHeadHpBarOnce(std::string_view message) {
    // The layout runs again with later changes, and a lasting failure would otherwise fill the
    // log.
    if (!std::exchange(_warnedHeadHpBar, true)) base::LogWarning(message);
}

}  // namespace battle_screen
