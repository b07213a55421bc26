/*
 * Turns key presses into calls on the screen manager, once per Poll.
 */
#include "ui/manager/ui_input_reader.h"

#include "engine/input/input.h"
#include "ui/manager/ui_manager.h"

namespace ui {

bool UIInputReader::WasKeyPressedThisFrame(engine::Key keyCode) {
    return keyCode != engine::Key::None && engine::Input::WasKeyPressed(keyCode);
}

void UIInputReader::Poll(UIManager& manager) const {
    // This only queues the close, but the manager drains its closes right after the poll, in the
    // same update.
    if (WasBackKeyPressedThisFrame()) manager.CloseTop();
    if (WasKeyPressedThisFrame(manager.DebugOverlayKey())) manager.ToggleDebugOverlay();
    if (WasKeyPressedThisFrame(manager.DiagnoseKey())) manager.DiagnosePointer();
}

}  // namespace ui
