#pragma once

#include <string>

#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace rules {

enum class CardKind : int;

/// What a buff is told about a card that was played, drawn or exhausted.
struct CardContext {
    engine::Ref<engine::Node> Owner;
    /// Empty for a draw or an exhaust.
    engine::Ref<engine::Node> Target;
    CardKind Kind{};
    std::string CardId;
    /// The play's resolved value; 0 for a draw or an exhaust.
    int Value = 0;
};

}  // namespace rules
