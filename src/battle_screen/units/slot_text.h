#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace battle {
class Combatant;
class EnemyBrain;
struct EnemyIntent;
}  // namespace battle

// What a unit's slot says.
namespace battle_screen::slot_text {

inline constexpr int IntentMaxCharsPerLine = 8;
/// Stands for a health or an intent that there is none of.
inline constexpr char Nothing[] = "—";

/// A blank name becomes the empty one.
std::string NameTextFor(std::string_view rawDisplayName);

/// `intent` decides the form; the numbers are those of the brain's current intent under the buffs in force now.
std::string IntentTextFor(const battle::EnemyIntent& intent, const battle::EnemyBrain& brain,
                          engine::Ref<battle::Combatant> defender);

constexpr bool IsWrapSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}
/// Breaks lines at a number of UTF-16 units, after a space where there is one.
std::string WrapByCharCount(std::string_view text, int maxCharsPerLine);
int IntentRowCount(std::string_view text);

}  // namespace battle_screen::slot_text
