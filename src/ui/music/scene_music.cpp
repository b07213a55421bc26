/*
 * Reports a scene's own track to the music manager as soon as the component wakes. A null track is
 * reported too, and the manager then leaves the scene to the library.
 */
#include "ui/music/scene_music.h"

#include "base/guarded.h"
#include "engine/assets/field_visitor.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "ui/music/music_manager.h"
#include "ui/music/music_scene_rules.h"

namespace ui {

void SceneMusic::VisitFields(engine::FieldVisitor& visit) {
    visit("music", music);
    visit("floorOverride", floorOverride);
}

void SceneMusic::OnWake() {
    const auto report = [this] {
        const std::string scene = Owner().SceneName();
        // In "Floor3" an override of 0 gives floor 3 and an override of 5 gives floor 5.
        const int floor = MusicSceneRules::ResolveFloor(scene, floorOverride);
        MusicManager::ReportSceneMusic(scene, MusicRequest::ForFloor(floor, music));
    };
    // This guard also covers finding the scene's name and floor, which happens outside the
    // manager's own guard.
    base::Guarded("[音乐] SceneMusic 登记失败（忽略，不影响场景）：", report, base::LogLevel::Warning);
}

}  // namespace ui
