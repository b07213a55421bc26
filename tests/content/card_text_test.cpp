/*
 * Puts cards into real battles and compares what happens with what their texts promise. Begin
 * starts a battle, Arrange sets the player's parts to a Stage, and Observe notes the numbers
 * before and after as a Ledger; Difference and Summary turn two ledgers into a string to set
 * against the Promise from ReadCardText. Powers are measured with and without the power, so that
 * what remains is the power's own doing. One TestBattle serves a whole test, so a check that
 * fights has to call Begin first. The last tests compare texts alone, for upgrades and their
 * previews.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle_screen/hand/card_input.h"
#include "content/card_text_reader.h"
#include "encounters/rewards/offer_text.h"
#include "engine/assets/assets.h"
#include "rules/cards/text/card_display_resolver.h"
#include "rules/cyber/cyber_part_info.h"
#include "support/core/random_bot.h"
#include "support/core/test_battle.h"

namespace test {
namespace {

using enum PartState;
using rules::CardData;
using rules::CyberPartInfo;
using testing::IsEmpty;

/// Between them these make each condition on a card both hold and fail, and give each card something to act on. With
/// none, one, two and three parts liberated, a count that a text states cannot be off by one unseen.
const Stage PlayStages[] = {
    {{Silent, Silent, Silent, Empty, Silent, Empty}},
    {{Liberated, Liberated, Overheated, Silent, Liberated, Overheated}},
    {{Silent, Empty, Empty, Liberated, Empty, Liberated}},
    {{Liberated, Silent, Overheated, Empty, Silent, Empty}},
};
/// The hands stay silent, so that they can be liberated and overheated.
const Stage PowerStages[] = {
    {{Liberated, Liberated, Silent, Silent, Overheated, Overheated}},
    {{Liberated, Silent, Silent, Silent, Overheated, Empty}},
};

/// What the game prints on the card, and what its file says for that form when that reads otherwise.
std::vector<std::string> TextsOf(const rules::CardInstance& card) {
    // The result holds one or two texts, the printed one first. Equal texts are not repeated, so
    // that callers do not check the same words twice.
    std::vector<std::string> texts{PrintedText(card)};
    if (AuthoredText(card) != texts.front()) texts.push_back(AuthoredText(card));
    return texts;
}

/// Each up to its full stop.
std::vector<std::string> Sentences(const std::string& text) {
    std::vector<std::string> sentences;
    for (size_t begin = 0; begin < text.size();) {
        // Without a further full stop, find gives npos and min cuts that down to the end of the
        // text. "甲。乙" gives "甲" and "乙"; a text that ends in a full stop gets no empty sentence
        // after it, and an empty text gives no sentences.
        const size_t end = std::min(text.size(), text.find("。", begin));
        sentences.push_back(text.substr(begin, end - begin));
        begin = end + std::string_view("。").size();
    }
    return sentences;
}

// Starts from a copy of the later ledger, and operator[] adds a missing name at 0. A buff that
// stood at 2 before and is gone afterwards therefore comes out as -2 instead of being lost. Names
// without a change stay in the result with 0.
Ledger Difference(Ledger after, const Ledger& before) {
    for (const auto& [name, amount] : before) after[name] -= amount;
    return after;
}

/// "格挡+5 能量-1 "
std::string Summary(const Ledger& changes) {
    // Amounts of 0 are left out, so two ledgers that list different names still compare equal when
    // their real changes agree. The map keeps its names sorted, which gives equal changes the same
    // string.
    std::string text;
    for (const auto& [name, amount] : changes) {
        if (amount != 0) text += base::Format("{}{:+} ", name, amount);
    }
    return text;
}

class CardText : public testing::Test {
protected:
    /// A new battle with cards in every pile.
    void Begin() {
        // The battle before this one has to be won and given time to finish before Start is called
        // again. On the first call there is none to win.
        if (_begun) {
            _battle.Win();
            _battle.Wait(1);
        }
        _begun = true;
        // Cleared after the old battle has ended, so that a later look at Problems() concerns the
        // new battle alone.
        _battle.log.Clear();
        _battle.Start({Enemy().Health(500).Attacks(10), Enemy().Health(500)},
                      {.deck = std::vector<CardName>(10, "推诿"), .hand = {"铁饭碗", "掀桌"}});
        // This puts a card in the discard pile and leaves 铁饭碗 in the hand beside the card under
        // test.
        _battle.Deck().DiscardFromHand(_battle.InHand("掀桌"));
        _battle.SetEnergy(5);
    }

    // Expects a battle that Begin has just started. Empty parts get nothing, the others get their
    // assembly buff, and liberated or overheated ones get a second buff on top for Stage::Turns
    // turns. A silent part is thus one with the assembly buff alone.
    void Arrange(const Stage& stage) {
        for (const rules::CyberPart part : CyberPartInfo::All) {
            if (stage.Is(part, Empty)) continue;
            const std::string name = base::EnumName(part);
            _battle.BuffPlayer("义体/装配_" + name);
            if (stage.Is(part, Liberated)) _battle.BuffPlayer("义体/解放_" + name, Stage::Turns);
            if (stage.Is(part, Overheated)) _battle.BuffPlayer("义体/过热_" + name, Stage::Turns);
        }
    }

    // The names used here must match those that ReadCardText writes into a Promise, since the two
    // ledgers are compared by name.
    Ledger Observe() const {
        const battle::DeckManager& deck = _battle.Deck();
        const auto buffs = _battle.Player()->Buffs();
        Ledger now{
            {"生命", _battle.PlayerHealth()}, {"格挡", _battle.PlayerShield()},    {"能量", deck.Energy()},
            {"抽牌堆", deck.DrawPileCount()}, {"弃牌堆", deck.DiscardPileCount()}, {"消耗堆", deck.ExhaustPileCount()}};
        // The player's buffs enter the ledger by name, unlike those of the enemies further down. A
        // card that gives the player some other buff needs that buff added here, or the change
        // goes unseen.
        for (const char* buff : {"力量", "敏捷", "再生", "延迟格挡"}) now[buff] = _battle.PlayerStacks(buff);
        for (const rules::CyberPart part : CyberPartInfo::All) {
            const std::string name = base::EnumName(part);
            // Each of these names is a sum over the parts: with three parts assembled, "装配" stands
            // at three times the stacks of one.
            now["装配"] += _battle.PlayerStacks("义体/装配_" + name);
            now["解放回合"] += _battle.PlayerStacks("义体/解放_" + name);
            now["过热回合"] += _battle.PlayerStacks("义体/过热_" + name);
            now["速冷"] += _battle.PlayerStacks("义体/速冷_" + name);
            now["待计过热"] += buffs->PeekPendingOverheat(part);
        }
        for (const int index : {0, 1}) {
            const auto enemy = _battle.EnemyAt(index);
            now[enemy->Name() + " 生命"] = _battle.EnemyHealth(index);
            now[enemy->Name() + " 格挡"] = _battle.EnemyShield(index);
            // Whatever buff an enemy carries is entered under the enemy's and the buff's name. A
            // permanent buff counts by its stacks, another by the turns it has left.
            for (const auto& buff : enemy->Buffs()->Buffs()) {
                now[enemy->Name() + " " + buff->Data()->Name()] =
                    buff->IsPermanent() ? buff->Stacks() : buff->Duration();
            }
        }
        return now;
    }

    /// What the card says in the hand now, with no enemy under the pointer.
    std::string HandText(const Card& card) const {
        return rules::CardDisplayResolver::Describe(card, _battle.Deck().GetDisplayValue(card),
                                                    card->Data()->DescriptionFor(card->IsUpgraded()));
    }

    /// False when the card cannot be played on this stage. In the hand, the player is stronger and quicker, so that
    /// the numbers that the hand shows differ from the printed ones.
    bool ExpectPlayKeepsPromise(const std::string& name, const Stage& stage, bool readInHand = false) {
        // The order matters: the stage and the extra buffs must be in place before the hand text
        // is taken and the legal plays are asked for, as both are meant to reflect them.
        Begin();
        Arrange(stage);
        if (readInHand) {
            _battle.BuffPlayer("力量", 2);
            _battle.BuffPlayer("敏捷", 2);
        }
        const Card card = _battle.Give(name);
        const std::vector<std::string> texts = readInHand ? std::vector{HandText(card)} : TextsOf(*card);
        const auto plays = LegalPlays(_battle.Deck(), card);
        if (plays.empty()) {
            // A card that names the parts it needs is refused only for lack of them.
            for (const std::string& text : texts) {
                // On the first of PlayStages no part is liberated, so a card that needs two may be
                // refused there. On the second, three are, and a refusal fails because 3 < 2 is
                // false. A text that names no number of parts gives 0 and lets any refusal pass.
                const int needed = ReadCardText(text, {card}, stage, Moment::Play, readInHand).liberatedPartsNeeded;
                EXPECT_TRUE(needed == 0 || stage.Count(Liberated) < needed)
                    << text << " on stage " << &stage - PlayStages;
            }
            return false;
        }

        // The promises are read before the card is played, so that nothing the play does can find
        // its way into them.
        std::vector<std::pair<std::string, Promise>> promises;
        for (const std::string& text : texts) {
            promises.emplace_back(text, ReadCardText(text, plays.front(), stage, Moment::Play, readInHand));
        }
        // Taken once the card has been given and the stage is set, so the difference covers the
        // play alone, including the energy spent and the pile in which the card ends up.
        const Ledger before = Observe();
        EXPECT_TRUE(_battle.Deck().PlayCard(plays.front()));
        Ledger after = Observe();
        // The earlier ledger has no such names, so each keyword that the card has comes out as +1
        // and its text must promise it. A keyword that the card lacks gives 0, which Summary
        // drops.
        after.insert({{"保留", card->IsRetained()}, {"虚无", card->IsEthereal()}, {"固有", card->IsInnate()}});
        for (const auto& [text, promise] : promises) {
            SCOPED_TRACE(text);
            // Words that the reader does not know fail the test here, even if the changes happen
            // to agree.
            EXPECT_EQ(promise.notUnderstood, "");
            EXPECT_GE(stage.Count(Liberated), promise.liberatedPartsNeeded);
            EXPECT_EQ(Summary(Difference(after, before)), Summary(promise.changes))
                << "on stage " << &stage - PlayStages;
        }
        EXPECT_THAT(_battle.log.Problems(), IsEmpty());
        return true;
    }

    /// What the moment changes in a battle in which the power, if any, was played first.
    Ledger ChangesAt(Moment moment, const Stage& stage, const std::string& power = {}) {
        // The power is played before the stage is arranged, and the energy is set after both.
        // Whatever playing the power or setting up the parts does thus lies before the first
        // ledger, and its cost does not show.
        Begin();
        if (!power.empty()) _battle.GiveAndPlay(power);
        Arrange(stage);
        _battle.SetEnergy(3);
        const Ledger before = Observe();
        // The hands must be silent on the stage, as those of PowerStages are, so that this buff
        // brings about a real change of state.
        if (moment == Moment::Liberation) _battle.BuffPlayer("义体/解放_手部", 2);
        if (moment == Moment::Overheat) _battle.BuffPlayer("义体/过热_手部", 2);
        if (moment == Moment::NextRound) _battle.EndTurn();
        if (moment == Moment::Strike) _battle.GiveAndPlay("敲键盘");
        return Difference(Observe(), before);
    }

    /// Base and upgraded.
    std::vector<std::string> NamesOfCards(const std::function<bool(const CardData&)>& wanted) const {
        // Each card that is wanted gives two names, its own and the same with "+". A filter that
        // matches nothing fails the test, which would otherwise loop over no cards and pass.
        std::vector<std::string> names;
        for (const CardData* card : engine::Assets::LoadAll<CardData>("Cards")) {
            if (wanted(*card)) names.insert(names.end(), {card->Name(), card->Name() + "+"});
        }
        EXPECT_FALSE(names.empty());
        return names;
    }

    TestBattle _battle;

private:
    // Tells Begin whether there is a battle to finish first.
    bool _begun = false;
};

// ExpectPlayKeepsPromise returns whether the card was played, and the sum counts those stages. A
// card refused on all four would have kept no promise at all, so at least one play is required.
TEST_F(CardText, EveryCardDoesWhatItSaysWhenPlayed) {
    for (const std::string& name : NamesOfCards([](const CardData& card) { return !card.unplayable; })) {
        SCOPED_TRACE(name);
        int played = 0;
        for (const Stage& stage : PlayStages) played += ExpectPlayKeepsPromise(name, stage);
        EXPECT_GT(played, 0);
    }
}

// Here the text is the one in the hand, where strength and quickness of 2 are already counted in,
// so the reader must not add them again.
TEST_F(CardText, EveryCardDoesWhatTheHandSaysWhenPlayed) {
    for (const std::string& name : NamesOfCards([](const CardData& card) { return !card.unplayable; })) {
        SCOPED_TRACE(name + " in the hand");
        int played = 0;
        for (const Stage& stage : PlayStages) played += ExpectPlayKeepsPromise(name, stage, true);
        EXPECT_GT(played, 0);
    }
}

TEST_F(CardText, EveryPowerDoesWhatItSaysWhenItsMomentComes) {
    const auto powers = NamesOfCards([](const CardData& card) { return card.kind == rules::CardKind::Power; });
    for (const Stage& stage : PowerStages) {
        for (const Moment moment : {Moment::Liberation, Moment::Overheat, Moment::NextRound, Moment::Strike}) {
            // What the moment does by itself, measured once for each stage and moment. If the next
            // round costs 10 health both with and without the power, the two cancel out and only
            // the power's share is left to compare.
            const Ledger withoutPower = ChangesAt(moment, stage);
            for (const std::string& name : powers) {
                const Card card = NewCard(name);
                std::optional<Ledger> changes;
                for (const std::string& text : TextsOf(*card)) {
                    const Promise promise = ReadCardText(text, {card}, stage, moment);
                    if (!promise.applies) continue;
                    // Filled on first need, so a power whose texts say nothing about this moment
                    // costs no battle, and one with two texts costs a single battle.
                    if (!changes) changes = Difference(ChangesAt(moment, stage, name), withoutPower);
                    EXPECT_EQ(Summary(*changes), Summary(promise.changes))
                        << name << ": " << text << " at " << base::EnumName(moment) << " on stage "
                        << &stage - PowerStages;
                }
            }
        }
    }
}

TEST_F(CardText, InTheHandEveryConditionThatHoldsIsMarkedAndNoOtherIs) {
    for (const std::string& name : NamesOfCards([](const CardData& card) { return !card.unplayable; })) {
        for (const Stage& stage : PlayStages) {
            Begin();
            Arrange(stage);
            const Card card = _battle.Give(name);
            const std::string inHand = HandText(card);
            const std::vector<std::string> shown = Sentences(inHand);
            const std::vector<std::string> printed = Sentences(PrintedText(*card));
            // Sentences are paired by their position, so a differing count has to stop the test
            // before the loop reads past the end of printed.
            ASSERT_EQ(shown.size(), printed.size()) << inHand;
            for (size_t index = 0; index < shown.size(); ++index) {
                // The condition is read from the printed sentence, while the marks are looked for
                // in the one from the hand.
                const std::optional<bool> holds =
                    ReadCardText(printed[index], {card}, stage, Moment::Play).conditionHolds;
                const bool inForce = shown[index].find("（已生效）") != std::string::npos;
                const bool countedIn = shown[index].find("（已计入）") != std::string::npos;
                SCOPED_TRACE(base::Format("{} on stage {}: {}", name, &stage - PlayStages, inHand));
                // This asks whether the sentence sets a condition at all; *holds then says whether
                // it is met. Either mark will do for one that is met. Without a condition, （已计入）
                // may still appear, but （已生效） may not.
                if (holds) {
                    EXPECT_EQ(inForce || countedIn, *holds);
                } else {
                    EXPECT_FALSE(inForce);
                }
            }
        }
    }
}

TEST_F(CardText, StatusCardsAreRefused) {
    for (const std::string& name : NamesOfCards([](const CardData& card) { return card.unplayable; })) {
        Begin();
        const Card card = _battle.Give(name);
        EXPECT_FALSE(_battle.Play(card)) << name;
        EXPECT_EQ(_battle.Deck().LastPlayRejection(), "这张牌无法打出（状态牌）。");
        EXPECT_EQ(card->Description(), card->IsEthereal() ? "无法打出。虚无。" : "无法打出。");
    }
}

// The hint is fetched while the card is still in the hand, then the turn ends and the exhaust pile
// shows what became of it. The comparison goes both ways: a hint that keeps silent about a card
// that is exhausted fails too.
TEST_F(CardText, TheHintOfAStatusCardSaysWhatBecomesOfItAtTheEndOfTheTurn) {
    for (const std::string& name : NamesOfCards([](const CardData& card) { return card.unplayable; })) {
        Begin();
        const Card card = _battle.Give(name);
        const std::string hint = battle_screen::StatusCardHint(*card);
        _battle.EndTurn();
        const bool exhausted =
            std::ranges::find(_battle.Deck().ExhaustPile(), card) != _battle.Deck().ExhaustPile().end();
        EXPECT_EQ(hint.find("会被消耗") != std::string::npos, exhausted) << hint;
        EXPECT_TRUE(hint.starts_with("「" + card->DisplayName() + "」是状态牌，打不出去")) << hint;
    }
}

TEST_F(CardText, EveryUpgradeShowsOnTheCard) {
    for (const CardData* data : engine::Assets::LoadAll<CardData>("Cards")) {
        // What a player can see of a card: its cost and its printed text. A change in either is
        // enough, so an upgrade that merely lowers the cost passes with the same text. Unplayable
        // cards are exempt.
        const auto face = [&](bool upgraded) {
            return std::pair(rules::CardInstance(data, upgraded).Cost(),
                             rules::CardDisplayResolver::DescribePrinted(data, upgraded));
        };
        EXPECT_TRUE(data->unplayable || face(true) != face(false)) << data->Name();
    }
}

TEST_F(CardText, EveryUpgradePreviewSaysWhatChanges) {
    std::vector<std::string> placeholders;
    for (const CardData* data : engine::Assets::LoadAll<CardData>("Cards")) {
        if (data->unplayable) continue;  // Status cards only ever come from enemies, never as an offer.
        // The two pairs are a base card offered while its upgrade is previewed, and a card offered
        // upgraded without a preview.
        for (const auto& [offeredUpgraded, previewing] : {std::pair(false, true), std::pair(true, false)}) {
            const std::string text = encounters::OfferText(*data, offeredUpgraded, previewing);
            // Gathered instead of failing at once, so that a single failure lists all the offers
            // that show the note.
            if (text.find(encounters::UpgradeWithoutTextNote) != std::string::npos) placeholders.push_back(text);
        }
    }
    EXPECT_THAT(placeholders, IsEmpty());
}

}  // namespace
}  // namespace test
