/*
 * Sets up a whole battle from a short plan and drives it as a player would. A plan becomes a new
 * run with its own setup and deck, then a battle request, then a launcher; control returns to the
 * test once the screen shows that very fight and no card is flying. The launcher is kept for the
 * next start, which clears the old battle away first.
 */
#include "battle_screen_fixture.h"

#include <gtest/gtest.h>

#include "battle/enemies/enemy_data.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/screen/battle_hud_screen.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "engine/assets/assets.h"
#include "engine/widgets/label.h"
#include "rules/cards/deck_config.h"
#include "run/state/run_state.h"
#include "ui/screens/double_click.h"

namespace test {

using engine::Assets;
using engine::Ref;

namespace {

/// By its file's name, wherever in the folder it is.
template <class T>
const T* Shipped(std::string_view folder, const std::string& name) {
    // Listed paths carry no extension, so a path can end with the name itself. The slash in front
    // keeps 破冰 from matching a longer file name that merely ends in it.
    for (const std::string& path : Assets::List(folder, ".json")) {
        if (path.ends_with("/" + name)) return Assets::Load<T>(path);
    }
    throw std::invalid_argument("No such asset: " + name);
}

const battle::BattleSetup* StartRun(const BattlePlan& plan) {
    const auto* intern = Assets::Load<battle::BattleSetup>("Setups/实习生");
    // Only the assembly buffs and the background come from the shipped setup; health and deck are
    // the plan's.
    auto* setup = Assets::Create<battle::BattleSetup>("测试开局");
    setup->playerMaxHealth = plan.playerHealth;
    setup->assemblyBuffs = intern->assemblyBuffs;
    setup->battleBackground = intern->battleBackground;
    run::RunState::Reset();
    run::RunState::StartNewRun(setup);
    for (std::string name : plan.deck) {
        // The plus is no part of the file's name: 敲键盘+ is looked up as 敲键盘 and then made upgraded.
        const bool upgraded = name.ends_with('+');
        if (upgraded) name.pop_back();
        run::RunState::AddCard(rules::MakeCard(Shipped<rules::CardData>("Cards", name), upgraded));
    }
    return setup;
}

}  // namespace

BattleScreenDriver::BattleScreenDriver(const BattlePlan& plan, WindowSize size) : GameDriver(EmptyScene, size) {
    StartBattle(plan);
}

void BattleScreenDriver::StartBattle(const BattlePlan& plan) {
    if (_launcher) {
        _launcher->CleanupNow();
        Step();
    }
    battle::BattleRequest request;
    request.setup = StartRun(plan);
    request.battleBackground = request.setup->battleBackground;
    for (const std::string& name : plan.enemies) request.enemies.push_back(Shipped<battle::EnemyData>("Enemies", name));
    request.fallbackEnemyCount = plan.plainEnemies;
    request.fallbackEnemyHealth = plan.plainEnemyHealth;
    // A fixed seed keeps the course of a battle the same from run to run.
    request.randomSeed = 2107;
    request.autoCleanup = false;

    _launcher = engine::Node::Create("战斗")->Add<battle::BattleLauncher>();
    EXPECT_TRUE(_launcher->Begin(&request));
    // The last condition matters on a second start: a screen still bound to the previous fight
    // must not count as ready.
    EXPECT_TRUE(StepUntil([&] { return Hud() && Hud()->IsFullyShown() && Hud()->Fight() == _launcher->Fight(); }));
    Settle();
}

void BattleScreenDriver::Settle() {
    // One step first, so that flights which only begin in the next frame are waited for as well.
    Step();
    EXPECT_TRUE(StepUntil([] { return battle_screen::CardFlightView::ActiveCount() == 0; }));
}

void BattleScreenDriver::Activate(const Target& target, Pointing pointing) {
    pointing == Pointing::Finger ? Tap(target) : Click(target);
}

void BattleScreenDriver::EndTurn(Pointing pointing) {
    Activate("NextTurn", pointing);
    Settle();
    // Otherwise a next press on the button could pair with this one as a double click.
    Wait(ui::DoubleClickSeconds);
}

Ref<battle_screen::BattleHudScreen> BattleScreenDriver::Hud() const {
    return battle_screen::BattleHudScreen::Live();
}

Ref<battle_screen::CardView> BattleScreenDriver::Card(std::string_view name) const {
    for (const auto& view : Hud()->Hand().row.CardViews()) {
        if (view->Card() && view->Card()->DisplayName() == name) return view;
    }
    return {};
}

Ref<battle_screen::EnemySlotView> BattleScreenDriver::Slot(int index) const {
    return Hud()->EnemyViews().at(static_cast<size_t>(index));
}

engine::Vec2 BattleScreenDriver::PlayZone() const {
    return Hud()->Hand().playZone.WorldRect().Centre();
}

std::string BattleScreenDriver::Hint() const {
    return Hud()->settings.hintText->text;
}

}  // namespace test
