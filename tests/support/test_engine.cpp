/*
 * Runs an engine on a temporary folder, one frame at a time. Step, Wait, InOneFrame and LoadScene
 * all end in StepFrame, which counts the frame, calls BeforeFrame and then advances the engine.
 * The settings and the folder outlive each engine, so written files are still there after a
 * restart.
 */
#include "support/test_engine.h"

#include <fstream>

#include "base/numbers.h"
#include "base/scope.h"
#include "engine/scene/scenes.h"

namespace test {

TestEngine::TestEngine(engine::StartupHooks hooks, std::string_view firstScene)
    : _settings{.folders = {engine::Folders::Standard().data, _folder / "persistent", _folder / "Logs"},
                .assetOverlays = {_folder / "assets"},
                .hooks = std::move(hooks)} {
    // The empty scene has to be on disk before Restart starts the engine with it.
    WriteAsset(base::Format("Scenes/{}.json", EmptyScene), R"({"class": "Scene"})");
    Restart(firstScene);
}

void TestEngine::Restart(std::string_view firstScene) {
    // Without this the new engine would be built while the old one still lived.
    Quit();
    _settings.firstScene = firstScene;
    _engine = std::make_unique<engine::Engine>(_settings);
    _engine->Start();
}

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame(FrameSeconds);
}

void TestEngine::InOneFrame(float seconds, const std::function<void()>& actions) {
    {
        // Lowered at the end of the inner block; otherwise the single frame below would be held
        // back too.
        const base::ScopedFlag holding(_holdingFrames);
        actions();
    }
    StepFrame(seconds);
}

void TestEngine::StepFrame(float seconds) {
    if (_holdingFrames) return;
    ++_framesStepped;
    BeforeFrame(seconds);
    _engine->Step(seconds);
}

void TestEngine::Wait(float seconds) {
    // Rounded up to whole frames: 0.26 seconds are 15.6 frames, so 16 are stepped.
    Step(base::CeilToInt(seconds / FrameSeconds));
}

void TestEngine::WriteAsset(std::string_view file, std::string_view content) {
    const base::Path path = _folder / "assets" / file;
    base::CreateFolders(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

void TestEngine::LoadScene(std::string_view name, std::string_view nodes) {
    WriteAsset(base::Format("Scenes/{}.json", name), base::Format(R"({{"class": "Scene", "nodes": {}}})", nodes));
    engine::Scenes::Load(name);
    Step();
}

}  // namespace test
