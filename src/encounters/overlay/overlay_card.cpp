/*
 * Puts a card on an overlay in one of two forms: a card face from the template or, failing that, a
 * plain body with border, cost, icon and text. The constructor settles the form, so either `_face`
 * or `_plainText` is filled, and `Show` and `MakeClickable` go by which one it is. `_root` is the
 * node of whichever form was made.
 */
#include "encounters/overlay/overlay_card.h"

#include "base/text.h"
#include "battle_screen/cards/card_face_template.h"
#include "battle_screen/cards/card_view.h"
#include "encounters/overlay/overlay.h"
#include "encounters/overlay/panel_art.h"
#include "encounters/overlay/reward_card_right_click.h"
#include "rules/cards/card_instance.h"
#include "run/rewards/reward_roller.h"
#include "ui/text/reward_text.h"

namespace encounters {

using namespace engine;
using battle_screen::CardFaceTemplate;
using battle_screen::CardView;
using rules::CardRarity;

namespace {

/// A long text would run across the icon: it keeps to the part of its box below, and shrinks to fit there.
void KeepBelow(Label& text, const Image& icon) {
    const Transform& above = icon.Owner().transform;
    Transform& box = text.Owner().transform;
    // Positions are box centres with y pointing up, so this is the text's top edge less the icon's
    // bottom edge. An icon at y 60, 80 high, ends at 20; a text at y 0, 100 high, begins at 50:
    // the overlap is 30, and the text's box becomes 70 high at y -15, with its top at 20.
    const float overlap = (box.position.y + box.size.y / 2) - (above.position.y - above.size.y / 2);
    if (overlap > 0) {
        box.size.y -= overlap;
        // The centre sinks by half of what the height lost, which keeps the bottom edge where it
        // was.
        box.position.y -= overlap / 2;
    }
    text.bestFit = true;
    // Best fit may only shrink the text: without this cap at the set size, a short one could grow
    // to fill its box.
    text.maxFontSize = text.fontSize;
}

}  // namespace

OverlayCard::OverlayCard(Ref<Node> parent, battle_screen::CardSizeTier tier, Vec2 position, const PlainCardLook& look,
                         const rules::CardPtr& card, std::string plainText)
    : OverlayCard(parent, CardFaceTemplate::Create(parent, tier), position, look, card, std::move(plainText)) {}

OverlayCard::OverlayCard(Ref<Node> parent, Ref<CardView> face, Vec2 position, const PlainCardLook& look,
                         const rules::CardPtr& card, std::string plainText)
    : _face(face) {
    if (face) {
        _root = &face->Owner();
        CardFaceTemplate::Place(face, position);
    } else {
        BuildPlain(parent, position, look, card);
    }
    // Must come after the branches above: it binds the face or fills the label, which `BuildPlain`
    // leaves empty.
    Show(card, std::move(plainText));
}

void OverlayCard::BuildPlain(Ref<Node> parent, Vec2 position, const PlainCardLook& look, const rules::CardPtr& card) {
    constexpr Color Body{0.93f, 0.93f, 0.95f, 1};
    constexpr Color Ink = ui::PanelInk::CardInk;
    _root = &MakeImage(parent, std::string(look.name), place::Centred(position, look.size), Body)->Owner();
    // `Border` draws inside the box it is given, so the box is widened by the edge on both sides
    // to put the lines around the body: 200 by 300 with an edge of 6 makes 212 by 312. Without a
    // card the colour is that of a common one.
    PanelArt::Border(_root, look.size + Vec2{look.edge, look.edge} * 2, look.edge,
                     ColorOf(card ? card->Rarity() : CardRarity::Common));
    if (card && look.cost) {
        const Ref<Label> cost =
            Overlay::MakeText(_root, "费用", {}, {}, look.cost->fontSize, std::to_string(card->Cost()), Ink);
        // `MakeText` measures from the parent's centre, so the label is made with an empty box and
        // then anchored to the corner.
        cost->Owner().transform = place::At(anchor::TopLeft, look.cost->position, look.cost->size);
    }
    // Stays empty without a card, an icon box or a sprite; the text then keeps its whole box.
    const Ref<Image> icon =
        card && look.icon ? PanelArt::Icon(_root, card->Icon(), look.icon->position, look.icon->size) : nullptr;
    _plainText = Overlay::MakeText(_root, "字", look.text.position, look.text.size, look.text.fontSize, "", Ink,
                                   look.textAlignment);
    if (icon) KeepBelow(*_plainText, *icon);
}

void OverlayCard::Show(const rules::CardPtr& card, std::string plainText) const {
    if (_face) Display(*_face, card);
    if (_plainText) _plainText->text = std::move(plainText);
}

Ref<Button> OverlayCard::MakeClickable(Action onClick, Action onRightClick,
                                       std::function<std::string()> rightClickMeaning) const {
    // A default-constructed handle has no root and gets an empty button.
    if (!_root) return {};
    if (onRightClick) {
        const Ref<RewardCardRightClick> rightClick = _root->Add<RewardCardRightClick>();
        rightClick->RightClicked = std::move(onRightClick);
        rightClick->meaning = std::move(rightClickMeaning);
    }
    // The root of a plain card is its body image, which serves as the button.
    return _face ? AddFaceButton(*_face, std::move(onClick)) : AddButton(_root->Get<Image>(), std::move(onClick));
}

void OverlayCard::Display(CardView& face, const rules::CardPtr& card) {
    face.draggable = false;
    face.Bind(card, -1, false);
}

Ref<Button> OverlayCard::AddFaceButton(CardView& face, Action onClick) {
    const Ref<Image> back = face.CardBackImage();
    // The card back has to take the pointer, or the button on the face would have nothing to be
    // clicked on.
    if (back) back->pointerTarget = true;
    return face.Owner().Add<Button>([&](Button& button) {
        button.targetGraphic = back;
        if (onClick) button.OnClick(std::move(onClick));
    });
}

std::string OverlayCard::RarityNameOf(CardRarity rarity) {
    return run::RewardRoller::RarityNameOf(rarity);
}

Color OverlayCard::ColorOf(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Uncommon: return {0.35f, 0.6f, 1, 1};
        case CardRarity::Rare: return {1, 0.82f, 0.35f, 1};
        default: return {0.92f, 0.92f, 0.92f, 1};
    }
}

std::string OverlayCard::JoinLines(std::vector<std::string> lines) {
    // Erasing first keeps a missing line from leaving a gap: "A", "" and "B" become two lines, not
    // three. A line of blanks counts as text and stays.
    std::erase(lines, "");
    return base::Join(lines, "\n");
}

}  // namespace encounters
