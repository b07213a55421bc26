/*
 * Keeps one dialogue box across scene loads. Ensure holds on to the adopted box while it is
 * usable, else adopts one from the scene, else instantiates the template; it then normalizes the
 * box and destroys the others. Bootstrap runs it once directly and again after each scene load,
 * with the adopted box and the subscription held in statics.
 */
#include "ui/scenes/dialogue_ui_bootstrap.h"

#include "base/guarded.h"
#include "base/scope.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "ui/layers/canvas_setup.h"

namespace ui {
namespace {

using engine::Canvas;
using engine::Component;
using engine::Inactive;
using engine::Node;
using engine::Ref;

// The box being kept; it may be empty, or refer to a box already marked for destruction, which is
// why HasUsableUI checks both.
Ref<Component> adopted;
base::Subscription sceneLoaded;
bool missingLogged = false;

std::vector<Ref<Component>> AllBoxes() {
    return engine::Scenes::FindAllByClassName(DialogueUIBootstrap::ComponentTypeName, Inactive::Include);
}

/// The node that stands for a box: that of its canvas, or its own when it has none.
Node& RootOf(const Component& box) {
    const Ref<Canvas> canvas = box.Owner().GetInParents<Canvas>();
    return canvas ? canvas->Owner() : box.Owner();
}

/// A box that only borrows a parent's canvas is not taken from the scene.
Ref<Component> FindExisting() {
    for (const Ref<Component>& box : AllBoxes()) {
        // Looks at the box's own node only, whereas RootOf also accepts a canvas from further up.
        if (box->Owner().Get<Canvas>()) return box;
    }
    return {};
}

Ref<Component> FindDialogueComponent(const Node& node) {
    for (const Ref<Component>& component : node.GetAllInChildren<Component>(Inactive::Include)) {
        if (component->ClassName() == DialogueUIBootstrap::ComponentTypeName) return component;
    }
    return {};
}

Ref<Component> LoadBox() {
    const std::string_view path = DialogueUIBootstrap::ResourcePath;
    const auto* source = engine::Assets::Load<engine::Template>(path);
    if (!source) {
        // Ensure runs after every scene load, so without the flag a missing template would be
        // logged each time. ResetStatics arms the warning again.
        if (base::FirstTime(missingLogged)) {
            base::LogWarning(
                "[对话UI] 找不到对话框模板（资源路径「{0}」）—— 对话树能开但看不到界面。它应该放在 assets/{0}.json。",
                path);
        }
        return {};
    }
    const Ref<Node> node = source->Instantiate();
    node->SetName(source->Name() + " (Persistent)");
    const Ref<Component> box = FindDialogueComponent(*node);
    if (!box) {
        base::LogWarning("[对话UI] 模板「{}」里没有 {} 组件，无法显示对话。", path,
                         DialogueUIBootstrap::ComponentTypeName);
        // Without the component the instance is useless, and it would otherwise stay behind in the
        // scene.
        node->Destroy();
    }
    return box;
}

// Runs again on a box that is already kept, so GetOrAdd is used to avoid piling up components. A
// box with no canvas gets one on its own node, which leaves RootOf with the same answer
// afterwards.
void Normalize(const Component& box) {
    Node& root = RootOf(box);
    root.KeepAcrossScenes();
    root.transform.scale = {1, 1};
    SortAt(*root.GetOrAdd<Canvas>(), DialogueUIBootstrap::DefaultSortingOrder);
    ScaleWithScreen(root);
    root.GetOrAdd<engine::Raycaster>();
    box.Owner().SetActive(true);
}

void DestroyDuplicates(const Node& keptRoot) {
    for (const Ref<Component>& box : AllBoxes()) {
        // Roots are compared by address, so the kept box, which is also in the list, is passed
        // over.
        if (Node& root = RootOf(*box); &root != &keptRoot) root.Destroy();
    }
}

}  // namespace

bool DialogueUIBootstrap::Ensure() {
    const auto ensure = [] {
        // A doomed box is replaced here even though `adopted` is still set; if the scene has none
        // to offer, this empties it and the template is tried next.
        if (!HasUsableUI()) adopted = FindExisting();
        if (!adopted) adopted = LoadBox();
        if (!adopted) return;
        Normalize(*adopted);
        DestroyDuplicates(RootOf(*adopted));
    };
    // The guard alone is not enough: the lambda also returns normally when no box was found.
    return base::Guarded("[对话UI] 常驻对话界面接失败（对话会打不开，键盘/手机交互不受影响）：", ensure,
                         base::LogLevel::Warning) &&
           HasUsableUI();
}

bool DialogueUIBootstrap::SetSortingOrder(int order) {
    const Ref<Canvas> canvas = adopted ? adopted->Owner().GetInParents<Canvas>() : nullptr;
    if (canvas) SortAt(*canvas, order);
    return static_cast<bool>(canvas);
}

bool DialogueUIBootstrap::HasUsableUI() {
    return adopted && !adopted->IsDoomed();
}

void DialogueUIBootstrap::Bootstrap() {
    // The scene that is already open raises no further load event, hence the direct call after
    // subscribing.
    sceneLoaded = engine::Scenes::Loaded().Subscribe([](const std::string&) { Ensure(); });
    Ensure();
}

void DialogueUIBootstrap::ResetStatics() {
    // Only the reference is dropped; the box itself is not destroyed.
    adopted = {};
    missingLogged = false;
    sceneLoaded.Reset();
}

}  // namespace ui
