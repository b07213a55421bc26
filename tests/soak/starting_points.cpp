/*
 * Brings a freshly started game to a chosen place. Route combines short steps, each returning
 * false when it fails, so that && stops at the first failure. Most places are reached by the bot
 * playing until a condition holds, with battles won for it on the way; floors are loaded directly
 * after the run has been given random cards and relics. Where the bot might be drawn elsewhere,
 * monsters and dialogues are removed first.
 */
#include "soak/starting_points.h"

#include "battle/launch/battle_launcher.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "documents/clue_board/clue_board_progress.h"
#include "documents/inbox/mail_inbox.h"
#include "documents/mail/mail_database.h"
#include "encounters/campfire/campfire_panel.h"
#include "encounters/map/zone_interactable.h"
#include "encounters/pickers/boss_relic_panel.h"
#include "encounters/pickers/card_picker_panel.h"
#include "encounters/rewards/reward_panel.h"
#include "encounters/shop/shelf/shop_template_panel.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "rules/cards/card_data.h"
#include "rules/relics/relic_data.h"
#include "run/state/run_state.h"
#include "soak/dice.h"
#include "support/game/player_bot.h"
#include "world/dialogue/talk/dialogue_interactable.h"
#include "world/encounter/monster_encounter.h"

namespace soak {
namespace {

using engine::Assets;
using engine::Scenes;
using run::RunState;
using test::PlayerBot;
using test::Sight;

constexpr int LastFloor = 6;
constexpr std::array BossFloors{2, 4, LastFloor};
constexpr int MostActions = 5'000;

void WinAnyBattle() {
    // Does nothing outside a battle, so it can be called before every check of a condition.
    if (PlayerBot::Look() != Sight::Battle) return;
    const auto enemies = Scenes::FindFirst<battle::BattleLauncher>()->Enemies();
    for (const auto& enemy : enemies) {
        // An entry can be empty, so it is tested before its health is touched.
        if (enemy) enemy->Health()->Kill();
    }
}

template <class T>
void RemoveAll() {
    for (const auto& component : Scenes::FindAll<T>()) component->Owner().Destroy();
}

class Route {
public:
    Route(test::Driver& game, int seed) : _game(game), _dice(seed) {}

    // Some places build on others: Reward first goes to Battle and then plays on. The order within
    // each && matters too, since Monsters() has to look at the floor that Arrive has just loaded.
    bool To(Start start) {
        switch (start) {
            case Start::TitlePage: return Until(Sight::Title);
            case Start::ClueBoard: return OpenClueBoard();
            case Start::NameEntry: return Until(Sight::NameEntry);
            case Start::Dialogue: return Arrive(AnyFloor()) && Until(Sight::Dialogue);
            case Start::Inbox: return Arrive(AnyFloor()) && OpenInbox();
            case Start::Battle: return Arrive(AnyFloor()) && Fight(_dice.Pick(Monsters()));
            case Start::BossBattle: return FightBoss(_dice.Pick(BossFloors));
            case Start::Reward: return To(Start::Battle) && Until<encounters::RewardPanel>();
            case Start::BossRelics: return FightBoss(BossFloors.front()) && Until<encounters::BossRelicPanel>();
            case Start::Shop: return ArriveOnEmptyFloor() && Until<encounters::ShopTemplatePanel>();
            case Start::CardPicker: return To(Start::Shop) && OpenCardRemoval();
            case Start::Campfire: return ArriveOnEmptyFloor() && Until<encounters::CampfirePanel>();
            // Beating the last boss raises the floor number past 6, and that is the sign waited
            // for.
            case Start::Ending: return FightBoss(LastFloor) && Until([] { return RunState::Floor() > LastFloor; });
            // Takes the floor values to be consecutive from Floor1: Floor1 itself gives 1, and the
            // value two after it gives 3.
            default: return Arrive(static_cast<int>(start) - static_cast<int>(Start::Floor1) + 1);
        }
    }

private:
    using Monster = engine::Ref<world::MonsterEncounter>;

    static std::vector<Monster> Monsters() { return Scenes::FindAll<world::MonsterEncounter>(); }
    int AnyFloor() { return _dice.Between(1, LastFloor); }

    bool Until(const std::function<bool()>& arrived) {
        // The comma runs WinAnyBattle before each check and returns only what arrived() says. A
        // battle therefore ends as soon as it is noticed, which is why this cannot be used to stop
        // in one.
        return _bot.PlayUntil([&] { return WinAnyBattle(), arrived(); }, MostActions);
    }
    bool Until(Sight sight) {
        return Until([sight] { return PlayerBot::Look() == sight; });
    }
    template <class Panel>
    bool Until() {
        return Until([] { return static_cast<bool>(Panel::Instance()); });
    }

    bool Arrive(int floor) {
        // The name entry comes first because it shows that a new run is under way, and the cards
        // and relics are added to that run.
        if (!Until(Sight::NameEntry)) return false;
        // Ordinary play would take thousands of runs to bring the rarer cards and relics together.
        const auto cards = Assets::LoadAll<rules::CardData>("Cards");
        const auto relics = Assets::LoadAll<rules::RelicData>("Relics");
        // Higher floors get a larger collection: floor 4 brings 12 cards and 4 relics. Picks may
        // repeat.
        for (int i = 0; i < 3 * floor; ++i) RunState::AddCardFromData(_dice.Pick(cards));
        for (int i = 0; i < floor; ++i) RunState::AddRelic(_dice.Pick(relics));
        if (!Until(Sight::Walking)) return false;
        // Set before loading, so that the run's floor number already agrees with the scene when
        // the scene starts.
        RunState::SetFloor(floor);
        Scenes::Load(base::Format("Floor{}", floor));
        _game.Step(3);
        return Until(Sight::Walking);
    }

    /// Leaves the bot nothing to do but to visit the shop and the charging post.
    bool ArriveOnEmptyFloor() {
        // A boss floor is chosen here as well, but its monsters are taken out below, the boss
        // included.
        if (!Arrive(_dice.Pick(BossFloors))) return false;
        RunState::AddGold(_dice.Between(0, 600));
        RemoveAll<world::MonsterEncounter>();
        RemoveAll<world::DialogueInteractable>();
        _game.Step();
        return true;
    }

    bool Fight(Monster monster) {
        // Steps without the bot and without WinAnyBattle, so the battle is still going on when
        // this returns.
        return monster->TriggerEncounter() && _game.StepUntil([] { return PlayerBot::Look() == Sight::Battle; });
    }

    bool FightBoss(int floor) {
        if (!Arrive(floor)) return false;
        // The monster furthest to the right counts as the boss. There has to be at least one,
        // since std::ranges::max needs a range that is not empty.
        const Monster boss =
            std::ranges::max(Monsters(), {}, [](const Monster& monster) { return monster->Owner().WorldPosition().x; });
        // With the others and the dialogues gone, nothing else on the floor can start a fight or a
        // talk before the boss does.
        for (const Monster& monster : Monsters()) {
            if (monster != boss) monster->Owner().Destroy();
        }
        RemoveAll<world::DialogueInteractable>();
        return Fight(boss);
    }

    bool OpenClueBoard() {
        // Marked before the click, so that the button finds the ending already completed. The
        // click follows at once, without the bot, so the screen with that button must be showing
        // when this is called.
        documents::ClueBoardProgress::MarkEndingCompleted();
        _game.Click("Button_日志记录");
        return PlayerBot::Look() == Sight::ClueBoard;
    }

    bool OpenInbox() {
        // A random half or so is unlocked, so the inbox holds a different mix from seed to seed.
        for (const auto& mail : documents::MailDatabase::AllIncludingLocked()) {
            if (_dice.OneIn(2)) documents::MailRules::Unlock(mail);
        }
        return documents::MailInbox::Open();
    }

    bool OpenCardRemoval() {
        // The caller stops the moment the shop panel exists; one more frame passes before its
        // button is clicked.
        _game.Step();
        _game.Click("Remove");
        return static_cast<bool>(encounters::CardPickerPanel::Instance());
    }

    test::Driver& _game;
    Dice _dice;
    // Declared after _game, because members are initialised in order of declaration and the bot is
    // built from it.
    PlayerBot _bot{_game};
};

}  // namespace

// The route has dice of its own, so its choices do not use up any of the monkey's, even when both
// are given the same seed.
bool Reach(Start start, test::Driver& game, int seed) {
    return Route(game, seed).To(start);
}

}  // namespace soak
