/*
 * Keeps the table that maps class names to factories, so that an object can be made from a name
 * alone.
 */
#include "engine/assets/authored.h"

#include <map>

#include "base/format.h"

namespace engine {
namespace {

// A local static is built on first use, so registration works even from another file's static
// initialiser.
std::map<std::string, AuthoredFactory, std::less<>>& Factories() {
    static std::map<std::string, AuthoredFactory, std::less<>> factories;
    return factories;
}

}  // namespace

std::string Authored::ClassName() const {
    return base::TypeName(typeid(*this));
}

void RegisterClass(const std::type_info& type, AuthoredFactory factory) {
    Factories()[base::TypeName(type)] = factory;
}

std::unique_ptr<Authored> CreateRegistered(std::string_view className) {
    const auto found = Factories().find(className);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace engine
