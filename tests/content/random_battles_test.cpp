#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "battle/enemies/monster_pool.h"
#include "battle/fight/fight_manager.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "engine/assets/assets.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/relics/relic_data.h"
#include "support/core/random_bot.h"
#include "support/core/test_battle.h"

namespace test {
namespace {

constexpr int Batches = 24;
constexpr int BattlesPerBatch = 100;
/// A deck that has exhausted its attacks may block for ever, so the bot stops playing after this round.
constexpr int LastRoundPlayed = 40;
/// Standing still may not end it either, when the player's block outlasts what the enemies that are left can hit: the
/// relic that blocks on a turn without attacks, against a lone weak enemy. In that case alone, once nobody's health
/// has moved for this many rounds of standing still, the test calls it a win; any other battle has to end by
/// `RoundLimit`.
constexpr int StalemateRounds = 30;
constexpr std::string_view StalemateRelic = "降噪耳机";
constexpr int RoundLimit = 500;

/// Knows which cards must be somewhere in the piles.
class CardCensus {
public:
    explicit CardCensus(battle::DeckManager& deck) : _deck(deck) {
        for (const Card& card : deck.Piles().AllCards()) _expected.insert(card);
    }

    void NotePlayed(const Card& card) {
        if (card->Kind() == rules::CardKind::Power) _expected.erase(card);
    }

    bool AddsUp() {
        const battle::CardList cards = _deck.Piles().AllCards();
        for (const Card& card : cards) {
            if (card->Kind() == rules::CardKind::Status) _expected.insert(card);
        }
        return cards.size() == _expected.size() && std::set<Card>(cards.begin(), cards.end()) == _expected;
    }

private:
    battle::DeckManager& _deck;
    std::set<Card> _expected;
};

class RandomBattles : public testing::TestWithParam<int> {
protected:
    RandomBattles() {
        // The same enemies are the same fight, whichever pools list them and whatever the room looks like.
        std::set<std::vector<const battle::EnemyData*>> fights;
        for (const auto* pool : engine::Assets::LoadAll<battle::MonsterPool>("Pools/Monsters")) {
            for (int i = 0; i < pool->GroupCount(); ++i) {
                const battle::MonsterGroup* group = pool->GetGroup(i);
                if (fights.insert(group->members).second) _groups.push_back(group);
            }
        }
    }

    void Fight(int seed) {
        RandomBot bot(static_cast<uint64_t>(seed));
        const battle::MonsterGroup& group = *_groups.at(static_cast<size_t>(seed) % _groups.size());
        SCOPED_TRACE(base::Format("seed {} against {}", seed, group.ToString()));
        std::vector<Enemy> enemies;
        for (const battle::EnemyData* member : group.Members()) enemies.push_back(Enemy::Shipped(member->Name()));
        const Loadout loadout = RandomLoadout(bot, seed);

        _battle.log.Clear();
        _battle.Start(enemies, loadout);
        ASSERT_EQ(_battle.Deck().Piles().AllCards().size(), loadout.deck.size());
        const bool mayStandOff = std::ranges::any_of(
            loadout.relics, [](const RelicName& relic) { return LoadRelic(relic)->DisplayName() == StalemateRelic; });
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(bot, mayStandOff));
        ASSERT_EQ(_battle.AwaitOutcome().Result.CardsPlayed, _cardsPlayed);
        _battle.Wait(1);
        ASSERT_THAT(_battle.log.Errors(), testing::IsEmpty());
    }

    std::vector<const battle::MonsterGroup*> _groups;

private:
    Loadout RandomLoadout(RandomBot& bot, int seed) const {
        Loadout loadout{.deck = {"敲键盘", "敲键盘", "义体解放"}, .maxHealth = bot.Between(30, 150), .seed = seed};
        for (int extra = bot.Between(0, 25); extra > 0; --extra) {
            const std::string& name = bot.Pick(_cards)->Name();
            loadout.deck.emplace_back(bot.OneIn(3) ? name + "+" : name);
        }
        for (int count = bot.Between(0, 8); count > 0; --count) loadout.relics.emplace_back(bot.Pick(_relics));
        for (const rules::CyberPart part : rules::CyberPartInfo::All) {
            if (bot.OneIn(2)) loadout.parts.push_back(part);
        }
        return loadout;
    }

    /// The player's health, then each enemy's.
    std::vector<int> Healths() const {
        std::vector<int> healths{_battle.PlayerHealth()};
        for (const auto& enemy : _battle.Fight().Enemies()) healths.push_back(enemy->Health()->CurrentHealth());
        return healths;
    }

    void PlayToTheEnd(RandomBot& bot, bool mayStandOff) {
        battle::DeckManager& deck = _battle.Deck();
        CardCensus census(deck);
        _cardsPlayed = 0;
        std::vector<int> healths;
        int stillSince = 0;
        while (!_battle.Fight().IsBattleOver()) {
            const int round = _battle.Round();
            ASSERT_LE(round, RoundLimit) << "a battle that does not end; healths " << testing::PrintToString(healths)
                                         << ", unchanged since round " << stillSince;
            if (std::vector<int> now = Healths(); now != healths) {
                healths = std::move(now);
                stillSince = round;
            }
            if (mayStandOff && round - std::max(stillSince, LastRoundPlayed) >= StalemateRounds) {
                _battle.Win();
                break;
            }
            if (const auto play = round <= LastRoundPlayed ? bot.ChoosePlay(deck) : std::nullopt) {
                ASSERT_TRUE(deck.PlayCard(*play)) << play->card->DisplayName();
                census.NotePlayed(play->card);
                ++_cardsPlayed;
            } else {
                deck.EndPlayerTurn();
                ASSERT_TRUE(_battle.Fight().IsBattleOver() || _battle.Round() == round + 1);
            }
            ASSERT_TRUE(census.AddsUp()) << "a card was lost or doubled in round " << round;
            ASSERT_LE(deck.HandCount(), deck.HandLimit());
        }
    }

    TestBattle _battle;
    const std::vector<const rules::CardData*> _cards = engine::Assets::LoadAll<rules::CardData>("Cards");
    const std::vector<const rules::RelicData*> _relics = engine::Assets::LoadAll<rules::RelicData>("Relics");
    int _cardsPlayed = 0;
};

TEST_P(RandomBattles, EndWithEveryCardAccountedForAndNoError) {
    ASSERT_LE(base::Count(_groups), BattlesPerBatch) << "each batch is to meet every group";
    for (int i = 1; i <= BattlesPerBatch; ++i) ASSERT_NO_FATAL_FAILURE(Fight(GetParam() * BattlesPerBatch + i));
}

INSTANTIATE_TEST_SUITE_P(Batch, RandomBattles, testing::Range(0, Batches));

}  // namespace
}  // namespace test
