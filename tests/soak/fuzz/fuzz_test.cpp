/*
 * Feeds altered inputs to the code that reads outside text: save files, preferences, mails, card
 * descriptions and assets. Each test collects real samples, adds words that matter to the format,
 * and hands Fuzz a function that runs one input. An input may be refused, but it must not crash,
 * hang or log an error where the test checks for one. Two tests restart the game every 200 inputs,
 * and the preferences test does so for each.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "base/text.h"
#include "battle/launch/battle_launcher.h"
#include "documents/clue_board/clue_board_entry.h"
#include "documents/clue_board/clue_board_progress.h"
#include "documents/inbox/mail_inbox.h"
#include "documents/mail/mail_database.h"
#include "documents/text/mail_text_formatter.h"
#include "documents/text/mail_text_parser.h"
#include "engine/assets/assets.h"
#include "engine/draw/sprite.h"
#include "engine/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/text_layout.h"
#include "rules/cards/card_data.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/text/card_display_resolver.h"
#include "rules/relics/relic_data.h"
#include "run/random/random_manager.h"
#include "run/state/open_offers.h"
#include "run/state/run_state.h"
#include "run/story/game_meta_flag.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "save/save_bootstrap.h"
#include "save/save_system.h"
#include "soak/fuzz/fuzzer.h"
#include "soak/starting_points.h"
#include "support/game/game_driver.h"
#include "support/game/player_bot.h"

namespace soak {
namespace {

using engine::Assets;
using run::RunState;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// Unlike the game, it does not wait for the disk.
void Put(const base::Path& file, const std::string& bytes) {
    base::CreateFolders(file.parent_path());
    // The stream is a temporary, so the file is complete and closed when the statement ends.
    // Binary mode keeps the input's line ends as they are.
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Breaking lines is where an odd text is most likely to loop for ever.
void LayOut(const std::string& text) {
    // The limit is in bytes, not characters. Longer texts are laid out at a fixed size.
    const engine::TextStyle style{.overflow = engine::TextOverflow::Ellipsis, .bestFit = text.size() < 300};
    engine::TextLayout().Update(text, style, {200, 120});
}

class Fuzzing : public testing::Test, public test::GameDriver {
protected:
    Texts ShippedFiles(std::string_view folder, std::string_view extension) const {
        Texts files;
        for (std::string path : Assets::List(folder, extension)) {
            // Adds the extension to the loop's own copy of the path, and passes over assets that
            // have no file in the data folder.
            if (const base::Path file = Folders().data / (path += extension); base::FileExists(file))
                files.push_back(base::ReadFile(file));
        }
        return files;
    }

    /// The game keeps every asset and log line until it quits.
    void RestartNowAndThen() {
        log.Clear();
        // AssetLoader names its files by the same count modulo 200, so the two numbers must stay
        // equal. Input 200 restarts the game and takes Fuzz/0; 201 can then reuse Fuzz/1, which
        // the new game has not loaded yet.
        if (++_inputs % 200 == 0) Restart();
    }

    int _inputs = 0;
};

class SaveFuzzing : public Fuzzing {
protected:
    static constexpr std::array FileNames{"slot.json", "progress.json", "player_name.json"};

    base::Path SlotFolder() const { return Folders().persistent / "save_slot_0"; }

    // Plays to five different situations and keeps the slot file of each, then adds the three
    // files that the last one left: 5 + 3 = 8 samples.
    Texts RealSaves() {
        Texts saves;
        for (const Start start : {Start::Floor2, Start::Battle, Start::Reward, Start::Shop, Start::Campfire}) {
            Restart(app::FirstScene);
            // A fixed seed, set again after each restart, so that the samples come from the same
            // runs each time.
            run::RandomManager::SetSeedSource([] { return 1; });
            EXPECT_TRUE(Reach(start, *this, 1));
            // Gives the story progress a counter to store.
            run::GameCounter::Set("人情", 2);
            LeaveSomethingOnOffer(start);
            EXPECT_TRUE(save::SaveSystem::Instance()->SaveCurrent());
            saves.push_back(base::ReadFile(SlotFolder() / "slot.json"));
        }
        for (const char* name : FileNames) saves.push_back(base::ReadFile(SlotFolder() / name));
        Restart();
        return saves;
    }

    /// A reward whose card is taken and whose part is not, and a shop with the coupon and the cards that it offers.
    void LeaveSomethingOnOffer(Start start) {
        // The offers are copied out, changed and handed back; without the Set call the change
        // would stay in the local copy.
        if (start == Start::Reward) {
            // Until the battle has gone, a save holds the run as the battle found it.
            ASSERT_TRUE(StepUntil([] { return !battle::BattleLauncher::AnyBattleRunning(); }));
            std::optional<run::PendingReward> reward = run::OpenOffers::Reward();
            ASSERT_TRUE(reward);
            reward->cardTaken = true;
            // Set by hand, because the roll need not have brought a part.
            reward->roll.hasPart = true;
            reward->roll.part = rules::CyberPart::心脏;
            run::OpenOffers::SetReward(std::move(*reward));
        } else if (start == Start::Shop) {
            std::optional<run::ShopVisit> shop = run::OpenOffers::Shop();
            ASSERT_TRUE(shop);
            RunState::AddRelic(Assets::Load<rules::RelicData>("Relics/白嫖券"));
            const auto cards = Assets::LoadAll<rules::CardData>("Cards");
            // Needs at least five cards among the assets.
            shop->couponChoices.assign(cards.begin(), cards.begin() + 5);
            run::OpenOffers::SetShop(std::move(*shop));
        } else if (start == Start::Campfire) {
            ASSERT_TRUE(run::OpenOffers::Campfire());
        }
    }

    /// Whatever the game accepts must be playable, and must be readable again once the game has saved it.
    void Continue(const std::string& input) {
        RestartNowAndThen();
        // The save system is detached while its folder is emptied and refilled, and attached again
        // only when the new files are there.
        save::SaveBootstrap::Detach();
        std::filesystem::remove_all(SlotFolder());
        // The same bytes go into all three files, so one input tests three readers, and a sample
        // of one kind also arrives where another is expected.
        for (const char* name : FileNames) Put(SlotFolder() / name, input);
        ASSERT_TRUE(save::SaveBootstrap::Attach(0));

        std::string message;
        if (const auto info = save::SaveGateway::TryGetInfo(message)) info->Describe();
        // A refusal is a good result and ends the round. The checks below are for input that the
        // game agreed to play.
        if (!save::SaveGateway::TryContinue(message)) return;
        Step(4);
        EXPECT_GE(RunState::CurrentHealth(), 0);
        EXPECT_LE(RunState::CurrentHealth(), RunState::MaxHealth());
        EXPECT_GE(RunState::Gold(), 0);
        // Changes the run before saving it, so that numbers near a limit are also put through the
        // game's own arithmetic.
        RunState::AddGold(10);
        RunState::IncreaseMaxHealth(5);
        RunState::AdvanceFloor();
        EXPECT_TRUE(save::SaveSystem::Instance()->SaveCurrent());
        EXPECT_TRUE(save::SaveGateway::TryGetInfo(message)) << message;
        EXPECT_THAT(log.Errors(), IsEmpty());
        // Leaves the continued floor, so that it does not run on into the next input.
        engine::Scenes::Load(EmptyScene);
        Step();
    }
};

TEST_F(SaveFuzzing, SaveFiles) {
    // Scene names, the two kinds of continue point, and times at the far ends of the calendar, one
    // of them with a 60th second and an offset.
    Texts words{
        "battle", "scene", "Floor1", "Floor6", "TitlePage", "0001-01-01T00:00:00Z", "9999-12-31T23:59:60+14:00"};
    Fuzz({.samples = RealSaves(), .words = words, .shortRound = 40, .run = [this](auto& input) { Continue(input); }});
}

TEST_F(Fuzzing, PreferenceFile) {
    const base::Path file = Folders().persistent / "preferences.json";
    // Called once to fill the store that gives the sample, and again after each input, when it has
    // to read the damaged values and build on them. The name, for instance, is read back,
    // lengthened by one character and stored.
    const auto usePreferences = [] {
        run::GameMetaFlag::EnableRuntime();
        // The key holds % and =, the characters that the words below also play with; %3D is the
        // escaped form of =.
        run::GameMetaFlag::Set("百分之%=", true);
        run::PlayerName::SetUsePrefsCache(true);
        run::PlayerName::Set(run::PlayerName::ReloadFromStore() + "圆");
        run::GameProgress::SetUsePrefsCache(true);
        run::GameProgress::ReloadFromStore();
        run::GameCounter::Add("人情", 1);
        run::GameFlag::Set("见过", true);
        documents::MailDatabase::MarkRead(documents::MailDatabase::FirstUnread());
        documents::ClueBoardProgress::MarkEndingCompleted();
    };
    usePreferences();
    Fuzz({.samples = {base::ReadFile(file)},
          .words = {"=", "=1\n", "%3D", "%0", "%zz", "[", "{", "\"", "\\u0000"},
          .shortRound = 40,
          .run = [&](const std::string& input) {
              // Quitting comes before the input is written, so that the running game cannot save
              // its own preferences over it. The log is cleared in between, and only what happens
              // from the restart on counts against the input.
              Quit();
              log.Clear();
              Put(file, input);
              Restart();
              usePreferences();
              // Whatever was read, the store must still be able to write itself.
              EXPECT_TRUE(engine::Preferences::Save());
              EXPECT_THAT(log.Errors(), IsEmpty());
          }});
}

TEST_F(Fuzzing, MailParser) {
    using namespace documents;
    Fuzz({.samples = ShippedFiles("", ".txt"),
          .words = {"：", ":", "#", "---", "\n排序：-2147483648\n", "\nid: ", "\n锁定：是\n", "{NAME}", "{工号}"},
          .shortRound = 300,
          .run = [](const std::string& input) {
              // However broken the text, the parser must give a message, and the clue board's
              // parser below an entry for the same text. The ASSERT guards the two uses of the
              // message that follow.
              const MailParseResult mail = MailTextParser::TryParseText(input, "信", true);
              ASSERT_TRUE(mail.message);
              LayOut(MailTextFormatter::Apply(mail.message->Subject));
              MailTextFormatter::Apply(mail.message->Body);
              EXPECT_TRUE(ClueBoardTextParser::TryParseText(input, "记录").entry);
          }});
}

TEST_F(Fuzzing, CardText) {
    using rules::CardDisplayResolver;
    const auto cards = Assets::LoadAll<rules::CardData>("Cards");
    Texts samples;
    // The first byte chooses the card.
    for (const rules::CardData* card : cards)
        samples.push_back(static_cast<char>(samples.size()) + card->Description());
    Fuzz({.samples = samples,
          .words = {"造成", "点伤害", "获得", "点格挡", "抽", "张牌", "点能量", "×", "次", "下回合", "每", "。", "0",
                    "1", "6"},
          .shortRound = 300,
          .run = [&](const std::string& input) {
              // Without a first byte there is no card to choose, and substr(1) would throw.
              if (input.empty()) return;
              // The cast matters where char is signed: a byte above 127 would be negative and turn
              // into a huge index. The remainder then keeps any byte in range; with 40 cards, byte
              // 200 chooses card 0.
              const auto card = rules::MakeCard(cards[static_cast<uint8_t>(input[0]) % cards.size()], true);
              // The first value is the largest int, so that adding even 1 to it would overflow.
              const rules::CardDisplayValue boosted(INT_MAX, 3, card->Kind() != rules::CardKind::Attack,
                                                    {11, 12, 13, 14, 15, 16, 17, 18});
              CardDisplayResolver::Describe(card, boosted, input.substr(1));
              LayOut(CardDisplayResolver::Describe(card, CardDisplayResolver::FromPrinted(card), input.substr(1)));
          }});
}

TEST_F(Fuzzing, AssetLoader) {
    Texts samples = ShippedFiles("", ".json");
    // A scene's nodes are read as a template's are, and so need not be woken.
    for (std::string& sample : samples) {
        // Only this exact spelling, with one space after the colon, is changed.
        sample = base::ReplaceAll(base::ReplaceAll(sample, R"("class": "Scene")", R"("class": "Template")"),
                                  R"("nodes":)", R"("children":)");
    }
    // Twenty copies raise the share of this kind, which would otherwise be rare among the shipped
    // files.
    samples.insert(samples.end(), 20, R"({"pivot": [0.5, 0], "border": [4, 4, 4, 4], "pixelsPerUnit": 100})");
    // SELF becomes the input's own path, which makes a template that contains itself. Loading it
    // has to come to an end.
    samples.insert(samples.end(), 20, R"({"class": "Template", "children": [{"template": "SELF"}],
                                          "components": [{"class": "ScrollView", "content": "@SELF"}]})");
    const std::string picture = base::ReadFile(Folders().data / "Art/UI/Bubble.png");
    Fuzz({.samples = samples,
          .words = {"SELF", "@SELF", "@", "#", ".", "..", ":", "#12345", "end", "template", "overrides", "class",
                    "Templates/楼层", "Cards/内卷", "Art/UI/Bubble"},
          .shortRound = 200,
          .run = [&](const std::string& input) {
              RestartNowAndThen();
              // The store remembers a path, so each input needs its own.
              const std::string path = base::Format("Fuzz/{}", _inputs % 200);
              // The path is filled in after the input was altered, so a reference to itself still
              // points at the right file.
              WriteAsset(path + ".json", base::ReplaceAll(input, "SELF", path));
              Assets::Load<engine::Asset>(path);
              // Null when the input is not a template, which is an ordinary outcome.
              if (const auto* loaded = Assets::Load<engine::Template>(path)) {
                  const auto asleep = engine::Node::Create("Asleep");
                  // Switched off before anything is put under it, so that the new nodes are built
                  // without being woken.
                  asleep->SetActive(false);
                  loaded->Instantiate(asleep);
                  asleep->Destroy();
                  Step();
              }
              // Only input that still has this field goes on to be tried as a sprite's settings.
              if (!base::Contains(input, "pixelsPerUnit")) return;
              // The picture is a real one, so the settings beside it are the only part under test.
              // Both files must be there before the load.
              WriteAsset(path + ".png", picture);
              WriteAsset(path + ".sprite.json", input);
              Assets::Load<engine::Sprite>(path);
          }});
}

}  // namespace
}  // namespace soak
