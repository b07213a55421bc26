/*
 * Builds one cell from an icon, a glyph over it and a badge below, and refills these parts each
 * time the bar redraws. Create must come first, since Apply writes to the parts without checking
 * them. Both kinds of cell go through Apply: a page cell is simply one without a bound buff. A
 * click that passes the double click rule runs the handler that the last Apply stored.
 */
#include "battle_screen/units/buff_icon_cell.h"

#include "base/format.h"
#include "battle_screen/units/buff_grid.h"
#include "engine/widgets/builders.h"
#include "rules/buffs/buff_data.h"
#include "rules/buffs/buff_instance.h"
#include "ui/screens/double_click.h"
#include "ui/text/battle_hud_font.h"

namespace battle_screen {

using namespace engine;

namespace {

TextStyle CellTextStyle(int fontSize) {
    TextStyle style = CentredLine(fontSize);
    style.font = ui::BattleHudFont::Resolve();
    return style;
}

/// Lays the text out at the size it has on the screen, and takes the bar's scale off its node again.
void SetScaledText(Label& label, std::string text, int baseFontSize, float textScale) {
    label.text = std::move(text);
    label.fontSize = buff_grid::FontSizeFor(baseFontSize, textScale);
    // At scale 0.5 a base size of 42 is laid out at 21, and the node is scaled by 2, so that the
    // two scales cancel out and the text is drawn at the size it was laid out for.
    label.Owner().transform.scale = Vec2{1, 1} / buff_grid::SafeTextScale(textScale);
}

}  // namespace

Ref<BuffIconCell> BuffIconCell::Create(Ref<Node> parent, std::string name) {
    const Transform place = place::At(anchor::TopLeft, {}, {buff_grid::CellSize, buff_grid::CellSize});
    const Ref<BuffIconCell> cell = MakeNode(parent, std::move(name), place)->Add<BuffIconCell>();
    cell->BuildParts();
    return cell;
}

void BuffIconCell::BuildParts() {
    constexpr Vec2 strip{0, buff_grid::BadgeStripHeight};
    // The strip is left free at the bottom for the badge.
    _icon = MakeImage(&Owner(), IconObjectName, place::Between(anchor::BottomLeft, anchor::TopRight, strip));
    _icon->pointerTarget = true;
    _icon->preserveAspect = true;

    // The glyph is a child of the icon's node, so the icon has to be made before it.
    _glyph = MakeLabel(IconRect(), GlyphObjectName, place::Stretched(), "", BuffColorOnDark,
                       CellTextStyle(GlyphBaseFontSize));

    // The strip's width of 0 is added to anchors that span the cell, so the badge is as wide as
    // the cell and 36 high.
    Transform badge = place::At(anchor::Bottom, {}, strip);
    badge.anchorMin = anchor::BottomLeft;
    badge.anchorMax = anchor::BottomRight;
    _stacks = MakeLabel(&Owner(), StacksObjectName, badge, "", StacksColor, CellTextStyle(StacksBaseFontSize));
    _stacks->pointerTarget = true;
    // The badge stands on the battle's background, which may be as light as it is.
    _stacks->outlineColor = IconFallbackColor;
    _stacks->outlineWidth = 2;
}

void BuffIconCell::Apply(std::shared_ptr<rules::BuffInstance> buff, std::string glyph, std::string stacks,
                         float textScale, ClickHandler onClick) {
    // The buff is read for its icon and colour here, before it is moved into the cell below.
    // Without a buff there is no icon, so the glyph is shown, in the colour of a helpful buff.
    ApplyVisual(std::move(glyph), buff ? buff->Data()->Icon() : nullptr,
                buff && buff->IsDebuff() ? DebuffColorOnDark : BuffColorOnDark, std::move(stacks), textScale);
    SetBoundBuff(std::move(buff));
    _onClick = std::move(onClick);
}

void BuffIconCell::ApplyOverflow(std::string glyph, std::string stacks, float textScale, ClickHandler onClick) {
    // The null buff clears what the cell held before, so a reused cell no longer opens the
    // description of an old buff.
    Apply(nullptr, glyph.empty() ? OverflowGlyph : std::move(glyph), std::move(stacks), textScale, std::move(onClick));
}

void BuffIconCell::ApplyVisual(std::string glyph, const Sprite* icon, Color glyphColor, std::string stacks,
                               float textScale) {
    const bool showGlyph = UseGlyphFallback(icon);
    _icon->sprite = icon;
    // White leaves the icon's own colours as they are; without an icon, the image is the dark
    // square behind the glyph.
    _icon->color = showGlyph ? IconFallbackColor : Color::White();
    _glyph->Owner().SetActive(showGlyph);
    _glyph->color = glyphColor;
    // A glyph that is not needed is emptied as well as hidden, so no text of an earlier buff stays
    // behind.
    SetScaledText(*_glyph, showGlyph ? std::move(glyph) : "", GlyphBaseFontSize, textScale);
    SetScaledText(*_stacks, std::move(stacks), StacksBaseFontSize, textScale);
}

void BuffIconCell::SetCellLayout(Vec2 topLeftAnchoredPosition, float size) {
    // Only the cell's own node is set; the parts follow through their anchors, while the badge
    // keeps its fixed height.
    Owner().transform.position = topLeftAnchoredPosition;
    Owner().transform.size = {size, size};
}

bool BuffIconCell::HasSprite() const {
    return _icon && _icon->sprite.Get();
}

Ref<Node> BuffIconCell::IconRect() const {
    // Null until the parts are built.
    return _icon ? &_icon->Owner() : nullptr;
}

void BuffIconCell::OnPointerClick(const PointerEvent& event) {
    // Other buttons are dropped before the double click rule sees them.
    if (event.button != MouseButton::Left) return;
    // The description that a click opens covers the screen: its second half must not close it again at once.
    const auto meaning = [this] {
        // The text follows what the cell holds now: the buff's name, or the turning of the page
        // when no buff is bound.
        return _boundBuff && _boundBuff->Data() ? base::Format("打开「{}」的说明", _boundBuff->Data()->DisplayName())
                                                : std::string("Buff栏翻页");
    };
    if (!ui::DoubleClickRule::Allows(event, meaning, ui::HeldPressLog::Tagged("[Buff栏]"))) return;
    // Turning the page refills this cell, handler and all.
    if (const ClickHandler onClick = _onClick) onClick(*this);
}

}  // namespace battle_screen
