#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/assets/authored.h"

namespace engine {

class EmptyReferenceError : public std::logic_error {
public:
    EmptyReferenceError() : std::logic_error("引用是空的，或它指向的对象已被销毁") {}
};

/// A node or a component: something a `Ref` can point at.
class SceneObject : public Authored {
public:
    /// Unique in the process; later objects have larger ids.
    int InstanceId() const { return _instanceId; }

protected:
    SceneObject();
    ~SceneObject() override;

private:
    template <class>
    friend class Ref;

    /// For each slot, the id of the object that holds it now, which serves as the slot's generation.
    static std::vector<int>& SlotOwners();

    uint32_t _slot;
    int _instanceId;
};

/// A weak handle to a node, a component, or an interface that a component implements. It turns false when its target
/// is destroyed, never equals a newcomer at the same address, and throws when it is dereferenced while false.
/// `T` may be incomplete wherever the handle is only stored, tested and copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        const SceneObject* object = nullptr;
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            object = target;
        } else {
            object = dynamic_cast<const SceneObject*>(target);
        }
        if (!object) return;
        _target = target;
        _slot = object->_slot;
        _instanceId = object->_instanceId;
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : _target(other.Get()), _slot(other._slot), _instanceId(other._instanceId) {}

    /// Null once the target is gone. Do not keep the pointer across a call that can run game code.
    T* Get() const { return _target && SceneObject::SlotOwners()[_slot] == _instanceId ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = Get()) return target;
        throw EmptyReferenceError();
    }

    /// Empty when the target is not an `Other`.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    /// The target's id, still known after its death; 0 for a handle that never had one. The key for tables of objects.
    int InstanceId() const { return _instanceId; }

    bool operator==(std::nullptr_t) const { return !Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return _instanceId == other.InstanceId();
    }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    uint32_t _slot = 0;
    int _instanceId = 0;
};

}  // namespace engine
