#pragma once

#include "engine/assets/field_visitor.h"

namespace engine {

/// What reading an asset and reading a saved record have in common. They differ in what a fault leads to.
class JsonReader : public FieldVisitor {
protected:
    explicit JsonReader(const base::Json& json) : _frames{{&json}} {}

    /// When this returns, the field keeps the value it had.
    virtual void Fault(std::string_view problem) = 0;

    const base::Json& Current() const { return *_frames.back().json; }
    /// For example "moves[2].kind".
    std::string FieldPath() const;
    bool IsOutermost() const { return _frames.size() == 1; }
    /// The members of the current record that no field asked for.
    std::vector<std::string> UnreadMembers() const;

    bool EnterField(std::string_view name) override;
    void EnterElement(size_t index) override;
    void Leave() override { _frames.pop_back(); }
    bool EnterRecord() override;
    void VisitPlain(Plain value) override;
    void VisitEnum(int& value, const base::EnumTable& table) override;
    bool VisitPresence(bool) override { return !Current().IsNull(); }
    std::optional<size_t> VisitListSize(size_t size, size_t limit) override;

private:
    struct Frame {
        const base::Json* json;
        std::string step;
        std::vector<std::string> readMembers;
    };

    std::vector<Frame> _frames;
};

}  // namespace engine
