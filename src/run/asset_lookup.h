#pragma once

#include <functional>
#include <string>

namespace run {

/// Finds an asset by its saved id; null for an unknown one.
template <class T>
using AssetLookup = std::function<const T*(const std::string& id)>;

/// Null also for an empty id and for a look-up that is not set.
template <class T>
const T* Resolve(const AssetLookup<T>& lookup, const std::string& id) {
    return lookup && !id.empty() ? lookup(id) : nullptr;
}

}  // namespace run
