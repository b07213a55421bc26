#include "devtools/throw_away_run.h"

#include "base/log.h"
#include "engine/scene/scenes.h"
#include "run/state/run_state.h"
#include "ui/music/music_scene_rules.h"

namespace devtools {

void ThrowAwayRun::PlaceOnSceneFloor() {
    using run::RunState;
    const std::string scene = engine::Scenes::ActiveName();
    const int floor = ui::MusicSceneRules::ParseFloor(scene);
    if (floor < 1) return;
    // The floor's own run starter has begun the run on the first floor, as a new game does.
    if (!RunState::HasRun()) {
        base::LogWarning("[调试] 「{}」醒来时没有开局：第一场战斗开局时楼层会回到第 1 层。", scene);
    }
    RunState::SetFloor(floor);
    base::LogInfo("[调试] 从「{}」开始，整局记在第 {} 层：{}", scene, floor, RunState::Describe());
}

}  // namespace devtools
