#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/records.h"

namespace save {

/// Turns records into JSON text and back. Either direction may throw.
class ISaveJsonCodec {
public:
    virtual ~ISaveJsonCodec() = default;

    template <class Record>
    std::string Encode(Record record) const {
        return Write([&](engine::FieldVisitor& visitor) { visitor.Visit(record); });
    }

    template <class Record>
    std::optional<Record> Decode(std::string_view json) const {
        Record record{};
        if (!Read(json, [&](engine::FieldVisitor& visitor) { visitor.Visit(record); })) return std::nullopt;
        return record;
    }

protected:
    virtual std::string Write(const engine::RecordWalk& record) const = 0;
    /// False when the text holds no record.
    virtual bool Read(std::string_view json, const engine::RecordWalk& record) const = 0;
};

/// Compact JSON with the fields in their listed order.
class EngineJsonCodec final : public ISaveJsonCodec {
public:
    static const EngineJsonCodec& Instance();

private:
    std::string Write(const engine::RecordWalk& record) const override { return engine::WriteRecord(record); }
    bool Read(std::string_view json, const engine::RecordWalk& record) const override;
};

/// Writes nothing and reads nothing.
class NullJsonCodec final : public ISaveJsonCodec {
public:
    static const NullJsonCodec& Instance();

private:
    std::string Write(const engine::RecordWalk&) const override { return {}; }
    bool Read(std::string_view, const engine::RecordWalk&) const override { return false; }
};

}  // namespace save
