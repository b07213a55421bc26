/*
 * Moves widgets that the screen already has into named nodes of the battle art, so that the art
 * decides where they appear. Each host is looked up among the nodes that the art layer has lifted,
 * so this has to run after the lifting. A host that is found is made a bare container, and then
 * its own bind function reparents the widgets and styles the texts. Hosts that are not found are
 * gathered by name and reported in a single warning at the end.
 */
#include "battle_screen/screen/art_hosts.h"

#include <vector>

#include "base/text.h"
#include "battle_screen/screen/art_layer.h"
#include "battle_screen/screen/hud_layout.h"
#include "battle_screen/screen/player_side.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "engine/widgets/builders.h"

namespace battle_screen {

using base::Format;
using engine::Label;
using engine::Node;
using engine::Ref;

namespace {

// Sizes of zero or less leave the label's own font size alone.
constexpr int KeepFontSize = -1;

// Empty both when the node is missing and when it carries no label.
Ref<Label> FindText(Ref<Node> root, std::string_view nodeName) {
    const Ref<Node> node = FindBattleArtChild(root, nodeName);
    return node ? node->Get<Label>() : nullptr;
}

/// A host takes no clicks, and a bare box that only marks its place is not drawn.
void MakePlaceholderNodeInvisible(Node& node) {
    if (const auto graphic = node.Get<engine::Graphic>()) graphic->pointerTarget = false;
    // Only the colour is made transparent; the node itself stays active because it is about to
    // hold visible children. An image with a sprite keeps its look.
    if (const auto image = node.Get<engine::Image>(); image && !image->sprite) image->color.a = 0;
}

// The rectangle is in the host's own space. The whole transform is replaced, so nothing of the
// widget's former placement survives the move.
void Reparent(Node& node, Node& host, const engine::Rect& localRect) {
    node.SetParent(&host);
    node.transform = engine::place::Centred(localRect.Centre(), localRect.Size());
}

// With wrapping off and overflow shown, a number wider than its rectangle stays whole on one line.
// It takes no clicks, so it cannot block a control beneath it.
void ReparentCenteredText(Label& text, Node& host, const engine::Rect& localRect, int fontSize) {
    Reparent(text.Owner(), host, localRect);
    if (fontSize > 0) text.fontSize = static_cast<float>(fontSize);
    text.color = HudTextColor;
    text.alignment = engine::TextAlignment::Centre;
    text.wrap = false;
    text.overflow = engine::TextOverflow::Shown;
    text.pointerTarget = false;
}

// The portrait panel and the health number are handled separately, so the lack of one does not
// stop the other.
void BindPlayerNode(const HudContext& hud, const HudSettings& settings, Node& node) {
    if (const Ref<Node> panel = RectOf(settings.playerPanel)) {
        Reparent(*panel, node, PlayerPortraitLocalRect());
        // First among the siblings puts the portrait beneath the host's other children, including
        // the health number that is added next.
        panel->SetAsFirstSibling();
    } else {
        hud.Warn("玩家面板（playerPanel）是空的 ⇒ 立绘搬不进「Player」节点；这一块保持原样（其余照常）。");
    }
    if (const Ref<Label> number = FindText(settings.playerHpBar, PlayerHpTextNodeName)) {
        ReparentCenteredText(*number, node, PlayerHpTextLocalRect(), PlayerHpFontSize);
    } else {
        hud.Warn("没找到玩家血量数字（PlayerHpRow 里的「Hp」）⇒ 它留在原处（其余照常）。");
    }
    hud.Info(
        Format("玩家区已接到产品「{}」节点：立绘本地矩形 {}、血量数字 {}；BUFF 栏挂同一节点、{} 列 × {} 行"
               "（宽 {:.0f}、栏顶离节点上沿 {:.0f}px）。",
               node.Name(), DescribeRect(PlayerPortraitLocalRect()), DescribeRect(PlayerHpTextLocalRect()),
               PlayerBuffBarColumns, PlayerBuffBarMaxRows, PlayerBuffBarWidth, PlayerBuffBarOffsetAboveNodeY()));
}

void BindEnergyNode(const HudContext& hud, Ref<Label> energyText, Node& node) {
    if (!energyText) return hud.Warn("energyText 是空的 ⇒ 能量数字没搬进「Energy」节点（其余照常）。");
    ReparentCenteredText(*energyText, node, EnergyTextLocalRect(), EnergyTextFontSize);
    // The caption has no field in the settings, so it is searched for by name from the screen's
    // root. This comes after the number has moved, so a missing caption costs only itself.
    const Ref<Label> caption = FindText(&hud.Root(), EnergyLabelName);
    if (!caption) return hud.Warn("没找到「EnergyLabel」标签 ⇒ 它留在原处（其余照常）。");
    ReparentCenteredText(*caption, node, EnergyLabelLocalRect(), KeepFontSize);
}

void BindTurnsNode(const HudContext& hud, Ref<Label> roundText, Node& node) {
    if (!roundText) return hud.Warn("roundText 是空的 ⇒「Turns」节点上没有回合数字（其余照常）。");
    // The rectangle is worked out from the node's present size, so the node must already have its
    // layout size here.
    ReparentCenteredText(*roundText, node, TurnsTextLocalRect(node.LocalRect().Size()), TurnsTextFontSize);
}

void BindPileNode(const HudContext& hud, Ref<Label> count, Node& node, float bottomInset) {
    if (!count) return hud.Warn(Format("「{}」节点有，但对应的张数文字是空的 ⇒ 只跳过张数（节点照常）。", node.Name()));
    const engine::Rect badge = PileBadgeLocalRect(node.LocalRect().Size(), bottomInset);
    // This call is needed for the new parent and the text style. The centred placement it also
    // gives is replaced below by one tied to the corner, with the same size.
    ReparentCenteredText(*count, node, badge, PileTextFontSize);
    // It holds on to the corner, should the node stretch with the window.
    count->Owner().transform =
        engine::place::At(engine::anchor::BottomRight, {-PileBadgeRightInset, bottomInset}, badge.Size());
}

/// Empty, with the name noted, when the art has no such node.
Ref<Node> ResolveVisualRect(const ArtLayer& art, std::string_view nodeName, std::vector<std::string>& missing) {
    // Only names listed in HoistNodeNames can be found this way; a new host has to be added there
    // as well.
    const Ref<Node> node = art.Hoisted(nodeName);
    if (node) {
        MakePlaceholderNodeInvisible(*node);
    } else {
        missing.emplace_back(nodeName);
    }
    return node;
}

}  // namespace

void BindBattleHudArtNodes(const HudContext& hud, const HudSettings& settings, const ArtLayer& art) {
    if (!ShouldBindBattleHudNodes(bool(art.BattleArt()))) return;
    TryStep("产品节点没接完（没接上的那块沿用代码自建的位置，界面照常）：", [&] {
        std::vector<std::string> missing;
        // Each lookup may add to the shared list of missing names, so the list is complete only
        // after all five hosts have been asked for.
        const auto host = [&](std::string_view name) { return ResolveVisualRect(art, name, missing); };
        if (const auto node = host(VisualPlayerNodeName)) BindPlayerNode(hud, settings, *node);
        if (const auto node = host(VisualEnergyNodeName)) BindEnergyNode(hud, settings.energyText, *node);
        if (const auto node = host(VisualTurnsNodeName)) BindTurnsNode(hud, settings.roundText, *node);
        if (const auto node = host(VisualDeck1NodeName))
            BindPileNode(hud, settings.drawPileText, *node, PileBadgeBottomInset);
        if (const auto node = host(VisualDeck2NodeName)) {
            BindPileNode(hud, settings.discardPileText, *node, PileBadgeBottomInsetClearOfNextTurn);
        }
        if (missing.empty()) {
            hud.Info(
                "产品节点已全部接上：Player（立绘 / 血量数字 / BUFF 栏）、Energy、Turns、Deck1、Deck2（张数在右下角）。");
        } else {
            // Names appear in the order of the lookups: without Energy and Deck1 the text lists
            // "Energy、Deck1".
            hud.Warn(Format(
                "视觉层里没找到这些产品节点：{} —— 对应的元素留在代码给的位置（界面照常）；请检查美术里的节点名。",
                base::Join(missing, "、")));
        }
    });
}

}  // namespace battle_screen
