#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

// Finding one's way about the shop's authored layout, and reporting what is wrong with it.
namespace encounters::shop_binding {

inline constexpr const char* TemplateResourcePath = "UI/商店UI/ShopUI";

/// A direct child wins over a deeper namesake; otherwise the children's subtrees are searched in order.
engine::Ref<engine::Node> FindDeep(engine::Ref<engine::Node> root, std::string_view name);
engine::Ref<engine::Label> FindText(engine::Ref<engine::Node> root, std::string_view name);
/// Inactive ones included.
engine::Ref<engine::Label> FindFirstText(engine::Ref<engine::Node> node);

/// A button of the layout with its label, which may be missing.
struct LabelledButton {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> label;

    explicit operator bool() const { return static_cast<bool>(button); }
    /// For a button whose art is light, and dark while it is disabled.
    void Show(bool interactable, std::string text) const;
};

LabelledButton FindButton(engine::Ref<engine::Node> root, std::string_view name);

/// Does nothing for a missing label.
void ShowText(engine::Ref<engine::Label> label, std::string text, engine::Color ink);

/// Gives every label below the node the serif Chinese font, if there is one.
void ApplyCjkFont(engine::Node& root);
void ResetStatics();

void ReportMissingNode(std::string_view name);
/// Runs a step; when it throws, warns under the step's name and answers false.
bool TryStep(std::string_view stepName, const std::function<void()>& step);

}  // namespace encounters::shop_binding
