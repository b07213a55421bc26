#pragma once

#include "engine/geometry.h"
#include "rules/cards/card_types.h"

// The decisions of a card widget that need no widget.
namespace battle_screen {

/// Who draws the card: the view into its own nodes, or the shared face that it hosts.
enum class CardFacePath { Legacy, NewFaceChild };

/// Flags for the parts of a face.
enum class FaceContentField {
    None = 0,
    Cost = 1,
    Name = 2,
    Description = 4,
    TypeBadge = 8,
    Stars = 16,
    CardFace = 32,
    All = Cost | Name | Description | TypeBadge | Stars | CardFace,
};

constexpr bool ShouldUseFaceChild(bool designerWired, bool useCardFaceTemplate, bool isCardFaceInstance) {
    return (designerWired || useCardFaceTemplate) && !isCardFaceInstance;
}

constexpr CardFacePath ResolveFacePath(bool wantsFaceChild, bool faceChildReady) {
    return wantsFaceChild && faceChildReady ? CardFacePath::NewFaceChild : CardFacePath::Legacy;
}

constexpr bool WritesLegacyLabels(bool usesFaceChild) {
    return !usesFaceChild;
}

/// What a view hands on to its face child.
constexpr FaceContentField FaceContentFieldsOnBind(bool usesFaceChild) {
    return usesFaceChild ? FaceContentField::All : FaceContentField::None;
}

/// A card that waits for an enemy shows it by being lifted instead.
constexpr bool TintsWhenSelected(rules::TargetMode mode) {
    return mode != rules::TargetMode::SingleEnemy;
}

constexpr bool IsClickAllowed(bool suppressClick, bool playable) {
    return playable && !suppressClick;
}

constexpr bool ShouldTriggerLongPress(float heldSeconds, float movedPixels, bool alreadyFired, bool dragging,
                                      float holdSeconds, float movePixels) {
    return heldSeconds >= holdSeconds && movedPixels < movePixels && !alreadyFired && !dragging;
}

constexpr engine::Vec2 LiftedAnchoredPosition(engine::Vec2 current, float lift) {
    return {current.x, current.y + lift};
}

}  // namespace battle_screen
