#pragma once

#include "engine/scene/ref.h"
#include "rules/cards/card_types.h"

namespace engine {
class Node;
}

// The three views of the forge. Each fills an empty page of the panel, and its controls call the panel's handlers.
namespace encounters {

class CampfirePanel;
class ForgeConfirmState;

/// Lets the player choose among the deck's candidates; `pageIndex` is clamped.
void BuildForgeGrid(CampfirePanel& panel, engine::Ref<engine::Node> grid, const rules::CardList& deck, int pageIndex);

/// One large upgraded card. It stops no click beside it.
void BuildUpgradePreview(CampfirePanel& panel, engine::Ref<engine::Node> layer, const rules::CardInstance& card);

/// The waiting card before and after, above everything else.
void BuildForgeConfirm(CampfirePanel& panel, engine::Ref<engine::Node> layer, const ForgeConfirmState& state);

}  // namespace encounters
