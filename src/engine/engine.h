#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/application.h"

namespace engine {

class AssetStore;
class SceneGraph;
class SceneLoader;

/// A part of the engine that lives as long as it does and may take a turn in the frame. See `Engine::Get`.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    // In the order of the frame.
    virtual void PollInput() {}
    virtual void DispatchInput() {}
    /// After the components' `OnPhysicsStep`.
    virtual void StepPhysics() {}
    /// After the frame's destructions, whether or not it is drawn.
    virtual void Layout() {}
    virtual void Draw() {}
    /// After the components' `OnImmediateGui`.
    virtual void Present() {}
};

/// The three moments at which the game sets itself up. Within one, hooks run in order, each guarded.
struct StartupHooks {
    using List = std::vector<std::function<void()>>;

    /// Before anything else: register classes and clear static state, which may hold pointers of an earlier engine.
    List reset;
    List beforeFirstScene;
    /// The first scene is awake and has not started.
    List afterFirstScene;
};

struct EngineSettings {
    Folders folders;
    /// Searched for assets before the data folder.
    std::vector<base::Path> assetOverlays;
    std::string firstScene;
    StartupHooks hooks;
};

/// One life of the game, from start-up to quitting. There is one at a time, and the engine's static fronts (`Scenes`,
/// `Assets`, `Clock` and so on) speak for it. It has no clock of its own: whoever steps it says how much time passed.
class Engine {
public:
    explicit Engine(EngineSettings settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys every node, then the assets, then the services, newest first.
    ~Engine();

    static Engine& Current();

    /// Runs the start-up hooks around loading the first scene.
    void Start();
    void Step(float realSeconds);

    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    /// The one service of this class, made when it is first asked for.
    template <class T>
    T& Get() {
        if (T* service = Find<T>()) return *service;
        return Install(std::make_unique<T>());
    }

    /// Null when there is none yet.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// For a service whose constructor takes arguments.
    template <class T>
    T& Install(std::unique_ptr<T> service) {
        return static_cast<T&>(*_services.emplace_back(typeid(T), std::move(service)).second);
    }

    const EngineSettings& Settings() const { return _settings; }
    AssetStore& Store() const { return *_store; }
    SceneGraph& Graph() const { return *_graph; }
    SceneLoader& Loader() const { return *_loader; }

private:
    Service* Find(std::type_index type) const;
    void RunServices(void (Service::*phase)());

    EngineSettings _settings;
    std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> _services;
    std::unique_ptr<AssetStore> _store;
    std::unique_ptr<SceneGraph> _graph;
    std::unique_ptr<SceneLoader> _loader;
    bool _quitRequested = false;
};

}  // namespace engine
