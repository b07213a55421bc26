#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/widgets/builders.h"
#include "rules/cards/card_types.h"

namespace battle_screen {
class CardView;
enum class CardSizeTier : int;
}  // namespace battle_screen

namespace encounters {

/// The measures of the plain card that stands in for a card face when there is no template for one.
struct PlainCardLook {
    struct Box {
        engine::Vec2 position;
        engine::Vec2 size;
        float fontSize = 0;
    };

    std::string_view name = "卡";
    engine::Vec2 size;
    /// The width of the rarity's colour around the body.
    float edge = 6;
    /// Measured from the body's top left corner.
    std::optional<Box> cost;
    std::optional<Box> icon;
    Box text;
    engine::TextAlignment textAlignment = engine::TextAlignment::Centre;
};

/// A card shown on an overlay: a card face if one can be made, else a plain card. A handle, cheap to copy.
class OverlayCard {
public:
    using Action = std::function<void()>;

    /// Shows nothing; every operation is harmless.
    OverlayCard() = default;
    /// `card` may be null. `plainText` is what a plain card reads; a face writes its own.
    OverlayCard(engine::Ref<engine::Node> parent, battle_screen::CardSizeTier tier, engine::Vec2 position,
                const PlainCardLook& look, const rules::CardPtr& card, std::string plainText);
    /// The same with a face that the caller has made, or has failed to.
    OverlayCard(engine::Ref<engine::Node> parent, engine::Ref<battle_screen::CardView> face, engine::Vec2 position,
                const PlainCardLook& look, const rules::CardPtr& card, std::string plainText);

    /// Binds a face for looking at only. Binding gives it its tier's scale again.
    static void Display(battle_screen::CardView& face, const rules::CardPtr& card);
    static engine::Ref<engine::Button> AddFaceButton(battle_screen::CardView& face, Action onClick);

    static std::string RarityNameOf(rules::CardRarity rarity);
    static engine::Color ColorOf(rules::CardRarity rarity);
    /// Joins the lines of a plain card's text, leaving out the empty ones.
    static std::string JoinLines(std::vector<std::string> lines);
    /// The last line of a plain card that a right click turns into its upgraded form and back.
    static std::string PreviewHint(bool previewing) { return previewing ? "（右键切回）" : "（右键看升级后）"; }

    engine::Ref<engine::Node> Root() const { return _root; }
    /// Empty for a plain card.
    engine::Ref<battle_screen::CardView> Face() const { return _face; }

    /// Shows another form of the card. Of a plain card only the text changes.
    void Show(const rules::CardPtr& card, std::string plainText) const;
    /// Either action may be empty. A right click that toggles something says which way this one would turn it (see
    /// `RewardCardRightClick::meaning`).
    engine::Ref<engine::Button> MakeClickable(Action onClick, Action onRightClick,
                                              std::function<std::string()> rightClickMeaning = {}) const;

private:
    void BuildPlain(engine::Ref<engine::Node> parent, engine::Vec2 position, const PlainCardLook& look,
                    const rules::CardPtr& card);

    engine::Ref<engine::Node> _root;
    engine::Ref<battle_screen::CardView> _face;
    engine::Ref<engine::Label> _plainText;
};

}  // namespace encounters
