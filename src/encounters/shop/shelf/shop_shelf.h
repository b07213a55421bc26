#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "encounters/shop/shop_item.h"
#include "engine/widgets/builders.h"

namespace encounters {

/// The slots of the authored layout and the items in them. Where a slot is missing, the later items of its kind move
/// up; a slot without an item is hidden.
class ShopShelf {
public:
    using SelectHandler = std::function<void(int itemIndex)>;

    static constexpr int CardSlotCount = 5;
    static constexpr int RelicSlotCount = 3;
    static constexpr int PartSlotCount = 1;
    static constexpr std::array<const char*, CardSlotCount> CardSlotNames{"Card1", "Card2", "Card3", "Card4", "Card5"};
    static constexpr std::array<const char*, RelicSlotCount> RelicSlotNames{"Relic1", "Relic2", "Relic3"};
    static constexpr const char* PartSlotName = "Cyberware";
    static constexpr float SoldCardFaceAlpha = 0.4f;

    /// Empty for a slot that the layout is not expected to have.
    static std::string SlotNodeName(ShopItemKind kind, int slotIndex);

    void Bind(engine::Ref<engine::Node> layout, const ShopStock& items, const SelectHandler& select);
    /// Marks what is sold. `items` is the stock that was bound, as it stands now.
    void Refresh(const ShopStock& items) const;

private:
    struct SlotUi {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Label> label;
        /// Set when the slot shows a card face.
        engine::Ref<engine::CanvasGroup> faceGroup;
        int itemIndex = -1;
    };

    /// Those of the kind that exist, hidden.
    static std::vector<SlotUi> ResolveSlots(engine::Ref<engine::Node> layout, ShopItemKind kind);
    static SlotUi MakeSlot(engine::Ref<engine::Node> node);
    static void BindCardSlot(SlotUi& slot, const rules::CardData* card);
    static void ShowLabel(const SlotUi& slot, bool shown);

    /// Only those that hold an item.
    std::vector<SlotUi> _slots;
};

}  // namespace encounters
