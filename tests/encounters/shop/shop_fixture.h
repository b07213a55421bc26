/*
 * Gives shop tests a running game with a fresh, seeded run, and helpers for loading cards and
 * relics, setting gold and recording deliveries. The constructor needs the driver to be up, adds
 * the random manager, starts the run and then seeds it, so derived fixtures begin from the same
 * state.
 */
#pragma once

#include <gmock/gmock.h>

#include "battle/launch/battle_setup.h"
#include "encounters/shop/shop_item.h"
#include "engine/assets/assets.h"
#include "engine/physics/body.h"
#include "rules/cards/card_instance.h"
#include "rules/cyber/cyber_part.h"
#include "rules/relics/relic_data.h"
#include "run/random/random_manager.h"
#include "run/state/run_state.h"
#include "support/game/game_driver.h"

namespace encounters {

/// The whole game with a seeded run that has just begun.
class ShopFixture : public testing::Test {
protected:
    using RunState = run::RunState;

    ShopFixture() {
        engine::Node::Create("随机数")->Add<run::RandomManager>();
        RunState::StartNewRun(engine::Assets::Load<battle::BattleSetup>("Setups/实习生"));
        // A fixed seed makes random draws repeat from one test run to the next.
        run::RandomManager::Instance()->StartRun(2107);
    }

    static const rules::CardData* Card(const std::string& name) {
        return engine::Assets::Load<rules::CardData>("Cards/" + name);
    }
    static const rules::RelicData* Relic(const std::string& name) {
        return engine::Assets::Load<rules::RelicData>("Relics/" + name);
    }

    static engine::Ref<engine::Body> AddPlayer() {
        const engine::Ref<engine::Node> player = engine::Node::Create("玩家");
        player->SetTag("Player");
        return player->Add<engine::Body>([](engine::Body& body) { body.gravityScale = 0; });
    }

    // Adds the difference to what is held: with 200 in hand, asking for 640 adds 440, and a lower
    // target adds a negative amount.
    static void SetGold(int gold) { RunState::AddGold(gold - RunState::Gold()); }
    static int DeckSize() { return static_cast<int>(RunState::DeckInstances().size()); }

    /// Three cards, a relic and a part.
    static ShopStock SmallStock() {
        return {{Card("甩锅"), 50},
                {Card("秒回"), 80},
                {Card("破冰"), 120},
                {Relic("安全帽"), 250},
                {rules::CyberPart::心脏, 200}};
    }

    /// Notes each delivery as "name price".
    PurchaseDelivery Recorder() {
        // Notes the amount passed as paid, not the item's own price. The callback captures this
        // fixture, so it must not be called after the fixture is gone.
        return [this](const ShopItem& item, int paid) {
            delivered.push_back(base::Format("{} {}", item.DisplayName(), paid));
        };
    }

    void ScreenshotAtBothSizes(const std::string& name) {
        game.Wait(0.2f);
        game.Screenshot(name + "_720");
        // The window stays at this size afterwards, so later steps of the test run at 1080.
        game.Resize({1920, 1080});
        game.Screenshot(name + "_1080");
    }

    // Before the game, whose quitting closes what is still open.
    std::vector<std::string> delivered;
    int closings = 0;
    // Members are destroyed in reverse order, so the game goes first and callbacks run by closing
    // panels can still write to the two members above.
    test::GameDriver game;
};

}  // namespace encounters
