/*
 * Sets up a small battle from a string of part states and reads the result back in the same
 * notation, so that card tests can be written as tables. Define turns shorthand fields into a JSON
 * asset and loads it, GiveNew puts such a card in the hand, and Parts, Selectable and TextOf
 * report what a test compares. ExpectPlays runs that whole path once per case on a fresh bench.
 * Its arithmetic rests on the starting values that the constructor sets.
 */
#include "rules/cards/card_table.h"

#include "base/text.h"
#include "rules/cards/text/card_display_resolver.h"
#include "rules/cyber/cyber_part_info.h"

namespace test {

using rules::CyberPart;
using rules::CyberPartInfo;

namespace {

// Part names come from formatting the enum, so 装配 with the eye gives 义体/装配_眼部. The Buffs/ prefix
// is left to the caller, because BuffPlayer takes the path without it and JSON fields need it.
std::string PartBuff(std::string_view kind, CyberPart part) {
    return base::Format("义体/{0}_{1}", kind, part);
}

std::string AsJson(std::string_view fields) {
    std::string json(fields);
    for (const std::string kind : {"装配", "解放", "过热", "速冷"}) {
        std::vector<std::string> paths;
        paths.reserve(CyberPartInfo::All.size());
        for (CyberPart part : CyberPartInfo::All) paths.push_back("'Buffs/" + PartBuff(kind, part) + "'");
        json = base::ReplaceAll(json, "$" + kind, "[" + base::Join(paths, ",") + "]");
    }
    // Quotes are replaced last because the expanded lists above are written with single quotes
    // too. An apostrophe inside a card text would also become a quote and break the JSON.
    return base::ReplaceAll(json, "'", "\"");
}

}  // namespace

CardBench::CardBench(std::string_view parts)
    : TestBattle({Enemy(), Enemy()}, {.deck = std::vector<CardName>(5, "敲键盘"), .hand = {"推诿"}}) {
    // The position of a word selects the part, so "-" has to hold the place of a part that is
    // skipped.
    int index = 0;
    for (const std::string& state : base::Split(parts, " ")) {
        const CyberPart part = CyberPartInfo::All.at(index++);
        if (state.empty() || state == "-") continue;
        BuffPlayer(PartBuff("装配", part));
        // Assembly goes on first and stays underneath: "L2" gives 装配 and then 解放 with '2' - '0' =
        // 2 stacks. Turns are a single digit, and any first letter but L means overheated.
        if (state != "s") BuffPlayer(PartBuff(state[0] == 'L' ? "解放" : "过热", part), state[1] - '0');
    }
    SetEnergy(3);
}

// The counter gives each definition on a bench its own asset name, so a later card does not
// overwrite an earlier one.
const rules::CardData* CardBench::Define(std::string_view mechanic, std::string_view fields) {
    const std::string name = base::Format("试验牌{0}", ++_defined);
    WriteAsset("Cards/" + name + ".json",
               AsJson(base::Format("{{'class': '{0}CardData'{1}{2}}}", mechanic, fields.empty() ? "" : ",", fields)));
    return LoadCard(name);
}

Card CardBench::GiveNew(std::string_view mechanic, std::string_view fields, bool upgraded) {
    const Card card = Give(Define(mechanic, fields));
    card->SetIsUpgraded(upgraded);
    return card;
}

std::string CardBench::Parts() const {
    const auto buffs = Player()->Buffs();
    std::vector<std::string> states;
    for (CyberPart part : CyberPartInfo::All) {
        std::string state;
        // Both marks are written if a part has both buffs, as in "L2O1", so such a state cannot
        // pass for a plain liberation.
        if (const auto buff = CyberPartInfo::FindLiberation(buffs, part)) state += base::Format("L{0}", buff->Stacks());
        if (const auto buff = CyberPartInfo::FindOverheat(buffs, part)) state += base::Format("O{0}", buff->Stacks());
        if (state.empty()) state = CyberPartInfo::HasAssembly(buffs, part) ? "s" : "-";
        states.push_back(state);
    }
    while (!states.empty() && states.back() == "-") states.pop_back();
    return base::Join(states, " ");
}

rules::CardPlayContext CardBench::Asking(const Card& card, std::optional<CyberPart> part) const {
    return rules::CardPlayContext({.caster = &Player()->Owner(), .part = part, .isUpgraded = card->IsUpgraded()});
}

std::string CardBench::Selectable(const Card& card) const {
    std::string names;
    for (CyberPart part : CyberPartInfo::All) {
        if (card->CanSelectPart(Asking(card), part)) names += CyberPartInfo::ShortOf(part);
    }
    return names;
}

std::string CardBench::TextOf(const Card& card, std::optional<int> hoveredEnemy) const {
    // Without a hovered enemy the target is null, and the numbers then leave out what an enemy's
    // buffs would change.
    const auto shown = Deck().GetDisplayValue(card, hoveredEnemy ? &EnemyAt(*hoveredEnemy)->Owner() : nullptr);
    return rules::CardDisplayResolver::Describe(card, shown, card->Data()->DescriptionFor(card->IsUpgraded()));
}

void ExpectPlays(const std::vector<CardCase>& cases) {
    for (const CardCase& play : cases) {
        SCOPED_TRACE(base::Format("{0}{1} {{{2}}} on [{3}] {4} {5}", play.mechanic, play.upgraded ? "+" : "",
                                  play.fields, play.parts, play.playerBuff, play.firstEnemyBuff));
        CardBench bench(play.parts);
        // Building the bench has just applied the liberations, so the turn's flag is cleared here
        // while the buffs stay.
        if (play.liberatedEarlier) bench.Player()->Buffs()->SetLiberatedThisTurn(false);
        if (!play.playerBuff.empty()) bench.BuffPlayer(play.playerBuff, 2);
        if (!play.firstEnemyBuff.empty()) bench.BuffEnemy(0, play.firstEnemyBuff);

        EXPECT_TRUE(bench.Play(bench.GiveNew(play.mechanic, play.fields, play.upgraded), {.part = play.choice}));

        EXPECT_EQ(100 - bench.EnemyHealth(0), play.expect.damage);
        EXPECT_EQ(100 - bench.EnemyHealth(1), play.expect.secondEnemyDamage);
        EXPECT_EQ(bench.PlayerShield(), play.expect.shield);
        // The bench starts with 3 energy and a card costs 1 by default, so 2 is the level that
        // counts as no gain. A card played for free shows as 1.
        EXPECT_EQ(bench.Energy() - 2, play.expect.energy);
        // The played card has left the hand, so the one 推诿 is what remains before any draw.
        EXPECT_EQ(bench.Deck().HandCount() - 1, play.expect.drawn);
        // An empty expectation means unchanged, so a case that starts with parts cannot expect
        // them all to vanish. The parts of a case need to be written without trailing "-", as
        // Parts() drops those.
        EXPECT_EQ(bench.Parts(), play.expect.parts.empty() ? play.parts : play.expect.parts);
        EXPECT_THAT(bench.log.Problems(), testing::IsEmpty());
    }
}

}  // namespace test
