#pragma once

#include "base/event.h"

namespace ui {

/// How the pause page asks for a save before it leaves a battle. The save system subscribes.
class RunSaveHook {
public:
    static inline base::Event<> OnSaveRequested;

    static bool IsConnected() { return OnSaveRequested.SubscriberCount() > 0; }
    /// True when a listener took the request without throwing, whatever it then wrote; otherwise it warns.
    static bool RequestSave();
    static constexpr bool ShouldCallSubscriber(bool hasSubscriber) { return hasSubscriber; }
};

}  // namespace ui
