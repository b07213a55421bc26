/*
 * Turns requests for music into calls on one audio source. A static operation goes through
 * WithPlayer, which finds or makes the player and turns exceptions into warnings; the player puts
 * the request to its MusicState, and only a transition that changes the sound reaches Execute and
 * ApplyClip. Scene loads join the same path through ApplySceneMusic, which weighs a track
 * registered for the scene against the library's. The state is updated before the audio, so it
 * holds what was last asked for even when nothing sounds.
 */
#include "ui/music/music_manager.h"

#include "base/guarded.h"
#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/scene/scenes.h"
#include "ui/music/music_library.h"
#include "ui/music/music_scene_rules.h"

namespace ui {
namespace {

using base::Format;
using engine::AudioClip;
using engine::Ref;
using engine::Scenes;

// Set in OnWake and cleared by the OnDestroy of the same object; the static operations find the
// player through it.
Ref<MusicManager> instance;

void Warn(const std::string& message) {
    base::LogWarning(MusicManager::LogPrefix + message);
}

void WarnOnFailure(const std::string& prefix, const std::function<void()>& step) {
    base::Guarded(MusicManager::LogPrefix + prefix, step, base::LogLevel::Warning);
}

// The player is looked up inside the guard, so an exception while making it also ends as a
// warning. Without a player, `act` is skipped.
void WithPlayer(std::string_view operation, const std::function<void(MusicManager&)>& act) {
    WarnOnFailure(Format("{} 抛了异常，已忽略（不影响游戏）：", operation), [&] {
        if (const Ref<MusicManager> player = MusicManager::RequireInstance()) act(*player);
    });
}

}  // namespace

void MusicManager::PlayBattle(const AudioClip* clip) {
    WithPlayer("PlayBattle", [&](MusicManager& player) {
        // If the library has no battle track either, the request goes on without a clip: the
        // scene's track stops but is remembered, and the battle is silent.
        const AudioClip* track = clip ? clip : MusicSceneRules::LibraryBattle(player.Library());
        player.PlayRequest(MusicRequest::ForBattle(track), "PlayBattle");
    });
}

void MusicManager::ResumeSceneMusic() {
    WithPlayer("ResumeSceneMusic", [](MusicManager& player) { player.ResumeRequest("ResumeSceneMusic"); });
}

void MusicManager::ReportSceneMusic(const std::string& sceneName, const MusicRequest& request) {
    WithPlayer("ReportSceneMusic", [&](MusicManager& player) { player.RegisterSceneMusic(sceneName, request); });
}

void MusicManager::Play(const MusicRequest& request) {
    WithPlayer("Play", [&](MusicManager& player) { player.PlayRequest(request, "Play(" + request.Describe() + ")"); });
}

void MusicManager::PlayMenu() {
    WithPlayer("PlayMenu", [](MusicManager& player) {
        player.PlayRequest(MusicRequest::ForMenu(MusicSceneRules::LibraryMenu(player.Library())), "PlayMenu");
    });
}

void MusicManager::PlayFloor(int floor) {
    WithPlayer("PlayFloor", [&](MusicManager& player) {
        const AudioClip* track = MusicSceneRules::LibraryFloor(player.Library(), floor);
        player.PlayRequest(MusicRequest::ForFloor(floor, track), Format("PlayFloor({})", floor));
    });
}

// Takes a null clip as it is: the floor falls silent and does not get the library's track, as it
// would from the overload without a clip.
void MusicManager::PlayFloor(int floor, const AudioClip* clip) {
    WithPlayer("PlayFloor", [&](MusicManager& player) {
        player.PlayRequest(MusicRequest::ForFloor(floor, clip), Format("PlayFloor({}, clip)", floor));
    });
}

// This is not a scene track, so a battle that interrupts it does not remember it, and
// ResumeSceneMusic then ends in silence.
void MusicManager::PlayOther(const AudioClip* clip) {
    WithPlayer("PlayOther",
               [&](MusicManager& player) { player.PlayRequest(MusicRequest::ForOther(clip), "PlayOther"); });
}

// Also forgets a track that a battle has interrupted, so a later ResumeSceneMusic finds nothing to
// bring back.
void MusicManager::StopCurrent() {
    WithPlayer("StopCurrent", [](MusicManager& player) { player.StopRequest("StopCurrent"); });
}

Ref<MusicManager> MusicManager::Instance() {
    return instance;
}

Ref<MusicManager> MusicManager::RequireInstance() {
    if (instance) return instance;
    if (const Ref<engine::Node> node = engine::Node::Create("音乐管理器")) return node->Add<MusicManager>();
    Warn("建不出音乐管理器（这一局没有背景音乐，游戏照常玩）。");
    return {};
}

void MusicManager::ResetStaticsOnPlay() {
    instance = {};
}

void MusicManager::BootstrapOnPlay() {
    WarnOnFailure("创建音乐管理器失败（这一局没有背景音乐，游戏照常玩）：", Ensure);
}

// When the scene's request is already the current one, the state reports no change and the track
// plays on without a restart.
void MusicManager::FallbackFirstSceneOnPlay() {
    if (!instance) return;
    WarnOnFailure("首个场景兜底同步失败（忽略）：", [] { instance->ApplySceneMusic(Scenes::ActiveName()); });
}

void MusicManager::VisitFields(engine::FieldVisitor& visit) {
    visit("volume", volume);
    visit("loop", loop);
    visit("fadeInSeconds", fadeInSeconds);
    visit("logMusic", logMusic);
}

void MusicManager::OnWake() {
    // The surplus player returns before it subscribes or touches `instance`, so the first one
    // stays in charge. Its whole node goes, not just the component.
    if (instance) {
        Warn("场景里已经有音乐管理器了 —— 销毁多出来的这个，保证只有一个播放源。");
        Owner().Destroy();
        return;
    }
    instance = this;
    Owner().KeepAcrossScenes();
    EnsureSource();
    _sceneLoaded = Scenes::Loaded().Subscribe([this](const std::string& name) { ApplySceneMusicSafe(name); });
    Log(Format("播放器就绪：音量={:.2f}　循环={}　淡入={:.2f}s", volume, loop, fadeInSeconds));
}

void MusicManager::OnStart() {
    // Leaves alone a request made between waking and starting, such as the track reported by a
    // SceneMusic.
    if (instance == this && _state.Current().IsNone()) ApplySceneMusicSafe(Scenes::ActiveName());
}

void MusicManager::OnDestroy() {
    // The handler captures a bare `this`, so the subscription must not outlive the player.
    _sceneLoaded.Reset();
    // The check keeps a surplus player from clearing the reference to the one in charge.
    if (instance == this) instance = {};
    if (_source) _source->Stop();
}

// A scene with neither a track of its own nor a place in the name rules gets None, which stops
// whatever was playing, a battle's track included.
void MusicManager::ApplySceneMusic(const std::string& sceneName) {
    const auto found = _explicitSceneMusic.find(sceneName);
    const MusicRequest own = found != _explicitSceneMusic.end() ? found->second : MusicRequest::None();
    PlayRequest(MusicSceneRules::Decide(sceneName, own, Library()), "场景「" + sceneName + "」");
}

void MusicManager::ApplySceneMusicSafe(const std::string& sceneName) {
    WarnOnFailure("场景「" + sceneName + "」切音乐时抛了异常（忽略，不影响游戏）：",
                  [&] { ApplySceneMusic(sceneName); });
}

void MusicManager::RegisterSceneMusic(const std::string& sceneName, const MusicRequest& request) {
    const std::string shownName = sceneName.empty() ? "场景名未知" : sceneName;
    if (!request.HasClip()) {
        Log(Format("SceneMusic（场景「{}」）没有拖曲子 —— 按「没挂这个组件」处理，交给 MusicLibrary 按场景名兜底。",
                   shownName));
        return;
    }
    // A scene without a name still gets its track now, but nothing is stored, since a later load
    // could not be matched to it.
    if (!sceneName.empty()) {
        // An existing entry is kept here, so `stored` is the earlier request if there was one and
        // equals `request` if not. Loading the same scene again therefore raises no warning, while
        // a second, different track does and then replaces the first.
        MusicRequest& stored = _explicitSceneMusic.try_emplace(sceneName, request).first->second;
        if (!stored.SameAs(request)) {
            Warn(Format("场景「{}」里挂了不止一个 SceneMusic —— 后一个（{}）会覆盖前一个（{}）。", sceneName,
                        request.Describe(), stored.Describe()));
        }
        stored = request;
    }
    PlayRequest(request, "SceneMusic（" + shownName + "）");
}

void MusicManager::PlayRequest(const MusicRequest& request, const std::string& reason) {
    const MusicTransition transition = _state.Play(request);
    if (!transition.Changed()) return Log(Format("「{}」→ 与当前一致（{}），不重播。", reason, _state.Describe()));
    Execute(transition, reason);
    WarnIfNoClip(request);
}

void MusicManager::StopRequest(const std::string& reason) {
    const MusicTransition transition = _state.Stop();
    if (transition.Changed()) return Execute(transition, reason);
    Log(Format("「{}」→ 本来就没有在放的曲子。", reason));
}

void MusicManager::ResumeRequest(const std::string& reason) {
    const MusicTransition transition = _state.ResumeSceneMusic();
    if (transition.Changed()) return Execute(transition, reason);
    Log(Format("「{}」→ 没有需要恢复的场景曲（{}），保持现状。", reason, _state.Describe()));
}

void MusicManager::WarnIfNoClip(const MusicRequest& request) {
    if (request.IsNone() || request.HasClip()) return;
    // The insertion fails for a pair that was warned about before. Floor 3 and floor 4 are
    // separate pairs, so each can have its own warning.
    if (!_warnedEmptyRequests.emplace(request.kind, request.floor).second) return;
    Warn(Format(
        "「{}」没有配曲子 —— 这一路保持静音（不会崩）。\n"
        "　补齐办法：① 楼层 / 主界面 → {} 里对应的那一项；"
        "② 楼层 → 该场景某个物体上挂 SceneMusic 组件并拖曲子；③ 战斗 → 遭遇实体的 MonsterEncounter.battleMusic。",
        request.Describe(), MusicLibrary::ResourcePath));
}

const MusicLibrary* MusicManager::Library() {
    // This tests the optional, not the pointer inside it: a null from an earlier attempt is
    // returned as it is.
    if (_library) return *_library;
    // The null goes in before the load, so an attempt that throws or finds nothing still counts as
    // made and is not repeated at the next request. `library` refers into the optional, so the
    // assignment in the lambda fills the cache.
    const MusicLibrary*& library = _library.emplace(nullptr);
    WarnOnFailure("读取音乐库时抛了异常（按「没有音乐库」处理）：",
                  [&] { library = MusicLibrary::LoadFromResourceFolder(); });
    if (library) {
        Log("音乐库已载入（" + library->Describe() + "）。");
    } else {
        Warn(
            Format("找不到音乐库 assets/{}.json "
                   "—— 这一局只有「显式挂载」的曲子会响（主界面曲 / 楼层兜底 / 战斗兜底都不会有）。这个提示只打一次。",
                   MusicLibrary::ResourcePath));
    }
    return library;
}

void MusicManager::Execute(const MusicTransition& transition, const std::string& reason) {
    EnsureSource();
    ApplyClip(transition.clip);
    const std::string current = transition.current.Describe();
    Log(transition.playNew ? Format("「{}」→ 开始播放：{}　曲子={}", reason, current, transition.clip->Name())
                           : Format("「{}」→ 已停掉旧的（{}），这一路没有可播的曲子。", reason, current));
}

void MusicManager::EnsureSource() {
    if (!_source) _source = Owner().GetOrAdd<engine::AudioSource>();
}

void MusicManager::ApplyClip(const AudioClip* clip) {
    // A fade still running for the old track would go on setting the volume of the new one.
    _fadeRoutine.Stop();
    _source->Stop();
    _source->clip = clip;
    // A fade that was cut short may have left the volume part of the way up.
    _source->volume = volume;
    if (!clip) return;

    const bool fades = fadeInSeconds > 0;
    _source->loop = loop;
    _source->mute = false;
    // Set before Play, so that the track does not start at full volume ahead of its fade.
    if (fades) _source->volume = 0;
    _source->Play();
    if (fades) _fadeRoutine = StartRoutine(FadeIn());
}

// Raises the volume by the share of the duration that has passed. With 0.2 s, a volume of 1 and
// steps of 0.1 s, it is set to 0.5 and then to 1, and the loop ends. The lower limit on the
// duration keeps the divisor above zero, and the loop also ends if the source is gone.
engine::Routine MusicManager::FadeIn() {
    const float duration = std::max(fadeInSeconds, 0.01f);
    for (float elapsed = 0; elapsed < duration && _source;) {
        elapsed += engine::Clock::RealDelta();
        _source->volume = base::Lerp(0.0f, volume, elapsed / duration);
        co_await engine::NextFrame{};
    }
}

void MusicManager::Log(const std::string& message) const {
    if (logMusic) base::LogInfo(LogPrefix + message);
}

}  // namespace ui
