/*
 * Plays a run, saves it, quits and continues, then compares the live run with what it was at the
 * save point. Most tests share a fixture that has already begun a run; they play on or edit the
 * slot on disk, call Relaunch, and go on from the title page. The slot is read when the player
 * continues, so a file written after Relaunch is the one that counts, which is how tests play out
 * a power cut or a damaged save. LiveState stands for the run as a whole before and after. The
 * last two tests check the table that turns the ids in a save into assets.
 */
#include "encounters/campfire/campfire_panel.h"
#include "encounters/rewards/reward_panel.h"
#include "encounters/shop/shelf/shop_template_panel.h"
#include "engine/assets/assets.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/label.h"
#include "rules/cards/card_data.h"
#include "rules/cyber/cyber_part.h"
#include "rules/relics/relic_data.h"
#include "run/random/random_manager.h"
#include "run/random/run_random.h"
#include "run/state/run_state.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "save/resume/continue_flow.h"
#include "save/resume/save_id_registry.h"
#include "save/save_system.h"
#include "save/saved_game.h"
#include "ui/hooks/scene_interaction_save.h"

namespace save {
namespace {

using engine::Assets;
using engine::Scenes;
using run::RunState;
using test::LiveState;
using testing::HasSubstr;
using testing::IsEmpty;

// Each test starts inside a fresh run. One that needs the title page calls Relaunch, after which
// there is no run until a continue succeeds.
class Continue : public testing::Test, public test::SavedGame {
protected:
    Continue() { Choose("打卡上班"); }

    // A reward can have more than one step, so up to two are skipped. The instance is looked up
    // again each time because the first skip may already close the panel, and the bound keeps a
    // panel that stays open from hanging the test.
    void TakeNoReward() {
        for (int step = 0; step < 2 && encounters::RewardPanel::Instance(); ++step)
            encounters::RewardPanel::Instance()->SkipCurrentStep();
        Step(3);
    }

    /// Expects that continuing fails and changes nothing.
    std::string Refusal() {
        const std::string before = LiveState();
        std::string message;
        // EXPECT and not ASSERT: a gtest ASSERT returns without a value, which a function
        // returning a string does not allow.
        EXPECT_FALSE(SaveGateway::TryContinue(message));
        // Gives a scene load that was wrongly started time to show, before the state and the scene
        // name are checked.
        Step(2);
        EXPECT_EQ(LiveState(), before);
        EXPECT_EQ(Scenes::ActiveName(), "TitlePage");
        return message;
    }
};

// Drawing moves the reward stream on by one, so the same number can be expected again only if a
// continue has put the stream back. The wide range makes a match by chance next to impossible.
int NextRewardDraw() {
    return run::RandomManager::Instance()->Range(run::RandomPurpose::CardReward, 0, 1000000000);
}

// Puts one of each kind of thing into the run (name, flag, counter, card, relic, assembled part),
// then wins a battle and skips its reward to reach a save point.
TEST_F(Continue, BringsBackTheRunAsItWasAtTheLastSavePoint) {
    run::PlayerName::Set("阿派");
    run::GameFlag::Set("小满.答应", true);
    run::GameCounter::Set("人情", 2);
    RunState::AddCardFromData(Assets::LoadAll<rules::CardData>("Cards").back());
    RunState::AddRelic(Assets::LoadAll<rules::RelicData>("Relics").back());
    RunState::AddAssembly(rules::CyberPart::腿部);
    Fight("Near");
    WinBattle();
    TakeNoReward();
    const std::string saved = LiveState();
    // Drawn after the save point, so the saved stream still stands before this number.
    const int draw = NextRewardDraw();

    // These changes come after the save point, and the continue must undo all three.
    RunState::AddGold(999);
    run::GameFlag::Set("之后", true);
    run::PlayerName::Set("后来");
    Relaunch();
    // The run is gone after the relaunch, but the later flag and name are still there. The
    // continue therefore has to overwrite them, not merely fill in what is missing.
    EXPECT_FALSE(RunState::HasRun());
    EXPECT_TRUE(run::GameFlag::Get("之后"));
    EXPECT_EQ(run::PlayerName::Get(), "后来");

    Choose("继续委托");
    EXPECT_EQ(Scenes::ActiveName(), "Floor1");
    EXPECT_EQ(LiveState(), saved);
    EXPECT_EQ(NextRewardDraw(), draw);
    EXPECT_FALSE(Find("Near"));
    EXPECT_TRUE(Find("Far"));
    // Landing must not write a save of its own.
    EXPECT_FALSE(log.Has("已存「"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// Wins one battle first, so that the one left halfway is the second of the run. It is left in its
// second turn, yet must come back at its first.
TEST_F(Continue, ABattleLeftByThePausePageStartsAgainWithTheSameEnemiesHandAndIntents) {
    Fight("Near");
    WinBattle();
    TakeNoReward();
    Fight("Far");
    const std::vector<std::string> firstTurn = VisibleTexts();
    Click("NextTurn");
    Wait(3);
    const std::vector<std::string> secondTurn = VisibleTexts();
    // If both turns looked alike, the comparisons below would prove nothing.
    ASSERT_NE(secondTurn, firstTurn);

    // First in the same sitting, then on the next day.
    for (const bool relaunch : {false, true}) {
        LeaveBattleForTheTitlePage();
        // The slot holds the entry into the battle, not the turn that was reached. The index is 2
        // because Near was the first battle and Far the second.
        EXPECT_EQ(Slot().continuePoint.kind, "battle");
        EXPECT_EQ(Slot().continuePoint.battleEntry.battleIndex, 2);
        if (relaunch) Relaunch();
        log.Clear();
        Choose("继续委托");
        Wait(1.5f);
        EXPECT_EQ(VisibleTexts(), firstTurn);
        // Ending the turn again must lead to the same second turn, so what is drawn and chosen
        // after the restart has to repeat too, not just the opening hand.
        Click("NextTurn");
        Wait(3);
        EXPECT_EQ(VisibleTexts(), secondTurn);
        EXPECT_FALSE(log.Has("和存档不是同一对"));
        EXPECT_THAT(log.Errors(), IsEmpty());
    }
}

TEST_F(Continue, ABattleThatCannotBeRestartedLeavesTheRunInItsScene) {
    Fight("Far");
    LeaveBattleForTheTitlePage();
    // Kept whole, so that each case below damages a good battle point and not the leftovers of the
    // case before.
    const SaveSlotData battlePoint = Slot();
    const std::pair<std::function<void(run::BattleEntrySnapshot&)>, const char*> cases[] = {
        {[](auto& entry) { entry.encounterKey = "Floor1::Gone"; }, "场景里找不到战斗点「Floor1::Gone」"},
        {[](auto& entry) { entry.encounterGroupIndex = 99; }, "强制组合 #99 失败"},
    };
    for (const auto& [edit, warning] : cases) {
        const auto& damage = edit;  // a lambda may not capture a structured binding in every compiler
        // The assignment yields the slot itself, so one expression first resets it to the good
        // point and then damages its battle entry in place.
        EditSlot([&](SaveSlotData& data) { damage((data = battlePoint).continuePoint.battleEntry); });
        Relaunch();
        Choose("继续委托");
        EXPECT_TRUE(log.Has(warning)) << warning;
        EXPECT_FALSE(test::InBattle());
        EXPECT_TRUE(RunState::HasRun());
        // The point has turned from a battle into a scene, so the next continue will not try the
        // same broken battle again.
        EXPECT_EQ(Slot().continuePoint.kind, "scene");
    }
}

// Relaunches first so that no run is live. Refusal then compares that state before and after each
// attempt.
TEST_F(Continue, ASaveThatCannotBeUsedIsRefusedAndChangesNothing) {
    Relaunch();
    // The run members are spliced in right after the gold, so they must be empty or begin with a
    // comma: `,"deck":[null]` gives `"runState":{"hasRun":true,"gold":7,"deck":[null]}`. Doubled
    // braces come out of the formatter as single ones.
    const auto with = [](std::string_view run, std::string_view point = R"({"kind":"scene","sceneName":"Floor1"})") {
        return base::Format(R"({{"continuePoint":{},"runState":{{"hasRun":true,"gold":7{}}}}})", point, run);
    };
    // Passes no run members, so such a save has no masterSeed. That is why even the complete
    // entry, with scene, key and index 1, is still refused, for its seed of 0.
    const auto battle = [&](std::string_view entry) {
        return with("", base::Format(R"({{"kind":"battle","battleEntry":{}}})", entry));
    };
    // The cases go from the outside in: the file, its version, the run, the landing point, then
    // the contents of the run. The battle entries gain one field at a time, so each gets past the
    // check that stopped the one before. Messages count list entries from 1, so a null at index 1
    // is reported as entry 2. The kind `{0}` must be printed as it stands, not taken for a
    // placeholder by the formatter.
    const std::pair<std::string, const char*> cases[] = {
        {"{", "存档文件在，但读不出来"},
        {R"({"schemaVersion":4})", "存档的格式版本（v4）比这个版本的程序新（支持到 v3）"},
        {"{}", "没有整局状态"},
        {R"({"runState":null})", "没有整局状态"},
        {R"({"runState":{}})", "没有整局状态"},
        {R"({"runState":{"hasRun":false,"gold":200}})", "hasRun = false"},
        {with("", "null"), "没有「继续委托」的落点"},
        {with("", R"({"kind":"{0}"})"), "kind = 「{0}」"},
        {with("", R"({"kind":"scene","sceneName":" "})"), "继续点没有场景名"},
        {with("", R"({"kind":"scene","sceneName":"Floor99"})"), "场景「Floor99」不在"},
        {with("", R"({"kind":"scene","sceneName":"../UIRegistry"})"), "场景「../UIRegistry」不在"},
        {with("", R"({"kind":"scene","sceneName":"TitlePage"})"), "落点是标题页「TitlePage」"},
        {with(R"(,"masterSeed":3)",
              R"({"kind":"battle","battleEntry":{"sceneName":"TitlePage","encounterKey":"k","battleIndex":1}})"),
         "落点是标题页"},
        {battle("null"), "战斗落点没有场景名"},
        {battle(R"({"sceneName":"Floor1"})"), "没有遭遇点标识"},
        {battle(R"({"sceneName":"Floor1","encounterKey":"k","battleIndex":0})"), "battleIndex = 0"},
        {battle(R"({"sceneName":"Floor1","encounterKey":"k","battleIndex":1})"), "masterSeed = 0"},
        {with(R"(,"deck":[null])"), "牌组里第 1 条是空的"},
        {with(R"(,"deck":[{}])"), "牌组里第 1 条没有卡牌 id"},
        {with(R"(,"deck":[{"cardId":" 没有这张 "}])"), "卡牌 id「没有这张」"},
        {with(R"(,"relics":[null])"), "遗物表里第 1 条没有 id"},
        {with(R"(,"relics":["gone"])"), "遗物 id「gone」"},
        {with(R"(,"assembledParts":[6])"), "越界（6，合法范围 0~5）"},
        {with(R"(,"assemblyBuffs":[{"part":0},null])"), "装配表里第 2 条是空的"},
        {with(R"(,"assemblyBuffs":[{"part":-2}])"), "装配表里部位序号越界（-2）"},
        {with(R"(,"assemblyBuffs":[{"part":0,"buffId":"gone"}])"), "buff id「gone」"},
    };
    // No relaunch is needed between cases, since a refusal must leave the game as it was.
    for (const auto& [json, refusal] : cases) {
        base::WriteFile(SlotFile(), json);
        EXPECT_THAT(Refusal(), HasSubstr(refusal)) << json;
    }
}

// What an old save lacks or has wrong here is mended or passed over, not refused. Health of 70 is
// cut to the maximum of 50, and the name already set stays because the slot has none. An unknown
// id among the offered boss relics is skipped with a warning, while the same id among the owned
// relics is refused in the test above. The stream position is reported because there is no
// masterSeed to go with it.
TEST_F(Continue, AnOldAndSparseSaveStillContinues) {
    run::PlayerName::Set("阿派");
    base::WriteFile(SlotFile(),
                    R"({"schemaVersion":1,"continuePoint":{"kind":"scene","sceneName":"Floor1"},"runBattleCount":-3,
        "runState":{"hasRun":true,"maxHealth":50,"currentHealth":70,"bossOfferedRelics":["gone"]},
        "runRandomStreams":[{"purpose":2,"stateHex":"0000000000000001"}]})");
    Relaunch();
    Choose("继续委托");
    EXPECT_EQ(Scenes::ActiveName(), "Floor1");
    EXPECT_EQ(RunState::CurrentHealth(), 50);
    EXPECT_EQ(run::PlayerName::Get(), "阿派");
    EXPECT_TRUE(log.Has("读档时跳过了 1 条"));
    EXPECT_TRUE(log.Has("有随机流位置，但没有主种子"));
}

TEST_F(Continue, AFailureHalfWayIsRolledBackAndCanBeTriedAgain) {
    // Gives the slot a name and a flag that the live state does not have, so a restore that stops
    // halfway would leave traces.
    EditSlot([](SaveSlotData& data) {
        data.playerName = "阿派";
        data.progress.flags = {{"存档里的", true}};
    });
    Relaunch();
    run::GameFlag::Set("现在的", true);
    const std::string before = LiveState();
    // The listener throws when the saved name is applied, which is in the midst of the restore.
    auto trap = run::PlayerName::Changed.Subscribe([](const std::string&) { throw std::runtime_error("boom"); });
    Choose("继续委托");
    EXPECT_TRUE(
        Sees("继续委托失败：读档失败：应用存档时抛异常（runtime_error: boom）—— 已回滚到读档前的状态（"
             "整局+场景标记+池标记 / 剧情进度 / 主角名 / 战斗计数 / 排着的随机流）。"));
    EXPECT_EQ(LiveState(), before);

    // With the listener gone the same slot goes through, so the failed attempt has spoiled neither
    // the file nor the live state.
    trap.Reset();
    Choose("继续委托");
    EXPECT_EQ(Scenes::ActiveName(), "Floor1");
    EXPECT_EQ(run::PlayerName::Get(), "阿派");
}

TEST_F(Continue, ASceneLoadThatFailsIsRolledBackWithItsStagedStreams) {
    // Uses the reward stream once, so that there is a stream position to save and later to stage.
    NextRewardDraw();
    ASSERT_TRUE(SaveSystem::Instance()->SaveScenePoint());
    Relaunch();
    const std::string before = LiveState();
    // Takes the place of the scene load. The streams must already be staged when it is called, and
    // the throw must clear them again; left behind, they could be applied to a later run.
    const auto refuseToLoad = [](const ContinuePlan&) {
        EXPECT_GT(run::RunRandom::StagedRestoreCount(), 0);
        throw std::runtime_error("boom");
    };
    std::string error;
    EXPECT_FALSE(TryBeginContinue(Slot(), refuseToLoad, error));
    EXPECT_THAT(error, HasSubstr("落地「Floor1」时抛异常（runtime_error: boom）"));
    EXPECT_EQ(LiveState(), before);
    EXPECT_EQ(run::RunRandom::StagedRestoreCount(), 0);
}

TEST_F(Continue, ALandingBlocksSavesUntilItIsAbandoned) {
    Relaunch();
    // Drops the listeners for loaded scenes, so word of the finished load never arrives and the
    // landing stays open.
    Scenes::Loaded().Clear();
    int abandoned = 0;
    const auto listening = SaveSystem::ContinueAbandoned.Subscribe([&] { ++abandoned; });
    Choose("继续委托");
    // Nine seconds is still within the ten second limit, so a save request is refused. Another 1.5
    // makes 10.5, past the limit: the landing is given up, its listeners are told once, and saving
    // works again.
    Wait(9);
    EXPECT_FALSE(ui::SceneInteractionSave::Request(ui::SceneInteractionKind::ShopOpen));
    Wait(1.5f);
    EXPECT_EQ(abandoned, 1);
    EXPECT_TRUE(log.Has("加载后 10 秒还没等到场景加载完成的回调"));
    EXPECT_TRUE(ui::SceneInteractionSave::Request(ui::SceneInteractionKind::ShopOpen));
}

TEST_F(Continue, AnotherSceneLoadingInsteadDropsThePlan) {
    WriteFloor("", "Elsewhere");
    Relaunch();
    std::string message;
    ASSERT_TRUE(SaveGateway::TryContinue(message));
    // Asks for another scene before the planned one has landed. The plan for Floor1 must not be
    // applied to it.
    Scenes::Load("Elsewhere");
    Step(3);
    EXPECT_TRUE(log.Has("等的是场景「Floor1」，实际加载的是「Elsewhere」"));
    // The slot now names the other scene, so dropping the plan has also let saves through again.
    EXPECT_EQ(Slot().sceneName, "Elsewhere");
}

/// The names on the cards that the open reward panel offers.
std::vector<std::string> OfferedCards() {
    std::vector<std::string> texts;
    const auto panel = encounters::RewardPanel::Instance();
    // No panel gives an empty list, and two empty lists would compare equal, so callers assert
    // first that a panel is open.
    if (!panel) return texts;
    for (const auto& label : panel->Owner().GetAllInChildren<engine::Label>()) {
        // Takes the text of each active, non-blank label in the panel, in the order found. Equal
        // lists therefore mean that the same texts were shown in the same order.
        if (label->Owner().IsActive() && !label->text.empty()) texts.push_back(label->text);
    }
    return texts;
}

/// The saved run with its record of what was on offer replaced by `block`; without one, as an older build wrote it.
std::string WithOpenOffers(std::string json, std::string_view block = {}) {
    // The leading comma belongs to the match, so cutting the member out leaves valid JSON. This
    // relies on the member not being the first in its object.
    constexpr std::string_view Member = R"(,"openOffers":)";
    const size_t start = json.find(Member);
    if (start == std::string::npos) return json;
    size_t end = start + Member.size();
    // Finds the end of the value by counting braces. For `{"reward":{}}` the depth goes 1, 2, 1, 0
    // and the scan stops on the last brace; for `null` it stops at once on the n, with the depth
    // still 0. Braces inside strings are counted as well, so they have to balance.
    for (int depth = 0; end < json.size(); ++end) {
        depth += json[end] == '{' ? 1 : json[end] == '}' ? -1 : 0;
        if (depth == 0 && (json[end] == '}' || json.compare(end, 4, "null") == 0)) break;
    }
    // `end` is on the last brace or on the n of null, so one character or four are added to take
    // in the rest of the value.
    json.replace(start, end - start + (json.compare(end, 4, "null") == 0 ? 4 : 1),
                 block.empty() ? "" : base::Format("{}{}", Member, block));
    return json;
}

// Players quit right after a fight: by the window, or by the power going, when nothing is written at the quit.
TEST_F(Continue, AQuitOnTheRewardPanelBringsBackTheSameOfferWithItsGoldPaidOnce) {
    for (const auto& [monster, killed] : {std::pair{"Near", false}, {"Far", true}}) {
        SCOPED_TRACE(monster);
        Fight(monster);
        WinBattle();
        ASSERT_TRUE(encounters::RewardPanel::Instance());
        const std::vector<std::string> offered = OfferedCards();
        // Read with the panel already open, so the gold from the fight is in it. A second payment
        // after the continue would show as a higher sum.
        const int gold = RunState::Gold();
        const size_t deck = RunState::DeckInstances().size();
        const std::string onDisk = base::ReadFile(SlotFile());

        Relaunch();
        // Puts back the file as it was while the panel was open, so that anything written at the
        // quit is lost, as when the power goes.
        if (killed) base::WriteFile(SlotFile(), onDisk);
        Choose("继续委托");
        EXPECT_EQ(Scenes::ActiveName(), "Floor1");
        ASSERT_TRUE(StepUntil([] { return encounters::RewardPanel::Instance() != nullptr; }, 3));
        EXPECT_EQ(OfferedCards(), offered);
        EXPECT_EQ(RunState::Gold(), gold);
        EXPECT_FALSE(Find(monster));
        Screenshot(std::string("continue_reward_") + monster);

        ClickText("跳过");
        Step(2);
        // The first skip may have closed the panel already; a second step is skipped only if there
        // is one.
        if (encounters::RewardPanel::Instance()) ClickText("跳过");
        Step(2);
        EXPECT_FALSE(encounters::RewardPanel::Instance());
        EXPECT_EQ(RunState::DeckInstances().size(), deck);
        EXPECT_EQ(RunState::Gold(), gold);
        EXPECT_THAT(log.Errors(), IsEmpty());

        Relaunch();
        Choose("继续委托");
        Step(3);
        EXPECT_FALSE(encounters::RewardPanel::Instance()) << "a reward that was dealt with is gone";
    }
}

TEST_F(Continue, ACardTakenBeforeTheQuitIsNotOfferedAgain) {
    Fight("Near");
    WinBattle();
    ASSERT_TRUE(encounters::RewardPanel::Instance());
    const size_t deck = RunState::DeckInstances().size();
    const int gold = RunState::Gold();
    Click(engine::Vec2{960, 540 + encounters::RewardPanel::CardCenterY});
    EXPECT_EQ(RunState::DeckInstances().size(), deck + 1);
    // Nothing here asks for a save after the click, so taking the card must itself have written
    // the slot.
    const std::string onDisk = base::ReadFile(SlotFile());

    Relaunch();
    base::WriteFile(SlotFile(), onDisk);
    Choose("继续委托");
    Step(3);
    EXPECT_FALSE(encounters::RewardPanel::Instance());
    EXPECT_EQ(RunState::DeckInstances().size(), deck + 1);
    EXPECT_EQ(RunState::Gold(), gold);
}

// The charging post, with the charging card that heals on the way in.
TEST_F(Continue, AQuitInsideTheChargingPostBringsItBackUntilItIsUsed) {
    RunState::AddRelic(Assets::Load<rules::RelicData>("Relics/充电卡"));
    // Low enough that the healing on the way in can be seen.
    RunState::SetHealth(30);
    WalkRightUntil([this] { return Sees("交互进入充电桩"); });
    PressKey(engine::Key::E);
    Step(2);
    ASSERT_TRUE(encounters::CampfirePanel::Instance());
    // Measured after the healing. If opening the post again healed once more, the health would
    // differ from this.
    const int health = RunState::CurrentHealth();
    EXPECT_GT(health, 30) << "the card heals on the way in";
    const std::string onDisk = base::ReadFile(SlotFile());

    // The post is left unused both times, so its offer has to outlast being loaded more than once.
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "closed");
        Relaunch();
        if (killed) base::WriteFile(SlotFile(), onDisk);
        Choose("继续委托");
        ASSERT_TRUE(StepUntil([] { return encounters::CampfirePanel::Instance() != nullptr; }, 3));
        EXPECT_EQ(RunState::CurrentHealth(), health) << "and only once";
        EXPECT_TRUE(Find("充电桩"));
    }
    Screenshot("continue_campfire");

    // Leaving without doing anything also uses the post up: after the next continue it is gone
    // from the floor.
    ClickText("离开（什么都不做）");
    Step(2);
    EXPECT_FALSE(encounters::CampfirePanel::Instance());
    Relaunch();
    Choose("继续委托");
    Step(3);
    EXPECT_FALSE(encounters::CampfirePanel::Instance());
    EXPECT_FALSE(Find("充电桩"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Continue, ASaveFromBeforeOffersWereKeptLoadsAsItDid) {
    Fight("Near");
    WinBattle();
    base::WriteFile(SlotFile(), WithOpenOffers(base::ReadFile(SlotFile())));
    // WithOpenOffers returns the text unchanged when it does not find the member, so this makes
    // sure the cut was made.
    ASSERT_THAT(base::ReadFile(SlotFile()), testing::Not(HasSubstr("openOffers")));

    Relaunch();
    Choose("继续委托");
    Step(3);
    EXPECT_EQ(Scenes::ActiveName(), "Floor1");
    EXPECT_FALSE(encounters::RewardPanel::Instance());
    EXPECT_FALSE(Find("Near"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// Once cost the whole slot: the save before the battle came back from the backup, or nothing at all without one.
TEST_F(Continue, ADamagedRecordOfWhatWasOnOfferCostsOnlyTheOffers) {
    Fight("Near");
    WinBattle();
    ASSERT_TRUE(encounters::RewardPanel::Instance());
    const int gold = RunState::Gold();
    const std::string onDisk = base::ReadFile(SlotFile());
    const std::string backup = base::ReadFile(SlotFile("slot.json.bak"));
    // Each block is valid JSON with a wrong type or range at a different depth, and the message
    // must name the path to it. 1e99 is a proper number but does not fit into 32 bits.
    const std::pair<std::string_view, const char*> cases[] = {
        {"5", "（应当是一个对象）"},
        {R"({"reward":5})", "（reward 应当是一个对象）"},
        {R"({"reward":{"tier":0,"cards":[{"cardId":7}]}})", "（reward.cards[0].cardId 应当是 字符串）"},
        {R"({"shop":{"key":"Floor1::Shop","goods":{"kind":0}}})", "（shop.goods 应当是一个数组）"},
        {R"({"campfire":{"key":"Floor1::充电桩","healAmount":1e99}})", "（campfire.healAmount 应当是 32 位整数）"},
    };
    for (const bool withBackup : {true, false}) {
        for (const auto& [block, fault] : cases) {
            SCOPED_TRACE(base::Format("{} {}", block, withBackup ? "with the backup" : "alone"));
            Relaunch();
            base::WriteFile(SlotFile(), WithOpenOffers(onDisk, block));
            if (withBackup) {
                base::WriteFile(SlotFile("slot.json.bak"), backup);
            } else {
                base::RemoveFile(SlotFile("slot.json.bak"));
            }
            Choose("继续委托");
            EXPECT_EQ(Scenes::ActiveName(), "Floor1");
            EXPECT_EQ(RunState::Gold(), gold);
            EXPECT_FALSE(Find("Near")) << "the monster stays beaten";
            EXPECT_TRUE(Find("Far"));
            EXPECT_FALSE(encounters::RewardPanel::Instance());
            EXPECT_TRUE(log.Has(fault));
            // The offers are dropped and the rest of the main file is used, so the log must not
            // speak of a backup even when there is one.
            EXPECT_FALSE(log.Has("备份")) << "the backup is not needed";
            EXPECT_THAT(log.Errors(), IsEmpty());
            EXPECT_TRUE(SaveSystem::Instance()->SaveCurrent());
            EXPECT_FALSE(Slot().runState.openOffers);
        }
    }
}

// Else each would be kept in every later save, and never shown.
TEST_F(Continue, AnOfferThatCouldNeverBeShownAgainIsLeftOutOfTheNextSave) {
    Fight("Near");
    WinBattle();
    const int gold = RunState::Gold();
    const std::string onDisk = base::ReadFile(SlotFile());
    // Nothing can be shown for any of these: a reward with gold alone, one whose cards are unknown
    // and whose relic is already taken, and a shop and a charging post whose keys are not on this
    // floor.
    const std::pair<std::string_view, const char*> cases[] = {
        {R"({"reward":{"tier":0,"gold":12}})", "没领完的奖励已经没有能显示的东西了"},
        {R"({"reward":{"cards":[{"cardId":"没有这张"},{"cardId":"也没有"}],"relicId":"charging_card","relicTaken":true}})",
         "读档时跳过了 2 条"},
        {R"({"shop":{"key":"Floor1::拆掉的商店","goods":[{"kind":2,"part":1,"price":80}]}})", "「Floor1::拆掉的商店」"},
        {R"({"campfire":{"key":"Floor9::充电桩","healAmount":9}})", "「Floor9::充电桩」"},
    };
    for (const auto& [block, warning] : cases) {
        SCOPED_TRACE(block);
        Relaunch();
        base::WriteFile(SlotFile(), WithOpenOffers(onDisk, block));
        Choose("继续委托");
        Step(3);
        // The 12 gold in the first record must not be paid on loading.
        EXPECT_EQ(RunState::Gold(), gold);
        EXPECT_FALSE(encounters::RewardPanel::Instance() || encounters::ShopTemplatePanel::Instance() ||
                     encounters::CampfirePanel::Instance());
        EXPECT_TRUE(log.Has(warning));
        EXPECT_THAT(log.Errors(), IsEmpty());
        EXPECT_TRUE(SaveSystem::Instance()->SaveCurrent());
        EXPECT_FALSE(Slot().runState.openOffers);
    }

    // The counterpart: this key is on the floor, so the panel opens and the offer must stay in the
    // next save.
    Relaunch();
    base::WriteFile(
        SlotFile(),
        WithOpenOffers(onDisk, R"({"shop":{"key":"Floor1::商店","goods":[{"kind":2,"part":1,"price":80}]}})"));
    Choose("继续委托");
    Step(3);
    EXPECT_TRUE(encounters::ShopTemplatePanel::Instance()) << "a shop that is on the floor opens again";
    EXPECT_TRUE(SaveSystem::Instance()->SaveCurrent());
    EXPECT_TRUE(Slot().runState.openOffers);

    // Cards that are gone take nothing else with them: the relic that was won is still owed.
    Relaunch();
    base::WriteFile(
        SlotFile(),
        WithOpenOffers(onDisk, R"({"reward":{"cards":[{"cardId":"没有这张"}],"relicId":"charging_card"}})"));
    Choose("继续委托");
    Step(3);
    ASSERT_TRUE(encounters::RewardPanel::Instance());
    EXPECT_TRUE(SaveSystem::Instance()->SaveCurrent());
    ASSERT_TRUE(Slot().runState.openOffers && Slot().runState.openOffers->reward);
    // None of the cards could be loaded, so the card step counts as done and the relic step is
    // left.
    EXPECT_TRUE(Slot().runState.openOffers->reward->cardTaken);
    const size_t relics = RunState::OwnedRelics().size();
    ClickText("领取");
    EXPECT_EQ(RunState::OwnedRelics().size(), relics + 1);
    EXPECT_FALSE(encounters::RewardPanel::Instance());
    // Claiming the relic finishes the reward and clears it from the slot, with no save asked for
    // here.
    EXPECT_FALSE(Slot().runState.openOffers);
}

TEST_F(Continue, IsRefusedWithoutTheRegistry) {
    // Puts an asset of another class under the registry's name, so that no registry can be loaded
    // from it.
    WriteAsset("SaveIdRegistry.json", R"({"class": "Font"})");
    Relaunch();
    EXPECT_THAT(Refusal(), HasSubstr("找不到 id→资产的解析表"));
}

TEST_F(Continue, TheTopFloorsBossLeavesItsEyeShutForGood) {
    const auto backdrop = [this] { return Find("楼层/Backdrop")->Get<engine::SpriteRenderer>()->sprite->Name(); };
    // As the floor is announced, before its first frame is drawn.
    std::string firstPicture;
    // The picture is noted when the load is announced and compared again later, so a floor that
    // first showed the wrong eye and then swapped it would be caught. The subscription ends with
    // each call.
    const auto continueTheRun = [&] {
        Relaunch();
        const base::Subscription loaded = Scenes::Loaded().Subscribe([&](const std::string& scene) {
            if (scene == "Floor6") firstPicture = backdrop();
        });
        Choose("继续委托");
        ASSERT_EQ(Scenes::ActiveName(), "Floor6");
    };
    Scenes::Load("Floor6");
    Step(3);
    continueTheRun();
    EXPECT_EQ(firstPicture, "Floor6");
    EXPECT_EQ(backdrop(), "Floor6");

    Fight("绩效考核");
    WinBattle();
    ASSERT_FALSE(Find("绩效考核"));
    // Continues with the boss's reward not yet dealt with, so the shut eye must not depend on
    // that; the reward is skipped afterwards.
    continueTheRun();
    EXPECT_EQ(firstPicture, "Floor6_零点");
    EXPECT_EQ(backdrop(), "Floor6_零点");
    TakeNoReward();
    Screenshot("continue_after_top_floor_boss");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(IdRegistry, FindsAllContentWhereverItIsPut) {
    test::GameDriver game;
    // An asset in a folder of its own, with spaces around its id. The lookup below uses other
    // capitals and a full-width space, so ids are matched without regard to case or surrounding
    // blanks of either width.
    game.WriteAsset("Brand/New.json", R"({"class": "RelicPool", "id": " Fresh "})");
    const SaveIdRegistry& registry = *SaveIdRegistry::Instance();
    EXPECT_TRUE(registry.TryGetRelicPool("fRESH　"));
    // Comparing pointers also catches two assets that share an id, for one of them would then come
    // back as the other.
    for (const auto* card : Assets::LoadAll<rules::CardData>("Cards")) EXPECT_EQ(registry.TryGetCard(card->Id()), card);
    for (const auto* relic : Assets::LoadAll<rules::RelicData>("Relics"))
        EXPECT_EQ(registry.TryGetRelic(relic->Id()), relic);
    ASSERT_TRUE(registry.TryGetBuff("strength"));
    // The id is known as a buff, but the resolver does not accept it for an assembly.
    EXPECT_FALSE(registry.CreateResolver().AssemblyBuff("strength"));
    EXPECT_THAT(registry.Problems(), IsEmpty());
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST(IdRegistry, KeepsTheFirstOfAnIdAndWarnsOnceOfAnEmptyTable) {
    test::GameDriver game;
    game.WriteAsset("A.json", R"({"class": "RelicPool", "id": "pool"})");
    game.WriteAsset("B.json", R"({"class": "RelicPool", "id": " POOL "})");
    // Both pools have the same id once blanks and case are set aside, and the null between them
    // must not stop the third entry from being looked at.
    game.WriteAsset("SaveIdRegistry.json", R"({"class": "SaveIdRegistry", "relicPools": ["A", null, "B"]})");
    const SaveIdRegistry& registry = *SaveIdRegistry::Instance();
    EXPECT_EQ(registry.TryGetRelicPool("Pool"), registry.RelicPools()[0]);
    // Entries are counted from 0 here, nulls included: the null is entry 1 and B is entry 2.
    EXPECT_THAT(registry.Problems(),
                testing::ElementsAre(HasSubstr("遗物池表第 1 条是空引用"), HasSubstr("id「POOL」重复：第 2 条")));
    // Two failed lookups leave a single line in the log, the one about the card table.
    EXPECT_FALSE(registry.TryGetCard("x"));
    EXPECT_FALSE(registry.TryGetEnemy("x"));
    EXPECT_THAT(game.log.Problems(), testing::ElementsAre(HasSubstr("「卡牌」这张表是空的")));
}

}  // namespace
}  // namespace save
