#include "world/dialogue/box/story_picture.h"

#include "engine/scene/scenes.h"

namespace world {

void StoryPicture::OnEnable() {
    _sceneLoaded = engine::Scenes::Loaded().Subscribe([this](const std::string&) { Owner().SetActive(false); });
}

}  // namespace world
