/*
 * Keeps the mask of each open modal screen under the screen's id, from AttachMask until
 * DetachMask.
 */
#include "ui/manager/modal_masks.h"

#include "engine/scene/node.h"
#include "ui/layers/ui_mask_button.h"
#include "ui/screens/ui_router.h"

namespace ui {

void ModalMasks::Attach(UIRouter& router, const UIRegistry::Entry& entry, std::function<void()> close) {
    if (!entry.modal || _masks.contains(entry.id)) return;
    // Without closeOnMaskClick the router gets no handler to run.
    _masks[entry.id] = router.AttachMask(entry, entry.closeOnMaskClick ? std::move(close) : nullptr);
}

void ModalMasks::SetShown(const std::string& id, bool shown) {
    const auto found = _masks.find(id);
    if (found != _masks.end() && found->second) found->second->Owner().SetActive(shown);
}

void ModalMasks::Detach(UIRouter& router, const std::string& id) {
    if (const auto rented = _masks.extract(id)) router.DetachMask(rented.mapped());
}

void ModalMasks::DetachAll(UIRouter& router) {
    // The map is emptied before any mask goes back, so a nested call finds nothing to return
    // twice.
    for (const auto& [id, mask] : std::exchange(_masks, {})) router.DetachMask(mask);
}

}  // namespace ui
