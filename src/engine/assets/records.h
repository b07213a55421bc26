#pragma once

#include <functional>

#include "engine/assets/field_visitor.h"

// Plain records, such as a save, to and from JSON text. A record is a struct with `VisitFields` and no references.
namespace engine {

namespace detail {
std::string WriteRecord(const std::function<void(FieldVisitor&)>& visit);
void ReadRecord(std::string_view text, const std::function<void(FieldVisitor&)>& visit);
}  // namespace detail

/// Compact, with the fields in their listed order and enums as numbers.
template <class Record>
std::string ToJson(Record record) {
    return detail::WriteRecord([&](FieldVisitor& visitor) { visitor.Visit(record); });
}

/// Unknown members are passed over; missing and null ones keep their defaults. Throws `base::JsonError` when the text
/// is malformed, is no object, or holds a value of the wrong type or a number that does not fit.
template <class Record>
Record FromJson(std::string_view text) {
    Record record{};
    detail::ReadRecord(text, [&](FieldVisitor& visitor) { visitor.Visit(record); });
    return record;
}

}  // namespace engine
