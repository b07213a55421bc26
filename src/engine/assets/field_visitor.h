#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/enum_names.h"
#include "base/json.h"
#include "engine/assets/asset.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

/// Walks an object's fields: `visit("name", name)` for each. A field may be
///   - bool, int, int64_t, float, std::string, Vec2, Color, a `BASE_ENUM`, or raw base::Json;
///   - `const SomeAsset*`, or a `Ref` to a node, a component or a component's interface;
///   - a record, which is any struct with `void VisitFields(FieldVisitor&)`;
///   - a wrapper whose `void VisitValue(FieldVisitor&)` visits the one value it stands for;
///   - a std::unique_ptr to an `Authored` base class, which a file writes as an object with a "class";
///   - a std::vector, std::array or std::optional of any of these.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!EnterField(name)) return;
        Visit(field);
        Leave();
    }

    /// Visits a value that has no name of its own, such as the outermost record.
    template <class T>
    void Visit(T& value) {
        if constexpr (base::NamedEnum<T>) {
            int number = static_cast<int>(value);
            VisitEnum(number, EnumTableOf(value));
            value = static_cast<T>(number);
        } else if constexpr (requires { value.VisitValue(*this); }) {
            value.VisitValue(*this);
        } else if constexpr (requires { value.VisitFields(*this); }) {
            if (!EnterRecord()) return;
            value.VisitFields(*this);
            LeaveRecord();
        } else {
            VisitPlain(&value);
        }
    }

    template <class T>
    void Visit(const T*& value) {
        const Asset* asset = value;
        VisitAsset(asset, AssetType::Of<T>());
        value = static_cast<const T*>(asset);
    }

    template <class T>
    void Visit(Ref<T>& value) {
        SceneObject* object = dynamic_cast<SceneObject*>(value.Get());
        VisitObject(object, [](SceneObject& candidate) { return IsA<T>(&candidate); });
        value = dynamic_cast<T*>(object);
    }

    template <class T>
    void Visit(std::unique_ptr<T>& value) {
        const std::string className = VisitClassName(value ? value->ClassName() : "");
        if (!value || value->ClassName() != className) value = CreateByClassName<T>(className);
        if (value) {
            Visit(*value);
        } else if (!className.empty()) {
            RejectClass(className);
        }
    }

    template <class T>
    void Visit(std::optional<T>& value) {
        if (!VisitPresence(value.has_value())) return value.reset();
        Visit(value ? *value : value.emplace(T{}));
    }

    template <class T>
    void Visit(std::vector<T>& list) {
        const std::optional<size_t> size = VisitListSize(list.size(), list.max_size());
        if (!size) return;
        list.resize(*size);
        VisitElements(list, *size);
    }

    /// A file may give fewer elements than the array has.
    template <class T, size_t Size>
    void Visit(std::array<T, Size>& list) {
        if (const std::optional<size_t> size = VisitListSize(Size, Size)) VisitElements(list, *size);
    }

protected:
    using Plain = std::variant<bool*, int*, int64_t*, float*, std::string*, Vec2*, Color*, base::Json*>;
    using ObjectTest = bool (*)(SceneObject&);

    /// False passes the field over.
    virtual bool EnterField(std::string_view) { return true; }
    virtual void EnterElement(size_t) {}
    /// Ends a field or an element.
    virtual void Leave() {}
    virtual bool EnterRecord() { return true; }
    virtual void LeaveRecord() {}

    virtual void VisitPlain(Plain value) = 0;
    virtual void VisitEnum(int& value, const base::EnumTable&) { VisitPlain(&value); }
    virtual void VisitAsset(const Asset*& asset, const AssetType& type) = 0;
    virtual void VisitObject(SceneObject*& object, ObjectTest accepts) = 0;
    /// The class that an owned object is to have; empty for no object.
    virtual std::string VisitClassName(std::string className) { return className; }
    virtual void RejectClass(const std::string&) {}
    /// Whether the optional value is to be there.
    virtual bool VisitPresence(bool present) = 0;
    /// The size that the list is to have, at most `limit`; none leaves the list alone.
    virtual std::optional<size_t> VisitListSize(size_t size, size_t limit) = 0;

private:
    template <class List>
    void VisitElements(List& list, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            EnterElement(i);
            Visit(list[i]);
            Leave();
        }
    }
};

}  // namespace engine
