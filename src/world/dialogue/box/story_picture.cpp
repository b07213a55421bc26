#include "world/dialogue/box/story_picture.h"

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "ui/floor/floor_cover.h"

namespace world {

void StoryPicture::OnEnable() {
    // It fills the screen, so the floor's gold and the inbox's icon give way to it as to a panel.
    ui::FloorCover::AddPicture(&Owner());
    _sceneLoaded = engine::Scenes::Loaded().Subscribe([this](const std::string&) { Owner().SetActive(false); });
}

}  // namespace world
