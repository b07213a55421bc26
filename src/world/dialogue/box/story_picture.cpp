#include "world/dialogue/box/story_picture.h"

#include "encounters/overlay/floor_cover.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace world {

void StoryPicture::OnEnable() {
    // It fills the screen, so the floor's gold and the inbox's icon give way to it as to a panel.
    encounters::FloorCover::AddPicture(&Owner());
    _sceneLoaded = engine::Scenes::Loaded().Subscribe([this](const std::string&) { Owner().SetActive(false); });
}

}  // namespace world
