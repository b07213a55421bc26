#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "ui/music/music_state.h"

namespace engine {
class AudioSource;
}

namespace ui {

class MusicLibrary;

/// The game's one music player, which outlives scenes and follows their loads by itself. A new track fades in from its
/// beginning; the old one stops at once. The static operations make the player if need be and never throw: trouble with
/// music ends in a warning and silence.
class MusicManager final : public engine::Component {
public:
    static constexpr const char* LogPrefix = "[音乐] ";

    float volume = 1;
    bool loop = true;
    float fadeInSeconds = 0.2f;
    /// Warnings are written regardless.
    bool logMusic = true;

    /// Interrupts the scene's track. Null means the library's battle track.
    static void PlayBattle(const engine::AudioClip* clip = nullptr);
    /// Starts the interrupted track again.
    static void ResumeSceneMusic();
    /// Gives a scene a track of its own, now and whenever it is loaded again.
    static void ReportSceneMusic(const std::string& sceneName, const MusicRequest& request);
    static void Play(const MusicRequest& request);
    static void PlayMenu();
    static void PlayFloor(int floor);
    static void PlayFloor(int floor, const engine::AudioClip* clip);
    static void PlayOther(const engine::AudioClip* clip);
    static void StopCurrent();

    /// Never makes one.
    static engine::Ref<MusicManager> Instance();
    static bool IsReady() { return static_cast<bool>(Instance()); }
    /// Empty, after a warning, when none can be made.
    static engine::Ref<MusicManager> RequireInstance();
    static engine::Ref<MusicManager> Ensure() { return RequireInstance(); }

    // The start-up hooks: first of all, before the first scene, and after it.
    static void ResetStaticsOnPlay();
    static void BootstrapOnPlay();
    static void FallbackFirstSceneOnPlay();

    const MusicState& State() const { return _state; }

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void ApplySceneMusic(const std::string& sceneName);
    void ApplySceneMusicSafe(const std::string& sceneName);
    void RegisterSceneMusic(const std::string& sceneName, const MusicRequest& request);
    void PlayRequest(const MusicRequest& request, const std::string& reason);
    void StopRequest(const std::string& reason);
    void ResumeRequest(const std::string& reason);
    void WarnIfNoClip(const MusicRequest& request);
    const MusicLibrary* Library();

    void Execute(const MusicTransition& transition, const std::string& reason);
    void EnsureSource();
    /// Null only stops the old one.
    void ApplyClip(const engine::AudioClip* clip);
    engine::Routine FadeIn();
    void Log(const std::string& message) const;

    MusicState _state;
    std::map<std::string, MusicRequest> _explicitSceneMusic;
    std::set<std::pair<MusicSourceKind, int>> _warnedEmptyRequests;
    /// Holds a value, though perhaps null, once the library has been looked for.
    std::optional<const MusicLibrary*> _library;
    engine::Ref<engine::AudioSource> _source;
    engine::RoutineHandle _fadeRoutine;
    base::Subscription _sceneLoaded;
};

}  // namespace ui
