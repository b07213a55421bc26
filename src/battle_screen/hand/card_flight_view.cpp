/*
 * Builds short-lived nodes that glide from one pose to another, some of them fading, and remove
 * themselves on arrival. The spawning functions make or take over a node and pass it to Init,
 * which places it in the layer and attaches the component with its route. From then on OnUpdate
 * drives it frame by frame. A count shared by the flights goes up on wake and down on destruction.
 */
#include "battle_screen/hand/card_flight_view.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "engine/assets/assets.h"
#include "engine/clock.h"
#include "engine/widgets/builders.h"
#include "ui/text/battle_hud_font.h"

namespace battle_screen {

using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr float MinDuration = 0.01f;
constexpr float ChipFontSize = 18;

int activeCount = 0;

// Starts and ends slowly: a progress of 0.25 gives 0.0625 * 2.5 = 0.156, while 0.5 stays 0.5. The
// clamp makes anything past 1 land exactly on the end.
float Smooth(float progress) {
    const float t = base::Clamp01(progress);
    return t * t * (3 - 2 * t);
}

CardFlightView::Pose Evaluate(float progress, const CardFlightView::Pose& from, const CardFlightView::Pose& to) {
    const float eased = Smooth(progress);
    return {base::Lerp(from.position, to.position, eased), base::Lerp(from.scale, to.scale, eased)};
}

float EvaluateAlpha(float progress, float fromAlpha, float toAlpha) {
    return base::Lerp(fromAlpha, toAlpha, Smooth(progress));
}

CardFlightView::Route Rise(Vec2 from, float distance, float duration) {
    return {.from = {from}, .to = {from + Vec2{0, distance}}, .duration = duration};
}

/// Destroys a node that never became a flight.
class DestroyUnlessFlying {
public:
    explicit DestroyUnlessFlying(Ref<Node> node) : _node(node) {}
    DestroyUnlessFlying(const DestroyUnlessFlying&) = delete;
    ~DestroyUnlessFlying() {
        // Init attaches the component, so a node without one here was left behind by an exception.
        if (_node && !_node->Get<CardFlightView>()) _node->Destroy();
    }

private:
    Ref<Node> _node;
};

}  // namespace

Ref<CardFlightView> CardFlightView::Spawn(const Layer& layer, const Chip& chip, Route route) {
    return Build(layer, chip, std::move(route), false);
}

Ref<CardFlightView> CardFlightView::SpawnExhaust(const Layer& layer, const Chip& chip, Vec2 from, float riseDistance,
                                                 float duration) {
    return Build(layer, chip, Rise(from, riseDistance, duration), true);
}

Ref<CardFlightView> CardFlightView::SpawnFade(const Layer& layer, Ref<Node> visual, Vec2 from, float riseDistance,
                                              float duration) {
    // On this return the visual is untouched and still the caller's to destroy; from the guard on,
    // a failure destroys it.
    if (!layer.container || !visual) return {};
    const DestroyUnlessFlying guard(visual);
    MakeInert(*visual);
    return Init(*visual, layer, Rise(from, riseDistance, duration), true);
}

void CardFlightView::MakeInert(Node& root) {
    // Inactive children are included, so that one switched on later doesn't take the pointer
    // either.
    for (const auto& graphic : root.GetAllInChildren<engine::Graphic>(engine::Inactive::Include)) {
        graphic->pointerTarget = false;
    }
    for (const auto& control : root.GetAllInChildren<engine::Selectable>(engine::Inactive::Include)) {
        control->interactable = false;
        control->SetEnabled(false);
    }
}

Ref<CardFlightView> CardFlightView::Build(const Layer& layer, const Chip& chip, Route route, bool fadeOut) {
    if (!layer.container) return {};
    Node& node =
        MakeImage(layer.container, fadeOut ? "CardExhaust" : "CardFlight", engine::place::Centred({}, chip.size),
                  chip.bodyColor, engine::Assets::Load<engine::Sprite>("Art/UI/Card/Chip"))
            ->Owner();
    const DestroyUnlessFlying guard(&node);
    if (!chip.label.empty()) {
        engine::TextStyle style = engine::CentredLine(ChipFontSize);
        style.font = ui::BattleHudFont::Resolve();
        MakeLabel(&node, "Label", engine::place::Stretched(), chip.label, chip.labelColor, style);
    }
    return Init(node, layer, std::move(route), fadeOut);
}

Ref<CardFlightView> CardFlightView::Init(Node& node, const Layer& layer, Route route, bool fadeOut) {
    node.SetParent(layer.container);
    // Going last first keeps this node from counting in the index of drawBefore. With two other
    // children and drawBefore at 1, the node moves from 2 to 1 and drawBefore up to 2.
    node.SetAsLastSibling();
    node.transform.Place(engine::anchor::Centre, engine::anchor::Centre, {}, node.transform.size);
    // An index means something only under one parent, so a drawBefore from elsewhere is ignored
    // and the flight stays on top.
    if (layer.drawBefore && layer.drawBefore->Parent() == layer.container) {
        node.SetSiblingIndex(layer.drawBefore->SiblingIndex());
    }
    if (fadeOut) {
        const auto group = node.GetOrAdd<engine::CanvasGroup>();
        group->alpha = 1;
        group->interactable = false;
        group->blocksPointer = false;
    }

    // OnUpdate divides by the duration, so 0 or less must not get through.
    route.duration = std::max(MinDuration, route.duration);
    route.delay = std::max(0.0f, route.delay);
    const Ref<CardFlightView> flight = node.GetOrAdd<CardFlightView>();
    flight->_route = std::move(route);
    flight->_fadeOut = fadeOut;
    // Posed at once, because OnUpdate leaves the node alone until the delay is over.
    flight->ApplyPose(flight->_route.from);
    return flight;
}

void CardFlightView::OnWake() {
    ++activeCount;
}

void CardFlightView::OnDestroy() {
    --activeCount;
}

void CardFlightView::OnUpdate() {
    _elapsed += engine::Clock::RealDelta();
    // With a delay of 0.1 and a duration of 0.2, an elapsed time of 0.2 gives 0.5. Below 0 the
    // flight is still waiting.
    const float progress = (_elapsed - _route.delay) / _route.duration;
    if (progress < 0) return;

    // An answer replaces the stored end point, which is how the last one stays when a later call
    // gives none.
    if (_route.followTarget) _route.to.position = _route.followTarget().value_or(_route.to.position);
    ApplyPose(Evaluate(progress, _route.from, _route.to));
    if (_fadeOut) Owner().GetOrAdd<engine::CanvasGroup>()->alpha = EvaluateAlpha(progress, 1, 0);
    if (progress >= 1) Owner().Destroy();
}

void CardFlightView::ApplyPose(const Pose& pose) {
    Owner().SetWorldPosition(pose.position);
    Owner().transform.scale = {pose.scale, pose.scale};
}

int CardFlightView::ActiveCount() {
    return activeCount;
}

void CardFlightView::ResetStatics() {
    activeCount = 0;
}

}  // namespace battle_screen
