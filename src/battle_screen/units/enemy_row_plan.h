#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"

// How the enemies' slots are spread over the screen, in canvas units from its left edge.
namespace battle_screen {

/// Between the player's panel and the band.
inline constexpr float EnemyRowLeftGap = 30;
inline constexpr float EnemyRowRightMargin = 40;
/// At both edges, when the row needs the whole canvas.
inline constexpr float EnemyRowScreenMargin = 20;

struct EnemyRowPlan {
    std::vector<float> Centers;
    /// Between the edges of neighbours.
    float Gap = 0;
    float Span = 0;
    bool GapCompressed = false;
    bool UsesWholeCanvas = false;
    bool OverflowsCanvas = false;

    int Count() const { return static_cast<int>(Centers.size()); }
    std::string ToString() const;
};

/// Where the row belongs: right of the player's panel.
engine::Rect EnemyRowBandInCanvas(float canvasWidth, float canvasHeight);
/// As near to `preferred` as keeps the row between the two edges; their middle when it does not fit.
float ClampRowCenter(float preferred, float span, float left, float right);
/// The gap that slots of the base width have at this distance between their centres.
float ResolveEnemyEdgeGap(float enemySpacing, float baseSlotWidth);

/// Centres the row on the area. One too wide for the band first closes its gaps, then takes the whole canvas, and at
/// last runs off both edges; slots never overlap.
EnemyRowPlan PlanEnemyRow(std::span<const float> widths, float preferredGap, float areaCenterX, float canvasWidth,
                          float canvasHeight);
/// Warns of a row that has left the band.
void LogEnemyRow(const EnemyRowPlan& plan, std::span<const float> widths, float areaCenterX, float canvasWidth);

}  // namespace battle_screen
