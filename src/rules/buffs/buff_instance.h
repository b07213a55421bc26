#pragma once

#include <memory>
#include <string>

#include "base/numbers.h"
#include "engine/scene/ref.h"
#include "rules/buffs/buff_data.h"

namespace rules {

/// The duration of a buff that never runs out. Any negative duration means the same.
inline constexpr int PermanentDuration = -1;

/// `perStack` for each stack; 0 for no stacks or fewer.
constexpr int ForStacks(int stacks, int perStack) {
    return base::SaturatingMultiply(std::max(0, stacks), perStack);
}

/// One buff on one unit. Only `BuffContainer::AddBuff` makes them.
class BuffInstance : public std::enable_shared_from_this<BuffInstance> {
public:
    BuffInstance(const BuffData* data, engine::Ref<BuffContainer> owner, int stacks, int duration, int order)
        : _data(data), _owner(owner), _stacks(stacks), _duration(duration), _order(order) {}

    /// Never null.
    const BuffData* Data() const { return _data; }
    engine::Ref<BuffContainer> Owner() const { return _owner; }
    int Stacks() const { return _stacks; }
    void SetStacks(int stacks) { _stacks = stacks; }
    /// The turns left, counted down as the definition's decay timing says.
    int Duration() const { return _duration; }
    void SetDuration(int duration) { _duration = duration; }
    /// False for good once it has been removed.
    bool IsActive() const { return _active; }
    void SetActive(bool active) { _active = active; }
    /// Its creation number within the container.
    int Order() const { return _order; }
    /// How many applications raised its stacks. Kept up only by the definitions that need it.
    int Copies() const { return _copies; }
    void SetCopies(int copies) { _copies = copies; }

    bool IsPermanent() const { return _duration < 0; }
    bool IsDebuff() const { return _data->IsDebuff(); }
    /// `perStack` for each stack; 0 without stacks.
    int Scaled(int perStack) const { return ForStacks(_stacks, perStack); }
    std::string ToString() const;

private:
    const BuffData* _data;
    engine::Ref<BuffContainer> _owner;
    int _stacks;
    int _duration;
    int _order;
    int _copies = 1;
    bool _active = true;
};

}  // namespace rules
