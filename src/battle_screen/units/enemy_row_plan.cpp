/*
 * Works out where the centres of a row of slots go, from their widths, the wished gap and the
 * canvas size. PlanEnemyRow tries the band right of the player's panel, squeezes the gaps if need
 * be, then widens to the whole canvas, and records in flags how far it had to go. LogEnemyRow
 * turns those flags into messages. Nothing here touches the scene, so the caller applies the
 * centres itself.
 */
#include "battle_screen/units/enemy_row_plan.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/hud_layout.h"
#include "battle_screen/units/safe_numbers.h"
#include "battle_screen/units/slot_layout.h"

namespace battle_screen {

using base::Decimals;

namespace {

bool Fits(float length, float room) {
    return length <= room + FitTolerance;
}

}  // namespace

std::string EnemyRowPlan::ToString() const {
    return base::Format("{} 个 间距={} 总宽={}{}{}{}", Count(), Decimals(Gap, 1), Decimals(Span, 1),
                        GapCompressed ? "（间隙已压缩）" : "", UsesWholeCanvas ? "（已放宽到整块画布）" : "",
                        OverflowsCanvas ? "（连画布都放不下，会出屏）" : "");
}

engine::Rect EnemyRowBandInCanvas(float canvasWidth, float canvasHeight) {
    constexpr float left = PlayerPanelLeftInset + PlayerPanelWidth + EnemyRowLeftGap;
    const float right = SafePositive(canvasWidth, DefaultCanvasWidth) - EnemyRowRightMargin;
    // On a canvas too narrow for the panel and margins the band has zero width; its right edge
    // never falls left of its left edge.
    return {{left, 0}, {std::max(right, left), SafePositive(canvasHeight, DefaultCanvasHeight)}};
}

float ClampRowCenter(float preferred, float span, float left, float right) {
    const float lowest = left + span / 2;
    const float highest = right - span / 2;
    // A span of 600 between 400 and 1880 allows centres from 700 to 1580, so a wish for 500
    // becomes 700. A NaN wish takes the middle, as comparisons in a clamp would not catch it.
    return lowest > highest || std::isnan(preferred) ? (left + right) / 2 : base::Clamp(preferred, lowest, highest);
}

float ResolveEnemyEdgeGap(float enemySpacing, float baseSlotWidth) {
    // A spacing of 200 with slots 160 wide leaves 40 between edges.
    return SafePositive(enemySpacing - baseSlotWidth, 0);
}

EnemyRowPlan PlanEnemyRow(std::span<const float> widths, float preferredGap, float areaCenterX, float canvasWidth,
                          float canvasHeight) {
    EnemyRowPlan plan;
    if (widths.empty()) return plan;
    float slotsWidth = 0;
    for (const float width : widths) slotsWidth += slot_layout::SafeSlotSide(width);
    const int gaps = base::Count(widths) - 1;
    const engine::Rect band = EnemyRowBandInCanvas(canvasWidth, canvasHeight);

    plan.Gap = SafePositive(preferredGap, 0);
    if (!Fits(slotsWidth + plan.Gap * gaps, band.Width())) {
        // Three slots of 300 with gaps of 100 need 1100. In a band of 1000 the spare 100 is split
        // into two gaps of 50.
        const float spare = std::max(band.Width() - slotsWidth, 0.0f);
        // Decided on the slots alone. When they exceed the band there is nothing to spare, so the
        // gap is zero and stays so on the wider canvas.
        plan.UsesWholeCanvas = !Fits(slotsWidth, band.Width());
        // A single slot has no gaps, and the test avoids dividing by zero.
        plan.Gap = gaps > 0 ? spare / gaps : 0;
        plan.GapCompressed = true;
    }
    plan.Span = slotsWidth + plan.Gap * gaps;

    float left = band.min.x;
    float right = band.max.x;
    if (plan.UsesWholeCanvas) {
        const float canvas = SafePositive(canvasWidth, DefaultCanvasWidth);
        // On a canvas narrower than both margins together they are dropped, which keeps the right
        // edge from passing the left one.
        left = canvas < 2 * EnemyRowScreenMargin ? 0 : EnemyRowScreenMargin;
        right = canvas - left;
        plan.OverflowsCanvas = !Fits(plan.Span, right - left);
    }

    // From here on this is the left edge of the next slot. Widths 100 and 200 with a gap of 20,
    // starting at 0, give centres 50 and 220.
    float x = ClampRowCenter(areaCenterX, plan.Span, left, right) - plan.Span / 2;
    for (const float given : widths) {
        const float width = slot_layout::SafeSlotSide(given);
        plan.Centers.push_back(x + width / 2);
        x += width + plan.Gap;
    }
    return plan;
}

// The widths must be those the plan was made from, in the same order, since they are read by the
// index of each centre.
void LogEnemyRow(const EnemyRowPlan& plan, std::span<const float> widths, float areaCenterX, float canvasWidth) {
    std::vector<std::string> extents;
    extents.reserve(plan.Centers.size());
    for (int i = 0; i < plan.Count(); ++i) {
        extents.push_back(base::Format("[{}..{}]", Decimals(plan.Centers[i] - widths[i] / 2, 1),
                                       Decimals(plan.Centers[i] + widths[i] / 2, 1)));
    }
    base::LogInfo("{}敌人排布：{} 个、相邻间距 {}px、总宽 {}px、EnemyArea 中心 x={}{}{}{}：{}", HudTag, plan.Count(),
                  Decimals(plan.Gap, 1), Decimals(plan.Span, 1), Decimals(areaCenterX, 1),
                  plan.GapCompressed ? "（间隙被压缩）" : "",
                  plan.UsesWholeCanvas ? "（已放宽到整块画布 —— 这一排按配置放不进右侧范围）" : "",
                  plan.OverflowsCanvas ? "（连画布都放不下 —— 会出屏）" : "", base::Join(extents, "、"));

    // Tested first because an overflowing row has the whole-canvas flag set too, and one warning
    // is enough.
    if (plan.OverflowsCanvas) {
        base::LogWarning(
            "{}这一排敌人（{} 个、总宽 {}px）连整块画布（{}px 可用）都放不下，"
            "已按画布中线居中并允许越界：「这一排会出屏」（但不会崩、不会算出 NaN，槽位之间也不重叠）。"
            "极端配置才会撞到，想让它们回到屏内就把 battleScale 调小一点或减少这一场的敌人数。",
            HudTag, plan.Count(), Decimals(plan.Span, 1), Decimals(canvasWidth - 2 * EnemyRowScreenMargin, 0));
    } else if (plan.UsesWholeCanvas) {
        base::LogWarning(
            "{}这一排敌人（{} 个、总宽 {}px）放不进允许的横向范围，已放宽到整块画布。位置仍在屏内、两两不重叠；"
            "想让它们回到敌人区，就在 EnemyData 上把 battleScale 调小一点或减少这一场的敌人数。",
            HudTag, plan.Count(), Decimals(plan.Span, 1));
    }
}

}  // namespace battle_screen
