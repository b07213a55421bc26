#include "rules/buffs/buff_instance.h"

#include "base/format.h"

namespace rules {

std::string BuffInstance::ToString() const {
    const std::string& name = _data->DisplayName();
    if (_data->StacksAreDuration()) return base::Format("{0} x{1}（剩余 {2} 回合）", name, _stacks, _stacks);
    return base::Format("{0} x{1} ({2})", name, _stacks, IsPermanent() ? "永久" : base::Format("{}回合", _duration));
}

}  // namespace rules
