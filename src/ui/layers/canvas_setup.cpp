/*
 * Applies the shared settings for scaling, sorting and showing canvases to the nodes and widgets
 * it is given.
 */
#include "ui/layers/canvas_setup.h"

#include "engine/platform/screen.h"

namespace ui {

engine::CanvasScaler& ScaleWithScreen(engine::Node& node) {
    // An existing scaler is reused, so a second call only sets the same values again.
    engine::CanvasScaler& scaler = *node.GetOrAdd<engine::CanvasScaler>();
    scaler.scaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = engine::Screen::ReferenceSize;
    scaler.screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
    scaler.matchWidthOrHeight = 0.5f;
    return scaler;
}

void SortAt(engine::Canvas& canvas, int sortingOrder) {
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
}

void SetGroupShown(engine::CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1 : 0;
    group.interactable = shown;
    // Being invisible does not stop a group from catching the pointer, so this follows `shown`
    // too.
    group.blocksPointer = shown;
}

}  // namespace ui
