/*
 * Swaps a picture's sprite on waking when the run's marks hold the named object of this scene as
 * consumed, and otherwise leaves the renderer as it was.
 */
#include "world/encounter/sprite_once_consumed.h"

#include "base/log.h"
#include "engine/assets/field_visitor.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "run/marks/scene_marks.h"

namespace world {

void SpriteOnceConsumed::VisitFields(engine::FieldVisitor& visit) {
    visit("renderer", renderer);
    visit("consumedPath", consumedPath);
    visit("sprite", sprite);
}

void SpriteOnceConsumed::OnWake() {
    if (!renderer) renderer = Owner().Get<engine::SpriteRenderer>();
    if (!sprite || !run::SceneMarks::IsConsumed(Owner().SceneName(), consumedPath)) return;
    // Checked last, so a missing renderer is reported only when a swap is due.
    if (!renderer) return base::LogWarning("[换图] 「{}」上没有要换图的 SpriteRenderer。", Owner().Name());
    renderer->sprite = sprite;
    base::LogInfo("[换图] 「{}」已经用掉了 → 「{}」换成 {}", consumedPath, renderer->Owner().Name(), sprite->Name());
}

}  // namespace world
