#pragma once

#include "engine/scene/component.h"

namespace devtools {

/// A fold-out list, at the right edge of the screen, of the debug commands that the live components offer.
class DebugCommandList final : public engine::Component {
public:
    /// Start-up hook of the developer executable: makes the list, which outlives scenes.
    static void Bootstrap();

private:
    void OnImmediateGui() override;

    /// Answers the command that was clicked, if any.
    std::function<void()> DrawCommands() const;

    bool _open = false;
    std::string _filter;
};

}  // namespace devtools
