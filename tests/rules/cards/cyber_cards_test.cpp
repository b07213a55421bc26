/*
 * Covers cards that assemble, liberate, overheat or cool parts, and the conditions that read those
 * states. Successful plays go through ExpectPlays as a string of parts before and after. Refusals
 * go through the deck, which checks a card before playing it and keeps the reason, while the
 * warnings are provoked by calling the card's own Play without that check. The last tests end
 * turns, because their effect shows up when a liberation runs out and the part overheats.
 */
#include "rules/cards/card_conditions.h"
#include "rules/cards/card_table.h"

namespace test {
namespace {

using namespace rules;
using enum CyberPart;
using testing::StartsWith;

/// The fields of a fully wired part operation.
std::string Op(std::string_view op, std::string_view more = "'scope': 'Chosen'") {
    // The second argument is pasted between two commas, so it must hold at least one field and no
    // trailing comma. Passing it replaces the default scope rather than adding to it.
    return base::Format(
        "'targeting': 'Self', 'op': '{0}', {1}, 'liberationByPart': $解放, 'assemblyByPart': $装配, "
        "'overheatByPart': $过热",
        op, more);
}

const std::string All = "'scope': 'All'";
// Lets the operation work only while the skin is liberated, whichever part is operated on.
const std::string Gated = "'gateCondition': 'PartLiberated', 'gatePart': '皮肤'";

std::vector<CardCondition> MetConditions(engine::Ref<BuffContainer> buffs) {
    std::vector<CardCondition> met = base::EnumValues<CardCondition>();
    // The conditions that ask about a single part are asked about the eye, the first word in a
    // bench's parts.
    std::erase_if(met, [&](CardCondition condition) { return !CardConditions::IsMet(buffs, condition, 眼部); });
    return met;
}

TEST(CardConditions, FollowThePartsAndTheTurn) {
    using enum CardCondition;
    // No buff container reads as a body without parts. NotLiberatedThisTurn is not met then, so it
    // is no plain opposite of LiberatedThisTurn.
    EXPECT_THAT(MetConditions(nullptr), testing::ElementsAre(None, NoLiberated));
    CardBench bench("L2");
    const auto buffs = bench.Player()->Buffs();
    EXPECT_THAT(MetConditions(buffs),
                testing::ElementsAre(None, PartLiberated, LiberatedThisTurn, PartAssembled, AnyLiberated));
    // Two turns use up the L2. The eye stays assembled, and the liberation no longer counts as
    // this turn's.
    bench.EndTurn(2);
    EXPECT_THAT(MetConditions(buffs), testing::ElementsAre(None, PartAssembled, NoLiberated, NotLiberatedThisTurn));
}

// An operation on all parts skips those it does not fit: overheating "s L1 O1 s" leaves the
// liberated skin and the running overheat of the hand alone. The random case has one possible
// target, the skin, which makes its result certain. The gifts arrive even if no part can be
// operated on, as in the upgraded row with a closed gate: 5 block and 2 energy, and no card
// because the upgraded draw is 0.
TEST(PartOpCards, OperateOnThePartsInScope) {
    const std::string gifts =
        "'partOptional': true, 'block': 3, 'upgradedBlock': 5, 'energy': 1, 'upgradedEnergy': 2, "
        "'draw': 1, 'upgradedDraw': 0";
    ExpectPlays({
        {.mechanic = "PartOp", .fields = Op("Liberate"), .parts = "s s", .choice = 皮肤, .expect = {.parts = "s L2"}},
        {.mechanic = "PartOp",
         .fields = Op("Liberate", "'scope': 'Random', 'turns': 3"),
         .parts = "O1 s L1",
         .expect = {.parts = "O1 L3 L1"}},
        {.mechanic = "PartOp", .fields = Op("Assemble", All), .parts = "- L1", .expect = {.parts = "s L1 s s s s"}},
        {.mechanic = "PartOp", .fields = Op("Overheat", All), .parts = "s L1 O1 s", .expect = {.parts = "O2 L1 O1 O2"}},
        {.mechanic = "PartOp",
         .fields = Op("ClearOverheat"),
         .parts = "O3 O3",
         .choice = 眼部,
         .expect = {.parts = "s O3"}},
        {.mechanic = "PartOp", .fields = Op("ReduceOverheat", All), .parts = "O1 O3", .expect = {.parts = "s O2"}},
        {.mechanic = "PartOp", .fields = Op("OverheatLiberated", All), .parts = "L3 s", .expect = {.parts = "O2 s"}},
        {.mechanic = "PartOp", .fields = "'op': 'OverheatLiberated'", .parts = "L3", .choice = 眼部},
        {.mechanic = "PartOp",
         .fields = Op("Liberate", gifts),
         .playerBuff = "敏捷",
         .expect = {.shield = 5, .energy = 1, .drawn = 1}},
        {.mechanic = "PartOp",
         .fields = Op("Liberate", gifts + "," + Gated),
         .upgraded = true,
         .parts = "s s",
         .choice = 眼部,
         .expect = {.shield = 5, .energy = 2}},
        {.mechanic = "PartOp",
         .fields = Op("Liberate", Gated),
         .parts = "s L1",
         .choice = 眼部,
         .expect = {.parts = "L2 L1"}},
    });
}

// Cooling is an extra: with nothing overheated the card still gives its 8 block and leaves the
// liberated part as it is.
TEST(CyberCards, ChangeTheParts) {
    ExpectPlays({
        {.mechanic = "CyberAssemble", .fields = "'byPart': $装配", .choice = 手部, .expect = {.parts = "- - s"}},
        {.mechanic = "CyberLiberate",
         .fields = "'byPart': $解放, 'liberationTurns': 3",
         .parts = "s s",
         .choice = 眼部,
         .expect = {.parts = "L3 s"}},
        {.mechanic = "WormSpread",
         .fields = "'liberationByPart': $解放",
         .parts = "s",
         .choice = 眼部,
         .expect = {.parts = "L2"}},
        {.mechanic = "BlockClearOverheat", .parts = "L1", .expect = {.shield = 8}},
        {.mechanic = "BlockClearOverheat",
         .fields = "'clearAll': true, 'upgradedBlock': 11",
         .upgraded = true,
         .parts = "O1 O2",
         .expect = {.shield = 11, .parts = "s s"}},
    });
}

TEST(CyberCards, CoolOneRandomPart) {
    CardBench bench("O2 L2 O2");
    bench.Play(bench.GiveNew("BlockClearOverheat"));
    // Either overheated part may be picked, so both results pass. Cooling both, or touching the
    // liberated skin between them, would not.
    EXPECT_THAT(bench.Parts(), testing::AnyOf("s L2 O2", "O2 L2 s"));
}

// The bench has a part in each state: eye and spine silent, skin liberated, hand overheated, leg
// and heart not assembled. The spine is missing from the second answer because that card has an
// asset for the eye alone. The last two offer nothing, one because it works on all parts without a
// choice, the other because the liberated skin closes its gate.
TEST(CyberCards, OfferOnlyThePartsTheyCanWorkOn) {
    CardBench bench("s L2 O2 - s");
    EXPECT_EQ(bench.Selectable(bench.GiveNew("CyberAssemble", "'byPart': $装配")), "腿心");
    EXPECT_EQ(bench.Selectable(bench.GiveNew("CyberLiberate", "'byPart': ['Buffs/义体/解放_眼部']")), "眼");
    EXPECT_EQ(bench.Selectable(bench.GiveNew("WormSpread", "'liberationByPart': $解放")), "眼手脊");
    EXPECT_EQ(bench.Selectable(bench.GiveNew("PartOp", Op("Overheat"))), "眼脊");
    EXPECT_EQ(bench.Selectable(bench.GiveNew("PartOp", Op("OverheatLiberated"))), "皮");
    EXPECT_EQ(bench.Selectable(bench.GiveNew("PartOp", Op("Liberate", All))), "");
    EXPECT_EQ(bench.Selectable(bench.GiveNew("PartOp", Op("Liberate", "'gateCondition': 'NoLiberated'"))), "");
}

// Without a choice the reason is about the body as a whole or the part that stands in the way;
// with one it is about that part. The byPart lists go by position, so [null, 装配_皮肤] leaves the eye
// without an asset and offers the skin.
TEST(CyberCards, TellThePlayerWhyNot) {
    const struct {
        const char* mechanic;
        std::string fields;
        const char* parts;
        std::optional<CyberPart> choice;
        // The beginning of the message. Some end at an opening bracket, which leaves the rest of
        // the message unchecked.
        const char* refusal;
    } cases[] = {
        {"PartOp", "", "s", {}, "这张牌的义体资产一个都没接上（"},
        {"PartOp", Op("Liberate", Gated), "s", {}, "没有任何可以解放的义体部位"},
        {"PartOp", Op("Assemble"), "s s s s s s", {}, "六个部位都装着义体了"},
        {"PartOp", Op("Overheat"), "O1", {}, "没有可以过热的义体"},
        {"PartOp", Op("ReduceOverheat"), "s", 眼部, "眼部现在没有在过热。"},
        {"PartOp", Op("OverheatLiberated"), "s L1", 眼部, "眼部现在不能被这样操作（前置条件不满足）。"},
        {"CyberAssemble", "", "", {}, "这张牌一个部位的装配资产都没接上（"},
        {"CyberAssemble", "'byPart': [null, 'Buffs/义体/装配_皮肤']", "s s", {}, "皮肤已经装着义体了"},
        {"CyberLiberate", "'byPart': ['Buffs/义体/解放_眼部']", "s s", 皮肤, "「皮肤」没有配解放资产（"},
        {"CyberLiberate", "'byPart': $解放", "s O2", 皮肤, "皮肤正在过热中（还剩 2 回合），无法解放。"},
        {"CyberLiberate", "'byPart': $解放", "L1 O2", {}, "眼部已经在解放中"},
        {"CyberLiberate", "'byPart': $解放", "- - O2", {}, "没有可以解放的义体：装着的手部正在过热中（还剩 2 回合）。"},
        {"CyberLiberate", "'byPart': $解放", "- O1 - - - O2", {}, "没有可以解放的义体：装着的皮肤、心脏都正在过热中。"},
        {"CyberLiberate", "'byPart': $解放", "- L1 O2", {}, "皮肤已经在解放中"},
        {"CyberLiberate", "'byPart': $解放", "", {}, "眼部还没有义体（先用「义体装配」给它装一个）。"},
        {"WormSpread", "'liberationByPart': $解放", "L1 s", 眼部, "眼部现在既不能解放，也没有过热可攒。"},
        {"WormSpread", "'liberationByPart': $解放", "L1", {}, "没有任何可以处理的义体部位"},
    };
    for (const auto& refused : cases) {
        CardBench bench(refused.parts);
        EXPECT_FALSE(bench.Play(bench.GiveNew(refused.mechanic, refused.fields), {.part = refused.choice}));
        EXPECT_THAT(bench.Deck().LastPlayRejection(), StartsWith(refused.refusal));
    }
}

TEST(CyberCards, WarnWhenTheChosenPartRefusesDuringThePlay) {
    // The first row spells out its tuple type so that the braced rows after it can convert to the
    // same one.
    for (const auto& [mechanic, fields, warning] : {
             std::tuple<const char*, std::string, const char*>{"PartOp", Op("Liberate"),
                                                               "义体操作「解放」没能作用于眼部"},
             {"CyberAssemble", "'byPart': $装配", "「义体装配」没能装上眼部"},
             {"CyberLiberate", "'byPart': $解放", "「义体解放」没能挂上眼部的解放"},
             {"ConditionalBlock", "'liberationEnabled': true, 'byPart': $解放", "「防御性工作」的解放没能挂上"},
             {"DrawConditional", "'liberationEnabled': true, 'byPart': $解放, 'condition': 'None'",
              "「可选解放一个义体」没能挂上"},
         }) {
        // An overheated eye defeats all five cards: it is already assembled, and it cannot be
        // liberated while it overheats.
        CardBench bench("O2");
        const Card card = bench.GiveNew(mechanic, fields);
        // Playing through the deck would refuse some of these cards beforehand, so the card is
        // played directly to reach the point where the buff fails to go on.
        card->Play(bench.Asking(card, 眼部));
        EXPECT_EQ(bench.log.Count(warning), 1) << mechanic;
        EXPECT_EQ(bench.Parts(), "O2");
    }
}

TEST(WormSpread, MovesTheTurnsLeftToThePartsNextOverheat) {
    CardBench bench("O3 O1");
    const CardData* worm = bench.Define("WormSpread", "'liberationByPart': $解放, 'liberationTurns': 1");
    bench.GiveAndPlay(worm, {.part = 眼部});
    // The first worm takes the 3 turns of overheat off the eye and keeps them for later.
    EXPECT_EQ(bench.Parts(), "s O1");
    bench.GiveAndPlay(worm, {.part = 眼部});
    bench.EndTurn();
    // The second worm liberated the eye for 1 turn. As that ends, the eye overheats for the usual
    // 2 turns plus the 3 kept ones, 5 in all, while the skin's O1 has simply run out.
    EXPECT_EQ(bench.Parts(), "O5 s");
}

// The card liberates the eye and the hand and marks them for a shorter overheat, 1 turn instead of
// 2. The skin was liberated before the play, gets no mark and overheats for the full 2. With an
// empty list of marks all three get 2, and the two unmarked parts share one warning.
TEST(ForceTeamBuilding, ShortensTheOverheatOfThePartsItLiberatedOrWarnsOnce) {
    for (const auto& [marks, afterwards, warnings] : {std::tuple{"$速冷", "O1 O2 O1", 0}, {"[]", "O2 O2 O2", 1}}) {
        CardBench bench("s L2 s");
        // The marks are put in as raw JSON, either a shorthand that Define expands afterwards or
        // an empty list.
        bench.Play(bench.GiveNew("ForceTeamBuilding",
                                 base::Format("'liberationByPart': $解放, 'nextOverheatByPart': {0}", marks)));
        EXPECT_EQ(bench.Parts(), "L2 L2 L2");
        bench.EndTurn(2);
        EXPECT_EQ(bench.Parts(), afterwards);
        EXPECT_EQ(bench.log.Count("「强制团建」没有接上"), warnings);
    }
}

}  // namespace
}  // namespace test
