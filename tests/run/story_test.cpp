/*
 * Checks the story state that lies outside the run itself: flags and counters, flags kept across
 * runs, and the player's name. Fake stores show when something is written and what happens when
 * storage fails, while other tests use the real preferences and restart the game to see what is
 * read back. Memory is the working copy throughout, so a failing store leads to warnings and not
 * to lost play.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/preferences.h"
#include "run/story/game_meta_flag.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "support/core/test_core.h"

namespace run {
namespace {

using engine::Preferences;
using testing::ElementsAre;
using testing::IsEmpty;

/// A store of either kind that counts its writes, and throws while it is broken.
template <class Interface, class Value>
struct FakeStore final : Interface {
    // Left open to the tests, which put saved data here and look at what was written.
    std::optional<Value> stored;
    int writes = 0;
    bool broken = false;

    std::optional<Value> TryLoad() override { return Reach(); }
    void Save(const Value& value) override {
        // When broken, this throws before the counter moves, so writes counts successful saves
        // only.
        Reach() = value;
        ++writes;
    }
    void Delete() override { Reach().reset(); }

    // The throwing branch has no value, so the expression is stored itself and callers can assign
    // through the reference.
    std::optional<Value>& Reach() { return broken ? throw std::runtime_error("坏盘") : stored; }
};

class Story : public testing::Test {
protected:
    using ProgressStore = FakeStore<IGameProgressStore, GameProgressData>;
    using NameStore = FakeStore<IPlayerNameStore, std::string>;

    test::TestCore game;
    // Shared with the code under test, so the test can still inspect or break the store after
    // attaching it.
    std::shared_ptr<ProgressStore> progress = std::make_shared<ProgressStore>();
    std::shared_ptr<NameStore> names = std::make_shared<NameStore>();
};

TEST_F(Story, EveryChangeIsWrittenThroughAndNothingElse) {
    // The empty name and the second a test the loading: the JSON below has no empty name and a
    // single a.
    progress->stored = {.flags = {{"a", true}, {"", true}, {"a", false}}, .counters = {{"n", 1}}};
    GameProgress::AttachStore(progress, true);
    // Empty names are ignored and names are case-sensitive, so these three calls change nothing
    // and write nothing.
    GameFlag::Set("", true);
    EXPECT_EQ(GameCounter::Add("", 5), 0);
    EXPECT_FALSE(GameFlag::Remove("A"));
    EXPECT_TRUE(GameProgress::LoadedFromStore());
    EXPECT_EQ(progress->writes, 0);

    GameFlag::Set("a", false);
    // 1 + INT_MAX stops at INT_MAX.
    EXPECT_EQ(GameCounter::Add("n", INT_MAX), INT_MAX);
    EXPECT_EQ(progress->writes, 2);
    EXPECT_EQ(progress->stored->ToJson(),
              R"({"flags":[{"name":"a","value":false}],"counters":[{"name":"n","value":2147483647}]})");

    GameProgress::ClearAll();
    EXPECT_FALSE(progress->stored);
    EXPECT_FALSE(GameProgress::LoadedFromStore());
}

TEST_F(Story, ABrokenStoreCostsOnlyWarnings) {
    progress->broken = names->broken = true;
    GameFlag::Set("旧", true);
    GameProgress::AttachStore(progress, true);
    GameFlag::Set("新", true);
    // The failed load emptied the progress, so the old flag is gone, while the new one stays in
    // memory although its write failed.
    EXPECT_EQ(GameFlag::GetAll(), (FlagMap{{"新", true}}));
    GameProgress::ClearAll();
    PlayerName::AttachStore(names, true);
    EXPECT_EQ(PlayerName::Set("小林"), "小林");
    PlayerName::Clear();

    // One warning for each failed load, write and delete, in the order of the calls above.
    EXPECT_THAT(game.log.Problems(),
                ElementsAre("[剧情进度] 从存档读进度失败（坏盘），这一局从零开始。",
                            "[剧情进度] 写进存档失败（坏盘）—— 进度还在内存里，这一局照常玩。",
                            "[剧情进度] 删掉存档里的进度失败（坏盘）。", "[主角名] 从存档读名字失败：坏盘",
                            "[主角名] 把名字写进存档失败：坏盘", "[主角名] 删掉存档里的名字失败：坏盘"));
}

TEST_F(Story, ThePreferenceStoresSurviveARestart) {
    GameProgress::SetUsePrefsCache(true);
    PlayerName::SetUsePrefsCache(true);
    GameFlag::Set("甲", true);
    GameFlag::Set("b", false);
    PlayerName::Set("小林");

    game.Restart();
    // A restart detaches the store too, so nothing is visible until the preferences are switched
    // on again.
    EXPECT_EQ(GameProgress::Describe(), "剧情进度： 标记 【无】；计数 【无】（未接存档）");
    GameProgress::SetUsePrefsCache(true);
    PlayerName::SetUsePrefsCache(true);
    EXPECT_EQ(GameProgress::Describe(),
              "剧情进度： 标记 b=假、甲=真；计数 【无】（存档：PrefsProgressStore） [读档过的]");
    EXPECT_EQ(PlayerName::Get(), "小林");

    Preferences::SetString("Velloran.GameProgress", "{坏");
    EXPECT_FALSE(GameProgress::ReloadFromStore());
    EXPECT_TRUE(game.log.Has("存档里的进度读不出来"));
}

TEST_F(Story, CrossRunFlagsAreKeptOnceEnabledAndOutliveANewGame) {
    // Set before the store is enabled, so it must not appear in the saved text.
    GameMetaFlag::Set("太早", true);
    GameMetaFlag::EnableRuntime();
    GameMetaFlag::Set(GameMetaFlag::EndingCompletedFlag, true);
    GameMetaFlag::Set("a=%\r\n", false);
    GameMetaFlag::Set("B", true);
    GameProgress::ClearAll();
    // One name=value line per flag, in byte order. The signs that would break a line apart (=, %,
    // CR and LF) are percent-escaped in the name.
    EXPECT_EQ(Preferences::GetString("Velloran.MetaFlags"), "B=1\na%3D%25%0D%0A=0\n结局.完成=1");

    const FlagMap before = GameMetaFlag::GetAll();
    game.Restart();
    GameMetaFlag::EnableRuntime();
    EXPECT_EQ(GameMetaFlag::GetAll(), before);

    GameMetaFlag::Clear();
    EXPECT_FALSE(Preferences::Has("Velloran.MetaFlags"));
}

TEST_F(Story, ACrossRunFlagThatCannotBeWrittenStaysInMemory) {
    std::filesystem::remove_all(game.Folders().persistent);
    // With a file in place of the folder, the preferences cannot be written.
    base::WriteFile(game.Folders().persistent, "a file where the folder should be");
    GameMetaFlag::EnableRuntime();
    GameMetaFlag::Set("x", true);
    EXPECT_TRUE(GameMetaFlag::Get("x"));
    EXPECT_TRUE(game.log.Has("[跨周目标记] 写入失败"));
}

TEST_F(Story, MalformedCrossRunLinesAreCountedAndTheRestKept) {
    // The first five lines are counted: no value, no name, 2, no equals sign, and yes. The blank
    // line is not. The later b wins, and spaces and CR around its value are ignored. %e9 decodes
    // to the character é, while the broken escapes %zz and %4 stay as typed.
    EXPECT_EQ(GameMetaFlag::Decode("a=\n=1\na=2\na\na=yes\n\r\nb=0\r\nb= 1 \n%41%e9%zz%4=0"), 5);
    EXPECT_EQ(GameMetaFlag::GetAll(), (FlagMap{{"b", true}, {"Aé%zz%4", false}}));
}

TEST_F(Story, ANameIsCleanedByCodePoint) {
    // The limit is 12 code points and applies before trimming: five spaces and seven letters use
    // it up in the second case. An emoji counts as one and is never cut in half. Angle brackets
    // and control characters are removed, while a space inside the name stays.
    const std::pair<std::string, std::string> cases[] = {
        {"abcdefghijklmnopqrst", "abcdefghijkl"},
        {"     abcdefghij", "abcdefg"},
        {"　 小 林　", "小 林"},
        {"<b>小\t\n\u0085林", "b小林"},
        {" <> ", ""},
        {"abcdefghijk😀😀", "abcdefghijk😀"},
        {"😀😀😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀😀😀😀"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(PlayerName::Sanitize(typed), kept);
}

TEST_F(Story, TheNameLoadsLazilyAndAnnouncesEverySet) {
    std::vector<std::string> shown;
    const auto watching = PlayerName::Changed.Subscribe([&](const std::string& name) { shown.push_back(name); });
    // Stored names are cleaned on loading as well. With false passed below, loading waits for the
    // first Get.
    names->stored = " <小林> ";
    PlayerName::AttachStore(names, false);
    EXPECT_EQ(PlayerName::Get(), "小林");
    PlayerName::Clear();
    EXPECT_THAT(shown, IsEmpty());

    PlayerName::Set("阿强");
    PlayerName::Set("阿强");
    // A blank name falls back to the default, which is announced but not saved: the stored name is
    // deleted, and writes stays at 2.
    EXPECT_EQ(PlayerName::Set("  "), "Un-a");
    EXPECT_THAT(shown, ElementsAre("阿强", "阿强", "Un-a"));
    EXPECT_EQ(names->writes, 2);
    EXPECT_FALSE(names->stored);
    EXPECT_FALSE(PlayerName::HasName());
}

}  // namespace
}  // namespace run
