/*
 * Turns UI raycasts into log text: what lies under the mouse or a point, who would receive a click
 * there, and which canvas or canvas groups bear on it. The functions read the live scene and
 * return a string. Those that cast first make sure there is an event system, and say so in the
 * text when there is none. Hits come front to back, so the first one is the topmost.
 */
#include "battle_screen/screen/pointer_reports.h"

#include <algorithm>

#include "base/format.h"
#include "battle_screen/cards/card_view.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/raycast.h"
#include "engine/widgets/selectable.h"
#include "rules/cards/card_instance.h"

namespace battle_screen {

using base::Format;
using engine::CanvasGroup;
using engine::EventSystem;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using Hits = std::vector<engine::PointerHit>;

namespace {

// Bounds the length of a path in the log: a node with 15 ancestors is printed with 12 of them, and
// nothing marks the cut.
constexpr int MaxPathAncestors = 12;
constexpr size_t ListedHits = 4;
constexpr size_t ListedProbeHits = 3;

// Numbers from 0 and stops at the limit: 6 hits with a limit of 4 give [0] to [3]. No hits give an
// empty string.
std::string ListHits(const Hits& hits, size_t limit) {
    std::string text;
    for (size_t i = 0; i < std::min(hits.size(), limit); ++i)
        text += Format("\n      [{}] {}", i, HierarchyPath(hits[i].node));
    return text;
}

std::string FindOwningCardName(const Node& hit) {
    const Ref<CardView> view = hit.GetInParents<CardView>();
    if (!view) return {};
    return Format("　→ 属于卡槽 {}（{}）", view->Name(), view->Card() ? view->Card()->DisplayName() : "没绑卡");
}

// Climbs from the node itself and stops at the nearest group that is not interactable. Groups
// further up are not mentioned, so opening the named one may bring another to light.
std::string DescribeGroupLock(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        if (const auto group = node->Get<CanvasGroup>(); group && !group->interactable) {
            return Format("【{} 的 CanvasGroup 不可交互：射线打得到，但控件不会响应】", node->Name());
        }
    }
    return "各级父物体都允许交互";
}

// The target must not be null. Without a Selectable the result is empty, which drops the line from
// ProbeClick's report.
std::string DescribeControl(Ref<Node> target) {
    const auto control = target->Get<engine::Selectable>();
    if (!control) return {};
    return Format("\n      {}：interactable={} enabled={}　{}", control->ClassName(), control->interactable,
                  control->IsEnabled(), DescribeGroupLock(target));
}

}  // namespace

std::string DescribePoint(Vec2 point) {
    return Format("({}, {})", base::Decimals(point.x, 0), base::Decimals(point.y, 0));
}

std::string DescribeSize(Vec2 size) {
    return Format("{}x{}", base::Decimals(size.x, 0), base::Decimals(size.y, 0));
}

std::string HierarchyPath(Ref<Node> node) {
    if (!node) return "【null】";
    std::string path = node->Name();
    for (int depth = 0; depth < MaxPathAncestors && (node = node->Parent()); ++depth) path = node->Name() + "/" + path;
    return path;
}

std::string DescribeHitsUnderMouse() {
    if (!EventSystem::Current()) return "【场景里没有 EventSystem：任何点击都不会发生】";
    const Hits hits = engine::RaycastAll(engine::Input::MousePosition());
    std::string text = Format("指针在UI上={}", !hits.empty());
    // The hit flag is already in the text here, so it is reported even without a main camera.
    if (!engine::Camera::Main()) return text + "【没有主相机，射线诊断做不了】";
    if (hits.empty()) return text + "　射线【什么都没打中】";
    text += Format("　射线命中 {} 个，由前到后：", hits.size());
    for (size_t i = 0; i < std::min(hits.size(), ListedHits); ++i) {
        const engine::PointerHit& hit = hits[i];
        text += Format("\n      {}. {}（{} 的 {}）{}", i + 1, hit.node->Name(), hit.raycaster->Name(),
                       hit.raycaster->ClassName(), FindOwningCardName(*hit.node));
    }
    return text;
}

std::string DescribePointerHits(Vec2 point) {
    if (!EventSystem::Current()) return "【没有 EventSystem：这次点击没人处理】";
    const Hits hits = engine::RaycastAll(point);
    if (hits.empty()) return "【这一点上没有任何可点的东西：布局和画面对不上，或者有整屏的 CanvasGroup 关了射线】";
    return Format("命中 {} 个：{}", hits.size(), ListHits(hits, ListedHits));
}

std::string DescribePointerCompact() {
    const Vec2 point = engine::Input::MousePosition();
    if (!EventSystem::Current()) return Format("位置={}　【没有 EventSystem】", DescribePoint(point));
    const Hits hits = engine::RaycastAll(point);
    return Format("位置={}　画面={}　桌面={}　命中 {} 个　最上面={}　指针在UI上={}", DescribePoint(point),
                  DescribeSize(engine::Screen::Size()), DescribeSize(engine::Screen::DesktopSize()), hits.size(),
                  hits.empty() ? "（空）" : HierarchyPath(hits.front().node), !hits.empty());
}

// Casts at the centre of the target's world rectangle, so a target covered just there reads as
// blocked even if its edges are free. It compares the front hit with the target, then adds the
// control's state, the node that would take the click and up to 3 hits.
std::string ProbeClick(std::string_view label, Ref<Node> target, std::string_view description) {
    if (!target) return Format("  {}：【没有这个物体】", label);
    if (!EventSystem::Current())
        return Format("  {}（{}）：【没有 EventSystem，整个场景的 UI 都点不了】", label, description);

    const Vec2 centre = target->WorldRect().Centre();
    const std::string head = Format("  {}（{}）中心={} → ", label, description, DescribePoint(centre));
    const Hits hits = engine::RaycastAll(centre);
    if (hits.empty()) return head + "【什么都没打中：多半是整屏的 CanvasGroup 关了射线】";

    const Ref<Node> front = hits.front().node;
    const Ref<Node> taker = engine::ClickTaker(centre);
    // A front hit on a node inside the target, such as a button's label, counts as hitting it. The
    // taker is named apart, because the front node need not be the one that handles clicks.
    return head +
           (front->IsWithin(*target) ? "✓ 命中的就是它" : Format("【不是它】点击被 {} 吃掉了", HierarchyPath(front))) +
           DescribeControl(target) + "\n      这一点的点击会交给：" +
           (taker ? HierarchyPath(taker) : "【没有任何组件接这次点击】") + ListHits(hits, ListedProbeHits);
}

// Lists the groups from the screen upwards, nearest first, whether or not they block the pointer.
// An empty list means that no group was found.
std::string DescribeScreenRaycast(Node& screen) {
    std::string text;
    for (Ref<Node> node = &screen; node; node = node->Parent()) {
        const auto group = node->Get<CanvasGroup>();
        if (!group) continue;
        text += Format("\n      {}：alpha={} 可交互={} 挡射线={}", node->Name(), base::Decimals(group->alpha, 2),
                       group->interactable, group->blocksPointer ? "true" : "【false → 这一层下面全点不到】");
    }
    return text.empty() ? "（整条链上没有 CanvasGroup，不会是射线被关掉的问题）" : text;
}

// The raycaster is looked for on the canvas's own node, not on the screen.
std::string DescribeHostCanvas(Node& screen) {
    const auto canvas = screen.GetInParents<engine::Canvas>();
    if (!canvas) return "【上面没有任何画布：既画不出来，也点不到】";
    return Format("{}　模式=屏幕覆盖　排序={}　射线器={}", HierarchyPath(&canvas->Owner()), canvas->EffectiveOrder(),
                  canvas->Owner().Get<engine::Raycaster>() ? "有" : "【没有：这块画布下面全点不到】");
}

}  // namespace battle_screen
