#pragma once

#include <array>
#include <cstddef>

#include "base/enum_names.h"

namespace rules {

/// The player's six slots: eyes, skin, hands, legs, spine, heart.
BASE_ENUM(CyberPart, 眼部, 皮肤, 手部, 腿部, 脊椎, 心脏);

inline constexpr int CyberPartCount = 6;

constexpr bool IsValidPart(CyberPart part) {
    return static_cast<int>(part) >= 0 && static_cast<int>(part) < CyberPartCount;
}

/// One asset for each part, in the order of `CyberPart`; an empty entry means that the part is not wired.
/// Declare it with braces, so that it starts empty: `PerPart<CyberOverheatBuffData> overheatByPart{};`
template <class Asset>
using PerPart = std::array<const Asset*, CyberPartCount>;

/// Null for a part that is not wired, and for a value that is no part.
template <class Asset>
constexpr const Asset* EntryFor(const PerPart<Asset>& entries, CyberPart part) {
    return IsValidPart(part) ? entries[static_cast<size_t>(part)] : nullptr;
}

}  // namespace rules
