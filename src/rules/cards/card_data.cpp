/*
 * Lists the authored fields that all cards share and settles which text stands in for a blank one.
 * A blank display name falls back to the id, and a blank id to the asset's name.
 */
#include "rules/cards/card_data.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/assets/field_visitor.h"
#include "engine/draw/sprite.h"

namespace rules {

// A mechanic that overrides this must call it as well, or its common fields are not visited.
void CardData::VisitFields(engine::FieldVisitor& visit) {
    visit("id", id);
    visit("displayName", displayName);
    visit("description", description);
    visit("icon", icon);
    visit("cost", cost);
    visit("kind", kind);
    visit("targeting", targeting);
    visit("exhaust", exhaust);
    visit("upgradedExhaust", upgradedExhaust);
    visit("upgradedCost", upgradedCost);
    visit("rarity", rarity);
    visit("flavorText", flavorText);
    visit("retain", retain);
    visit("unplayable", unplayable);
    visit("ethereal", ethereal);
    visit("upgradedRetain", upgradedRetain);
    visit("innate", innate);
    visit("upgradedInnate", upgradedInnate);
    visit("upgradedDescription", upgradedDescription);
}

const std::string& CardData::Id() const {
    return base::IsBlank(id) ? Name() : id;
}

const std::string& CardData::DisplayName() const {
    return base::IsBlank(displayName) ? Id() : displayName;
}

bool CardData::HasOwnUpgradedText() const {
    return !base::IsBlank(upgradedDescription);
}

// Both conditions are needed: an upgraded card with a blank upgraded text still shows the base
// description.
const std::string& CardData::DescriptionFor(bool upgraded) const {
    return upgraded && HasOwnUpgradedText() ? upgradedDescription : description;
}

// Prints the base cost and value, since a definition cannot tell whether a copy is upgraded.
std::string CardData::ToString() const {
    return base::Format("{0}({1}费, {2}, {3}, 值 {4})", DisplayName(), cost, kind, targeting, BaseValue());
}

}  // namespace rules
