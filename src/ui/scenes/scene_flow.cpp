/*
 * Checks a scene name and asks the engine to load it. TryLoad goes through LoadDirect and turns
 * what that throws into text.
 */
#include "ui/scenes/scene_flow.h"

#include <stdexcept>

#include "base/guarded.h"
#include "engine/scene/scenes.h"

namespace ui {

bool SceneFlow::IsRegistered(std::string_view sceneName) {
    return engine::Scenes::Exists(sceneName);
}

bool SceneFlow::TryLoad(std::string_view sceneName, std::string& error) {
    error.clear();
    if (sceneName.empty()) {
        error = "场景名为空 —— 没有可以加载的场景。";
    } else if (!IsRegistered(sceneName)) {
        error = base::Format(
            "场景「{}」不在游戏的场景列表里（或名字拼错）—— 会加载失败。请把 TitlePage / Floor1~6 加进场景列表。",
            sceneName);
    } else if (const auto failure = base::Attempt([&] { LoadDirect(sceneName); })) {
        error = base::Format("加载场景「{}」失败：{}", sceneName, failure->Text());
    }
    // The text doubles as the result: the first check that fails fills it, so a branch that left
    // it empty would count as a success.
    return error.empty();
}

void SceneFlow::LoadDirect(std::string_view sceneName) {
    if (!engine::Scenes::Load(sceneName)) throw std::runtime_error(base::Format("引擎拒绝加载场景「{}」", sceneName));
}

}  // namespace ui
