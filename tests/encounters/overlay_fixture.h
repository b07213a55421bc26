#pragma once

#include <gmock/gmock.h>

#include "battle/launch/battle_setup.h"
#include "engine/assets/assets.h"
#include "engine/draw/renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "run/random/random_manager.h"
#include "run/state/run_state.h"
#include "support/core/test_battle.h"
#include "support/game/game_driver.h"
#include "ui/hooks/scene_interaction_save.h"

namespace encounters {

/// The game at the start of a seeded run, with a player standing at the origin of an empty floor.
class OverlayFixture : public testing::Test {
protected:
    OverlayFixture() {
        engine::Node::Create("随机数")->Add<run::RandomManager>()->StartRun(7);
        run::RunState::StartNewRun(engine::Assets::Load<battle::BattleSetup>("Setups/实习生"));
        ui::SceneInteractionSave::Handler = [this](ui::SceneInteractionKind kind) {
            saves.push_back(kind);
            return true;
        };
        const engine::Ref<engine::Node> node = engine::Node::Create("玩家");
        node->SetTag("Player");
        player = node->Add<engine::Body>([](engine::Body& body) { body.gravityScale = 0; });
        node->Add<engine::BoxCollider>();
        game.log.Clear();
    }

    /// Counts its calls in `closed`.
    std::function<void()> CountClosed() {
        return [this] { ++closed; };
    }

    /// The shown cards below a node, faces or plain, in order.
    std::vector<engine::Ref<engine::Button>> CardsIn(std::string_view page) const {
        auto buttons = game.Find(page)->GetAllInChildren<engine::Button>();
        std::erase_if(buttons, [](const auto& button) { return button->Name().starts_with("按钮_"); });
        return buttons;
    }

    bool IsUsable(std::string_view button) const { return game.Find(button)->Get<engine::Button>()->interactable; }

    /// The brightest pixel of a frame drawn now that lies on the node, as the sum of its channels: the ink of a
    /// caption, as a rule.
    static float BrightestOf(engine::Ref<engine::Node> node) {
        const engine::Bitmap frame = engine::Renderer::Current().Capture();
        const engine::Rect area = node->WorldRect();
        const float scale = engine::Screen::PixelScale();
        float brightest = 0;
        for (float y = area.min.y; y < area.max.y; y += 1 / scale) {
            for (float x = area.min.x; x < area.max.x; x += 1 / scale) {
                const engine::Color pixel = frame.ColorAt(static_cast<int>(x * scale),
                                                          static_cast<int>((engine::Screen::Height() - y) * scale));
                brightest = std::max(brightest, pixel.r + pixel.g + pixel.b);
            }
        }
        return brightest;
    }
    template <std::derived_from<engine::Component> T>
    static float BrightestOf(engine::Ref<T> component) {
        return BrightestOf(engine::Ref<engine::Node>(&component->Owner()));
    }

    /// Hides the card face template behind a file of another class.
    void RemoveCardFaces() { game.WriteAsset("CardFace.json", R"({ "class": "DeckConfig" })"); }

    void Screenshots(const std::string& name) {
        game.Resize({1920, 1080});
        game.Wait(0.2f);
        game.Screenshot(name + "_1080");
        game.Resize({1280, 720});
        game.Screenshot(name + "_720");
    }

    // Before the game, whose end closes what is still open.
    int closed = 0;
    std::vector<ui::SceneInteractionKind> saves;

    test::GameDriver game;
    engine::Ref<engine::Body> player;
};

}  // namespace encounters
