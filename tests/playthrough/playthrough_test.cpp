#include <gmock/gmock.h>

#include "base/text.h"
#include "documents/clue_board/clue_board_database.h"
#include "documents/mail/mail_database.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/label.h"
#include "rules/cards/card_instance.h"
#include "run/random/random_manager.h"
#include "run/state/run_state.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "support/game/game_driver.h"
#include "support/game/player_bot.h"
#include "world/dialogue/box/dialogue_box_view.h"

namespace test {
namespace {

using engine::Scenes;
using run::RunState;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The warnings that are part of ordinary play.
constexpr std::array HarmlessWarnings{
    "已经消耗过（存档标记）",         // A continued floor skips what is used up.
    "按「仅胜利才销毁/标记」的策略",  // A battle was lost.
    "这一份快照没有遭遇点标识",       // The battle inside a dialogue has no monster.
    "六个部位都装着义体",             // A relic finds nothing left to assemble.
    "同屏卡牌动画已达上限",           // More cards are drawn than may fly at once.
    "UI 点击诊断",                    // The pointer was over nothing when a battle reported on it.
};

/// The whole game from its title page. The first run has the given seed, and each later one the next, so a change of
/// balance that makes the bot lose costs time but does not fail the story.
class Playthrough {
public:
    GameDriver game{app::FirstScene};
    PlayerBot bot;
    /// Every text that the dialogue box has shown.
    std::set<std::string> heard;

    Playthrough(int seed, BotHabits habits) : bot(game, std::move(habits)), _nextSeed(seed) { InjectSeeds(); }

    [[nodiscard]] testing::AssertionResult PlayUntil(const std::function<bool()>& done) {
        const auto listenAndCheck = [&] {
            Listen();
            return done();
        };
        if (bot.PlayUntil(listenAndCheck)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << base::Format("stuck in {} at {}: see {}", Scenes::ActiveName(),
                                                           PlayerBot::Look(), game.Screenshot("stuck").string());
    }

    [[nodiscard]] testing::AssertionResult PlayUntilItSees(Sight sight) {
        return PlayUntil([sight] { return PlayerBot::Look() == sight; });
    }

    [[nodiscard]] testing::AssertionResult PlayToTheEnd() {
        return PlayUntil([] { return PlayerBot::Look() == Sight::Title && run::GameFlag::Get("线索板.结局完成"); });
    }

    [[nodiscard]] testing::AssertionResult QuitAndContinue() {
        game.Restart(app::FirstScene);
        InjectSeeds();
        bot.ContinueNextTime();
        return PlayUntilItSees(Sight::Walking);
    }

    void ExpectEveryClueRecord(Controls controls) {
        BotHands hands(game, controls);
        ASSERT_TRUE(hands.Press("Button_日志记录"));
        for (const documents::ClueBoardEntry& record : documents::ClueBoardDatabase::All()) {
            EXPECT_TRUE(game.StepUntil([&] { return game.Sees("名称：" + record.Name); })) << record.Name;
            hands.Press("Button_下一页");
        }
        EXPECT_TRUE(PlayUntilItSees(Sight::Title));
    }

    std::vector<std::string> Complaints() const {
        std::vector<std::string> problems = game.log.Problems();
        std::erase_if(problems, [](const std::string& problem) {
            return std::ranges::any_of(HarmlessWarnings, [&](auto part) { return base::Contains(problem, part); });
        });
        return problems;
    }

private:
    void InjectSeeds() {
        run::RandomManager::SetSeedSource([this] { return _nextSeed++; });
    }

    void Listen() {
        if (const auto box = Scenes::FindFirst<world::DialogueBoxView>()) heard.insert(box->actorSpeech->text);
    }

    int _nextSeed;
};

/// All that a continued run has to bring back, in a form that shows what differs.
std::vector<std::string> Progress() {
    std::vector<std::string> facts{Scenes::ActiveName(), RunState::Describe(), run::PlayerName::Get(),
                                   base::Format("seed {}", RunState::MasterSeed()),
                                   base::Format("{} mails", documents::MailDatabase::Count())};
    for (const auto& card : RunState::DeckInstances()) facts.push_back(card->DisplayNameWithUpgrade());
    for (const auto& [flag, set] : run::GameFlag::GetAll()) facts.push_back(base::Format("{}={}", flag, set));
    for (const auto& [counter, count] : run::GameCounter::GetAll())
        facts.push_back(base::Format("{}={}", counter, count));
    for (const auto& monster : Scenes::FindAllByClassName("MonsterEncounter")) facts.push_back(monster->Owner().Path());
    return facts;
}

TEST(Playthrough, AKindInternWithKeysAndMouseTakesEverybodyHome) {
    Playthrough play(1, {});
    ASSERT_TRUE(play.PlayToTheEnd());
    EXPECT_THAT(play.heard, Contains(HasSubstr(PlayerBot::PlayerName)));
    EXPECT_THAT(play.heard, Contains(HasSubstr("辛苦了。")));
    EXPECT_THAT(play.heard, Contains(HasSubstr("没下雨。是个晴天。")));
    EXPECT_EQ(documents::MailDatabase::LockedCount(), 0);
    play.ExpectEveryClueRecord(Controls::KeysAndMouse);
    EXPECT_THAT(play.Complaints(), IsEmpty());
}

TEST(Playthrough, ADutifulInternOnATouchScreenIsPromoted) {
    Playthrough play(3, {Controls::Touch,
                         {"这不在我的职责内。", "格式不对，退回。", "这是违规文件。", "……", "释放空间。", "签字。"}});
    play.game.Resize({1600, 720});
    ASSERT_TRUE(play.PlayToTheEnd());
    EXPECT_EQ(run::GameCounter::Get("绩效"), 5);
    EXPECT_THAT(play.heard, Contains(HasSubstr("结局：转正")));
    EXPECT_THAT(play.heard, Not(Contains(HasSubstr("还有人没下班。"))));
    play.ExpectEveryClueRecord(Controls::Touch);
    EXPECT_THAT(play.Complaints(), IsEmpty());
}

TEST(Playthrough, AnInternWhoQuitsAndContinuesOnEveryFloorLeavesAlone) {
    Playthrough play(3, {.answers = {"这是违规文件。"}});
    for (int floor = 1; floor <= 6; ++floor) {
        // Each is just after a save: an early victory, and the last with its boss's talk.
        for (const int monstersLeft : {floor == 1 ? 2 : 3, 0}) {
            SCOPED_TRACE(base::Format("floor {} with {} monsters left", floor, monstersLeft));
            ASSERT_TRUE(play.PlayUntil([&] {
                return RunState::Floor() == floor && PlayerBot::Look() == Sight::Walking &&
                       base::Count(Scenes::FindAllByClassName("MonsterEncounter")) == monstersLeft;
            }));
            play.game.Step(2);  // A boss's talk takes a moment to open.
            ASSERT_TRUE(play.PlayUntilItSees(Sight::Walking));
            play.game.Step(2);
            const std::vector<std::string> before = Progress();
            ASSERT_TRUE(play.QuitAndContinue());
            ASSERT_EQ(Progress(), before);
        }
    }
    ASSERT_TRUE(play.PlayToTheEnd());
    EXPECT_EQ(run::GameCounter::Get("人情"), 4) << "no choice may be asked twice";
    EXPECT_THAT(play.heard, Contains(HasSubstr("还有人没下班。")));

    play.game.Restart(app::FirstScene);
    play.game.Step();
    play.ExpectEveryClueRecord(Controls::KeysAndMouse);
    EXPECT_THAT(play.Complaints(), IsEmpty());
}

TEST(Playthrough, ABeatenInternBeginsAgainTheWayFloorOneTeaches) {
    Playthrough play(1, {});
    BotHands hands(play.game, Controls::KeysAndMouse);
    for (int defeats = 1; defeats <= 2; ++defeats) {
        ASSERT_TRUE(play.PlayUntilItSees(Sight::Battle));
        while (PlayerBot::Look() == Sight::Battle) hands.Press("NextTurn");
        ASSERT_TRUE(play.PlayUntilItSees(Sight::Walking));
        ASSERT_EQ(play.bot.Defeats(), defeats);
    }
    ASSERT_TRUE(play.PlayUntilItSees(Sight::Title));
    ASSERT_TRUE(play.PlayUntilItSees(Sight::Dialogue));
    EXPECT_EQ(RunState::CurrentHealth(), 80);
    EXPECT_FALSE(run::GameFlag::Get("小满.谈过1"));
    ASSERT_TRUE(play.PlayUntil([] { return RunState::Floor() == 2; }));
    EXPECT_THAT(play.Complaints(), IsEmpty());
}

}  // namespace
}  // namespace test
