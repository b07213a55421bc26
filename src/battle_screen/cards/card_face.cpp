/*
 * Writes a card into the labels and images of one template, and empties them again. The
 * constructor gathers the nodes once, taking wired labels first and looking up the rest by name;
 * drawing then works from those references. Each write skips an empty reference, so an incomplete
 * template still shows the parts it has. One flag, shared by all faces, limits the report on
 * missing nodes to a single log line until ResetStatics.
 */
#include "battle_screen/cards/card_face.h"

#include <utility>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/text/card_display_resolver.h"

namespace battle_screen {

using engine::Image;
using engine::Label;
using engine::Node;
using engine::Ref;
using engine::Sprite;
using rules::CardKind;

namespace {

constexpr std::array<const char*, 3> StarNames{"Star", "Star1", "Star2"};

bool warnedMissingNodes = false;

void WarnMissingNodesOnce(std::string_view missing) {
    // The empty test stands first, so a complete template does not use up the one warning.
    if (missing.empty() || std::exchange(warnedMissingNodes, true)) return;
    base::LogWarning(
        "[CardView] 卡面模板里缺这些节点：「{}」。缺的那一块留空，其余照常。"
        "约定的节点名：Cost / Name / CardDesc / CardFace / Type / Star / Star1 / Star2",
        missing);
}

/// A direct child wins over a deeper node of the same name.
Ref<Node> FindNode(const Node& root, std::string_view name) {
    const Ref<Node> child = root.FindChild(name);
    return child ? child : root.FindDescendant(name);
}

template <class T>
Ref<T> FindComponent(const Node& root, std::string_view name) {
    const Ref<Node> node = FindNode(root, name);
    return node ? node->Get<T>() : Ref<T>();
}

// Called twice for one label it forms a fallback chain: the description takes CardDesc, and
// Description only when that gave nothing.
void FindUnlessSet(Ref<Label>& label, const Node& root, std::string_view name) {
    if (!label) label = FindComponent<Label>(root, name);
}

void Write(Ref<Label> label, std::string text) {
    if (label) label->text = std::move(text);
}

/// Without a sprite the image would be a white box.
bool FaceSlotShouldShow(const Sprite* sprite) {
    return sprite != nullptr;
}

// Hiding acts on the whole node, and a later call with a sprite shows it again. The old sprite is
// overwritten even when the new one is null.
void ShowSprite(Ref<Image> image, const Sprite* sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->Owner().SetActive(FaceSlotShouldShow(sprite));
}

}  // namespace

int StarCountOf(rules::CardRarity rarity) {
    // The enum's number is the star count: 3 gives three stars, while 0 or 4 lies outside the star
    // nodes and gives none.
    const int stars = static_cast<int>(rarity);
    return stars >= 1 && stars <= base::Count(StarNames) ? stars : 0;
}

const Sprite* BadgeAt(TypeBadges badgesByKind, int index) {
    return index >= 0 && index < base::Count(badgesByKind) ? badgesByKind[static_cast<size_t>(index)] : nullptr;
}

const Sprite* TypeBadgeFor(CardKind kind, const Sprite* authoredBadge, TypeBadges badgesByKind) {
    const Sprite* badge = BadgeAt(badgesByKind, static_cast<int>(kind));
    if (kind == CardKind::Power) return badge ? badge : authoredBadge;
    return kind == CardKind::Attack || kind == CardKind::Skill ? badge : nullptr;
}

std::string DescribeKindText(CardKind kind) {
    switch (kind) {
        case CardKind::Attack: return "攻击";
        case CardKind::Skill: return "技能";
        case CardKind::Power: return "能力";
        case CardKind::Status: return "状态";
        case CardKind::Curse: return "诅咒";
    }
    return base::EnumName(kind);
}

std::string DescriptionAssetOf(const rules::CardPtr& card) {
    return card && card->Data() ? card->Data()->DescriptionFor(card->IsUpgraded()) : "";
}

// The wired flag reads the parameter and not _labels, so labels found by name in the body do not
// turn it on.
CardFace::CardFace(const Node& root, const Labels& wired)
    : _labels(wired),
      _art(FindComponent<Image>(root, "CardFace")),
      _typeIcon(FindComponent<Image>(root, "Type")),
      _cardBack(FindComponent<Image>(root, "CardBack")),
      _designerWired(wired.cost || wired.name || wired.type || wired.description) {
    FindUnlessSet(_labels.cost, root, "Cost");
    FindUnlessSet(_labels.name, root, "Name");
    FindUnlessSet(_labels.type, root, "Type");
    FindUnlessSet(_labels.description, root, "CardDesc");
    FindUnlessSet(_labels.description, root, "Description");
    for (size_t i = 0; i < _stars.size(); ++i) _stars[i] = FindComponent<Image>(root, StarNames[i]);
    // Kept before the first draw, since ShowSprite overwrites the icon's sprite and a Power card
    // may need the authored one back.
    if (_typeIcon) _authoredTypeSprite = _typeIcon->sprite;
    if (!_designerWired) WarnMissingNodesOnce(MissingNodes());
}

std::string CardFace::MissingNodes() const {
    std::vector<std::string> missing;
    if (!_labels.cost) missing.emplace_back("Cost");
    if (!_labels.name) missing.emplace_back("Name");
    if (!_labels.description) missing.emplace_back("CardDesc/Description");
    if (!_art) missing.emplace_back("CardFace");
    // An icon or a label is enough to show the type, so it is missing only when both are.
    if (!_typeIcon && !_labels.type) missing.emplace_back("Type");
    for (size_t i = 0; i < _stars.size(); ++i) {
        if (!_stars[i]) missing.emplace_back(StarNames[i]);
    }
    return base::Join(missing, "、");
}

// The card must not be null, as it is dereferenced without a test; ClearLegacyCard serves the
// empty case.
void CardFace::Draw(const rules::CardPtr& card, int cost, const rules::CardDisplayValue& value,
                    TypeBadges badges) const {
    // The constructor reports nothing for a template with wired labels, so a missing cost label is
    // first noticed here.
    if (!_labels.cost) WarnMissingNodesOnce("Cost");
    Write(_labels.cost, std::to_string(cost));
    Write(_labels.name, card->DisplayNameWithUpgrade());
    Write(_labels.type, _typeIcon ? "" : DescribeKindText(card->Kind()));
    ShowSprite(_typeIcon, TypeBadgeFor(card->Kind(), _authoredTypeSprite, badges));
    ShowStars(StarCountOf(card->Rarity()));
    ShowSprite(_art, card->Icon());
    Write(_labels.description, rules::CardDisplayResolver::Describe(card, value, DescriptionAssetOf(card)));
}

void CardFace::ClearLegacyCard() const {
    for (const Ref<Label>& label : {_labels.cost, _labels.name, _labels.type, _labels.description}) Write(label, "");
    ShowSprite(_typeIcon, nullptr);
    ShowStars(0);
    ShowSprite(_art, nullptr);
}

void CardFace::SetDescriptionFontSize(int size) const {
    if (_labels.description && size > 0) _labels.description->fontSize = static_cast<float>(size);
}

// Switches off the label nodes and leaves the pictures alone. Nothing in this class switches them
// on again, so a later Draw fills hidden labels.
void CardFace::HideLabels() const {
    for (const Ref<Label>& label : {_labels.cost, _labels.name, _labels.type, _labels.description}) {
        if (label) label->Owner().SetActive(false);
    }
}

void CardFace::ShowStars(int count) const {
    for (size_t i = 0; i < _stars.size(); ++i) {
        // Stars fill from the first: a count of 2 shows indices 0 and 1 and hides index 2.
        if (_stars[i]) _stars[i]->Owner().SetActive(static_cast<int>(i) < count);
    }
}

void CardFace::ResetStatics() {
    warnedMissingNodes = false;
}

}  // namespace battle_screen
