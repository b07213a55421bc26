/*
 * Turns a stream's 64-bit state into fixed-width hexadecimal text and back, rejecting text that
 * does not parse as a whole.
 */
#include "run/random/run_stream_state_snapshot.h"

#include <charconv>

#include "base/format.h"
#include "base/text.h"
#include "engine/assets/field_visitor.h"

namespace run {

RunStreamStateSnapshot RunStreamStateSnapshot::Of(RandomPurpose purpose, uint64_t state) {
    // Zeros pad the text, so 255 becomes "00000000000000ff"; a shorter text would fail the length
    // test in `ParseState`.
    return {static_cast<int>(purpose), base::Format("{:016x}", state)};
}

std::optional<uint64_t> RunStreamStateSnapshot::ParseState() const {
    if (base::CodePointCount(stateHex) != HexLength) return std::nullopt;
    const std::string digits = base::Trim(stateHex);
    const char* end = digits.data() + digits.size();
    uint64_t state = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, state, 16);
    // Parsing stops at the first character that is no digit, so reaching the end rules out
    // trailing rubbish. All blanks trim to nothing, which is an error.
    return error == std::errc{} && stop == end ? std::optional(state) : std::nullopt;
}

std::string RunStreamStateSnapshot::Describe() const {
    return base::Format("用途#{}={}", purpose, stateHex.empty() ? "（空）" : stateHex);
}

void RunStreamStateSnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("purpose", purpose);
    visit("stateHex", stateHex);
}

}  // namespace run
