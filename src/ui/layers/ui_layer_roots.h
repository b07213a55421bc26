#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/scene/one_per_node.h"
#include "engine/widgets/canvas.h"
#include "ui/layers/ui_layer.h"

namespace ui {

class UIMaskButton;

/// The root of all managed UI: the canvas "UIRoot", one child canvas for each layer, and the pool of modal masks, which
/// lie between the Window and Popup layers. Whatever the scene does not supply is built.
class UILayerRoots final : public engine::Component, public engine::OnePerNode<UILayerRoots> {
public:
    static constexpr engine::Vec2 DesignResolution{1920, 1080};
    static constexpr const char* RootName = "UIRoot";
    static constexpr const char* MaskRootName = "MaskRoot";

    struct LayerBinding {
        UILayer layer = UILayer::Background;
        engine::Ref<engine::Node> root;

        bool IsValid() const { return static_cast<bool>(root); }
        void VisitFields(engine::FieldVisitor& visit);
    };

    /// When every layer is bound, nothing is built and the nodes keep their own sorting orders.
    std::vector<LayerBinding> bindings;
    engine::Ref<engine::Node> maskRoot;
    engine::Vec2 referenceResolution = DesignResolution;
    engine::ScreenMatchMode screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    /// Each screen replaces the alpha with its own.
    engine::Color maskColor = engine::Color::Black();
    bool validateOnStart = true;

    /// "Layer_Window" and so on: the names of the root's children.
    static std::string LayerNodeName(UILayer layer);
    static constexpr int MidSortingOrder(UILayer lower, UILayer upper) {
        return (UILayerInfo::SortingOrder(lower) + UILayerInfo::SortingOrder(upper)) / 2;
    }

    void EnsureBuilt();
    bool IsBuilt() const { return _built; }
    bool UsesExplicitBindings() const { return _usesExplicitBindings; }
    /// What is wrong with the tree, in words for a designer; empty when it is sound.
    std::vector<std::string> ValidateSetup();

    engine::Ref<engine::Canvas> RootCanvas() const { return _rootCanvas; }
    engine::Ref<engine::Node> MaskRoot() const { return _maskRoot; }
    /// Empty when the layer has no node.
    engine::Ref<engine::Node> FindLayerRoot(UILayer layer) const;
    /// The root itself, after one error, when the layer has no node.
    engine::Ref<engine::Node> GetLayerRoot(UILayer layer);
    engine::Ref<engine::CanvasGroup> GetLayerGroup(UILayer layer) const;
    void SetLayerVisible(UILayer layer, bool visible);
    bool IsLayerVisible(UILayer layer) const;
    /// Destroys whatever is on the layers and takes every mask back.
    void ClearAllLayers();

    /// An active mask, drawn over all the others.
    engine::Ref<UIMaskButton> RentMask();
    void ReturnMask(engine::Ref<UIMaskButton> mask);
    void ApplyMaskVisual(engine::Ref<UIMaskButton> mask, float alpha);

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void AddCompanions(engine::Node& node) override;

    engine::Ref<engine::Node> BoundNode(UILayer layer) const;
    engine::Ref<engine::Node> FindOrMakeChild(const std::string& name);
    void BuildRootCanvas();
    void BuildLayer(UILayer layer);
    void BuildMaskRoot();
    /// False when there was nothing to report.
    bool ReportProblems();

    std::array<engine::Ref<engine::Node>, UILayerInfo::Count> _layerRoots;
    std::vector<engine::Ref<UIMaskButton>> _maskPool;
    engine::Ref<engine::Canvas> _rootCanvas;
    engine::Ref<engine::Node> _maskRoot;
    std::set<UILayer> _reportedMissingLayers;
    bool _built = false;
    bool _usesExplicitBindings = false;
};

}  // namespace ui
