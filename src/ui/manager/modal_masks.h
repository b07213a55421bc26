#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/ref.h"
#include "ui/screens/ui_registry.h"

namespace ui {

class UIMaskButton;
class UIRouter;

/// The one mask that each open modal screen has rented.
class ModalMasks {
public:
    /// Does nothing for a screen that is not modal or has its mask. `close` is what a click on it may do.
    void Attach(UIRouter& router, const UIRegistry::Entry& entry, std::function<void()> close);
    void SetShown(const std::string& id, bool shown);
    void Detach(UIRouter& router, const std::string& id);
    void DetachAll(UIRouter& router);

private:
    std::map<std::string, engine::Ref<UIMaskButton>> _masks;
};

}  // namespace ui
