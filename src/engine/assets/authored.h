#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class FieldVisitor;

/// Something that an asset file can name by class and fill by field: a data asset, a component, a dialogue task.
class Authored {
public:
    Authored() = default;
    Authored(const Authored&) = delete;
    Authored& operator=(const Authored&) = delete;
    virtual ~Authored() = default;

    /// Lists the authored fields, the base class's first. This one list serves loading and copying.
    virtual void VisitFields(FieldVisitor&) {}

    /// Without namespace, as files write it.
    std::string ClassName() const;
};

template <class T>
bool IsA(const Authored* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

using AuthoredFactory = std::unique_ptr<Authored> (*)();

void RegisterClass(const std::type_info& type, AuthoredFactory factory);

/// Lets files name these classes, and lets components of them be copied. Registering again is harmless.
template <class... Classes>
void RegisterClasses() {
    (RegisterClass(typeid(Classes), []() -> std::unique_ptr<Authored> { return std::make_unique<Classes>(); }), ...);
}

std::unique_ptr<Authored> CreateRegistered(std::string_view className);

/// A new object of a registered class; null when there is no such class or it is not a `Base`.
template <class Base>
std::unique_ptr<Base> CreateByClassName(std::string_view className) {
    std::unique_ptr<Authored> object = CreateRegistered(className);
    if (!IsA<Base>(object.get())) return nullptr;
    return std::unique_ptr<Base>(static_cast<Base*>(object.release()));
}

}  // namespace engine
