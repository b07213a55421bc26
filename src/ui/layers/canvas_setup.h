#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"

// Steps that make an authored or a fresh node into one of our canvases.
namespace ui {

/// Gives the node a scaler that fits 1920×1080 to the screen, halfway between width and height.
engine::CanvasScaler& ScaleWithScreen(engine::Node& node);

void SortAt(engine::Canvas& canvas, int sortingOrder);

/// Wholly there and taking input, or neither.
void SetGroupShown(engine::CanvasGroup& group, bool shown);

}  // namespace ui
