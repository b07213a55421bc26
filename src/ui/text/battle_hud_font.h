#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Font;
}

namespace ui {

/// The one font of all texts that are built in code. It is looked for once, preferring an installed Chinese family.
class BattleHudFont {
public:
    /// Null only on a system without fonts.
    static const engine::Font* Resolve();
    /// For texts that go into a template. The game ships no plain font of its own, so this is the shared one.
    static const engine::Font* ResolveForTemplate() { return Resolve(); }
    static bool IsCjkCapable();
    /// Where the font came from.
    static std::string Describe();

    /// The first of these families that is installed, or null.
    static const engine::Font* TrySystemFont(std::span<const std::string_view> names);

    static void ResetStatics();
};

}  // namespace ui
