#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "run/random/random_purpose.h"

namespace engine {
class FieldVisitor;
}

namespace run {

/// The saved position of one stream. It is text because a JSON number does not safely hold 64 bits.
struct RunStreamStateSnapshot {
    static constexpr int HexLength = 16;

    int purpose = -1;
    std::string stateHex;

    static RunStreamStateSnapshot Of(RandomPurpose purpose, uint64_t state);

    /// None unless `stateHex` is `HexLength` characters: hexadecimal digits, perhaps with blanks around them.
    std::optional<uint64_t> ParseState() const;
    std::string Describe() const;

    void VisitFields(engine::FieldVisitor& visit);
    bool operator==(const RunStreamStateSnapshot&) const = default;
};

using StreamStates = std::vector<RunStreamStateSnapshot>;

}  // namespace run
