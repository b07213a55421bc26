/*
 * Pins down the random numbers of a run, from the raw SplitMix64 stream up to the calls that game
 * code makes. RunRandom derives one stream per purpose from the master seed, and battles get
 * streams of their own that can be replayed. RandomManager owns the run's RunRandom within a
 * scene, and RngSource forwards draws to it or copes without one. Stream positions can be
 * captured, restored, or staged for a run that is yet to be created.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/scene/node.h"
#include "run/random/random_manager.h"
#include "run/random/rng_source.h"
#include "run/state/run_state.h"
#include "support/core/test_core.h"

namespace run {
namespace {

using enum RandomPurpose;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SplitMix64, GivesThePublishedOutputs) {
    SplitMix64Stream stream(1234567);
    for (const uint64_t expected : {6457827717110365317u, 3203168211198807973u, 9817491932198370423u,
                                    4593380528125082431u, 16408922859458223821u}) {
        EXPECT_EQ(stream.NextUInt64(), expected);
    }
}

// Saved runs and shared seeds depend on these very numbers.
TEST(SplitMix64, DrawsAndSeedsNeverChange) {
    SplitMix64Stream stream(1234567);
    EXPECT_EQ(stream.NextInt(0, 10), 3);
    // An empty or reversed range returns the lower bound without drawing.
    EXPECT_EQ(stream.NextInt(5, 5), 5);
    EXPECT_EQ(stream.NextInt(7, 3), 7);
    // The width of this range does not fit in an int, so it must be computed in a wider type.
    EXPECT_EQ(stream.NextInt(INT_MIN, INT_MAX), -1401687933);
    // A float holds 24 bits exactly, hence a numerator over 2 to the power of 24.
    EXPECT_EQ(stream.NextFloat(), 8928956.0f / 16777216);
    std::vector list{1, 2, 3, 4, 5};
    stream.Shuffle(list);
    EXPECT_THAT(list, ElementsAre(1, 3, 5, 4, 2));
    // The position moves by Gamma per draw. Two integers, one float and four swaps for five items
    // make 7; the two degenerate ranges add none.
    EXPECT_EQ(stream.State(), 1234567 + 7 * SplitMix64Stream::Gamma);

    EXPECT_EQ(SplitMix64Stream::DeriveSeed(42, 2, 0, false), 0xa9e9fc68352379b2u);
    EXPECT_EQ(SplitMix64Stream::DeriveSeed(-1, 2, 0, false), 0xf6e479d704ad4b62u);
    EXPECT_EQ(SplitMix64Stream::DeriveSeed(42, 8, 3, true), 0x38faf5278f92bdb9u);
}

class Randomness : public testing::Test {
protected:
    // The extra fields are pasted right after the class name, so they must begin with a comma.
    // Doubled braces are literal braces to Format.
    engine::Ref<RandomManager> LoadSceneWithManager(std::string_view fields = "") {
        game.LoadScene(
            "Floor", base::Format(R"([{{"name": "随机数", "components": [{{"class": "RandomManager"{}}}]}}])", fields));
        return RandomManager::Instance();
    }

    test::TestCore game;
};

TEST_F(Randomness, ABattleReplaysWhileTheRunGoesOn) {
    RunRandom random(42);
    random.BeginBattle(3);
    const uint64_t battleStart = SplitMix64Stream::DeriveSeed(42, 8, 3, true);
    EXPECT_EQ(random.GetStream(Combat).State(), battleStart);
    random.Value01(Combat);
    random.Value01(CardReward);

    // Starting the same battle again rewinds the combat stream, while the card reward stream keeps
    // the one draw it has made.
    random.BeginBattle(3);
    EXPECT_EQ(random.GetStream(Combat).State(), battleStart);
    EXPECT_EQ(random.GetStream(CardReward).State(),
              SplitMix64Stream::DeriveSeed(42, 2, 0, false) + SplitMix64Stream::Gamma);

    random.EndBattle();
    EXPECT_EQ(random.GetStream(Combat).State(), SplitMix64Stream::DeriveSeed(42, 8, 0, false));
    // Only the card reward stream is captured: battle draws are not part of the run's saved
    // positions.
    EXPECT_THAT(random.CaptureStates(), ElementsAre(testing::Field(&RunStreamStateSnapshot::purpose, 2)));
    EXPECT_THROW(random.GetStream(static_cast<RandomPurpose>(13)), std::out_of_range);
}

TEST_F(Randomness, OnlyWellFormedPositionsAreRestored) {
    RunRandom random(42);
    // A position is exactly sixteen characters of plain hex. Prefixes, signs, inner blanks and an
    // all-blank text are refused.
    for (const char* hex : {"", "00000000000000a", "000000000000000ab", "00000000000000ag", "0x000000000000ab",
                            "-0000000000000ab", "+0000000000000ab", "0000000 000000ab", "                "}) {
        EXPECT_EQ(random.RestoreStates(StreamStates{{2, hex}}), 0) << hex;
    }
    const std::string one = "0000000000000001";
    // Three rows are accepted. Purposes -1 and 13 do not exist, and 8 is the combat stream, which
    // is not restored. For purpose 2 the later row wins; its 13 digits and three outer blanks make
    // up the sixteen characters.
    const StreamStates states{
        {-1, one}, {13, one}, {8, one}, {3, "FFFFFFFFFFFFFFFF"}, {2, one}, {2, " 00000000000aB \t"}};
    EXPECT_EQ(random.RestoreStates(states), 3);
    // No list at all returns -1 and leaves the streams alone, whereas an empty list returns 0 and
    // clears them.
    EXPECT_EQ(random.RestoreStates(std::nullopt), -1);
    EXPECT_EQ(random.CaptureStates(), (StreamStates{{2, "00000000000000ab"}, {3, "ffffffffffffffff"}}));
    EXPECT_EQ(random.RestoreStates(StreamStates{}), 0);
    EXPECT_THAT(random.CaptureStates(), IsEmpty());
}

TEST_F(Randomness, StagedPositionsWaitForTheFirstRunWithTheirSeed) {
    const StreamStates states{{2, "00000000000000ab"}};
    EXPECT_TRUE(RunRandom::StageRestore(42, states));
    // A run with another seed neither takes the staged positions nor uses them up; the first run
    // with seed 42 does.
    EXPECT_THAT(RunRandom(41).CaptureStates(), IsEmpty());
    EXPECT_EQ(RunRandom(42).CaptureStates(), states);
    EXPECT_THAT(RunRandom(42).CaptureStates(), IsEmpty());

    RunRandom::StageRestore(42, states);
    // Seed 0 is refused, and the refusal also discards what was staged before.
    EXPECT_FALSE(RunRandom::StageRestore(0, states));
    EXPECT_FALSE(RunRandom::HasStagedRestore());
}

TEST_F(Randomness, ASeedIsFreshThenCarriedUnlessItIsFixed) {
    // The source answers 0 twice, which would read as "no seed".
    RandomManager::SetSeedSource([calls = 0]() mutable { return ++calls < 3 ? 0 : 774 + calls; });
    // The third answer is 774 + 3 = 777, the first one that is not 0.
    EXPECT_EQ(LoadSceneWithManager()->Seed(), 777);
    const float firstDraw = RngSource::Value01(CardReward);

    EXPECT_EQ(LoadSceneWithManager()->Seed(), 777);
    // The reloaded manager keeps the seed but begins its streams afresh, so the first draw
    // repeats.
    EXPECT_EQ(RngSource::Value01(CardReward), firstDraw);

    LoadSceneWithManager(R"(, "useFixedSeed": true)");
    EXPECT_EQ(RunState::MasterSeed(), 12345);
}

TEST_F(Randomness, ASecondManagerStandsDown) {
    const auto first = LoadSceneWithManager();
    const auto second = engine::Node::Create("另一个")->Add<RandomManager>();
    // The second manager is removed with the next step, and Instance must still return the first.
    game.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(RandomManager::Instance(), first);
    EXPECT_TRUE(game.log.Has("场景里已经有 RandomManager 了"));
}

TEST_F(Randomness, AManagerWithoutARunStartsOneAtTheFirstDraw) {
    const auto manager = LoadSceneWithManager(R"(, "startRunOnWake": false)");
    // Ending a battle needs no random numbers, so it must not start a run.
    manager->EndBattle();
    EXPECT_FALSE(manager->HasRun());
    RngSource::Value01(Combat);
    EXPECT_TRUE(RunState::HasMasterSeed());
    EXPECT_EQ(game.log.Count("还没有开局就被请求随机数"), 1);
}

TEST_F(Randomness, AQuestionWithOneAnswerTakesNoDraw) {
    const auto manager = LoadSceneWithManager();
    EXPECT_EQ(RngSource::PickIndex(CardReward, 0), -1);
    EXPECT_EQ(RngSource::PickIndex(CardReward, 1), 0);
    EXPECT_EQ(RngSource::Range(CardReward, 4, 4), 4);
    EXPECT_FALSE(RngSource::Chance(CardReward, 0));
    EXPECT_TRUE(RngSource::Chance(CardReward, 1));
    // Streams that were never drawn from are left out of the capture, so an empty one proves that
    // none of the calls above drew.
    EXPECT_THAT(manager->Random()->CaptureStates(), IsEmpty());

    const uint64_t before = manager->Random()->GetStream(CardReward).State();
    // Asked directly, the manager does draw even for a single choice; the shortcut belongs to
    // RngSource.
    EXPECT_EQ(manager->PickIndex(CardReward, 1), 0);
    EXPECT_NE(manager->Random()->GetStream(CardReward).State(), before);
}

TEST_F(Randomness, WithoutAManagerDrawsGoOnAfterOneError) {
    RandomManager::SetSeedSource([] { return -1; });
    std::vector single{1};
    // A single card needs no shuffling, so the absent manager goes unnoticed.
    RngSource::ShuffleCards(single);
    EXPECT_THAT(game.log.Errors(), IsEmpty());

    // The seed -1 is read as an unsigned 32-bit number, which gives 4294967295.
    SplitMix64Stream expected(4294967295);
    EXPECT_EQ(RngSource::Value01(Combat), expected.NextFloat());
    // Both purposes share one temporary stream, so this is its second value, not the first again.
    EXPECT_EQ(RngSource::Value01(ShopStock), expected.NextFloat());
    EXPECT_THAT(game.log.Errors(), ElementsAre(testing::HasSubstr("临时流（种子 -1）")));
}

}  // namespace
}  // namespace run
