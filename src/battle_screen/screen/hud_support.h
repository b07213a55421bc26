#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/guarded.h"
#include "battle_screen/screen/hud_context.h"
#include "engine/scene/node.h"

namespace battle_screen {

/// How a log line shows a reference that is not set.
inline constexpr std::string_view EmptyMark = "【空】";

/// The name of a node, a component or an asset that may be missing.
template <class Handle>
std::string NameOr(const Handle& object, std::string_view missing = EmptyMark) {
    return object ? std::string(object->Name()) : std::string(missing);
}

/// Empty without the component.
template <class T>
engine::Ref<engine::Node> RectOf(engine::Ref<T> component) {
    return component ? &component->Owner() : nullptr;
}

/// The first node of this name, depth first, starting with `root` itself.
inline engine::Ref<engine::Node> FindBattleArtChild(engine::Ref<engine::Node> root, std::string_view name) {
    return !root || root->Name() == name ? root : root->FindDescendant(name);
}

/// Runs a step that the screen can do without. A failure becomes a warning that opens with `complaint`.
template <class Step>
bool TryStep(std::string_view complaint, Step&& step) {
    return base::Guarded(std::string(HudTag) + std::string(complaint), step, base::LogLevel::Warning);
}

/// A warning that is written the first time only.
class WarningLatch {
public:
    void Warn(const HudContext& hud, std::string_view line) {
        if (!std::exchange(_warned, true)) hud.Warn(line);
    }

private:
    bool _warned = false;
};

}  // namespace battle_screen
