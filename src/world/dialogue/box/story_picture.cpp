#include "world/dialogue/box/story_picture.h"

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "ui/floor/floor_cover.h"
#include "world/dialogue/dialogue_manager.h"

namespace world {

void StoryPicture::OnEnable() {
    // It fills the screen, so the floor's gold and the inbox's icon give way to it as to a panel.
    ui::FloorCover::AddPicture(&Owner());
    _sceneLoaded = engine::Scenes::Loaded().Subscribe([this](const std::string&) { Owner().SetActive(false); });
    // Left up by a dialogue that failed half-way, it would hold the floor until the next scene.
    if (const engine::Ref<DialogueManager> manager = DialogueManager::Instance()) {
        _dialogueEnded = manager->DialogueEnded.Subscribe([this](const std::string&) {
            if (!DialogueManager::IsAnyDialogueOpen()) Owner().SetActive(false);
        });
    }
}

}  // namespace world
