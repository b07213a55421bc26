/*
 * Loads the scene of each floor, from 1 to `TopFloor`, and checks that what is placed in it fits
 * together: services, fights, talks, shadows, triggers and the way through. The fixture's `_game`
 * brings the scene up before a test body runs, and the helpers then query that live scene.
 * `ReachOf` turns differently shaped triggers into comparable stretches of x, while `TreesInUse`
 * and `ActionsIn` gather dialogue data from scene objects and assets. Some tests also change run
 * progress, forced groups or game flags, so the order of steps inside them matters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <set>

#include "battle/enemies/enemy_data.h"
#include "battle/enemies/monster_pool.h"
#include "devtools/hot_keys/name_input_demo.h"
#include "encounters/campfire/campfire_encounter.h"
#include "encounters/rewards/run_reward_collector.h"
#include "encounters/shop/shop_encounter.h"
#include "engine/assets/assets.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "run/marks/pool_progress.h"
#include "run/random/random_manager.h"
#include "run/story/game_progress.h"
#include "support/drawn_body.h"
#include "support/game/game_driver.h"
#include "world/dialogue/actions/enter_battle.h"
#include "world/dialogue/actions/set_image.h"
#include "world/dialogue/actions/talk_actions.h"
#include "world/dialogue/box/dialogue_box_view.h"
#include "world/dialogue/conditions/condition_tasks.h"
#include "world/dialogue/talk/dialogue_interactable.h"
#include "world/dialogue/talk/dialogue_starters.h"
#include "world/encounter/boss_victory_dialogue.h"
#include "world/encounter/encounter_log.h"
#include "world/encounter/group_draw.h"
#include "world/encounter/monster_encounter.h"
#include "world/exit/floor_exit.h"
#include "world/exit/floor_intro.h"
#include "world/player/camera_follow.h"

namespace test {
namespace {

using namespace world;
using battle::RewardTier;
using encounters::CampfireEncounter;
using encounters::ShopEncounter;
using encounters::ZoneInteractable;
using engine::Assets;
using engine::Collider;
using engine::DialogueTree;
using engine::Inactive;
using engine::Ref;
using engine::Scenes;
using Trees = std::set<const DialogueTree*>;

// Drives both the range of floors tested and the expected exits. Raising it to 7 adds a run for
// Floor7 and makes Floor6 lead there instead of to the title page.
constexpr int TopFloor = 6;

/// The stretch of the floor on which the player's middle has to be to set something off.
struct Reach {
    // Shown in failure messages, and also compared to tell which reach comes first and last on the
    // floor.
    std::string name;
    float left;
    float right;

    // Both comparisons are strict, so stretches that merely touch do not overlap: 0 to 2 and 2 to
    // 5 are apart, 0 to 2 and 1.9 to 5 are not.
    bool Overlaps(const Reach& other) const { return left < other.right && other.left < right; }
};

// Inactive objects are included, so counts and checks also cover what the scene holds switched
// off.
template <class T>
std::vector<Ref<T>> Every() {
    return Scenes::FindAll<T>(Inactive::Include);
}

// The cast also accepts classes derived from `Action`, so asking for a base class finds its whole
// family. Steps without an action cast to null and are skipped. The pointers are borrowed from the
// tree and must not outlive it.
template <class Action>
std::vector<const Action*> ActionsIn(const DialogueTree& tree) {
    std::vector<const Action*> actions;
    for (const engine::DialogueStep& step : tree.script) {
        if (const auto* action = dynamic_cast<const Action*>(step.action.get())) actions.push_back(action);
    }
    return actions;
}

// Each test gets a new fixture and with it a newly loaded floor. The helpers expect an object
// tagged "Player" with a collider.
class FloorContent : public testing::TestWithParam<int> {
protected:
    static engine::Rect Player() { return Scenes::FindByTag("Player")->Get<Collider>()->Bounds(); }

    // Two boxes meet when the player's middle is within half a body of the zone, so the zone is
    // widened by that much on both sides. A zone from 10 to 12 and a player 1 wide give 9.5 to
    // 12.5.
    static Reach ReachOf(const engine::Component& object) {
        const engine::Rect zone = object.Owner().Get<Collider>()->Bounds();
        const float halfBody = Player().Size().x / 2;
        return {object.Owner().Path(), zone.min.x - halfBody, zone.max.x + halfBody};
    }

    /// Wherever on its segment it appears.
    static Reach ReachOf(const MonsterEncounter& monster) {
        // The cast selects the general overload; without it this function would call itself for
        // ever.
        Reach reach = ReachOf(static_cast<const engine::Component&>(monster));
        if (!monster.randomizeOnStart) return reach;
        // Each end moves by the distance from the monster's present place to that end of its
        // segment. With the monster at 10, points at 8 and 13 and a reach of 9 to 11, the result
        // is 7 to 14. This takes `pointA` to be the left end.
        reach.left += monster.pointA->WorldPosition().x - monster.Owner().WorldPosition().x;
        reach.right += monster.pointB->WorldPosition().x - monster.Owner().WorldPosition().x;
        return reach;
    }

    // A speaker is reached by distance from its trigger centre, not through a collider, so no half
    // body is added.
    static Reach ReachOf(const DialogueInteractable& speaker) {
        const float x = speaker.TriggerCenter().x;
        return {speaker.Owner().Path(), x - speaker.interactRadius, x + speaker.interactRadius};
    }

    // The tier belongs to the pool, not to the monster, so each monster needs a pool here.
    static int Fights(RewardTier tier) {
        const auto ofTier = [&](const auto& monster) { return monster->pool->rewardTier == tier; };
        return static_cast<int>(std::ranges::count_if(Every<MonsterEncounter>(), ofTier));
    }

    /// What the scene and the floor's intro play, and what that leads to.
    Trees TreesInUse() const {
        Trees trees;
        for (const auto& controller : Every<engine::DialogueController>()) trees.insert(controller->tree);
        for (const auto& boss : Every<BossVictoryDialogue>()) trees.insert(boss->tree);
        for (const auto& speaker : Every<DialogueInteractable>()) {
            // Unset trees may go in as null; one erase below removes them together.
            trees.insert({speaker->alreadyVisitedTree, speaker->skipToTree});
            for (const DialogueCandidate& candidate : speaker->conditionalTrees) trees.insert(candidate.tree);
        }
        for (const auto& zone : Every<DialogueTrigger>()) {
            for (const DialogueCandidate& candidate : zone->candidates) trees.insert(candidate.tree);
        }
        // A floor without an intro yields no entry, which is allowed.
        const auto* intro = Assets::Load<FloorIntroTable>(FloorIntroFlow::ResourcePath)->PickEntry(_floor);
        if (intro) trees.insert(intro->tree);
        // Has to come before the loop below, which dereferences each tree.
        trees.erase(nullptr);
        // Walks a copy because the loop adds to `trees`. Whether a tree added on the way were
        // visited would otherwise depend on its address. Actions are therefore followed for
        // exactly one step from the trees gathered above.
        for (const DialogueTree* tree : Trees(trees)) {
            for (const auto* action : ActionsIn<PlayTreeAfter>(*tree)) trees.insert(action->tree);
            for (const auto* action : ActionsIn<SwitchInteractableTree>(*tree)) trees.insert(action->tree);
        }
        return trees;
    }

    // Must stay declared before `_game`, whose initializer reads it to form the scene name, such
    // as "Floor3".
    const int _floor = GetParam();
    GameDriver _game{base::Format("Floor{}", _floor)};
};

TEST_P(FloorContent, HasItsServicesAndStartsCleanly) {
    // A missing service ends the test here, because the lines below dereference the instances and
    // take the first exit.
    for (const char* service : {"RandomManager", "RunStarter", "RunRewardCollector", "RunGoldHud", "FloorExit"}) {
        ASSERT_EQ(Scenes::FindAllByClassName(service).size(), 1) << service;
    }
    EXPECT_FALSE(run::RandomManager::Instance()->useFixedSeed);
    EXPECT_TRUE(encounters::RunRewardCollector::Instance()->cardPool);
    EXPECT_TRUE(encounters::RunRewardCollector::Instance()->relicPool);
    EXPECT_EQ(Every<FloorExit>()[0]->nextSceneName,
              _floor < TopFloor ? base::Format("Floor{}", _floor + 1) : "TitlePage");
    EXPECT_EQ(Scenes::FindAllByClassName("NameInputDemoBootstrap").size(), _floor == 1 ? 1 : 0);
    for (const auto& nameEntry : Every<devtools::NameInputDemoBootstrap>()) {
        // It asks a new player's name once, and nothing on the floor points at it afterwards.
        EXPECT_TRUE(nameEntry->openOnStart);
        EXPECT_FALSE(nameEntry->showHint);
        EXPECT_EQ(nameEntry->reopenKey, engine::Key::None);
    }
    // Lets the scene run for a while, so that problems logged during its start are there to be
    // found.
    _game.Wait(1);
    EXPECT_THAT(_game.log.Problems(), testing::IsEmpty());
}

TEST_P(FloorContent, HasItsFightsAndPlacesToRestShopAndTalk) {
    EXPECT_THAT(Fights(RewardTier::Normal), testing::AnyOf(3, 4));
    EXPECT_EQ(Fights(RewardTier::Elite), _floor > 1 ? 1 : 0);
    EXPECT_EQ(Every<ShopEncounter>().size(), _floor > 1 ? 1 : 0);
    // Asserted rather than expected, since the boss check below indexes the campfire.
    ASSERT_EQ(Every<CampfireEncounter>().size(), 1);
    EXPECT_FALSE(Every<DialogueInteractable>().empty());

    // Bosses stand on the even floors: 2, 4 and 6.
    const int bosses = _floor % 2 == 0 ? 1 : 0;
    EXPECT_EQ(Fights(RewardTier::Boss), bosses);
    ASSERT_EQ(Every<BossVictoryDialogue>().size(), bosses);
    for (const auto& boss : Every<BossVictoryDialogue>()) {
        EXPECT_TRUE(boss->encounter->battleMusic);
        // The player starts at the left and the exit is at the right, so this puts the chance to
        // rest wholly before the boss.
        EXPECT_LT(ReachOf(*Every<CampfireEncounter>()[0]).right, ReachOf(*boss->encounter).left);
        // Its talk opens beneath the reward panel, and must still be there when that closes.
        EXPECT_FALSE(boss->tree->script.front().say.empty());
        EXPECT_TRUE(Every<DialogueBoxView>().at(0)->waitForInput);
    }
}

TEST_P(FloorContent, EverythingIsOnOneClearLineBetweenTheWalls) {
    const Ref<CameraFollow2D> camera = Every<CameraFollow2D>().at(0);
    // The strip the player walks: as wide as the camera's limits and as high as the player's own
    // body.
    const engine::Rect path{{camera->minBounds.x, Player().min.y}, {camera->maxBounds.x, Player().max.y}};
    std::vector<float> walls;
    for (const Ref<Collider>& collider : Every<Collider>()) {
        if (collider->Tag() == "Player") continue;
        const engine::Rect bounds = collider->Bounds();
        // A trigger off the strip could not be set off by walking. Solid colliders pass this line
        // wherever they are.
        EXPECT_TRUE(!collider->isTrigger || bounds.Overlaps(path)) << collider->Owner().Path();
        if (!collider->isTrigger && bounds.Overlaps(path)) walls.push_back(bounds.Centre().x);
    }
    // Exactly two solid colliders may touch the strip, with centres beyond its ends, and the left
    // one has to be found first. A third would stand in the way and fails by count alone.
    EXPECT_THAT(walls, testing::ElementsAre(testing::Lt(path.min.x), testing::Gt(path.max.x)));
    for (const auto& speaker : Every<DialogueInteractable>()) {
        EXPECT_LT(std::abs(speaker->TriggerCenter().y - path.Centre().y), speaker->interactRadius / 2)
            << speaker->Name();
    }
}

TEST_P(FloorContent, EveryShadowLiesUnderWhatCastsIt) {
    // A shadow is drawn just over the floor's picture, under the feet of a picture beside it or above it.
    constexpr int ShadowOrder = -1;
    // Keeps the test from passing on a floor where no renderer has the shadow order.
    int shadows = 0;
    for (const auto& shadow : Every<engine::SpriteRenderer>()) {
        // The sorting order alone marks a picture as a shadow, so anything else drawn at -1 is
        // held to the same rule.
        if (shadow->sortingOrder != ShadowOrder) continue;
        ++shadows;
        const engine::Rect dark = shadow->Bounds();
        bool cast = false;
        // The search starts at the parent, which lets a sibling, something below it or the parent
        // itself be the caster.
        shadow->Owner().Parent()->Walk(Inactive::Include, [&](const engine::Node& node) {
            const auto caster = node.Get<engine::SpriteRenderer>();
            // The order test also rules out the shadow itself and other shadows, which could
            // otherwise vouch for each other.
            if (!caster || caster->sortingOrder <= ShadowOrder || !caster->sprite) return true;
            const engine::Rect body = caster->Bounds();
            // The shadow's middle must be between the body's sides, and the body's bottom less
            // than one shadow height from it. For a shadow 0.4 high centred at y 1.0, the bottom
            // may lie between 0.6 and 1.4. Or-ing keeps an earlier match when later nodes do not
            // fit.
            cast |= body.min.x < dark.Centre().x && dark.Centre().x < body.max.x &&
                    std::abs(body.min.y - dark.Centre().y) < dark.Height();
            return true;
        });
        EXPECT_TRUE(cast) << shadow->Owner().Path();
    }
    EXPECT_GT(shadows, 0);
}

TEST_P(FloorContent, NothingIsInAnotherThingsWay) {
    std::vector<Reach> reaches{{"the start", Player().min.x, Player().max.x}};
    for (const auto& monster : Every<MonsterEncounter>()) reaches.push_back(ReachOf(*monster));
    for (const auto& zone : Every<ZoneInteractable>()) reaches.push_back(ReachOf(*zone));
    for (const auto& speaker : Every<DialogueInteractable>()) reaches.push_back(ReachOf(*speaker));
    // A talk that starts on a monster or a shop would open over its battle or panel.
    for (const auto& zone : Every<DialogueTrigger>()) reaches.push_back(ReachOf(*zone));
    // Once sorted by left edge, comparing neighbours is enough: if each reach ends before the next
    // begins, no two further apart can meet.
    std::ranges::sort(reaches, {}, &Reach::left);
    for (size_t i = 1; i < reaches.size(); ++i) {
        EXPECT_FALSE(reaches[i - 1].Overlaps(reaches[i])) << reaches[i - 1].name << " and " << reaches[i].name;
    }
    EXPECT_EQ(reaches.front().name, "the start");
    // For this to hold, the exit must be among the reaches gathered above and lie to the right of
    // the rest.
    EXPECT_EQ(reaches.back().name, Every<FloorExit>().at(0)->Owner().Path());

    std::set<std::string> roots;
    // `insert` reports false for a name already present, so a repeated root name fails. Dialogue
    // actions find their objects by name.
    for (const auto& root : Scenes::Roots()) EXPECT_TRUE(roots.insert(root->Name()).second) << root->Name();
}

TEST_P(FloorContent, EveryMonsterStartsOnlyBattlesThatItIsIn) {
    // Mismatches are collected first, so one run reports them together.
    std::vector<std::string> strangers;
    for (const auto& monster : Every<MonsterEncounter>()) {
        const engine::Sprite* shown = monster->Owner().Get<engine::SpriteRenderer>()->sprite;
        ASSERT_TRUE(shown) << monster->Owner().Path();
        // Compares the picture, not the enemy: any member drawn with the same sprite counts. Empty
        // member slots are passed over.
        const auto showsIt = [&](const battle::EnemyData* member) { return member && member->sprite == shown; };
        // Without groups the loop below would have nothing to object to.
        ASSERT_GT(monster->pool->GroupCount(), 0) << monster->Owner().Path();
        for (const auto& group : monster->pool->groups) {
            // An empty group slot is reported as well, and testing it first keeps the member
            // search from dereferencing null.
            if (!group || std::ranges::none_of(group->members, showsIt)) {
                strangers.push_back(base::Format("{} → {}", shown->Name(), group ? group->ToString() : "【空槽位】"));
            }
        }
    }
    EXPECT_THAT(strangers, testing::IsEmpty());
}

TEST_P(FloorContent, ItsFightsDifferInWhateverOrderItsMonstersAreMet) {
    std::vector<Ref<MonsterEncounter>> monsters = Every<MonsterEncounter>();
    const EncounterLog quiet(false);
    // A single pass could find different fights by luck, so the walk is repeated, each time as a
    // new run.
    for (int round = 0; round < 40; ++round) {
        run::MonsterPoolProgress::BeginRun();
        // A multiset ignores the order of members but counts repeats: A, A, B equals B, A, A, but
        // not A, B.
        std::set<std::multiset<const battle::EnemyData*>> fought;
        for (const auto& monster : monsters) {
            const std::optional<GroupPick> pick = ResolveGroup(*monster->pool, quiet);
            ASSERT_TRUE(pick) << monster->Owner().Path();
            const auto& members = pick->group->members;
            EXPECT_TRUE(fought.emplace(members.begin(), members.end()).second)
                << monster->Owner().Path() << " again brings " << pick->group->ToString();
            // Recorded before the next monster is resolved, so that its draw can take this fight
            // into account.
            MarkFought(*monster->pool, *pick, "胜利", quiet);
        }
        // Alternates between the order in which the scene lists the monsters and its reverse.
        std::ranges::reverse(monsters);
    }
    // Pool progress is shared beyond this fixture, so the last round's fights are cleared away.
    run::MonsterPoolProgress::BeginRun();
}

TEST_P(FloorContent, ABattleSavedWhileTheFloorsMonstersSharedAPoolStillResumes) {
    // Such a save names a group by its place in the floor's former pool, and a continue forces that place.
    const auto* former = Assets::Load<battle::MonsterPool>(base::Format("Pools/Monsters/Floor{}", _floor));
    for (const auto& monster : Every<MonsterEncounter>()) {
        if (monster->pool->rewardTier != RewardTier::Normal) continue;
        const engine::Sprite* shown = monster->Owner().Get<engine::SpriteRenderer>()->sprite;
        for (int index = 0; index < former->GroupCount(); ++index) {
            SCOPED_TRACE(base::Format("{} #{}", monster->Owner().Path(), index));
            // The index must be accepted for each place in the former pool, even where that group
            // did not hold this monster.
            EXPECT_TRUE(monster->ForceGroupForNextTrigger(index));
            const battle::MonsterGroup& was = *former->GetGroup(index);
            const bool heldIt =
                std::ranges::any_of(was.members, [&](const auto* member) { return member->sprite == shown; });
            // Only groups that showed this monster have to match. If the former pool's group 2 had
            // its sprite, group 2 of its present pool needs the same members in the same order;
            // otherwise that place may hold something else.
            if (heldIt) {
                EXPECT_EQ(monster->pool->GetGroup(index)->members, was.members) << was.ToString();
            }
        }
        // Drops the last index forced by the loop, so the monster is not left bound to it.
        monster->ClearForcedGroup();
    }
}

TEST_P(FloorContent, AMonsterIsMetWhereItsPictureBegins) {
    for (const auto& monster : Every<MonsterEncounter>()) {
        SCOPED_TRACE(monster->Owner().Path());
        const engine::Rect drawn = DrawnBody(*monster->Owner().Get<engine::SpriteRenderer>());
        const engine::Rect trigger = monster->Owner().Get<Collider>()->Bounds();
        // Inside the picture's outline, and no more than a step of the player's short of it on any side.
        constexpr float Slack = 0.02f;
        constexpr float Short = 0.1f;
        // `inwards` turns each difference so that positive means inside the picture, whichever
        // edge is measured.
        for (const auto& [drawnEdge, triggerEdge, inwards] : {std::tuple{drawn.min.x, trigger.min.x, 1.0f},
                                                              {drawn.max.x, trigger.max.x, -1.0f},
                                                              {drawn.min.y, trigger.min.y, 1.0f},
                                                              {drawn.max.y, trigger.max.y, -1.0f}}) {
            // With a right edge drawn at 5.0, a trigger ending at 4.95 gives 0.05 and passes. One
            // ending at 5.05 gives -0.05, beyond the slack, and one ending at 4.8 gives 0.2, which
            // is too short.
            EXPECT_THAT((triggerEdge - drawnEdge) * inwards, testing::AllOf(testing::Ge(-Slack), testing::Le(Short)))
                << "drawn from " << drawnEdge << ", touched from " << triggerEdge;
        }
    }
}

TEST_P(FloorContent, PlaysAllItsTreesAndHasTheObjectsTheyName) {
    const Trees trees = TreesInUse();
    // The match runs both ways and goes by pointer: a tree in the floor's folder that nothing
    // plays fails, and so does a tree played from another folder.
    EXPECT_THAT(trees, testing::UnorderedElementsAreArray(
                           Assets::LoadAll<DialogueTree>(base::Format("Dialogues/{}F", _floor))));
    for (const DialogueTree* tree : trees) {
        SCOPED_TRACE(tree->Name());
        // The target may be inactive, since a talk can name a picture that is still hidden.
        for (const auto* action : ActionsIn<SetImage>(*tree))
            EXPECT_TRUE(Scenes::Find(action->targetName, Inactive::Include));
        // The base class is asked for, so each kind of action that names an interactable is
        // checked.
        for (const auto* action : ActionsIn<InteractableAction>(*tree)) {
            const Ref<engine::Node> node = Scenes::Find(action->interactableName);
            EXPECT_TRUE(node && node->Get<DialogueInteractable>()) << action->interactableName;
        }
    }
}

TEST_P(FloorContent, TalksThatComeBackAfterAContinueAreGuardedByFlags) {
    // Looks at the first step alone, so a tree needs at least one step and its flag test has to
    // come first.
    const auto beginsWithFlagTest = [](const DialogueTree* tree) {
        return engine::IsA<FlagConditionTask>(tree->script.front().condition.get());
    };
    for (const auto& autoPlay : Every<DialogueAutoPlay>()) {
        EXPECT_GT(autoPlay->delay, 0) << "it has to queue behind name entry";
        EXPECT_TRUE(beginsWithFlagTest(autoPlay->treeController->tree));
    }
    for (const auto& zone : Every<DialogueTrigger>()) {
        for (const DialogueCandidate& candidate : zone->candidates) EXPECT_TRUE(beginsWithFlagTest(candidate.tree));
    }
    for (const auto& speaker : Every<DialogueInteractable>()) {
        for (const auto* battle : ActionsIn<EnterBattle>(*speaker->treeController->tree)) {
            EXPECT_FALSE(speaker->triggerOnce) << "a lost battle has to be there to fight again";
            // Before the victory flag is set no conditional tree may apply, so the speaker stays
            // with the tree that starts the battle. Setting the flag must then make one apply. The
            // two picks prove this only in this order.
            EXPECT_FALSE(DialogueSelector::Pick(speaker->conditionalTrees));
            run::GameFlag::Set(battle->victoryFlag, true);
            EXPECT_TRUE(DialogueSelector::Pick(speaker->conditionalTrees));
        }
    }
}

// The end of `Range` is exclusive, hence the added 1: floors 1 to 6.
INSTANTIATE_TEST_SUITE_P(Floor, FloorContent, testing::Range(1, TopFloor + 1));

}  // namespace
}  // namespace test
