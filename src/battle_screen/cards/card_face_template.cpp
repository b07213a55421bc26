/*
 * Finds a template, copies it below a parent and hands back the view on it, or an empty result.
 * Both ways of making a face go through CopyFace, which tells success from failure and logs
 * through the warning function it is given. They differ in where they look first and in how the
 * copy is set up. The plain template and the warning flags live in one state that lasts until
 * ResetStatics.
 */
#include "battle_screen/cards/card_face_template.h"

#include <optional>
#include <utility>

#include "base/guarded.h"
#include "battle_screen/cards/card_view.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"

namespace battle_screen {

using engine::Assets;
using engine::Node;
using engine::Ref;
using engine::Template;

namespace {

struct State {
    /// Holds null once the template is known to be missing.
    std::optional<const Template*> baseTemplate;
    bool warned = false;
    bool warnedHandFaceChild = false;
} state;

const Template* LoadTierTemplate(CardSizeTier tier) {
    return Assets::Load<Template>(base::Format("{}/CardFace_{}", CardFaceTemplate::ResourceFolder, tier));
}

const Template* LoadBaseTemplate() {
    // A failed search is remembered too, so a plain template added later is not seen before
    // ResetStatics.
    if (!state.baseTemplate) state.baseTemplate = Assets::Load<Template>(CardFaceTemplate::PlainResourcePath);
    return *state.baseTemplate;
}

void WarnOnce() {
    if (std::exchange(state.warned, true)) return;
    base::LogWarning(
        "[CardView] 找不到卡面模板：奖励、商店和篝火界面退回老画法，不会出错。"
        "把 CardFace 或 CardFaces 下各尺寸的模板放进资源目录即可。");
}

void WarnHandFaceChildOnce() {
    if (std::exchange(state.warnedHandFaceChild, true)) return;
    base::LogWarning("[CardView] 找不到卡面模板：战斗手牌保留老模板画法，不会出错。");
}

/// A copy that is no card face is not left behind.
Ref<CardView> CopyFace(const Template* source, Ref<Node> parent, void (&warnUnusable)(), std::string_view failedText) {
    Ref<Node> copy;
    const auto failure = base::Attempt([&] { copy = source ? source->Instantiate(parent) : nullptr; });
    if (const Ref<CardView> view = copy ? copy->Get<CardView>() : nullptr) {
        // Marked before anything is bound: a template with wired labels would otherwise host a
        // face of its own.
        view->MarkAsCardFaceInstance();
        return view;
    }
    if (copy) copy->Destroy();
    if (copy || failure || !source) warnUnusable();
    if (failure) base::LogWarning("[CardView] {}：{}", failedText, failure->message);
    return {};
}

}  // namespace

Ref<CardView> CardFaceTemplate::Create(Ref<Node> parent, CardSizeTier tier) {
    if (!parent) return {};
    const Template* source = LoadTierTemplate(tier);
    if (!source) source = LoadBaseTemplate();
    const Ref<CardView> view = CopyFace(source, parent, WarnOnce, "卡面实例化失败（界面退回老画法）");
    if (view) view->ApplySizeTier(tier);
    return view;
}

Ref<CardView> CardFaceTemplate::CreateHandFaceChild(Ref<Node> parent, float scale) {
    if (!parent) return {};
    // Here the plain template comes first and the sizes follow, the reverse of Create; Shop is not
    // tried.
    const Template* source = LoadBaseTemplate();
    for (const CardSizeTier tier : {CardSizeTier::Large, CardSizeTier::Medium, CardSizeTier::Small}) {
        if (!source) source = LoadTierTemplate(tier);
    }
    const Ref<CardView> view =
        CopyFace(source, parent, WarnHandFaceChildOnce, "战斗手牌的新卡面实例化失败（保留老模板画法）");
    if (!view) return {};

    // CardView::OnDisable writes the view's own base scale to the node, so the host's scale is set
    // after this.
    view->SetEnabled(false);
    Node& node = view->Owner();
    node.SetName("CardFace(新卡面)");
    node.transform.Place(engine::anchor::Centre, engine::anchor::Centre, {}, node.transform.size);
    node.transform.scale = {scale, scale};
    return view;
}

void CardFaceTemplate::Place(Ref<CardView> view, engine::Vec2 anchoredPosition) {
    if (view) view->Owner().transform.position = anchoredPosition;
}

void CardFaceTemplate::ResetStatics() {
    state = {};
}

}  // namespace battle_screen
