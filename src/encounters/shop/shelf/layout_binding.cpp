/*
 * Finds parts of an authored layout by name and turns what goes wrong into warnings. A missing
 * node gives an empty reference that the other functions accept, so lookups can be chained and a
 * part that is absent is simply not shown. The Chinese font is looked up once and shared by later
 * calls until ResetStatics.
 */
#include "encounters/shop/shelf/layout_binding.h"

#include <optional>

#include "base/guarded.h"
#include "engine/assets/assets.h"
#include "engine/text/font.h"
#include "ui/buttons/usable_look.h"
#include "ui/text/reward_text.h"

namespace encounters::shop_binding {
namespace {

using engine::Label;
using engine::Node;
using engine::Ref;

constexpr const char* CjkFontResourcePath = "Fonts & Materials/SourceHanSerifCN-Medium-6 SDF";

/// Holds null once the font is known to be missing.
std::optional<const engine::Font*> cjkFont;

const engine::Font* CjkFont() {
    // The optional tells whether a load has finished, the pointer inside whether it found the
    // font. A missing font is therefore warned about once, not for every layout.
    if (cjkFont) return *cjkFont;
    cjkFont = engine::Assets::Load<engine::Font>(CjkFontResourcePath);
    if (!*cjkFont) {
        base::LogWarning(
            "[商店] 找不到中文字体「{}」—— 模板自带的默认字体若没有中文字形，商品名会显示成方块（面板靠运行时换字体）。",
            CjkFontResourcePath);
    }
    return *cjkFont;
}

}  // namespace

// The root's own name is not tested. The search is not strictly by depth: when no direct child
// matches, the whole subtree of the first child is searched before the second, so a deep match in
// the first wins over a shallower one in the second.
Ref<Node> FindDeep(Ref<Node> root, std::string_view name) {
    if (!root || name.empty()) return {};
    const std::vector<Ref<Node>> children = root->Children();
    for (const Ref<Node>& child : children) {
        if (child->Name() == name) return child;
    }
    for (const Ref<Node>& child : children) {
        if (const Ref<Node> found = FindDeep(child, name)) return found;
    }
    return {};
}

// Takes the label of the named node itself, whereas FindFirstText also looks below its node.
Ref<Label> FindText(Ref<Node> root, std::string_view name) {
    const Ref<Node> node = FindDeep(root, name);
    return node ? node->Get<Label>() : nullptr;
}

Ref<Label> FindFirstText(Ref<Node> node) {
    return node ? node->GetInChildren<Label>(engine::Inactive::Include) : nullptr;
}

void LabelledButton::Show(bool interactable, std::string text) const {
    if (!button) return;
    ui::UsableLook::Apply(*button, interactable);
    ShowText(label, std::move(text), ui::PanelInk::OnLightInk);
}

LabelledButton FindButton(Ref<Node> root, std::string_view name) {
    const Ref<Node> node = FindDeep(root, name);
    return node ? LabelledButton{node->Get<engine::Button>(), FindFirstText(node)} : LabelledButton{};
}

void ShowText(Ref<Label> label, std::string text, engine::Color ink) {
    if (!label) return;
    label->text = std::move(text);
    label->color = ink;
}

// Runs inside TryStep, so a failure leaves a warning and the labels not yet reached keep their
// font.
void ApplyCjkFont(Node& root) {
    TryStep("换中文字体", [&] {
        const engine::Font* font = CjkFont();
        if (!font) return;
        for (const Ref<Label>& label : root.GetAllInChildren<Label>(engine::Inactive::Include)) label->font = font;
    });
}

void ResetStatics() {
    cjkFont.reset();
}

void ReportMissingNode(std::string_view name) {
    base::LogWarning("[商店] 商店模板里找不到节点「{}」—— 少一块，不崩。应有的节点树见随游戏发布的 {}。", name,
                     TemplateResourcePath);
}

// The step's name is set into the message: "换中文字体" gives "[商店] 换中文字体时失败：" and the reason.
bool TryStep(std::string_view stepName, const std::function<void()>& step) {
    const auto failure = base::Attempt(step);
    if (failure) base::LogWarning("[商店] {}时失败：{}", stepName, failure->message);
    return !failure;
}

}  // namespace encounters::shop_binding
