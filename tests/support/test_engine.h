#pragma once

#include "engine/engine.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace test {

/// A running engine with a virtual clock, the shipped assets and throw-away folders. It has no window.
class TestEngine {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    static constexpr std::string_view EmptyScene = "TestScene";

    LogCapture log;

    explicit TestEngine(engine::StartupHooks hooks = {}, std::string_view firstScene = EmptyScene);
    virtual ~TestEngine() = default;
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    /// Quits and starts again with the same folders, as a player would the next day.
    void Restart(std::string_view firstScene = EmptyScene);
    void Quit() { _engine.reset(); }

    void Step(int frames = 1);
    /// Steps frames until this much real time has passed.
    void Wait(float seconds);
    /// Holds back the frames that the actions would step, and then steps a single one of this length: the actions
    /// were done while the frame before took this long.
    void InOneFrame(float seconds, const std::function<void()>& actions);
    /// Restarts included.
    int FramesStepped() const { return _framesStepped; }

    /// Adds a file such as "Cards/Test.json" to the assets, hiding a shipped one of that name unless it is loaded.
    void WriteAsset(std::string_view file, std::string_view content);
    /// Writes a scene with the given JSON array of nodes, and steps the frame that loads it.
    void LoadScene(std::string_view name, std::string_view nodes);

    const engine::Folders& Folders() const { return _settings.folders; }

protected:
    /// Called just before a frame of this length is stepped.
    virtual void BeforeFrame(float /*seconds*/) {}

private:
    void StepFrame(float seconds);

    TempFolder _folder;
    engine::EngineSettings _settings;
    std::unique_ptr<engine::Engine> _engine;
    int _framesStepped = 0;
    bool _holdingFrames = false;
};

}  // namespace test
