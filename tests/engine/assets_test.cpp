/*
 * Tests how JSON files become assets, templates and scenes, and how plain records and preferences
 * are stored. Most tests write a small file into the test engine's folder, load it, and compare
 * both the objects and the problems logged. The classes declared first exist to be loaded: each
 * names its fields in VisitFields, which the loader uses to match them with the JSON. Loaded
 * assets are shared until the engine restarts, so tests that need a fresh load restart it first.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/assets/records.h"
#include "engine/draw/sprite.h"
#include "engine/preferences.h"
#include "engine/scene/one_per_node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The gap before 5 matters: an asset file names the value, while a saved record holds the number
// 5.
BASE_ENUM(Slot, 眼部, 心脏 = 5);

// Has no base class, so the same fields can serve as list entries both in an asset and in a saved
// record.
struct Move {
    Slot slot = Slot::眼部;
    int value = 1;

    void VisitFields(FieldVisitor& visit) {
        visit("slot", slot);
        visit("value", value);
    }
};

struct Monster : Asset {
    int health = 30;
    Color tint;
    std::vector<Move> moves;
    // Fixed at three: a shorter list leaves null at the end, and a longer one is reported and cut.
    std::array<const Monster*, 3> friends{};
    const Sprite* picture = nullptr;

    void VisitFields(FieldVisitor& visit) override {
        visit("health", health);
        visit("tint", tint);
        visit("moves", moves);
        visit("friends", friends);
        visit("picture", picture);
    }
};

struct Pointer : Component {
    Ref<Node> node;
    Ref<Pointer> other;
    const Template* panel = nullptr;
    std::string text;
    bool resolvedAtWake = false;

    void VisitFields(FieldVisitor& visit) override {
        visit("node", node);
        visit("other", other);
        visit("panel", panel);
        visit("text", text);
    }
    // True only if the reference and the text of the component it points to were both in place
    // when this one woke, so it tells whether the whole tree was filled first.
    void OnWake() override { resolvedAtWake = other && !other->text.empty(); }
};

struct Heart : Component, OnePerNode<Heart> {};
// Counts as a Heart, so a node that holds one cannot take a plain Heart as well.
struct StrongHeart : Heart {};

class AssetFiles : public testing::Test {
protected:
    // A file names its class by text, so the classes must be registered before a test loads
    // anything.
    AssetFiles() { RegisterClasses<Monster, Pointer, Heart, StrongHeart>(); }

    test::TestEngine game;
};

TEST_F(AssetFiles, FieldsLoadAndReferencesMayBeCyclicOrLeaveGaps) {
    // The two files refer to each other, so neither can be finished before the other is begun.
    // Health is left out to show that a missing field keeps its default of 30.
    game.WriteAsset("Zoo/甲.json", R"({"class": "Monster", "tint": "#ff000080", "friends": [null, "Zoo/乙"],
                                       "moves": [{"slot": "心脏"}, {"value": 7}]})");
    game.WriteAsset("Zoo/乙.json", R"({"class": "Monster", "health": 5, "friends": ["Zoo/甲"]})");
    const Monster* first = Assets::Load<Monster>("Zoo/甲");
    const Monster* second = Assets::Load<Monster>("Zoo/乙");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Name(), "甲");
    EXPECT_EQ(first->health, 30);
    EXPECT_EQ(first->tint, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(first->moves.at(0).slot, Slot::心脏);
    EXPECT_EQ(first->moves.at(1).value, 7);
    EXPECT_THAT(first->friends, ElementsAre(nullptr, second, nullptr));
    EXPECT_EQ(second->friends[0], first);
    // The order follows the names and not the order of loading: 乙 is U+4E59 and comes before 甲,
    // U+7532.
    EXPECT_THAT(Assets::LoadAll<Monster>("Zoo"), ElementsAre(second, first));
    // Different spellings of a path lead to the same object, not to a second copy.
    EXPECT_EQ(Assets::Load<Monster>("./Zoo//甲"), first);
    // A wrong type and a missing file both give null without a report; a bad reference inside a
    // file is reported, as the next test shows.
    EXPECT_FALSE(Assets::Load<Template>("Zoo/甲"));
    EXPECT_FALSE(Assets::Load<Monster>("Zoo/丙"));
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST_F(AssetFiles, EachFaultIsOneReportNamingFileAndField) {
    // Each pair holds the text of a file and a piece its report must contain. The 100000 open
    // brackets must end in a parse error, not in an exhausted stack, and 3000000000 does not fit a
    // 32-bit int. Pointer is a registered class but a component, so it cannot be a file's asset,
    // and the template named "Bad" includes itself.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"class": "Monster", "health": )", "JsonError"},
        {std::string(100000, '['), "JsonError"},
        {"[]", "class"},
        {R"({"class": "Dragon"})", "Dragon"},
        {R"({"class": "Pointer"})", "class"},
        {R"({"class": "Monster", "helth": 3})", "helth"},
        {R"({"class": "Monster", "health": "3"})", "health"},
        {R"({"class": "Monster", "health": 3000000000})", "health"},
        {R"({"class": "Monster", "tint": "#ff00zz"})", "tint"},
        {R"({"class": "Monster", "moves": [{}, {"slot": "尾巴"}]})", "moves[1].slot"},
        {R"({"class": "Monster", "friends": ["Nobody"]})", "friends[0]"},
        {R"({"class": "Monster", "friends": ["../persistent/x"]})", "friends[0]"},
        {R"({"class": "Monster", "friends": [null, null, null, null]})", "friends"},
        {R"({"class": "Monster", "picture": "Nothing"})", "picture"},
        {R"({"class": "Template", "children": [{"name": "again", "template": "Bad"}]})", "again.template"},
        {R"({"class": "Template", "children": [{"name": "out", "template": "../x"}]})", "out.template"},
        {R"({"class": "Template", "components": [{"class": "Pointer", "node": "@../x"}]})", "Pointer.node"},
        {R"({"class": "Template", "children": 3})", "children"},
        {R"({"class": "Template", "components": [{"class": "Pointer", "other": "Nowhere"}]})", "Pointer.other"},
    };
    for (const auto& [text, field] : cases) {
        // Forgets the "Bad" of the previous round, which would otherwise be handed out again.
        game.Restart();
        game.log.Clear();
        game.WriteAsset("Bad.json", text);
        Assets::Load<Asset>("Bad");
        // The second load must stay silent, so a faulty file is not reported each time it is asked
        // for.
        Assets::Load<Asset>("Bad");
        EXPECT_THAT(game.log.Problems(), ElementsAre(AllOf(HasSubstr("Bad.json"), HasSubstr(field)))) << field;
    }
}

TEST_F(AssetFiles, ASceneInstantiatesTemplatesWithOverridesAndIsCompleteBeforeItWakes) {
    // References start at the component's own node: "Inner" is a child and ".." the parent.
    game.WriteAsset("Pair.json", R"({"class": "Template",
        "components": [{"class": "Pointer", "other": "Inner", "text": "outer"}],
        "children": [{"name": "Inner", "components": [{"class": "Pointer", "node": "..", "text": "inner"}]}]})");
    // An override key is a node path, a colon and a class. "Inner:" without a class means the node
    // itself, and "Pointer" without a path means the root's component. "/B" names a node listed
    // after A, so references can be resolved only once all nodes exist, and "@Pair" means the
    // template and not a copy of it.
    game.LoadScene("Room", R"([
        {"name": "A", "template": "Pair", "position": [3, 4],
         "overrides": {"Inner:Pointer": {"text": "changed", "other": "/B"}, "Inner:": {"position": [1, 0]}}},
        {"name": "B", "template": "Pair", "overrides": {"Pointer": {"node": "@Pair"}}}])");
    EXPECT_THAT(game.log.Problems(), IsEmpty());

    const Ref<Node> a = Scenes::Find("A"), b = Scenes::Find("B");
    const Ref<Pointer> inner = Scenes::Find("A/Inner")->Get<Pointer>();
    EXPECT_EQ(a->Get<Pointer>()->other, inner);
    EXPECT_EQ(inner->node, a);
    EXPECT_EQ(inner->text, "changed");
    EXPECT_TRUE(inner->resolvedAtWake);
    // A stands at (3, 4) and Inner is moved by (1, 0), which gives (4, 4).
    EXPECT_EQ(inner->Owner().WorldPosition(), (Vec2{4, 4}));
    // B still has the template's own text, so A's overrides did not leak into it.
    EXPECT_EQ(b->Get<Pointer>()->other->text, "inner");
    EXPECT_TRUE(b->Get<Pointer>()->node->IsTemplate());
    // Two copies with two components each make four; those in the template itself are not counted.
    EXPECT_EQ(Scenes::FindAll<Pointer>(Inactive::Include).size(), 4u);

    // A copy of a live tree points into itself where the original did, and outside where the original did.
    const Ref<Node> copy = a->Instantiate();
    const Ref<Pointer> copiedInner = copy->FindChild("Inner")->Get<Pointer>();
    EXPECT_EQ(copiedInner->node, copy);
    EXPECT_EQ(copiedInner->other, b->Get<Pointer>());
}

TEST_F(AssetFiles, AListThatIsTooLongKeepsItsStart) {
    game.WriteAsset("Crowd.json", R"({"class": "Monster", "friends": ["Crowd", null, "Crowd", "Crowd"]})");
    const Monster* crowd = Assets::Load<Monster>("Crowd");
    // The fourth entry has no place and is dropped, while the gap and the references to itself are
    // kept.
    EXPECT_THAT(crowd->friends, ElementsAre(crowd, nullptr, crowd));
}

TEST_F(AssetFiles, ATemplateMayReferToOneThatIncludesIt) {
    game.WriteAsset("Row.json", R"({"class": "Template", "components": [{"class": "Pointer", "panel": "Panel"}]})");
    game.WriteAsset("Panel.json", R"({"class": "Template", "children": [{"template": "Row"}]})");
    // Starts the circle from either end, with a restart between so that the second round really
    // loads again.
    for (const char* first : {"Row", "Panel"}) {
        game.Restart();
        const Template* panel = Assets::Load<Template>(first)->Root().GetInChildren<Pointer>()->panel;
        // The child has no name of its own in the file and is found under its template's name.
        EXPECT_EQ(panel->Root().FindChild("Row")->Get<Pointer>()->panel, panel) << first;
    }
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST_F(AssetFiles, AComponentThatThrowsWhileItsTreeIsBuiltCostsOnlyThatFile) {
    struct Faulty : Component {
        void AddCompanions(Node&) override { throw std::runtime_error("boom"); }
    };
    RegisterClasses<Faulty>();
    game.LoadScene("Broken", R"([{"components": [{"class": "Faulty"}]}])");
    // The empty scene is still active, so a scene that fails while being built does not take over.
    EXPECT_EQ(Scenes::ActiveName(), test::TestEngine::EmptyScene);
    EXPECT_THAT(game.log.Errors(), ElementsAre(AllOf(HasSubstr("Scenes/Broken.json"), HasSubstr("boom"))));

    game.WriteAsset("Bad.json", R"({"class": "Template", "components": [{"class": "Faulty"}]})");
    // The template still loads, but without the component that threw.
    EXPECT_EQ(Assets::Load<Template>("Bad")->Instantiate()->ComponentCount(), 0);
}

TEST_F(AssetFiles, ABrokenSceneLeavesTheOldOneStanding) {
    const Ref<Node> old = Node::Create("old");
    game.LoadScene("Broken", "[{");
    EXPECT_TRUE(old);
    EXPECT_EQ(Scenes::ActiveName(), test::TestEngine::EmptyScene);
    EXPECT_THAT(game.log.Errors(), ElementsAre(HasSubstr("Scenes/Broken.json")));
}

TEST_F(AssetFiles, NeitherAFileNorCodeGivesANodeTwoOfAOnePerNodeClass) {
    game.LoadScene("Ward", R"([{"name": "A", "components": [{"class": "StrongHeart"}, {"class": "Heart"}]}])");
    EXPECT_THAT(game.log.Problems(), ElementsAre(AllOf(HasSubstr("Ward.json"), HasSubstr("只能有一个"))));

    const Ref<Node> node = Scenes::Find("A");
    EXPECT_THROW(node->Add<Heart>(), std::logic_error);
    EXPECT_EQ(node->ComponentCount(), 1);
    // Destroying the component frees the place at once, with no frame stepped before the next Add.
    // Get finds the StrongHeart through its base class.
    node->Get<Heart>()->Destroy();
    EXPECT_TRUE(node->Add<Heart>());
}

TEST_F(AssetFiles, RectanglesFollowAnchorsAndScale) {
    game.LoadScene("Boxes", R"([{"name": "Panel", "size": [400, 200], "scale": [2, 2], "children": [
        {"name": "Fill", "stretch": true, "offsetMin": [10, 20]},
        {"name": "Corner", "anchor": [1, 1], "position": [-10, -10], "size": [50, 30]}]}])");
    // The panel spans -200..200 by -100..100 before scaling. Fill's lower corner moves in by (10,
    // 20) to (-190, -80), and the scale of 2 makes that (-380, -160).
    EXPECT_EQ(Scenes::Find("Fill")->WorldRect(), (Rect{{-380, -160}, {400, 200}}));
    const Ref<Node> corner = Scenes::Find("Corner");
    // The anchor is also the pivot: the box's own top right corner sits at (200 - 10, 100 - 10) =
    // (190, 90). With a size of 50 by 30 it starts at (140, 60), and doubling gives (280, 120) to
    // (380, 180).
    EXPECT_EQ(corner->WorldRect(), (Rect{{280, 120}, {380, 180}}));
    corner->SetWorldPosition({0, 0});
    // The position is measured from the anchor at (200, 100), so the panel's centre reads (-200,
    // -100).
    EXPECT_EQ(corner->transform.position, (Vec2{-200, -100}));
}

struct Save {
    std::string name = "无名";
    // An optional entry lets a null in the list survive as an empty place instead of being
    // dropped.
    std::vector<std::optional<Move>> moves;

    void VisitFields(FieldVisitor& visit) {
        visit("name", name);
        visit("moves", moves);
    }
};

TEST(Records, AreWrittenCompactlyAndReadLeniently) {
    const std::string text = R"({"name":"实习生","moves":[{"slot":5,"value":2},null]})";
    EXPECT_EQ(ToJson(FromJson<Save>(text)), text);
    // A null list reads as empty, an unknown field is skipped and a missing name keeps its
    // default. Asset files are stricter: there an unknown field is a reported problem.
    EXPECT_EQ(ToJson(FromJson<Save>(R"({"moves": null, "future": 1})")), R"({"name":"无名","moves":[]})");
    // Leniency ends at wrong types, at a number too large for an int and at bytes that are not
    // UTF-8; these throw instead of giving a half-read record.
    for (const char* bad :
         {"", "null", "[]", R"({"name": 1})", R"({"moves": [{"value": 1e99}]})", "{\"name\": \"\xff\"}"}) {
        EXPECT_THROW(FromJson<Save>(bad), base::JsonError) << bad;
    }
}

TEST(Preferences, SurviveARestartAndADamagedFileReadsAsEmpty) {
    test::TestEngine game;
    Preferences::SetString("邮件", "已读");
    Preferences::SetInt("count", -3);
    game.Restart();
    EXPECT_EQ(Preferences::GetString("邮件"), "已读");
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    // The key exists but holds a string, so the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("邮件", 9), 9);

    game.Restart();
    // Must come after the restart and before the next access, because the file is read on first
    // use.
    base::WriteFile(game.Folders().persistent / "preferences.json", R"({"count": )");
    EXPECT_FALSE(Preferences::Has("count"));
    EXPECT_THAT(game.log.Problems(), ElementsAre(HasSubstr("损坏")));
}

}  // namespace
}  // namespace engine
