/*
 * Builds the widgets for what a shop sells and keeps them in step with the stock and the player's
 * gold. Build lays cards out side by side and everything else in rows, and files the widgets in
 * `_offers` under the item's index in the stock, which is also what the buy handler receives.
 * RefreshButtons pairs offers and items by that index, so it needs the stock that Build was given,
 * in the same order, and Build must run again when items are added or removed.
 */
#include "encounters/shop/plain/shop_offers.h"

#include "base/numbers.h"
#include "battle_screen/cards/card_face_template.h"
#include "battle_screen/cards/card_view.h"
#include "encounters/overlay/overlay_card.h"
#include "encounters/overlay/panel_art.h"
#include "encounters/shop/shop_texts.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/text/card_display_resolver.h"
#include "rules/relics/relic_data.h"
#include "ui/buttons/usable_look.h"
#include "ui/text/reward_text.h"

namespace encounters {
namespace {

using battle_screen::CardFaceTemplate;
using battle_screen::CardSizeTier;
using engine::Node;
using engine::Ref;
using engine::TextAlignment;
using ui::PanelInk;

constexpr engine::Color BuyColor{0.24f, 0.42f, 0.28f, 1};

constexpr PlainCardLook SmallCardLook{.name = "小卡",
                                      .size = {150, 190},
                                      .cost = PlainCardLook::Box{{6, -4}, {40, 32}, 22},
                                      .icon = PlainCardLook::Box{{0, 52}, {56, 56}},
                                      .text = {{0, -22}, {140, 150}, 15},
                                      .textAlignment = TextAlignment::Top};

std::string SmallCardText(const rules::CardData& card, bool preview) {
    return base::Format("{}\n{}\n{}\n{}", card.DisplayName(), OverlayCard::RarityNameOf(card.Rarity()),
                        rules::CardDisplayResolver::DescribePrinted(&card, preview), OverlayCard::PreviewHint(preview));
}

// Prefers the template made for the shop and falls back to the small one, resized to the shop's
// tier. The result is null when neither can be made.
Ref<battle_screen::CardView> CreateFace(Ref<Node> parent) {
    if (const auto face = CardFaceTemplate::Create(parent, CardSizeTier::Shop)) return face;
    const auto face = CardFaceTemplate::Create(parent, CardSizeTier::Small);
    if (face) face->ApplySizeTier(CardSizeTier::Shop);
    return face;
}

/// A right click turns the card into its upgraded form and back; a left click buys nothing.
void MakeSmallCard(Ref<Node> parent, const rules::CardData* card, engine::Vec2 position) {
    const OverlayCard shown(parent, CreateFace(parent), position, SmallCardLook, card ? rules::MakeCard(card) : nullptr,
                            card ? SmallCardText(*card, false) : "");
    // An item without card data still takes its place in the row, with no text and nothing to
    // click.
    if (!card) {
        shown.MakeClickable({}, {});
        return;
    }
    // Shared by the two closures below: the right click flips it and the hint reads it, so both
    // must see one value.
    const auto preview = std::make_shared<bool>(false);
    shown.MakeClickable(
        {},
        [shown, card, preview] {
            *preview = !*preview;
            // The card is made anew from its data at each toggle, so nothing in the stock changes.
            // The closure keeps the bare pointer, and the data must outlive the widget.
            shown.Show(rules::MakeCard(card, *preview), SmallCardText(*card, *preview));
        },
        [preview] { return *preview ? "切回原样" : "看升级后的样子"; });
}

Ref<engine::Label> MakeDescriptionLine(const ShopWidgets& widgets, std::string name, const PanelBox& box,
                                       const std::string& body) {
    // Stays empty unless the guarded block gets as far as assigning it, which is why
    // RefreshButtons tests `effect` before colouring it.
    Ref<engine::Label> line;
    widgets.Host().Guard("商品效果描述那一行没建出来（只少这一行，其它照旧）：", [&] {
        const auto fontSize = static_cast<float>(ui::RewardText::FitFontSize(body, box.size.x, 1, 15, 11));
        line = widgets.Text(std::move(name), box, fontSize, body, PanelInk::Description, TextAlignment::TopLeft);
    });
    return line;
}

Overlay::TextButton MakeBuyButton(const ShopWidgets& widgets, const PanelBox& box, const ShopOffers::BuyHandler& buy,
                                  int itemIndex) {
    // The handler is copied into the closure, since the click comes long after the reference
    // passed to Build may be gone.
    return widgets.Button("买", box, BuyColor, [buy, itemIndex] { buy(itemIndex); });
}

}  // namespace

void ShopOffers::Build(const ShopWidgets& widgets, const ShopStock& items, const BuyHandler& buy) {
    std::vector<int> cards;
    std::vector<int> rows;
    // Both lists hold stock indices, not items. For a card, a relic and a card, `cards` is 0, 2
    // and `rows` is 1: the second card stands in column 1 of 2, but its button buys item 2.
    for (int i = 0; i < base::Count(items); ++i) (items[i].Kind() == ShopItemKind::Card ? cards : rows).push_back(i);
    // Drops the offers of an earlier build and makes an empty one for each item, so that the loops
    // below can fill them out of order.
    _offers.assign(items.size(), {});

    const int cardCount = base::Count(cards);
    for (int i = 0; i < cardCount; ++i) {
        MakeSmallCard(widgets.Parent(), items[cards[i]].Card(), ShopLayout::CardAt(i, cardCount).face.position);
    }
    for (int i = 0; i < cardCount; ++i) {
        _offers[cards[i]].buy = MakeBuyButton(widgets, ShopLayout::CardAt(i, cardCount).buy, buy, cards[i]);
    }
    for (int i = 0; i < base::Count(rows); ++i) {
        const ShopLayout::ItemRow row = ShopLayout::RowAt(i, base::Count(rows));
        Offer& offer = _offers[rows[i]];
        offer = BuildRow(widgets, items[rows[i]], rows[i], row);
        // Set after the assignment above, which replaces the whole offer and would wipe out the
        // button.
        offer.buy = MakeBuyButton(widgets, row.buy, buy, rows[i]);
    }
    if (items.empty()) widgets.EmptyNotice("（这家店什么都没有 —— 卡池/遗物池是空的？）");
}

ShopOffers::Offer ShopOffers::BuildRow(const ShopWidgets& widgets, const ShopItem& item, int itemIndex,
                                       const ShopLayout::ItemRow& row) {
    Offer offer;
    offer.name = widgets.Text(base::Format("商品{}", itemIndex), row.name, 22,
                              shop_text::KindName(item.Kind()) + "\u3000" + item.DisplayName(), PanelInk::Ink,
                              TextAlignment::Left);
    offer.effect =
        MakeDescriptionLine(widgets, base::Format("商品描述{}", itemIndex), row.effect, shop_text::DescribeItem(item));
    // An item without a relic gets no icon; its texts stay where they are, as the boxes of a row
    // are fixed.
    if (item.Relic()) PanelArt::Icon(widgets.Parent(), item.Relic()->Icon(), row.icon.position, row.icon.size);
    return offer;
}

void ShopOffers::RefreshButtons(const ShopStock& items, int gold) const {
    for (size_t i = 0; i < _offers.size(); ++i) {
        const Offer& offer = _offers[i];
        const ShopItem& item = items.at(i);
        // Gold equal to the price is enough: at a price of 50, a player with 50 can buy and one
        // with 49 cannot. The button is used untested, as Build makes one for each item.
        ui::UsableLook::Apply(*offer.buy.button, !item.Sold() && gold >= item.Price());
        offer.buy.label->text = item.Sold() ? shop_text::BuyLabelSoldOut : shop_text::PriceText(item.Price(), gold);
        // Only sold items are recoloured, and nothing here turns them back. Cards have neither
        // `name` nor `effect`, so for them just the button changes.
        if (!item.Sold()) continue;
        if (offer.name) offer.name->color = PanelInk::SoldOut;
        if (offer.effect) offer.effect->color = PanelInk::SoldOut;
    }
}

}  // namespace encounters
