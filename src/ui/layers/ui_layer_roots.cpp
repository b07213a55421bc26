/*
 * Completes the scene's UI tree on first need and then hands out its layers and modal masks.
 * EnsureBuilt does the work once: root canvas first, then a node for each layer, then the mask
 * container. The layer queries read _layerRoots without building, so they find nothing until
 * EnsureBuilt has run, while RentMask and ValidateSetup build for themselves. Rented masks come
 * from _maskPool and go back through ReturnMask, singly or all together from ClearAllLayers.
 */
#include "ui/layers/ui_layer_roots.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/widgets/builders.h"
#include "ui/layers/canvas_setup.h"
#include "ui/layers/layer_validation.h"
#include "ui/layers/ui_mask_button.h"

namespace ui {
namespace {

using engine::Canvas;
using engine::CanvasGroup;
using engine::Node;
using engine::Ref;

// BuildRootCanvas switches off the root's raycaster, so each layer and the mask container needs
// one of its own to receive clicks.
void OpenToPointer(Node& node) {
    node.GetOrAdd<engine::Raycaster>();
    SetGroupShown(*node.GetOrAdd<CanvasGroup>(), true);
}

/// Without a parent it lies outside every canvas, where it neither darkens nor blocks.
Ref<UIMaskButton> MakeMask(Ref<Node> parent, std::string name, engine::Color color) {
    const Ref<engine::Image> image = engine::MakeImage(parent, std::move(name), engine::place::Stretched(), color);
    image->pointerTarget = static_cast<bool>(parent);
    const Ref<UIMaskButton> mask = image->Owner().Add<UIMaskButton>();
    mask->Bind(image);
    return mask;
}

}  // namespace

void UILayerRoots::LayerBinding::VisitFields(engine::FieldVisitor& visit) {
    visit("layer", layer);
    visit("root", root);
}

std::string UILayerRoots::LayerNodeName(UILayer layer) {
    return "Layer_" + base::EnumName(layer);
}

void UILayerRoots::EnsureBuilt() {
    if (_built) return;
    BuildRootCanvas();
    // Decided before the loop, because BuildLayer and FindOrMakeChild both read it. One unbound
    // layer makes it false: the other five bound nodes are still used, but they get the standard
    // sorting orders, and the sixth is found by name or made.
    _usesExplicitBindings =
        std::ranges::all_of(UILayerInfo::All, [this](UILayer layer) { return static_cast<bool>(BoundNode(layer)); });
    for (const UILayer layer : UILayerInfo::All) BuildLayer(layer);
    BuildMaskRoot();
    // Set before ReportProblems, which comes back here through ValidateSetup; with _built still
    // false that would build again without end.
    _built = true;
    if (validateOnStart) ReportProblems();
}

std::vector<std::string> UILayerRoots::ValidateSetup() {
    EnsureBuilt();
    return FindLayerProblems(*this);
}

Ref<Node> UILayerRoots::FindLayerRoot(UILayer layer) const {
    // ToIndex turns a value outside the enum into 0, so the index stays in range and Background's
    // node is the answer.
    return _layerRoots[UILayerInfo::ToIndex(layer)];
}

Ref<Node> UILayerRoots::GetLayerRoot(UILayer layer) {
    if (const Ref<Node> node = FindLayerRoot(layer)) return node;
    // The second member is true only when the layer was not yet in the set, so repeated lookups
    // log one error per layer.
    if (_reportedMissingLayers.insert(layer).second) {
        base::LogError(
            "[UI] 找不到 {0} 层的节点，界面会被塞到根节点下（层级排序会失效）。"
            "检查 UILayerRoots 的 bindings 配置，或右键组件选「校验层级配置」。",
            layer);
    }
    return &Owner();
}

Ref<CanvasGroup> UILayerRoots::GetLayerGroup(UILayer layer) const {
    const Ref<Node> node = FindLayerRoot(layer);
    return node ? node->Get<CanvasGroup>() : nullptr;
}

void UILayerRoots::SetLayerVisible(UILayer layer, bool visible) {
    if (const Ref<CanvasGroup> group = GetLayerGroup(layer)) SetGroupShown(*group, visible);
}

bool UILayerRoots::IsLayerVisible(UILayer layer) const {
    const Ref<CanvasGroup> group = GetLayerGroup(layer);
    return group && group->alpha > 0.001f;
}

void UILayerRoots::ClearAllLayers() {
    for (const Ref<Node>& layerRoot : _layerRoots) {
        if (!layerRoot) continue;
        for (const Ref<Node>& child : layerRoot->Children()) child->Destroy();
    }
    for (const Ref<UIMaskButton>& mask : _maskPool) ReturnMask(mask);
}

Ref<UIMaskButton> UILayerRoots::RentMask() {
    EnsureBuilt();
    Ref<UIMaskButton> mask;
    if (_maskRoot) {
        // Takes the first free mask and grows the pool only when there is none: with two masks
        // both rented, the next call makes a third.
        const auto free = std::ranges::find_if(_maskPool, [](const auto& each) { return each && !each->IsInUse(); });
        mask = free != _maskPool.end() ? *free : _maskPool.emplace_back(MakeMask(_maskRoot, "ModalMask", maskColor));
        mask->Owner().SetAsLastSibling();
        mask->Owner().SetActive(true);
    } else {
        base::LogWarning("[UI] 遮罩容器不存在，这次模态遮罩被跳过（弹窗将没有变暗效果，也不会拦截点击）。");
        // The caller still gets a mask it can set up and return, but this one has alpha 0 and
        // stays out of the pool.
        mask = MakeMask({}, "ModalMask (无容器)", maskColor.WithAlpha(0));
    }
    mask->SetInUse(true);
    return mask;
}

void UILayerRoots::ReturnMask(Ref<UIMaskButton> mask) {
    if (!mask) return;
    mask->SetInUse(false);
    // The pool hands this object out again, so a handler left here would run the former screen's
    // action for the next one.
    mask->ClearHandler();
    mask->Owner().SetActive(false);
}

void UILayerRoots::ApplyMaskVisual(Ref<UIMaskButton> mask, float alpha) {
    if (mask) mask->SetAlpha(base::Clamp01(alpha));
}

void UILayerRoots::VisitFields(engine::FieldVisitor& visit) {
    visit("bindings", bindings);
    visit("maskRoot", maskRoot);
    visit("referenceResolution", referenceResolution);
    visit("screenMatchMode", screenMatchMode);
    visit("matchWidthOrHeight", matchWidthOrHeight);
    visit("maskColor", maskColor);
    visit("validateOnStart", validateOnStart);
}

std::vector<engine::DebugCommand> UILayerRoots::DebugCommands() {
    const auto validate = [this] {
        if (!ReportProblems()) base::LogInfo("[UI] 层级配置没有问题。");
    };
    return {{"校验层级配置", validate}};
}

void UILayerRoots::AddCompanions(Node& node) {
    node.GetOrAdd<Canvas>();
}

Ref<Node> UILayerRoots::BoundNode(UILayer layer) const {
    for (const LayerBinding& binding : bindings) {
        // The first binding with a node wins; later ones for the same layer are ignored.
        if (binding.layer == layer && binding.IsValid()) return binding.root;
    }
    return {};
}

Ref<Node> UILayerRoots::FindOrMakeChild(const std::string& name) {
    const Ref<Node> child = Owner().FindChild(name);
    // With every layer bound, a missing child stays missing and the caller gets an empty
    // reference; otherwise it is made under the root.
    return child || _usesExplicitBindings ? child : engine::MakeNode(&Owner(), name);
}

void UILayerRoots::BuildRootCanvas() {
    Node& root = Owner();
    _rootCanvas = root.GetOrAdd<Canvas>();
    _rootCanvas->overrideSorting = false;
    _rootCanvas->sortingOrder = 0;
    if (const Ref<Node> parent = root.Parent()) {
        base::LogWarning(
            "[UI] 根 Canvas '{}' 原本挂在 '{}' 下面，已自动脱离。建议把它保持在场景根层级："
            "父物体失活会把整个 UI 一起关掉，而且跨场景常驻时它应该跟着 UI 管理器走。",
            root.Name(), parent->Name());
        root.SetParent({});
    }
    root.SetName(RootName);
    root.transform = engine::place::Stretched();
    // The layers take the pointer for themselves.
    if (const Ref<engine::Raycaster> raycaster = root.Get<engine::Raycaster>()) raycaster->SetEnabled(false);

    engine::CanvasScaler& scaler = ScaleWithScreen(root);
    scaler.referenceResolution = referenceResolution;
    scaler.screenMatchMode = screenMatchMode;
    scaler.matchWidthOrHeight = matchWidthOrHeight;
}

void UILayerRoots::BuildLayer(UILayer layer) {
    const Ref<Node> bound = BoundNode(layer);
    const Ref<Node> node = bound ? bound : FindOrMakeChild(LayerNodeName(layer));
    if (!node) return;
    node->SetName(LayerNodeName(layer));
    _layerRoots[UILayerInfo::ToIndex(layer)] = node;

    // Must be read before GetOrAdd, after which every node has a Canvas. A bound node that gets
    // its canvas here has no order of its own to keep, so it takes the layer's, such as 200 for
    // Window.
    const bool keepsOwnOrder = _usesExplicitBindings && node->Get<Canvas>();
    Canvas& canvas = *node->GetOrAdd<Canvas>();
    SortAt(canvas, keepsOwnOrder ? canvas.sortingOrder : UILayerInfo::SortingOrder(layer));
    OpenToPointer(*node);
    // A graphic on the layer node itself would otherwise take clicks meant for what lies behind
    // the layer.
    if (const Ref<engine::Graphic> graphic = node->Get<engine::Graphic>()) graphic->pointerTarget = false;
}

void UILayerRoots::BuildMaskRoot() {
    _maskRoot = maskRoot ? maskRoot : FindOrMakeChild(MaskRootName);
    if (!_maskRoot) {
        base::LogError(
            "[UI] 遮罩容器（MaskRoot）既没有绑定、也不在根节点下，模态弹窗将没有遮罩（玩家能点到弹窗下面的界面）。"
            "请把 UIRoot/MaskRoot 拖到 UILayerRoots 的 Mask Root 字段上。");
        return;
    }
    _maskRoot->SetName(MaskRootName);
    Canvas& canvas = *_maskRoot->GetOrAdd<Canvas>();
    // Without full bindings, an order of 0 counts as not set and becomes (200 + 300) / 2 = 250,
    // between Window and Popup.
    const bool keepsOwnOrder = _usesExplicitBindings || canvas.sortingOrder != 0;
    SortAt(canvas, keepsOwnOrder ? canvas.sortingOrder : MidSortingOrder(UILayer::Window, UILayer::Popup));
    OpenToPointer(*_maskRoot);
}

bool UILayerRoots::ReportProblems() {
    const std::vector<std::string> problems = ValidateSetup();
    if (problems.empty()) return false;
    base::LogWarning(
        "[UI] 层级配置有 {0} 个问题，这可能导致界面点不到或排序不对。"
        "逐条如下：（也可以右键 UILayerRoots 组件选「校验层级配置」随时复查）",
        problems.size());
    for (const std::string& problem : problems) base::LogWarning("[UI] 　· {}", problem);
    return true;
}

}  // namespace ui
