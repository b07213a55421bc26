#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

namespace base {

/// By `==`, so a list of pointers is searched by identity.
template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Appends the item unless the list has it; true when it was appended.
template <class T>
bool AddOnce(std::vector<T>& list, std::type_identity_t<T> item) {
    if (Contains(list, item)) return false;
    list.push_back(std::move(item));
    return true;
}

}  // namespace base
