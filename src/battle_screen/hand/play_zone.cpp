/*
 * Decides whether a screen position lies in the area where cards are dropped to be played, and
 * shows that area during a drag. The area is the configured node's rectangle or, without one, a
 * centred share of the screen. Each update looks for a dragged card that is played by dropping it
 * there, builds the overlay the first time one is found, and then just switches it on and off.
 */
#include "battle_screen/hand/play_zone.h"

#include <algorithm>

#include "base/numbers.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/hand/hand_row.h"
#include "battle_screen/screen/hud_context.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_visitor.h"
#include "engine/platform/screen.h"
#include "engine/widgets/builders.h"
#include "rules/cards/card_instance.h"
#include "ui/text/battle_hud_font.h"

namespace battle_screen {

using engine::Rect;
using engine::Vec2;
using rules::TargetMode;
namespace place = engine::place;

namespace {

constexpr engine::Color ZoneColor{0.45f, 1, 0.55f, 0.1f};
constexpr engine::Color ZoneTextColor{0.75f, 1, 0.8f, 0.55f};
constexpr float ZoneFontSize = 26;
constexpr engine::Color BackingColor{0.02f, 0.05f, 0.05f, 0.85f};
constexpr Vec2 BackingOffset{10, -10};
constexpr Vec2 BackingSize{196, 48};

// Cards that aim at a single enemy, a hand card or a discarded card do not light up the zone;
// every other mode does.
bool DropsIntoPlayZone(const rules::CardPtr& card) {
    if (!card) return false;
    const TargetMode mode = card->Targeting();
    return mode != TargetMode::SingleEnemy && mode != TargetMode::HandCard && mode != TargetMode::DiscardCard;
}

}  // namespace

void PlayZoneSettings::VisitFields(engine::FieldVisitor& visit) {
    visit("playZone", playZone);
    visit("defaultPlayZoneWidth", defaultPlayZoneWidth);
    visit("defaultPlayZoneHeight", defaultPlayZoneHeight);
}

bool PlayZone::IsInsidePlayZone(Vec2 screenPosition) const {
    return WorldRect().Contains(screenPosition);
}

Rect PlayZone::WorldRect() const {
    if (settings.playZone) return settings.playZone->WorldRect();
    const Rect screen = engine::Screen::Bounds();
    // With shares of 0.5 and 0.4, a 1920 by 1080 screen gives a zone of 960 by 432 round its
    // centre.
    return Rect::Around(screen.Centre(), screen.Size() * DefaultShares());
}

Vec2 PlayZone::DefaultShares() const {
    // Clamped, so that a setting of 1.3 means the full width and a negative one means none.
    return {base::Clamp01(settings.defaultPlayZoneWidth), base::Clamp01(settings.defaultPlayZoneHeight)};
}

void PlayZone::UpdatePlayZoneHint() {
    const bool wanted = std::ranges::any_of(_row.CardViews(), [](engine::Ref<CardView> view) {
        return view && view->IsDragging() && DropsIntoPlayZone(view->Card());
    });
    if (wanted) EnsurePlayZoneHint();
    // Runs on every update, so the overlay goes when the card is let go; before the first such
    // drag there is nothing to hide.
    if (_playZoneHint) _playZoneHint->SetActive(wanted);
}

void PlayZone::EnsurePlayZoneHint() {
    if (_playZoneHint) return;
    // The same shares as in `WorldRect`, here as anchors: 0.5 and 0.4 run from 0.25 to 0.75 across
    // and from 0.3 to 0.7 in height.
    const Rect anchors = Rect::Around(engine::anchor::Centre, DefaultShares());
    const engine::Transform box =
        settings.playZone ? settings.playZone->transform : place::Between(anchors.min, anchors.max);
    _playZoneHint = &MakeImage(&_hud.Root(), "PlayZoneHint", box, ZoneColor)->Owner();
    // Above the art and below every control.
    _playZoneHint->SetSiblingIndex(_hud.BattleArt() ? 1 : 0);

    // The edge is optional: if the sprite does not load, the tinted box and its label still show.
    if (const auto* edge = engine::Assets::Load<engine::Sprite>("Art/UI/Card/Brackets")) {
        MakeImage(_playZoneHint, "Edge", place::Stretched(), ZoneTextColor, edge);
    }
    engine::TextStyle style = engine::CentredLine(ZoneFontSize);
    style.bold = true;
    style.font = ui::BattleHudFont::Resolve();
    // In the middle it would lie behind an enemy, and without a backing it is lost on a busy floor.
    engine::Node& backing = MakeImage(_playZoneHint, "Backing", place::Stretched(), BackingColor)->Owner();
    backing.transform.Place(engine::anchor::TopLeft, engine::anchor::TopLeft, BackingOffset, BackingSize);
    MakeLabel(&backing, "Label", place::Stretched(), "拖到这里出牌", ZoneTextColor, style);
}

}  // namespace battle_screen
