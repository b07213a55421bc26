/*
 * Renders the two state structs as single-line text, for log lines such as the one in
 * `UIStatePolicy::Apply`.
 */
#include "ui/screens/ui_state.h"

#include "base/format.h"

namespace ui {

std::string UIState::Describe() const {
    return base::Format("time={0}, input={1}", timeMode, inputMode);
}

std::string UIEffectiveState::Describe() const {
    return base::Format("time={0}, input={1}, open={2}", timeMode, inputMode, openScreenCount);
}

}  // namespace ui
