#pragma once

#include "battle_screen/cards/card_size.h"
#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace battle_screen {

class CardView;

/// Makes card faces from the authored templates. A face belongs to its parent. Every failure is an empty result, on
/// which the caller falls back to its own drawing.
class CardFaceTemplate {
public:
    /// Holds the optional "CardFace_Large" and so on.
    static constexpr const char* ResourceFolder = "CardFaces";
    /// Serves every tier that has no template of its own.
    static constexpr const char* PlainResourcePath = "CardFace";

    /// An unbound face, `CardView::BaseSize` scaled to the tier. It can be dragged until its owner says otherwise.
    static engine::Ref<CardView> Create(engine::Ref<engine::Node> parent, CardSizeTier tier);
    /// The face inside a hand card: centred, and deaf to the pointer, which its host answers.
    static engine::Ref<CardView> CreateHandFaceChild(engine::Ref<engine::Node> parent, float scale);
    static void Place(engine::Ref<CardView> view, engine::Vec2 anchoredPosition);

    static void ResetStatics();
};

}  // namespace battle_screen
