#pragma once

#include <functional>

#include "engine/assets/field_visitor.h"

// Plain records, such as a save, to and from JSON text. A record is a struct with `VisitFields` and no references.
namespace engine {

/// Leads a visitor through one record, for callers that cannot name its type.
using RecordWalk = std::function<void(FieldVisitor&)>;

std::string WriteRecord(const RecordWalk& visit);
void ReadRecord(std::string_view text, const RecordWalk& visit);

/// Compact, with the fields in their listed order and enums as numbers.
template <class Record>
std::string ToJson(Record record) {
    return WriteRecord([&](FieldVisitor& visitor) { visitor.Visit(record); });
}

/// Unknown members are passed over; missing and null ones keep their defaults. Throws `base::JsonError` when the text
/// is malformed, is no object, or holds a value of the wrong type or a number that does not fit.
template <class Record>
Record FromJson(std::string_view text) {
    Record record{};
    ReadRecord(text, [&](FieldVisitor& visitor) { visitor.Visit(record); });
    return record;
}

}  // namespace engine
