/*
 * Opens the dialogue tree of `treeController` through the dialogue manager on the press of its
 * key, and hands both settings to the engine's field visitor.
 */
#include "devtools/hot_keys/dialogue_hotkey.h"

#include "engine/assets/field_visitor.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/input/input.h"
#include "world/dialogue/dialogue_manager.h"

namespace devtools {

void DialogueHotkey::VisitFields(engine::FieldVisitor& visit) {
    visit("key", key);
    visit("treeController", treeController);
}

void DialogueHotkey::OnUpdate() {
    if (engine::Input::WasKeyPressed(key)) world::DialogueManager::Instance()->OpenTreeNative(treeController);
}

}  // namespace devtools
