#pragma once

#include "battle_screen/hand/fwd.h"
#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace battle_screen {

struct PlayZoneSettings {
    /// Without it, the zone is a centred box with these shares of the screen.
    engine::Ref<engine::Node> playZone;
    float defaultPlayZoneWidth = 0.55f;
    float defaultPlayZoneHeight = 0.35f;

    void VisitFields(engine::FieldVisitor& visit);
};

/// The area in which a card that needs no enemy is dropped to play it, and the overlay that shows it meanwhile.
class PlayZone {
public:
    PlayZoneSettings settings;

    PlayZone(HudContext& hud, const HandRow& row) : _hud(hud), _row(row) {}

    bool IsInsidePlayZone(engine::Vec2 screenPosition) const;
    /// On the logical screen.
    engine::Rect WorldRect() const;
    void UpdatePlayZoneHint();

private:
    /// Its size in fractions of the screen.
    engine::Vec2 DefaultShares() const;
    void EnsurePlayZoneHint();

    HudContext& _hud;
    const HandRow& _row;
    engine::Ref<engine::Node> _playZoneHint;
};

}  // namespace battle_screen
