/*
 * Turns keyboard and touch input into a direction on each update, and writes it to the body as
 * velocity on each physics step. Stop clears the touch value, the direction and the velocity
 * together, so that no later step revives the old movement.
 */
#include "world/player/map_player_mover.h"

#include "base/numbers.h"
#include "documents/inbox/mail_inbox.h"
#include "engine/assets/field_visitor.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/scene/node.h"

namespace world {

engine::Vec2 WalkDirection(engine::Vec2 keyboardAxes, float touchHorizontal) {
    // Clamping first keeps a key and a touch button held together from counting double: with x 1,
    // y 1 and touch 1, the result is about (0.71, 0.71) instead of leaning toward the horizontal.
    return engine::Vec2{base::Clamp(keyboardAxes.x + touchHorizontal, -1.0f, 1.0f), keyboardAxes.y}.Normalized();
}

void MapPlayerMover::SetInputEnabled(bool enabled) {
    inputEnabled = enabled;
    if (!enabled) Stop();
}

void MapPlayerMover::SetHorizontal(float value) {
    _touchHorizontal = base::Clamp(value, -1.0f, 1.0f);
}

void MapPlayerMover::VisitFields(engine::FieldVisitor& visit) {
    visit("speed", speed);
    visit("inputEnabled", inputEnabled);
}

void MapPlayerMover::AddCompanions(engine::Node& node) {
    node.GetOrAdd<engine::Body>();
}

void MapPlayerMover::OnWake() {
    _body = Owner().Get<engine::Body>();
    _body->gravityScale = 0;
    _body->freezeRotation = true;
}

void MapPlayerMover::OnUpdate() {
    // An open inbox leaves inputEnabled alone, so keyboard walking resumes by itself once it
    // closes; a touch value has to be set again.
    if (!inputEnabled || documents::MailInbox::IsOpen()) return Stop();
    const engine::Vec2 axes{engine::Input::Axis("Horizontal").value_or(0), engine::Input::Axis("Vertical").value_or(0)};
    _direction = WalkDirection(axes, _touchHorizontal);
}

void MapPlayerMover::OnPhysicsStep() {
    // A negative speed counts as 0, as it would otherwise walk the body backwards.
    if (_body) _body->velocity = _direction * std::max(speed, 0.0f);
}

void MapPlayerMover::OnDisable() {
    Stop();
}

void MapPlayerMover::Stop() {
    _touchHorizontal = 0;
    _direction = {};
    if (_body) _body->velocity = {};
}

}  // namespace world
