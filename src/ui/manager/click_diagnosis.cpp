/*
 * Builds a text report on what the pointer can reach, logs it and returns it. Examine goes from
 * the general to the particular: the event system, the raycasters, how much of the screen reaches
 * UI, and what lies under the mouse. A missing event system ends the report at once, missing
 * raycasters end it after the layer dump, and a hit under the mouse ends it with the hit list.
 * Without a hit, both the raycaster and the layer dumps go in. The helpers only read the scene and
 * return text, and Examine's result picks the log level.
 */
#include "ui/manager/click_diagnosis.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/raycast.h"
#include "engine/widgets/selectable.h"
#include "ui/layers/ui_layer_roots.h"
#include "ui/screens/ui_screen_behaviour.h"

namespace ui {
namespace {

using base::Format;
using engine::CanvasGroup;
using engine::Inactive;
using engine::Node;
using engine::Raycaster;
using engine::Ref;
using engine::Scenes;

constexpr int GridColumns = 5;
constexpr int GridRows = 4;
// Both limits bound the report's length, not the search: 30 hits are counted as 30 in the heading,
// but 12 are listed.
constexpr int MaxListedHits = 12;
constexpr int MaxAncestors = 12;

std::string BuildHierarchyPath(Ref<Node> node) {
    if (!node) return "（空）";
    std::string path = node->Name();
    // The condition also steps node up to its parent, so the loop ends at the scene root or after
    // 12 ancestors. Each name goes in front: Button, then Panel/Button, then UIRoot/Panel/Button.
    // A deeper path loses its topmost names.
    for (int i = 0; i < MaxAncestors && (node = node->Parent()); ++i) path.insert(0, node->Name() + "/");
    return path;
}

std::string DescribeEventSystem(const engine::EventSystem& events) {
    const engine::Vec2 mouse = engine::Input::MousePosition();
    return Format("· 事件系统：{}{}\n· 拖拽阈值：{} 像素\n· 输入模块：{}\n· 鼠标位置：({}, {})\n", events.Name(),
                  events.IsActiveAndEnabled() ? "（激活）" : "（【失活】← 这就是点不到的原因）",
                  engine::EventSystem::DragThreshold,
                  events.IsActiveAndEnabled() ? Format("{}（可用）", engine::EventSystem::InputModuleName)
                                              : "【没有可用的输入模块】",
                  base::RoundToInt(mouse.x), base::RoundToInt(mouse.y));
}

// Tells a general failure from a local one: all 20 points hit means rays work, some means parts
// are covered, and none points to the event system or the canvases.
std::string GridVerdict(int reachable) {
    if (reachable == GridColumns * GridRows) return "　→ 整屏都能点到 UI，射线链路是通的。\n";
    if (reachable > 0) return "　→ 只有部分区域能点到 UI，其余区域被某个全屏或大块的图形盖住了。\n";
    return "　→ 整屏都点不到 UI：问题出在事件系统或 Canvas 结构上，而不是某个界面被盖住了。\n"
           "　　请检查：Canvas 是否启用、上面有没有 Raycaster。\n";
}

std::string ScanGrid() {
    std::string text =
        Format("· 网格探测（{}x{} 个点，■ = 能点到 UI，· = 点不到；上方是屏幕顶部）：\n", GridColumns, GridRows);
    int reachable = 0;
    // Rows run from the highest down, because text is written top first while row 0 is the bottom
    // of the screen.
    for (int row = GridRows - 1; row >= 0; --row) {
        text += "　　";
        for (int column = 0; column < GridColumns; ++column) {
            // Adding 0.5 samples the middle of a cell rather than its edge: column 0 of 5 gives
            // 0.1, and row 3 of 4 gives 0.875.
            const engine::Vec2 cellCentre{(column + 0.5f) / GridColumns, (row + 0.5f) / GridRows};
            const bool hit = static_cast<bool>(engine::FrontHit(engine::Screen::Bounds().PointAt(cellCentre)));
            reachable += hit;
            text += hit ? "■" : "·";
        }
        text += "\n";
    }
    return text + Format("　合计 {}/{} 个点能点到 UI。\n", reachable, GridColumns * GridRows) + GridVerdict(reachable);
}

std::string DumpHits(const std::vector<engine::PointerHit>& hits) {
    std::string text = Format("\n· 鼠标下有 {} 个命中（第一个就是实际收到点击的元素）：\n", hits.size());
    for (int i = 0; i < std::min(base::Count(hits), MaxListedHits); ++i) {
        const engine::PointerHit& hit = hits[i];
        text += Format("　{}. [排序 {}] {}{}\n", i + 1, hit.sortingOrder, BuildHierarchyPath(hit.node),
                       hit.node->Get<engine::Selectable>() ? "　← 可交互控件" : "　← 纯图形（会吞掉点击）");
    }
    return text +
           "\n【怎么读这个结果】\n"
           "　· 第一个命中的元素拿走这次点击。\n"
           "　· 想点的按钮上面若压着一块更大的图形，多半是全屏背景或面板底图，请关掉它的 pointerTarget。\n"
           "　· 按钮不在列表里：检查它自己的 pointerTarget，以及每一级父物体上 CanvasGroup 的 blocksPointer。\n"
           "　· 悬停高亮和点击是两回事，有高亮不代表点得到。\n";
}

std::string DescribeCanvasOf(const Node& node) {
    const Ref<engine::Canvas> canvas = node.Get<engine::Canvas>();
    // Leaves early because everything below dereferences the canvas.
    if (!canvas) return "　　【错误】它的物体上没有 Canvas，永远打不中任何东西。\n";
    return Format("　　排序={}，overrideSorting={}，根={}\n　　物体激活={}，Canvas 启用={}\n", canvas->sortingOrder,
                  canvas->overrideSorting, canvas->IsRoot() ? "自己" : canvas->RootCanvas()->Name(),
                  node.IsActive() ? "是" : "【否，整层看不见也点不到】", canvas->IsEnabled() ? "是" : "【否】");
}

// Examine searches with inactive ones included, so a disabled raycaster is listed and marked here
// instead of seeming absent.
std::string DumpRaycasters(const std::vector<Ref<Raycaster>>& raycasters) {
    std::string text = Format("\n· 场景里有 {} 个 Raycaster：\n", raycasters.size());
    int number = 0;
    for (const Ref<Raycaster>& raycaster : raycasters) {
        text += Format("　{}. {}{}\n", ++number, BuildHierarchyPath(&raycaster->Owner()),
                       raycaster->IsEnabled() ? "" : "（【已禁用】不参与任何射线检测）");
        text += DescribeCanvasOf(raycaster->Owner());
    }
    return text;
}

// The caller's words for what is lost appear only when blocksPointer is false, so the same text
// serves a whole layer and a single screen.
std::string DescribeGroup(const CanvasGroup& group, std::string_view whatIsLost) {
    return Format("　alpha={}，blocksPointer={}", base::Decimals(group.alpha, 2),
                  group.blocksPointer ? "true" : Format("【false，{}点不到】", whatIsLost));
}

std::string DumpLayer(const Node& layer) {
    std::string text = Format("　├ {}（子物体 {} 个）", layer.Name(), layer.ChildCount());
    if (const Ref<CanvasGroup> group = layer.Get<CanvasGroup>()) {
        text += DescribeGroup(*group, "整层") + "，interactable=" + (group->interactable ? "true" : "false");
    }
    for (const Ref<Node>& child : layer.Children()) {
        text += "\n　│　· " + child->Name();
        // Being inactive already explains why the child takes no clicks, so its group is described
        // only when it is active.
        if (!child->IsActiveSelf()) {
            text += "（【失活】看不见，也不接射线）";
        } else if (const Ref<CanvasGroup> group = child->Get<CanvasGroup>()) {
            text += DescribeGroup(*group, "这个界面");
        }
    }
    return text + "\n";
}

std::string DescribeScreen(const UIScreenBehaviour& screen) {
    std::string text = Format("　　{}　状态={}，层={}，路径={}\n", screen.Id(), screen.ScreenState(), screen.Layer(),
                              BuildHierarchyPath(&screen.Owner()));
    text += Format("　　　停在当前状态 {:.2f} 秒，转场累计启动 {} 次，每秒启动峰值 {} 次\n", screen.TimeInState(),
                   screen.TransitionStartCount(), screen.PeakStartsPerSecond());
    // A screen takes no rays during a transition, so the time in state printed above tells a
    // passing moment from one that is stuck.
    if (screen.IsTransitioning()) {
        text += "　　　【注意】这是过渡状态，界面此时不接射线、点不到；持续超过 1 秒说明转场没有正常结束。\n";
    }
    return text;
}

std::string DumpScreens() {
    // Searched without Inactive::Include, unlike the raycasters, so an empty result can also mean
    // that screens exist but are hidden.
    const std::vector<Ref<UIScreenBehaviour>> screens = Scenes::FindAll<UIScreenBehaviour>();
    std::string text = Format("　场景中的界面实例（不含隐藏的）：{} 个", screens.size());
    if (screens.empty()) {
        return text +
               "　← 【一个可见的界面都没有】\n"
               "　　要么打开请求根本没走到创建这一步（看栈里的界面数），\n"
               "　　要么界面已经创建，却一直是隐藏的（alpha 为 0 或物体失活）。\n";
    }
    text += "\n";
    for (const Ref<UIScreenBehaviour>& screen : screens) text += DescribeScreen(*screen);
    return text;
}

std::string DumpHierarchy(const UILayerRoots* layers) {
    std::string text = "\n· UI 层级结构：\n";
    if (!layers) return text + "　【错误】管理器上没有 UILayerRoots，层级树从未搭建。\n";
    // Nothing here calls EnsureBuilt, since a diagnosis must not change the tree; a root canvas
    // that was never built is itself a finding.
    if (!layers->RootCanvas()) return text + "　【错误】根 Canvas 不存在。\n";
    text += Format("　{}{}\n", layers->RootCanvas()->Name(),
                   layers->Owner().IsActive() ? "（激活）" : "（【失活】整个 UI 看不见也点不到）");
    for (const UILayer layer : UILayerInfo::All) {
        // FindLayerRoot answers empty for a layer without a node, which is then left out;
        // GetLayerRoot would log an error and answer the root instead.
        if (const Ref<Node> node = layers->FindLayerRoot(layer)) text += DumpLayer(*node);
    }
    return text + DumpScreens();
}

/// Appends the findings; true when something under the mouse takes the ray.
bool Examine(const UILayerRoots* layers, std::string& report) {
    Ref<engine::EventSystem> events = engine::EventSystem::Current();
    // Current() may be empty although the scene holds an inactive event system. Finding that one
    // lets the report say it is inactive rather than missing.
    if (!events) events = Scenes::FindFirst<engine::EventSystem>(Inactive::Include);
    if (!events) {
        report += "✗ 场景里没有 EventSystem，任何 UI 都点不到。\n";
        return false;
    }
    report += DescribeEventSystem(*events);

    const std::vector<Ref<Raycaster>> raycasters = Scenes::FindAll<Raycaster>(Inactive::Include);
    if (raycasters.empty()) {
        report +=
            "✗ 场景里没有任何 Raycaster，什么都打不中。\n　正常应该有 7 个：UIRoot 下的六个层级节点，加上 MaskRoot。\n";
        report += DumpHierarchy(layers);
        return false;
    }
    report += ScanGrid();

    // The hit list already names what takes the click, so the longer dumps are left out.
    if (const auto hits = engine::RaycastAll(engine::Input::MousePosition()); !hits.empty()) {
        report += DumpHits(hits);
        return true;
    }
    report += DumpRaycasters(raycasters) + DumpHierarchy(layers) +
              "\n✗ 鼠标当前位置没有任何 UI 元素接住了射线。\n"
              "　对照上面两份清单看：\n"
              "　　① 没有界面实例 → 界面从未被创建；\n"
              "　　② 实例失活或 alpha 为 0 → 从未真正显示；\n"
              "　　③ 某一级 CanvasGroup 的 blocksPointer 为 false → 射线到不了它下面；\n"
              "　　④ Raycaster 所在的物体没有 Canvas → 什么都打不中。\n";
    return false;
}

}  // namespace

std::string DiagnoseClicks(const UILayerRoots* layers) {
    std::string report = "══════════ UI 点击诊断 ══════════\n";
    const bool reachable = Examine(layers, report);
    base::Log(reachable ? base::LogLevel::Info : base::LogLevel::Warning, report);
    return report;
}

}  // namespace ui
