/*
 * Checks the marks a run keeps about what was already used or shown: scene objects, relic pool
 * entries and Boss relic offers. Scene objects are identified by a key made of scene name and node
 * path, so a mark can be matched again after the scene is reloaded. Pools track entries by index
 * and start a new round once all are marked. Boss offers are remembered only as long as the run
 * owns the relic picked from them.
 */
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "run/marks/boss_relic_offers.h"
#include "run/marks/pool_progress.h"
#include "run/marks/scene_marks.h"
#include "run/state/run_state.h"
#include "run_fixture.h"

namespace run {
namespace {

using engine::Node;
using engine::Scenes;
using testing::ElementsAre;

using Marks = RunFixture;

// The two printers share a parent and a name, so a bare path could not tell them apart.
constexpr std::string_view TwoPrinters = R"([
    {"name": "遭遇", "children": [{"name": "商店"}, {"name": "打印机"}, {"name": "打印机"}]},
    {"name": "遭遇"}])";

TEST_F(Marks, AnObjectKeepsItsKeyWhenItsNamesakeIsDestroyed) {
    game.LoadScene("Floor", TwoPrinters);
    const auto objects = Scenes::Find("遭遇")->Children();
    EXPECT_EQ(SceneMarkKeys::For(objects[0]), "Floor::遭遇/商店");
    // The number is the position among all siblings, not among namesakes: 商店 is 0, so the first
    // printer is 1.
    EXPECT_EQ(SceneMarkKeys::For(objects[1]), "Floor::遭遇/打印机#1");
    objects[1]->Destroy();
    game.Step();
    EXPECT_EQ(SceneMarkKeys::For(objects[1]), "");
    // The other printer is alone now, yet must keep the key it had at loading. Otherwise the mark
    // would miss it, or hit the wrong printer, after the reload below.
    SceneMarks::MarkConsumedKey(SceneMarkKeys::For(objects[2]));

    game.LoadScene("Floor", TwoPrinters);
    const auto again = Scenes::Find("遭遇")->Children();
    EXPECT_FALSE(SceneMarkSkip::TrySkip(again[1], nullptr));
    EXPECT_TRUE(SceneMarkSkip::TrySkip(again[2], nullptr));
}

TEST_F(Marks, AnObjectMadeAtRunTimeIsNamedByItsSiblingsNow) {
    const auto parent = Node::Create("甲");
    const auto first = Node::Create("乙", parent);
    EXPECT_EQ(SceneMarkKeys::PathOf(first), "甲/乙");
    Node::Create("乙", parent);
    // A node created at run time has no stored key, so its path changes as soon as a namesake
    // joins it.
    EXPECT_EQ(SceneMarkKeys::PathOf(first), "甲/乙#0");
}

TEST_F(Marks, AUsedObjectLeavesWithAllItsColliders) {
    const auto shop = Node::Create("商店");
    const auto hidden = Node::Create("柜台", shop);
    const auto collider = hidden->Add<engine::BoxCollider>();
    hidden->SetActive(false);
    // Blanks around the scene and object names are trimmed before the key is built.
    SceneMarks::MarkConsumed(" TestScene ", "商店 ");

    EXPECT_TRUE(SceneMarkSkip::TrySkip(shop, shop));
    // The collider sits on an inactive child, so the search has to include inactive nodes.
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_FALSE(shop->IsActive());
    // Destruction takes effect on the next step; until then the object is merely disabled.
    game.Step();
    EXPECT_FALSE(shop);
}

TEST_F(Marks, KeysAreExactAndNeverBlank) {
    // Restoring drops the blank entry and the duplicate, but keeps case and leading spaces, so
    // three keys remain.
    SceneMarks::Restore({"b", "　", "B", "b", " b"});
    EXPECT_FALSE(SceneMarks::MarkConsumedKey("b"));
    EXPECT_FALSE(SceneMarks::MarkConsumed("", "商店"));
    EXPECT_THAT(SceneMarks::CaptureAll(), ElementsAre(" b", "B", "b"));
    EXPECT_TRUE(SceneMarks::ForgetConsumedKey("b"));
    EXPECT_FALSE(SceneMarks::ForgetConsumedKey("b"));
}

TEST_F(Marks, APoolStartsOverOnceEveryEntryHasComeUp) {
    RelicPoolProgress& marks = RelicPoolProgress::Current();
    const RelicPool* pool = PoolOf({});
    // The arguments are the pool, the entry's index and the current number of entries.
    marks.Mark(pool, 4, 5);
    marks.Mark(pool, 1, 5);
    EXPECT_EQ(marks.MarkedCount(PoolOf({}), 5), 0);

    // The pool has shrunk to three entries.
    EXPECT_FALSE(marks.Mark(pool, 3, 3));
    EXPECT_FALSE(marks.Mark(pool, 0, 3));
    EXPECT_EQ(marks.Describe(pool, 5), "遗物池标记：2/5 已出现过　已标记下标=0,1");
    // Indices 0 and 1 are marked already and 4 was dropped as out of range, so 2 completes the
    // round. Mark returns true just then and clears the pool.
    EXPECT_TRUE(marks.Mark(pool, 2, 3));
    EXPECT_THAT(marks.CollectUnmarked(pool, 3), ElementsAre(0, 1, 2));
}

TEST_F(Marks, PoolsWithMarksAreExportedByIdInOrder) {
    RelicPoolProgress& marks = RelicPoolProgress::Current();
    marks.Mark(Make<RelicPool>("b"), 1, 3);
    marks.Mark(Make<RelicPool>("finished"), 0, 1);
    marks.Mark(RelicPool::CreateRuntimePool(), 0, 3);
    marks.Mark(Make<RelicPool>("a"), 2, 3);
    // The pool with one entry finished its round at once and has no marks left. The runtime pool
    // does have one, but is not exported.
    EXPECT_THAT(marks.Export(&RelicPool::Id), ElementsAre(PoolMarkSnapshot{"a", {2}}, PoolMarkSnapshot{"b", {1}}));
}

TEST_F(Marks, OffersAreForgottenWhenTheRunLacksTheRelicPicked) {
    const RelicList offer{BossRelic(rules::BossRelicId::欠款条), BossRelic(rules::BossRelicId::冷却剂)};
    BossRelicOffers::MarkOffered(offer);
    RunState::AddRelic(offer[0]);
    BossRelicOffers::MarkAnchor(offer[0]);
    BossRelicOffers::SyncOfferedMarks();
    EXPECT_EQ(BossRelicOffers::Offered(), offer);

    // The run does not own this relic, so the sync treats the remembered offers as stale.
    BossRelicOffers::MarkAnchor(offer[1]);
    BossRelicOffers::SyncOfferedMarks();
    EXPECT_EQ(BossRelicOffers::OfferedCount(), 0);
}

}  // namespace
}  // namespace run
