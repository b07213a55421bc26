#include "engine/scene/ref.h"

namespace engine {
namespace {

std::vector<uint32_t> freeSlots;
int lastInstanceId = 0;

}  // namespace

std::vector<int>& SceneObject::SlotOwners() {
    // Never destroyed: static handles may be tested while the process exits.
    static auto* const owners = new std::vector<int>();
    return *owners;
}

SceneObject::SceneObject() : _instanceId(++lastInstanceId) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(SlotOwners().size()));
        SlotOwners().push_back(0);
    }
    _slot = freeSlots.back();
    freeSlots.pop_back();
    SlotOwners()[_slot] = _instanceId;
}

SceneObject::~SceneObject() {
    SlotOwners()[_slot] = 0;
    freeSlots.push_back(_slot);
}

}  // namespace engine
