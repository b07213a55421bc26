#pragma once

#include <optional>
#include <span>

#include "base/numbers.h"
#include "rules/cyber/cyber_part.h"
#include "run/random/rng_source.h"

namespace rules {

/// One of the candidates at random; nothing when there are none. A single candidate costs no draw.
inline std::optional<CyberPart> PickPart(run::RandomPurpose purpose, std::span<const CyberPart> candidates) {
    if (candidates.empty()) return std::nullopt;
    const int index = run::RngSource::PickIndex(purpose, base::Count(candidates));
    if (index < 0 || index >= base::Count(candidates)) return std::nullopt;
    return candidates[static_cast<size_t>(index)];
}

}  // namespace rules
