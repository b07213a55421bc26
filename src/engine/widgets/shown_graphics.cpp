/*
 * Flattens the scene trees into one list of graphics, each with the placement, clip, alpha and
 * canvas that its ancestors give it. Collect walks depth first and passes its state by value, so
 * what a node changes reaches its descendants but not its siblings. A parent is listed before its
 * children and so lies behind them, until the final sort puts the canvases in order.
 */
#include "engine/widgets/shown_graphics.h"

#include "base/numbers.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/enabled_components.h"
#include "engine/widgets/graphic.h"

namespace engine {
namespace {

// Rectangles that lie apart give an empty one instead of an inverted one: spans 0 to 10 and 20 to
// 30 become 20 to 20.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    return {min, {base::Clamp(a.max.x, min.x, b.max.x), base::Clamp(a.max.y, min.y, b.max.y)}};
}

void EnterCanvas(Canvas& canvas, ShownGraphic& state) {
    if (!state.canvas) state.placement = canvas.DrivenPlacement();
    // A nested canvas inherits order and clip unless it overrides sorting; then it also escapes
    // the masks above it.
    if (!state.canvas || canvas.overrideSorting) {
        state.sortingOrder = canvas.sortingOrder;
        state.clip.reset();
    }
    state.canvas = &canvas;
    // Replaced even by null, so graphics under a nested canvas without an enabled raycaster take
    // no hits.
    state.raycaster = EnabledOn<Raycaster>(canvas.Owner());
}

void EnterGroup(const CanvasGroup& group, ShownGraphic& state) {
    // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner group ignores
    // its parents.
    state.alpha = base::Clamp01(group.alpha) * (group.ignoreParentGroups ? 1 : state.alpha);
    state.blocksPointer = group.blocksPointer && (group.ignoreParentGroups || state.blocksPointer);
}

/// `state` comes in as the parent left it.
void Collect(const Node& node, ShownGraphic state, std::vector<ShownGraphic>& shown) {
    if (!node.IsActive()) return;
    if (state.canvas) state.placement = state.placement.Of(node.transform);
    if (const Ref<Canvas> canvas = node.Get<Canvas>()) {
        // Leaves out the whole subtree, including canvases nested in it.
        if (!canvas->IsEnabled()) return;
        EnterCanvas(*canvas, state);
    }
    if (const CanvasGroup* group = EnabledOn<CanvasGroup>(node)) EnterGroup(*group, state);
    if (state.canvas) {
        state.graphic = EnabledOn<Graphic>(node);
        // Listed before the mask narrows the clip, so a mask cuts its descendants and not its own
        // graphic.
        if (state.graphic) shown.push_back(state);
        if (node.ChildCount() > 0 && EnabledOn<RectMask>(node)) {
            state.clip = state.clip ? Intersection(*state.clip, state.ScreenBounds()) : state.ScreenBounds();
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) Collect(node.ChildAt(i), state, shown);
}

}  // namespace

std::vector<ShownGraphic> ShownGraphics() {
    std::vector<ShownGraphic> shown;
    for (const Ref<Node>& root : Scenes::Roots()) Collect(*root, {}, shown);
    // Stability keeps the tree order among graphics of equal sorting order.
    std::ranges::stable_sort(shown, {}, &ShownGraphic::sortingOrder);
    return shown;
}

}  // namespace engine
