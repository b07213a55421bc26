/*
 * Keeps the player still for as long as at least one overlay holds on. The state from before the
 * first hold is shared in `frozen`, and each `PlayerFreeze` only remembers whether it is counted
 * there. `Hold` stops the body or else the clock, and the last `Release` puts back what was
 * recorded.
 */
#include "encounters/overlay/player_freeze.h"

#include <optional>

#include "base/scope.h"
#include "engine/clock.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "ui/screens/ui_input.h"

namespace encounters {
namespace {

/// What all holds share: how things stood before the first of them.
struct Frozen {
    int holds = 0;
    engine::Ref<engine::Body> body;
    bool bodyWasSimulated = true;
    /// Set while we, and not the screen manager, keep the clock stopped.
    std::optional<float> clockScale;
};

Frozen frozen;

void FindPlayerBody() {
    const engine::Ref<engine::Node> player = engine::Scenes::FindByTag("Player");
    frozen.body = player ? player->Get<engine::Body>() : nullptr;
    // Has to be read before `Still` switches the physics off, or the release would restore the
    // wrong state.
    if (frozen.body) frozen.bodyWasSimulated = frozen.body->simulated;
}

void StopClock() {
    if (ui::UIInput::IsTimePaused()) return;
    const float scale = engine::Clock::Scale();
    // A clock that already stands is recorded as 1, so that the release sets it running.
    frozen.clockScale = scale > 0 ? scale : 1;
    engine::Clock::SetScale(0);
}

void Still(engine::Body& body, bool simulated) {
    body.velocity = {};
    body.simulated = simulated;
}

}  // namespace

void PlayerFreeze::ResetStatics() {
    frozen = {};
}

bool PlayerFreeze::Hold() {
    // Counts an overlay once, however many frames it calls this.
    if (base::FirstTime(_holding)) ++frozen.holds;
    if (!frozen.body) FindPlayerBody();
    // Repeated on every call, which undoes what other code did to the body since the last one.
    if (frozen.body) Still(*frozen.body, false);
    if (frozen.body || frozen.clockScale) return true;
    StopClock();
    return false;
}

void PlayerFreeze::Release() {
    // With two holds the first release leaves 1 and stops here; the second reaches 0 and restores.
    if (!std::exchange(_holding, false) || --frozen.holds > 0) return;
    const Frozen before = std::exchange(frozen, {});
    if (before.body) Still(*before.body, before.bodyWasSimulated);
    if (before.clockScale && !ui::UIInput::IsTimePaused()) engine::Clock::SetScale(*before.clockScale);
}

}  // namespace encounters
