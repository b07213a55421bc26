/*
 * Turns short descriptions of enemies and a loadout into a real run and battle, then drives and
 * reads that battle for a test. Start sets up the run, builds the enemies into a request and hands
 * it to the starter through Begin, which stores the launcher. Acting and reading go through that
 * launcher, so a battle must have begun first. The starter's answers collect in `_outcomes`, where
 * AwaitOutcome looks for a new one. Missing assets and cards throw, so a misspelt name stops the
 * test at once.
 */
#include "support/core/test_battle.h"

#include <stdexcept>

#include "battle/enemies/cycle_planner.h"
#include "battle/fight/turn_scheduler.h"
#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_data.h"
#include "rules/cards/deck_config.h"
#include "rules/relics/relic_data.h"
#include "run/random/random_manager.h"
#include "run/state/run_state.h"

namespace test {
namespace {

using battle::EnemyMoveKind;

constexpr int DefaultDeckSize = 10;

template <class T>
const T* Require(const std::string& path) {
    if (const T* asset = engine::Assets::Load<T>(path)) return asset;
    throw std::invalid_argument("no such asset: " + path);
}

// A card given as an asset has no name and so counts as plain.
bool MeansUpgraded(const CardName& card) {
    return card.name.ends_with('+');
}

Names NamesOf(const battle::CardList& cards) {
    Names names;
    for (const Card& card : cards) names.push_back(card->Data()->Name() + (card->IsUpgraded() ? "+" : ""));
    return names;
}

/// "敲键盘" prefers a plain copy and settles for an upgraded one; "敲键盘+" insists.
Card Find(const battle::CardList& cards, const CardName& name) {
    Card found;
    for (const Card& card : cards) {
        if (card->Data() != LoadCard(name)) continue;
        if (card->IsUpgraded() == MeansUpgraded(name)) return card;
        // Keeps the first upgraded copy in reserve and goes on looking, since a plain one may
        // still follow.
        if (!found && !MeansUpgraded(name)) found = card;
    }
    if (!found) throw std::invalid_argument("no such card there: " + LoadCard(name)->Name());
    return found;
}

// The run must exist before cards, parts and relics can be added to it, and the random streams are
// seeded before any of these go in.
void StartRun(const Loadout& loadout) {
    auto* setup = engine::Assets::Create<battle::BattleSetup>("测试配置");
    setup->playerMaxHealth = loadout.maxHealth;
    setup->deck = engine::Assets::Create<rules::DeckConfig>("测试牌组");
    setup->assemblyBuffs = Require<battle::BattleSetup>("Setups/实习生")->assemblyBuffs;
    run::RunState::StartNewRun(setup);

    // The manager may be left from an earlier start; it is then reused and only seeded again.
    if (!run::RandomManager::Instance()) engine::Node::Create("随机数")->Add<run::RandomManager>();
    run::RandomManager::Instance()->StartRun(loadout.seed);

    // The hand goes in before the deck because Arrange later takes the first cards of the run's
    // deck as the hand.
    for (const CardName& card : loadout.hand) run::RunState::AddCard(NewCard(card));
    for (const CardName& card : loadout.deck) run::RunState::AddCard(NewCard(card));
    if (run::RunState::DeckInstances().empty()) {
        for (int i = 0; i < DefaultDeckSize; ++i) run::RunState::AddCard(NewCard("敲键盘"));
    }
    for (const rules::CyberPart part : loadout.parts) run::RunState::AddAssembly(part);
    for (const RelicName& relic : loadout.relics) run::RunState::AddRelic(LoadRelic(relic));
    // Set last, so that the health asked for stands whatever the steps above have done to it.
    if (loadout.health) run::RunState::SetHealth(*loadout.health);
}

/// Lays the run's cards out in their own order, the first `handSize` as the hand, whatever has been dealt.
void Arrange(battle::BattlePiles& piles, int handSize) {
    const run::DeckList& cards = run::RunState::DeckInstances();
    // Every zone is emptied first; otherwise a card that was already dealt would lie in two
    // places. With a hand of 2 and a deck of 3, cards 0 and 1 then become the hand and 2 to 4 the
    // draw pile, with 2 on top.
    for (const battle::CardZone zone : base::EnumValues<battle::CardZone>()) piles.Zone(zone).Clear();
    piles.Zone(battle::CardZone::Hand).AddRangeBottom({cards.begin(), cards.begin() + handSize});
    piles.Zone(battle::CardZone::DrawPile).AddRangeBottom({cards.begin() + handSize, cards.end()});
}

battle::BattleRequest RequestFor(const std::vector<Enemy>& enemies) {
    battle::BattleRequest request{.source = "测试"};
    // The number counts every enemy in the request, so an unnamed one that follows a named one is
    // "敌人2".
    for (const Enemy& enemy : enemies) request.enemies.push_back(enemy.Build(base::Count(request.enemies) + 1));
    return request;
}

}  // namespace

const rules::CardData* LoadCard(const CardName& card) {
    if (card.asset) return card.asset;
    // The comparison yields 1 for an upgraded name and cuts off just the "+": "敲键盘+" loads
    // "Cards/敲键盘", the same asset as the plain card. The upgrade itself is applied in NewCard.
    return Require<rules::CardData>("Cards/" + card.name.substr(0, card.name.size() - MeansUpgraded(card)));
}

const rules::BuffData* LoadBuff(const BuffName& buff) {
    return buff.asset ? buff.asset : Require<rules::BuffData>("Buffs/" + buff.name);
}

const rules::RelicData* LoadRelic(const RelicName& relic) {
    return relic.asset ? relic.asset : Require<rules::RelicData>("Relics/" + relic.name);
}

Card NewCard(const CardName& card) {
    return rules::MakeCard(LoadCard(card), MeansUpgraded(card));
}

// Build returns the shipped asset as soon as this name is set, so health, buffs or moves described
// on such an enemy have no effect.
Enemy Enemy::Shipped(std::string name) {
    Enemy enemy;
    enemy._shipped = std::move(name);
    return enemy;
}

Enemy& Enemy::Called(std::string name) {
    _name = std::move(name);
    return *this;
}

Enemy& Enemy::Health(int health) {
    _health = health;
    return *this;
}

Enemy& Enemy::Shield(int shield) {
    _shield = shield;
    return *this;
}

Enemy& Enemy::With(BuffName buff, int stacks, int duration) {
    _buffs.push_back({std::move(buff), stacks, duration});
    return *this;
}

Enemy& Enemy::StunnedWhenBlocked(int turns) {
    _stunTurns = turns;
    return *this;
}

Enemy& Enemy::Attacks(int damage, int hits) {
    return Add({{.kind = EnemyMoveKind::Attack, .value = damage, .hitCount = hits}});
}

Enemy& Enemy::Blocks(int shield) {
    return Add({{.kind = EnemyMoveKind::Block, .value = shield}});
}

Enemy& Enemy::Debuffs(BuffName buff, int stacks, int duration) {
    // The move's `value` carries the stacks here, the shield in Blocks, the number of cards in
    // ShufflesIn and the number of plays in Limits, where `buffDuration` holds the turns.
    return Add({{.kind = EnemyMoveKind::Debuff, .value = stacks, .buffDuration = duration}, std::move(buff)});
}

Enemy& Enemy::BuffsItself(BuffName buff, int stacks, int duration) {
    return Add({{.kind = EnemyMoveKind::SelfBuff, .value = stacks, .buffDuration = duration}, std::move(buff)});
}

Enemy& Enemy::Sheds(BuffName buff) {
    return Add({{.kind = EnemyMoveKind::RemoveSelfBuff}, std::move(buff)});
}

Enemy& Enemy::ShufflesIn(CardName card, int count) {
    return Add({{.kind = EnemyMoveKind::ShuffleStatusCard, .value = count}, std::nullopt, std::move(card)});
}

Enemy& Enemy::Limits(rules::CardKind kind, int plays, int turns) {
    return Add({{.kind = EnemyMoveKind::LimitPlayerCards, .value = plays, .buffDuration = turns, .limitKind = kind}});
}

Enemy& Enemy::And() {
    // Only marks the wish; the next call that adds a move uses it up.
    _joinNextMove = true;
    return *this;
}

Enemy& Enemy::ActsAtRandom() {
    _random = true;
    return *this;
}

Enemy& Enemy::Add(Move move) {
    // Reads the mark and clears it in one step, so one And joins one move only. In
    // Attacks(5).Blocks(4).And().Debuffs("虚弱") the debuff shares the turn of the block, and a move
    // after it would open a new turn.
    move.move.sameTurnAsPrevious = std::exchange(_joinNextMove, false);
    _moves.push_back(std::move(move));
    return *this;
}

const battle::EnemyData* Enemy::Build(int number) const {
    if (!_shipped.empty()) return Require<battle::EnemyData>("Enemies/" + _shipped);

    // A new asset is made on each call, so two battles built from one description do not share
    // their enemy data.
    auto* data = engine::Assets::Create<battle::EnemyData>(_name.empty() ? base::Format("敌人{}", number) : _name);
    data->maxHealth = _health;
    data->startShield = _shield;
    for (const StartBuff& start : _buffs)
        data->startBuffs.push_back({LoadBuff(start.buff), start.stacks, start.duration});
    data->planner = BuildPlanner();
    if (_stunTurns > 0) {
        data->stunWhenFullyBlocked = true;
        data->stunBuff = LoadBuff("眩晕");
        data->stunTurns = _stunTurns;
    }
    return data;
}

std::unique_ptr<battle::IEnemyIntentPlanner> Enemy::BuildPlanner() const {
    // Null leaves the choice to the brain. This is tested before the moves, so any that were
    // described are ignored for an enemy that acts at random.
    if (_random) return nullptr;
    if (_moves.empty()) return std::make_unique<battle::CycleEnemyIntentPlanner>();

    auto* set = engine::Assets::Create<battle::EnemyMoveSet>("测试招式");
    for (const Move& described : _moves) {
        battle::EnemyMove& move = set->moves.emplace_back(described.move);
        // Names become assets only now. Until then a description is plain data, which lets a test
        // write its enemies before the engine is running.
        if (described.buff) move.buff = LoadBuff(*described.buff);
        if (described.card) move.statusCard = LoadCard(*described.card);
    }
    return std::make_unique<battle::MoveSetIntentPlanner>(set);
}

TestBattle::TestBattle(std::vector<Enemy> enemies, const Loadout& loadout) {
    Start(enemies, loadout);
}

// Begins a new run each time, so nothing of an earlier run's deck, relics or health is meant to
// carry over; StartNext is the way to keep them.
void TestBattle::Start(const std::vector<Enemy>& enemies, const Loadout& loadout) {
    StartRun(loadout);
    battle::BattleRequest request = RequestFor(enemies);
    request.battleIndex = loadout.battleIndex;
    // Counts on the starter having reported the refusal through the callback before it returned
    // false, as the message is taken from that last outcome.
    if (!Begin(request)) throw std::runtime_error(_outcomes.back().Describe());
    // Must follow Begin, because the opening deal would otherwise undo the arrangement. Without a
    // given hand, the shuffled deal stands.
    if (!loadout.hand.empty()) Arrange(Deck().Piles(), base::Count(loadout.hand));
}

void TestBattle::StartNext(const std::vector<Enemy>& enemies) {
    // Waits out the starter's cleanup delay plus three frames, so that the old battle is gone
    // before the next request. The run is not restarted, and its deck, relics and health go on.
    Wait(Starter().cleanupDelay + 3 * FrameSeconds);
    if (!Begin(RequestFor(enemies))) throw std::runtime_error(_outcomes.back().Describe());
}

bool TestBattle::Begin(const battle::BattleRequest& request) {
    // The starter may call this long after Begin has returned, when the battle ends. It holds
    // `this`, so the TestBattle has to stay in place for as long as the starter can report.
    const auto record = [this](const battle::BattleOutcome& outcome) { _outcomes.push_back(outcome); };
    if (!Starter().Begin(&request, record)) return false;
    // Replaced only on success; after a refusal the launcher of the previous battle is still the
    // one in use.
    _launcher = Starter().CurrentLauncher();
    return true;
}

bool TestBattle::Play(const CardName& card, const Choices& choices) {
    return Play(InHand(card), choices);
}

bool TestBattle::Play(const Card& card, const Choices& choices) {
    engine::Ref<engine::Node> target;
    // A target that the test names is passed on for any kind of card. Only a card that needs an
    // enemy gets one by default, and if none lives the target stays empty and PlayCard decides.
    if (choices.target) {
        target = &EnemyAt(*choices.target)->Owner();
    } else if (card && card->Targeting() == rules::TargetMode::SingleEnemy) {
        const auto living = std::ranges::find_if(_launcher->Enemies(), battle::IsLiving);
        if (living != _launcher->Enemies().end()) target = &(*living)->Owner();
    }
    // The flag tells whether a part was chosen; the default part after it only fills the argument.
    return Deck().PlayCard(card, target, choices.part.has_value(), choices.part.value_or(rules::CyberPart{}),
                           choices.handCard, choices.discardCard);
}

Card TestBattle::Give(const CardName& card) {
    Card instance = NewCard(card);
    // Goes straight into the hand zone and not into the run's deck, so the card belongs to this
    // battle alone. When the hand already holds a copy, use the returned instance, since a search
    // by name may find the older one.
    Deck().Piles().Zone(battle::CardZone::Hand).AddBottom(instance);
    return instance;
}

void TestBattle::EndTurn(int times) {
    for (int i = 0; i < times; ++i) Deck().EndPlayerTurn();
}

void TestBattle::SetEnergy(int energy) {
    Deck().SetEnergy(energy);
}

void TestBattle::BuffPlayer(const BuffName& buff, int stacks, int duration) {
    Player()->Buffs()->AddBuff(LoadBuff(buff), stacks, duration);
}

void TestBattle::BuffEnemy(int index, const BuffName& buff, int stacks, int duration) {
    EnemyAt(index)->Buffs()->AddBuff(LoadBuff(buff), stacks, duration);
}

void TestBattle::Win() {
    // Walks a copy of the list, so the loop holds even if a death changes the launcher's own list.
    // The outcome is not collected here; AwaitOutcome steps the frame for that.
    for (const auto& enemy : battle::CombatantList(_launcher->Enemies())) enemy->Health()->Kill();
}

battle::BattleOutcome TestBattle::AwaitOutcome() {
    // Remembers how many answers there were, so that the result of an earlier battle is not taken
    // for a new one: after one finished battle the count has to go from 1 to 2 within this single
    // frame.
    const size_t known = _outcomes.size();
    Step();
    if (_outcomes.size() == known) throw std::runtime_error("no battle has ended");
    return _outcomes.back();
}

int TestBattle::PlayerHealth() const {
    return Player()->Health()->CurrentHealth();
}

int TestBattle::PlayerShield() const {
    return Player()->Health()->CurrentShield();
}

int TestBattle::PlayerStacks(const BuffName& buff) const {
    // A misspelt buff name throws in LoadBuff instead of reading as 0 stacks.
    return Player()->Buffs()->GetStacks(LoadBuff(buff));
}

int TestBattle::EnemyHealth(int index) const {
    return EnemyAt(index)->Health()->CurrentHealth();
}

int TestBattle::EnemyShield(int index) const {
    return EnemyAt(index)->Health()->CurrentShield();
}

int TestBattle::EnemyStacks(const BuffName& buff, int index) const {
    return EnemyAt(index)->Buffs()->GetStacks(LoadBuff(buff));
}

std::string TestBattle::Intent(int index) const {
    return Brain(index).DescribeCurrentTurn(Player());
}

int TestBattle::Energy() const {
    return Deck().Energy();
}

int TestBattle::Round() const {
    return Fight().RoundNumber();
}

battle::BattleState TestBattle::State() const {
    return Fight().State();
}

Names TestBattle::Hand() const {
    // A list of names made at this moment; it does not follow later draws or plays, so ask again
    // after each action.
    return NamesOf(Deck().Hand());
}

Names TestBattle::DrawPile() const {
    return NamesOf(Deck().DrawPile());
}

Names TestBattle::DiscardPile() const {
    return NamesOf(Deck().DiscardPile());
}

Names TestBattle::ExhaustPile() const {
    return NamesOf(Deck().ExhaustPile());
}

Card TestBattle::InHand(const CardName& card) const {
    return Find(Deck().Hand(), card);
}

Card TestBattle::InDiscardPile(const CardName& card) const {
    // Returns the very instance that lies in the pile, as needed for the `discardCard` of Choices.
    return Find(Deck().DiscardPile(), card);
}

battle::InPlaceBattleStarter& TestBattle::Starter() {
    // Created on first use and then kept, so all battles of one test go through the same starter.
    if (!_starter) _starter = engine::Node::Create("启动器")->Add<battle::InPlaceBattleStarter>();
    return *_starter;
}

battle::TurnScheduler& TestBattle::Scheduler() const {
    return *_launcher->Scheduler();
}

engine::Ref<battle::Combatant> TestBattle::EnemyAt(int index) const {
    return _launcher->Enemies().at(index);
}

battle::EnemyBrain& TestBattle::Brain(int index) const {
    return *EnemyAt(index)->Owner().Get<battle::EnemyBrain>();
}

}  // namespace test
