#pragma once

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/widgets/builders.h"
#include "support/game/game_driver.h"
#include "ui/manager/ui_manager.h"

namespace test {

/// How a test screen behaves, and what has happened to it.
struct ScreenScript {
    ui::UIState state;
    /// The hook that throws.
    std::string throwsIn;
    std::function<void()> onBeforeShow;
    std::vector<std::string> calls;
    int clicks = 0;
};

/// A screen that is one button in the middle, named after its id, and that notes each call of a hook.
class ScriptedScreen final : public ui::UIScreenBehaviour {
public:
    ScreenScript* script = nullptr;

    ui::UIState State() const override { return script->state; }
    float Alpha() const { return AlphaGroup()->alpha; }

private:
    void OnCreate() override {
        Note("create");
        engine::MakeButton(&Owner(), Id() + "Button", engine::place::Centred({}, {400, 200}), Id(), {},
                           [this] { ++script->clicks; });
    }
    void OnBeforeShow(const ui::ScreenArgs& args) override {
        const int* number = ReadArgs<int>(args);
        Note(number ? "before " + std::to_string(*number) : "before");
        if (script->onBeforeShow) script->onBeforeShow();
    }
    engine::Routine OnShow() override { co_return Note("show"); }
    engine::Routine OnHide() override { co_return Note("hide"); }
    void OnAfterHide() override { Note("after"); }
    void OnDispose() override { Note("dispose"); }

    void Note(const std::string& hook) {
        script->calls.push_back(hook);
        if (hook == script->throwsIn) throw std::runtime_error("broken " + hook);
    }
};

/// The game with a screen manager whose registry the test fills.
class ScreenTest : public testing::Test {
protected:
    ScreenTest() {
        manager->AssignRegistry(registry);
        game.log.Clear();
    }

    ScreenScript& AddScreen(const ui::UIRegistry::Entry& entry, ui::UIState state = {}) {
        registry->AddEntry(entry);
        return Script(entry.id, state);
    }

    /// Has the id built by a factory, whatever the registry says of it.
    ScreenScript& Script(const std::string& id, ui::UIState state = {}) {
        ScreenScript& script = scripts[id];
        script.state = state;
        manager->RegisterFactory(id, [&script, id] {
            return engine::Node::Create(id)->Add<ScriptedScreen>([&](auto& screen) { screen.script = &script; });
        });
        return script;
    }

    void Settle() { game.Wait(0.3f); }
    void Open(const std::string& id, ui::ScreenArgs args = {}) {
        manager->Open(id, std::move(args));
        Settle();
    }
    void Close(const std::string& id) {
        manager->Close(id);
        Settle();
    }
    ScriptedScreen& Screen(const std::string& id) const { return *manager->Get<ScriptedScreen>(id); }

    std::map<std::string, ScreenScript> scripts;
    GameDriver game;
    ui::UIRegistry* registry = engine::Assets::Create<ui::UIRegistry>("TestRegistry");
    engine::Ref<ui::UIManager> manager = ui::UIManager::Instance();
};

}  // namespace test
