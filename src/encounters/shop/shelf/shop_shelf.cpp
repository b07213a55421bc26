/*
 * Fills the slots of the authored layout with a shop's stock and shows what has been sold. Binding
 * finds the slots by node name and hides them, has AssignSlots pair the items with them, and shows
 * again just the slots that got an item. A bound slot keeps its item's index in the stock, which a
 * click reports and a refresh looks the item up by. The stock given to a refresh must therefore
 * keep the order it had when it was bound.
 */
#include "encounters/shop/shelf/shop_shelf.h"

#include <map>

#include "base/log.h"
#include "base/numbers.h"
#include "battle_screen/cards/card_face_template.h"
#include "battle_screen/cards/card_view.h"
#include "encounters/overlay/overlay_card.h"
#include "encounters/shop/shelf/layout_binding.h"
#include "encounters/shop/shelf/shelf_rules.h"
#include "rules/cards/card_instance.h"
#include "ui/text/reward_text.h"

namespace encounters {
namespace {

using battle_screen::CardView;
using engine::Node;
using engine::Ref;

constexpr const char* SoldMark = "（已售出）";

/// A face that only shows the card and leaves the pointer to the slot's button; empty when none can be made.
Ref<CardView> MakeFace(Ref<Node> slot, const rules::CardData* card) {
    Ref<CardView> face;
    shop_binding::TryStep("实例化卡面（" + slot->Name() + "）", [&] {
        face = battle_screen::CardFaceTemplate::Create(slot, battle_screen::CardSizeTier::Shop);
    });
    if (!face) return {};
    face->SetEnabled(false);
    face->SetDraggable(false);
    OverlayCard::Display(*face, rules::MakeCard(card));

    // Binding gives the face its tier's scale again, so it is fitted afterwards.
    engine::Transform& transform = face->Owner().transform;
    const float scale = CardScaleForSlot(slot->LocalRect().Size());
    transform.Place(engine::anchor::Centre, engine::anchor::Centre, {}, transform.size);
    transform.scale = {scale, scale};
    return face;
}

}  // namespace

// The empty name also ends the loop in ResolveSlots: for cards, indices 0 to 4 give names and 5
// gives "". Every kind therefore needs an upper bound here.
std::string ShopShelf::SlotNodeName(ShopItemKind kind, int slotIndex) {
    if (slotIndex < 0) return "";
    switch (kind) {
        case ShopItemKind::Card: return slotIndex < CardSlotCount ? CardSlotNames[slotIndex] : "";
        case ShopItemKind::Relic: return slotIndex < RelicSlotCount ? RelicSlotNames[slotIndex] : "";
        default: return slotIndex < PartSlotCount ? PartSlotName : "";
    }
}

// Appends to _slots without clearing it, so it is to be called once per shelf.
void ShopShelf::Bind(Ref<Node> layout, const ShopStock& items, const SelectHandler& select) {
    std::map<ShopItemKind, std::vector<SlotUi>> existing;
    for (const ShopItemKind kind : base::EnumValues<ShopItemKind>()) existing[kind] = ResolveSlots(layout, kind);
    const auto countOf = [&](ShopItemKind kind) { return base::Count(existing[kind]); };
    const std::vector<int> ordinals =
        AssignSlots(items, countOf(ShopItemKind::Card), countOf(ShopItemKind::Relic), countOf(ShopItemKind::Part));

    for (int index = 0; index < base::Count(items); ++index) {
        // An ordinal counts the slots that were found, not the numbers in their names. With Card2
        // missing, the found card slots are Card1, Card3, Card4 and Card5, so ordinal 1 is Card3.
        if (ordinals[index] == NoSlot) continue;
        const ShopItem& item = items[index];
        SlotUi& slot = _slots.emplace_back(existing[item.Kind()].at(ordinals[index]));
        slot.itemIndex = index;
        slot.node->SetActive(true);
        if (item.Kind() == ShopItemKind::Card) {
            BindCardSlot(slot, item.Card());
        } else {
            ShowLabel(slot, true);
        }
        // The handler captures the index and not the slot, because a later emplace_back may move
        // the elements of _slots and leave a reference dangling.
        if (slot.button) slot.button->OnClick([select, index] { select(index); });
    }
}

void ShopShelf::Refresh(const ShopStock& items) const {
    for (const SlotUi& slot : _slots) {
        const ShopItem& item = items.at(slot.itemIndex);
        // A card face shows its name itself, so it is faded instead of getting a text. Relics,
        // parts and cards without a face carry the sold mark in the label.
        if (slot.faceGroup) {
            slot.faceGroup->alpha = item.Sold() ? SoldCardFaceAlpha : 1;
        } else {
            const std::string text = item.Sold() ? item.DisplayName() + "\n" + SoldMark : item.DisplayName();
            shop_binding::ShowText(slot.label, text, ui::PanelInk::OnLightInk);
        }
    }
}

std::vector<ShopShelf::SlotUi> ShopShelf::ResolveSlots(Ref<Node> layout, ShopItemKind kind) {
    std::vector<SlotUi> slots;
    for (int index = 0;; ++index) {
        const std::string name = SlotNodeName(kind, index);
        if (name.empty()) return slots;
        const Ref<Node> node = shop_binding::FindDeep(layout, name);
        if (!node) {
            shop_binding::ReportMissingNode(name);
            // The loop goes on after a missing node, so one gap does not hide the slots behind it.
            continue;
        }
        slots.push_back(MakeSlot(node));
        node->SetActive(false);
    }
}

ShopShelf::SlotUi ShopShelf::MakeSlot(Ref<Node> node) {
    SlotUi slot;
    slot.node = node;
    slot.button = node->Get<engine::Button>();
    slot.image = node->Get<engine::Image>();
    slot.label = shop_binding::FindFirstText(node);
    if (!slot.button) {
        base::LogWarning("[商店] 槽位「{}」上没有 Button 组件 —— 这一格点了没反应（模板被改过？）。", node->Name());
    }
    return slot;
}

// Ends in one of three ways: without card data only the button is left, with a face the slot gets
// its faceGroup, and when no face can be made the card's icon and label stand in.
void ShopShelf::BindCardSlot(SlotUi& slot, const rules::CardData* card) {
    // Only the image turns transparent. The node itself has to stay active, as it carries the
    // button and is the parent given to the face.
    if (slot.image) slot.image->color = engine::Color::White().WithAlpha(0);
    ShowLabel(slot, false);
    if (!card) {
        base::LogWarning("[商店] 卡牌槽「{}」拿到的是空牌面 —— 这一格只有空按钮。", slot.node->Name());
    } else if (const Ref<CardView> face = MakeFace(slot.node, card)) {
        slot.faceGroup = face->Owner().GetOrAdd<engine::CanvasGroup>();
    } else {
        if (slot.image && card->Icon()) {
            slot.image->sprite = card->Icon();
            slot.image->type = engine::ImageType::Simple;
            // Undoes the transparency set at the top, without which the icon would stay invisible.
            slot.image->color = engine::Color::White();
        }
        ShowLabel(slot, true);
    }
}

void ShopShelf::ShowLabel(const SlotUi& slot, bool shown) {
    if (slot.label) slot.label->Owner().SetActive(shown);
}

}  // namespace encounters
