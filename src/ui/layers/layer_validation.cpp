/*
 * Checks the node tree of the UI layers and returns what is wrong as texts for a person to read.
 * `FindLayerProblems` runs the checks from the root through each layer to the mask container, and
 * they all append to one list. Nothing is repaired or thrown here, and an empty list means that no
 * check objected.
 */
#include "ui/layers/layer_validation.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/widgets/enabled_components.h"
#include "ui/layers/ui_layer_roots.h"

namespace ui {
namespace {

using engine::Canvas;
using engine::CanvasGroup;
using engine::Node;
using engine::Raycaster;
using engine::Ref;
using Problems = std::vector<std::string>;

void CheckRoot(const Node& root, Problems& problems) {
    if (!root.Get<engine::CanvasScaler>()) {
        problems.push_back("根 Canvas 上没有 CanvasScaler → 不同分辨率下 UI 的大小会失控。");
    }
    // Only an enabled raycaster is reported, so disabling it is enough and it need not be removed.
    if (engine::EnabledOn<Raycaster>(root)) {
        problems.push_back(
            "根 Canvas 上有启用的 Raycaster → 每次点击会被处理两遍，按钮会触发两次。各层自己做射线检测，请把它禁用。");
    }
}

void CheckLayer(UILayer layer, Ref<Node> node, Problems& problems) {
    if (!node) {
        problems.push_back(
            base::Format("{0} 层没有绑定节点 —— 它的界面会被塞到根节点下，层级排序失效。\n"
                         "　　修法：① 在 bindings 里把层级节点拖到 {0} 这一项；或 ② 把节点改名为 {1} 并放在根节点下。",
                         layer, UILayerRoots::LayerNodeName(layer)));
        // Everything below reads the node, so a missing one yields this single problem.
        return;
    }
    // Puts the layer and the node's name in front, so each text passed in must read on from there.
    const auto report = [&](std::string_view what) {
        problems.push_back(base::Format("{0}（{1}）{2}", layer, node->Name(), what));
    };

    if (const Ref<Canvas> canvas = node->Get<Canvas>()) {
        if (!canvas->overrideSorting) report("没有开启 overrideSorting → 排序值不起作用，界面可能盖错层。");
        // Tested apart from `overrideSorting`, so one canvas can give two problems. Any difference
        // from the recommended order is reported, not only one that swaps layers.
        if (const int recommended = UILayerInfo::SortingOrder(layer); canvas->sortingOrder != recommended) {
            report(base::Format("的排序值是 {}，建议用 {}（层与层相隔 100，给子层留出余地）。", canvas->sortingOrder,
                                recommended));
        }
    } else {
        report("上没有 Canvas → 这一层的界面不参与独立排序。");
    }
    if (!node->Get<Raycaster>()) report("上没有 Raycaster → 这一层的界面全都点不到。");
    // `group` stays in scope in the `else` branch, where it is known to exist.
    if (const Ref<CanvasGroup> group = node->Get<CanvasGroup>(); !group) {
        report("上没有 CanvasGroup → 框架无法压制或恢复这一层，整层可能点不到。");
    } else if (!group->blocksPointer) {
        report("的 CanvasGroup 关掉了 blocksPointer → 这一层的界面全都点不到。");
    }
}

void CheckMaskRoot(Ref<Node> node, Problems& problems) {
    if (!node) {
        problems.push_back("遮罩容器（MaskRoot）不存在 → 模态弹窗没有遮罩，玩家能点到弹窗下面的界面。");
        return;
    }
    if (!node->Get<Canvas>()) problems.push_back("遮罩容器上没有 Canvas。");
    if (!node->Get<Raycaster>()) problems.push_back("遮罩容器上没有 Raycaster → 模态遮罩拦不住点击。");
    if (!node->Get<CanvasGroup>()) problems.push_back("遮罩容器上没有 CanvasGroup。");
}

std::string DescribeChildren(const Node& root) {
    std::vector<std::string> names;
    // Lists direct children only, so a layer node placed deeper does not show up. That helps to
    // spot a misplaced one.
    for (const Ref<Node>& child : root.Children()) names.push_back(child->Name());
    if (names.empty()) return "【实际情况】根节点下没有任何子物体 —— 层级节点是不是还没建，或者被放到了别的物体下面？";
    return base::Format(
        "【实际情况】根节点 '{}' 下有 {} 个子物体：{}。对照一下，这其中应该有 Layer_Background … Layer_System 这六个名字。",
        root.Name(), names.size(), base::Join(names, "、"));
}

}  // namespace

Problems FindLayerProblems(const UILayerRoots& roots) {
    const Node& root = roots.Owner();
    // Without a root canvas the other checks are skipped, and this is the only entry, with no list
    // of children.
    if (!root.Get<Canvas>()) return {"根 Canvas 不存在。"};

    Problems problems;
    CheckRoot(root, problems);
    for (const UILayer layer : UILayerInfo::All) CheckLayer(layer, roots.FindLayerRoot(layer), problems);
    CheckMaskRoot(roots.MaskRoot(), problems);
    // Empty bindings are accepted, as is a complete set; only a partly filled one is reported.
    if (!roots.bindings.empty() && !roots.UsesExplicitBindings()) {
        problems.push_back(
            "bindings 里配了一部分层级但没配齐。框架在这种情况下会退回「按名字查找 + 自动创建」，"
            "于是你手摆的节点里没绑上的那几个会被忽略。建议要么配齐，要么清空。");
    }
    // The list of children is added as a last entry only when something was found. One problem
    // therefore gives two entries, and the count is not the number of problems.
    if (!problems.empty()) problems.push_back(DescribeChildren(root));
    return problems;
}

}  // namespace ui
