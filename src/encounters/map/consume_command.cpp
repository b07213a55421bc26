/*
 * Supplies a debug command that refers to its component, which must therefore outlive it.
 */
#include "encounters/map/consume_command.h"

#include "base/log.h"
#include "engine/scene/node.h"
#include "run/marks/scene_marks.h"
#include "ui/scenes/scene_flow.h"

namespace encounters {

engine::DebugCommand ConsumeAndReloadCommand(engine::Component& oneShot, std::string_view logTag) {
    return {"调试/标记为已消耗并重载本场景（验证读档跳过）", [&oneShot, logTag] {
                const std::string key = run::SceneMarkKeys::For(&oneShot.Owner());
                if (key.empty()) return base::LogWarning("{}「{}」没有场景键，无法标记。", logTag, oneShot.Name());
                // The mark has to be set before the reload, so that the newly loaded scene can
                // already find it.
                run::SceneMarks::MarkConsumedKey(key);
                ui::SceneFlow::LoadDirect(oneShot.Owner().SceneName());
            }};
}

}  // namespace encounters
