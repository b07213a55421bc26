/*
 * Checks the shipped dialogue trees, conditions, mails, clue records and scenes against one
 * another, so that a slip in the content shows up as a failed test. The fixture starts a game and
 * then loads the trees; most tests walk the steps of their scripts or collect tasks by class and
 * compare sets of names. The free helpers answer what a single step cannot show: where it leads,
 * what is said next, and how often a text uses a certain word. Two tests also restart the game
 * scene by scene, because some facts can be seen only on the components of a loaded scene.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/text.h"
#include "documents/clue_board/clue_board_database.h"
#include "documents/mail/mail_database.h"
#include "engine/assets/assets.h"
#include "engine/dialogue_tree/tree.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/game/game_driver.h"
#include "world/dialogue/actions/enter_battle.h"
#include "world/dialogue/actions/mail_actions.h"
#include "world/dialogue/actions/set_image.h"
#include "world/dialogue/actions/story_actions.h"
#include "world/dialogue/conditions/condition_tasks.h"
#include "world/dialogue/conditions/dialogue_condition.h"
#include "world/dialogue/talk/dialogue_interactable.h"
#include "world/dialogue/talk/dialogue_starters.h"
#include "world/exit/floor_intro.h"

namespace test {
namespace {

using namespace world;
using documents::ClueBoardDatabase;
using documents::MailDatabase;
using engine::Assets;
using engine::DialogueStep;
using engine::DialogueTree;
using testing::IsEmpty;
using testing::IsSubsetOf;
using NameSet = std::set<std::string>;

/// Where the dialogue may go from a step.
std::vector<std::string> LinksOf(const DialogueStep& step) {
    std::vector<std::string> links;
    // Choices give one link apiece, but a condition on the step replaces them with its two
    // branches. A step with neither gets one blank link, so the result is never empty.
    for (const DialogueStep::Option& option : step.choices) links.push_back(option.target);
    if (step.condition) links = {step.whenTrue, step.whenFalse};
    if (links.empty()) links.emplace_back();
    // A blank link falls back to the step's own next: targets "a" and "" with next "b" give "a"
    // and "b". If next is empty too, the link stays empty and Follow has to interpret it.
    std::ranges::replace(links, std::string(), step.next);
    return links;
}

// Gives each test a running game and the loaded trees, along with two ways to gather tasks: All
// looks inside the steps of the trees, Conditions loads assets that stand on their own. A check
// that must cover every use of a condition has to ask both.
class StoryContent : public testing::Test {
protected:
    /// The actions or conditions of a class, in all trees.
    template <class Task>
    std::vector<const Task*> All() const {
        // The cast also accepts derived classes, so asking for engine::DialogueTask gathers
        // actions and conditions of all kinds. A step without an action or condition yields a null
        // pointer, which the cast passes through and the test skips. The pointers stay owned by
        // the steps.
        std::vector<const Task*> tasks;
        for (const DialogueTree* tree : _trees) {
            for (const DialogueStep& step : tree->script) {
                if (const auto* action = dynamic_cast<const Task*>(step.action.get())) tasks.push_back(action);
                if (const auto* condition = dynamic_cast<const Task*>(step.condition.get())) tasks.push_back(condition);
            }
        }
        return tasks;
    }

    template <class Condition>
    static std::vector<const Condition*> Conditions() {
        // The folder mixes several kinds of asset, and the type asked for picks among them. It
        // need not be a condition: the loading test counts FloorIntroTable this way too.
        return Assets::LoadAll<Condition>("Dialogues");
    }

    // Members are initialized in the order they are declared, so the game is up before the trees
    // are loaded. Keep it above _trees.
    GameDriver _game;
    const std::vector<const DialogueTree*> _trees = Assets::LoadAll<DialogueTree>("Dialogues");
};

TEST_F(StoryContent, EverySceneTemplateTreeAndTextLoadsCleanly) {
    for (const std::string& path : Assets::List("", ".json")) {
        // The loaded templates are dropped, since what matters here is whether loading leaves a
        // problem in the log. Scene files are left out because the loop at the end starts the
        // scenes themselves.
        if (!path.starts_with("Scenes/")) Assets::Load<engine::Template>(path);
    }
    // Every JSON file in the folder must be accounted for by one of three kinds. A file of a
    // fourth kind makes the sum fall short, so a new kind of asset in this folder needs its own
    // term here.
    EXPECT_EQ(_trees.size() + Conditions<DialogueCondition>().size() + Conditions<FloorIntroTable>().size(),
              Assets::List("Dialogues", ".json").size());
    // Comparing with the number of files catches a text that the database dropped while reading.
    EXPECT_EQ(MailDatabase::TotalCount(), Assets::List("Mail", ".txt").size());
    EXPECT_EQ(ClueBoardDatabase::Count(), Assets::List(ClueBoardDatabase::ResourceFolder, ".txt").size());
    EXPECT_THAT(_game.log.Problems(), IsEmpty());
    for (const std::string& scene : engine::Scenes::Names()) {
        _game.Restart(scene);
        // One frame lets the scene run briefly, so that errors raised just after loading are
        // caught as well.
        _game.Step();
        ASSERT_THAT(_game.log.Errors(), IsEmpty()) << scene;
    }
}

TEST_F(StoryContent, EveryLinkLeadsSomewhereAndEveryStepCanBeReached) {
    for (const DialogueTree* tree : _trees) {
        // The index one past the last step stands for the end of the dialogue. Because it is in
        // the set from the start, it is never put on the open list, and script.at is not called
        // with it.
        std::set<size_t> reached{0, tree->script.size()};
        for (std::vector<size_t> open{0}; !open.empty();) {
            const size_t index = open.back();
            open.pop_back();
            // Both branches of a condition and all choices are followed, whatever the game state
            // would allow, so this proves that steps are connected, not that a player can meet the
            // requirements.
            for (const std::string& link : LinksOf(tree->script.at(index))) {
                const std::optional<size_t> next = tree->Follow(index, link);
                ASSERT_TRUE(next) << tree->Name() << " has no step " << link;
                // The insertion succeeds just once per index, so dialogues that loop back on
                // themselves do not keep the search going.
                if (reached.insert(*next).second) open.push_back(*next);
            }
        }
        // The extra one is the end index: a tree of 5 steps must give 6 entries. A lower number
        // means that some step has no way leading to it.
        EXPECT_EQ(reached.size(), tree->script.size() + 1) << tree->Name();
    }
}

TEST_F(StoryContent, EveryExpressionHasItsPortrait) {
    const auto* player = Assets::Load<engine::DialogueActorAsset>("Actors/主角");
    for (const DialogueTree* tree : _trees) {
        for (const DialogueStep& step : tree->script) {
            if (step.expression.empty()) continue;
            // A step that names no actor is taken to be spoken by the player character.
            const engine::CharacterPortraitSet* set = (step.actor ? step.actor : player)->look.portraitSet;
            // An entry for the expression is not enough; it must also hold a sprite. A missing
            // portrait set fails the expectation below before it can be dereferenced.
            const auto shows = [&](const auto& entry) { return entry.expression == step.expression && entry.sprite; };
            EXPECT_TRUE(set && std::ranges::any_of(set->expressions, shows)) << tree->Name() << ": " << step.say;
        }
    }
}

TEST_F(StoryContent, WhatIsAskedOfTheStoryIsWrittenSomewhere) {
    // The kind is put in front of each name, so that flags, meta flags and counters with the same
    // name stay apart: "flag x" does not satisfy a question for "meta x".
    NameSet written;
    for (const auto* action : All<SetFlag>()) written.insert("flag " + action->flagName);
    // A battle can end either way, so both of its flags count as written.
    for (const auto* action : All<EnterBattle>())
        written.insert({"flag " + action->victoryFlag, "flag " + action->defeatFlag});
    for (const auto* action : All<SetMetaFlag>()) written.insert("meta " + action->flagName);
    for (const auto* action : All<AddCounter>()) written.insert("counter " + action->counterName);

    // These two names are put in by hand, which demands a writer for them even if no check in the
    // dialogues mentions them.
    NameSet asked{"flag 线索板.结局完成", "meta 结局.完成"};
    for (const auto* check : All<CheckFlag>()) asked.insert("flag " + check->test.flagName);
    for (const auto* check : All<IsFlagSet>()) asked.insert("flag " + check->test.flagName);
    for (const auto* check : Conditions<FlagCondition>()) asked.insert("flag " + check->test.flagName);
    for (const auto* check : All<IsMetaFlagSet>()) asked.insert("meta " + check->test.flagName);
    for (const auto* check : Conditions<MetaFlagCondition>()) asked.insert("meta " + check->test.flagName);
    for (const auto* check : All<CheckCounter>()) asked.insert("counter " + check->test.counterName);
    for (const auto* check : Conditions<CounterCondition>()) asked.insert("counter " + check->test.counterName);
    for (const auto* check : All<CompareCounters>())
        asked.insert({"counter " + check->counterA, "counter " + check->counterB});
    // The comparison runs one way: a name that is written but never asked for is fine, while one
    // that is asked for and never written fails. Whether the writing happens before the asking is
    // not examined.
    EXPECT_THAT(asked, IsSubsetOf(written));
}

TEST_F(StoryContent, EveryActionAndConditionAppears) {
    NameSet used;
    for (const auto* task : All<engine::DialogueTask>()) used.insert(task->ClassName());
    for (const auto* condition : Conditions<DialogueCondition>()) used.insert(condition->ClassName());
    // Further classes may appear without harm. A class listed here must be used at least once in
    // the content, so removing its last use fails the test.
    EXPECT_THAT(used, testing::IsSupersetOf({"AddCounter",
                                             "SetFlag",
                                             "SetMetaFlag",
                                             "UnlockMail",
                                             "OpenMailInbox",
                                             "SetImage",
                                             "EnterBattle",
                                             "MarkTreeVisited",
                                             "DisableInteractable",
                                             "EnableInteractable",
                                             "SwitchInteractableTree",
                                             "PlayTreeAfter",
                                             "CheckCounter",
                                             "CheckFlag",
                                             "CompareCounters",
                                             "IsFlagSet",
                                             "IsMetaFlagSet",
                                             "AlwaysCondition",
                                             "CounterCondition",
                                             "FlagCondition",
                                             "MetaFlagCondition"}));
    EXPECT_TRUE(std::ranges::any_of(_trees, [](const DialogueTree* tree) {
        return std::ranges::any_of(tree->script, [](const DialogueStep& step) { return step.time > 0; });
    })) << "no choice is timed";

    // Both are gathered over all floors, so one example anywhere in the building is enough.
    bool triggerZone = false;
    bool onceOnly = false;
    for (const std::string& scene : engine::Scenes::Names()) {
        if (!scene.starts_with("Floor")) continue;
        _game.Restart(scene);
        // Inactive objects count too, since a floor may hold talks that are switched off when it
        // loads.
        triggerZone |= !engine::Scenes::FindAll<DialogueTrigger>(engine::Inactive::Include).empty();
        for (const auto& speaker : engine::Scenes::FindAll<DialogueInteractable>(engine::Inactive::Include))
            onceOnly |= speaker->triggerOnce;
    }
    EXPECT_TRUE(triggerZone) << "no talk starts by walking into it";
    EXPECT_TRUE(onceOnly) << "nothing can be talked to only once";
}

TEST_F(StoryContent, EveryFloorAboveTheFirstAndTheEndingHaveAnIntroWithoutABattle) {
    const auto* table = Assets::Load<FloorIntroTable>(FloorIntroFlow::ResourcePath);
    // Floor 1 is not asked for. The assertion stops the test at the first floor without an entry,
    // before the entry is dereferenced.
    for (int floor = 2; floor <= 7; ++floor) {
        const FloorIntroTable::Entry* intro = table->PickEntry(floor);
        ASSERT_TRUE(intro) << floor;
        for (const DialogueStep& step : intro->tree->script) EXPECT_FALSE(engine::IsA<EnterBattle>(step.action.get()));
    }
}

TEST_F(StoryContent, TheTreesUnlockExactlyTheLockedMails) {
    NameSet unlocked;
    for (const auto* action : All<UnlockMail>()) {
        // One action can unlock several mails, because mailIds holds a list in a single string.
        for (const std::string& id : UnlockMail::SplitIds(action->mailIds)) unlocked.insert(id);
    }
    NameSet locked;
    for (const auto& mail : MailDatabase::AllIncludingLocked()) {
        // An id must come through the splitting unchanged. One that contained a separator would be
        // cut apart in mailIds and could never be unlocked.
        EXPECT_THAT(UnlockMail::SplitIds(mail->Id), testing::ElementsAre(mail->Id));
        EXPECT_THAT(mail->Body, testing::Not(IsEmpty())) << mail->Id << " lacks the blank line after its header";
        if (mail->RequiresUnlock) locked.insert(mail->Id);
    }
    // Equality catches both mistakes: a locked mail that no tree unlocks, and an unlock whose id
    // is unknown or belongs to a mail that was not locked.
    EXPECT_EQ(unlocked, locked);
    // No tree is played here, so a mail that an action opens directly must be visible without any
    // unlocking by this test.
    for (const auto* action : All<OpenMailInbox>()) EXPECT_TRUE(MailDatabase::IsVisible(action->mailId));
}

/// What the dialogue says next when it goes on from a step, past any actions; none when it must choose first.
const DialogueStep* StatementAfter(const DialogueTree& tree, size_t index) {
    // The search starts behind the given step, so that step's own text is not considered. It stops
    // without a result at the end of the script or at a link that leads nowhere.
    for (std::optional<size_t> at = tree.Follow(index, tree.script.at(index).next); at && *at < tree.script.size();
         at = tree.Follow(*at, tree.script[*at].next)) {
        const DialogueStep& step = tree.script[*at];
        // Text is looked at before choices, so a step that speaks and then offers choices still
        // counts as the next statement.
        if (!step.say.empty()) return &step;
        if (step.condition || !step.choices.empty()) return nullptr;
    }
    return nullptr;
}

TEST_F(StoryContent, APictureComesUpWithTheLineThatTellsWhatItShows) {
    const struct {
        const char* tree;
        const char* picture;
        const char* words;
    } pictures[] = {
        {"Dialogues/1F/1F_开场", "Art/Story/开场", "早上 6 点 50 分"},
        {"Dialogues/结局", "Art/Story/开场", "又一个清晨"},
        {"Dialogues/结局", "Art/Story/结局", "天亮了"},
        {"Dialogues/6F/6F_绩效考核", "Art/Floors/Floor6_零点", "00:00"},
    };
    for (const auto& [path, picture, words] : pictures) {
        SCOPED_TRACE(base::Format("{} in {}", picture, path));
        const auto* tree = Assets::Load<DialogueTree>(path);
        ASSERT_TRUE(tree);
        std::vector<std::string> followers;
        for (size_t index = 0; index < tree->script.size(); ++index) {
            const auto* show = dynamic_cast<const SetImage*>(tree->script[index].action.get());
            // Steps that hide a picture, carry no sprite or show another picture are passed over;
            // the visible flag alone separates showing from hiding.
            if (!show || !show->visible || !show->sprite || show->sprite->AssetPath() != picture) continue;
            const DialogueStep* next = StatementAfter(*tree, index);
            // An empty string stands for a picture with no statement after it. It cannot contain
            // the expected words, so the case fails instead of being left out.
            followers.push_back(next ? next->say : "");
        }
        // The single matcher also demands that the picture is shown by exactly one step of the
        // tree; a second showing fails even if its line fits.
        EXPECT_THAT(followers, testing::ElementsAre(testing::HasSubstr(words)));
    }
}

/// Every 我 in a text that is not the start of 我们.
int SingularIs(const std::string& text) {
    const std::string i = "我";
    const std::string we = "我们";
    int count = 0;
    // This searches bytes, which works because no UTF-8 character can begin inside another. Moving
    // on by i.size() skips the whole character, and 我们和我 gives 1.
    for (size_t at = text.find(i); at != std::string::npos; at = text.find(i, at + i.size())) {
        if (text.compare(at, we.size(), we) != 0) ++count;
    }
    return count;
}

TEST_F(StoryContent, TheDirectorSaysIOnceAndOnlyOnTheTopFloor) {
    const auto* director = Assets::Load<engine::DialogueActorAsset>("Actors/贺岚");
    // Without this check a missing asset would leave a null pointer, which equals the actor of
    // every step that names none, and the player's lines would be counted as hers.
    ASSERT_TRUE(director);
    std::vector<std::string> singular;
    for (const DialogueTree* tree : _trees) {
        for (const DialogueStep& step : tree->script) {
            if (step.actor == director && SingularIs(step.say) > 0) {
                // The entry is added once per occurrence, so a line that uses the word twice
                // yields two entries and breaks the expectation of exactly one.
                singular.insert(singular.end(), SingularIs(step.say), tree->AssetPath() + ": " + step.say);
            }
        }
    }
    // What she writes as director speaks for the company too; the proposal she sent as an intern does not.
    for (const auto& mail : MailDatabase::AllIncludingLocked()) {
        // An entry for a mail can never match the prefix expected below, so a single such mail
        // fails the test. The log of names tells which one it was.
        if (mail->Sender == "贺岚" && SingularIs(mail->Body) > 0) singular.push_back("mail " + mail->Id);
    }
    EXPECT_THAT(singular, testing::ElementsAre(testing::StartsWith("Dialogues/6F/")));
}

TEST_F(StoryContent, EachColleagueHasAShortClueRecordWithAPortrait) {
    NameSet names;
    for (const documents::ClueBoardEntry& record : ClueBoardDatabase::All()) {
        names.insert(record.Name);
        EXPECT_TRUE(ClueBoardDatabase::LoadPortrait(record)) << record.Name;
        // The length is taken after decoding, because in UTF-8 a Chinese character takes three
        // bytes or more and a byte count would give a far tighter limit.
        EXPECT_LE(base::Decode(record.Body).size(), 280) << record.Name;
    }
    // Comparing whole sets fails on a colleague who is missing as well as on a record for somebody
    // else.
    EXPECT_EQ(names, (NameSet{"小满", "老周", "陆迟", "简姨", "贺岚"}));
}

}  // namespace
}  // namespace test
