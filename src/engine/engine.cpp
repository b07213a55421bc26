/*
 * Owns one life of the game and sets the order of everything in it. Starting runs the hooks around
 * the first scene; each step then takes input, physics, updates, destructions, layout and drawing
 * in turn. The scene graph runs the components' phases and the services run theirs between them.
 * Services are made on demand and take their turns in the order they were made.
 */
#include "engine/engine.h"

#include "base/guarded.h"
#include "engine/assets/asset_store.h"
#include "engine/clock.h"
#include "engine/module.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

Engine* current = nullptr;

void RunHooks(const StartupHooks::List& hooks) {
    // Each hook has its own guard, so one that throws does not keep the rest from running.
    for (const auto& hook : hooks) base::Guarded("[启动] ", hook, base::LogLevel::Exception);
}

std::vector<base::Path> AssetFolders(const EngineSettings& settings) {
    std::vector<base::Path> folders = settings.assetOverlays;
    folders.push_back(settings.folders.data);
    return folders;
}

}  // namespace

Engine::Engine(EngineSettings settings)
    : _settings(std::move(settings)),
      _store(std::make_unique<AssetStore>(AssetFolders(_settings))),
      _graph(std::make_unique<SceneGraph>()),
      _loader(std::make_unique<SceneLoader>()) {
    // A throw here leaves the running engine in place, because the destructor of a half-built
    // engine does not run.
    if (current) throw std::logic_error("同一时间只能有一个引擎");
    current = this;
    Clock::Reset();
    RegisterEngineClasses();
}

Engine::~Engine() {
    // Nodes go first, while the assets and services they may use still exist.
    _graph->Shutdown();
    _store.reset();
    while (!_services.empty()) {
        // The service leaves the list before it is destroyed at the end of the pass, so a lookup
        // from its destructor does not find it. `current` stays set until the list is empty.
        const std::unique_ptr<Service> newest = std::move(_services.back().second);
        _services.pop_back();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("引擎没有在运行");
    return *current;
}

void Engine::Start() {
    RunHooks(_settings.hooks.reset);
    RunHooks(_settings.hooks.beforeFirstScene);
    _loader->Request(_settings.firstScene);
    _loader->LoadRequested();
    RunHooks(_settings.hooks.afterFirstScene);
    _graph->RunStarts();
}

void Engine::Step(float realSeconds) {
    Clock::BeginFrame(realSeconds);
    RunServices(&Service::PollInput);
    RunServices(&Service::DispatchInput);
    _graph->RunStarts();
    // A frame may hold no physics step or several.
    while (Clock::TakePhysicsStep()) {
        _graph->RunPhysicsStep();
        RunServices(&Service::StepPhysics);
    }
    _graph->RunUpdates();
    _graph->RunRoutines();
    _graph->RunLateUpdates();
    _graph->RunDestructions();
    RunServices(&Service::Layout);
    RunServices(&Service::Draw);
    _graph->RunImmediateGui();
    RunServices(&Service::Present);
    // A scene requested during the frame is loaded only after the picture is presented, so no
    // phase sees the scene replaced halfway.
    if (_loader->LoadRequested()) _graph->RunStarts();
}

Service* Engine::Find(std::type_index type) const {
    for (const auto& [serviceType, service] : _services) {
        if (serviceType == type) return service.get();
    }
    return nullptr;
}

void Engine::RunServices(void (Service::*phase)()) {
    // By index: a service may come into being during another's turn.
    for (size_t i = 0; i < _services.size(); ++i) {
        base::Guarded(
            "[引擎] ", [&] { (*_services[i].second.*phase)(); }, base::LogLevel::Exception);
    }
}

}  // namespace engine
