/*
 * Moves the cards of one battle between draw pile, hand, discard pile and exhaust pile. Draw
 * refills an empty draw pile from the discard pile, and cards leave the hand through the two Move
 * helpers, except in ExhaustHand and for played powers. Since events and buff hooks can move cards
 * in the middle of an operation, loops run over copies of the hand and test again where a card is.
 * The helpers do not raise HandChanged; the operations that call them do, once their moves are
 * done.
 */
#include "battle/deck/battle_piles.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "battle/deck/card_contexts.h"
#include "battle/deck/deck_manager.h"
#include "battle/log/battle_trace.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_container.h"
#include "rules/relics/boss_relic_shuffle_guard.h"
#include "run/random/rng_source.h"

namespace battle {
namespace {

std::string DescribeCleanUp(int discarded, int retained, int exhausted) {
    std::string text = base::Format("弃掉 {} 张手牌", discarded);
    if (retained > 0) text += base::Format("（其中 {} 张因「保留」留在手里）", retained);
    if (exhausted > 0) text += base::Format("（另有 {} 张因「虚无」被消耗）", exhausted);
    return text;
}

std::string_view WhyDrawFellShort(bool handFull) {
    return handFull ? "（少抽的原因：手牌到上限，超出的牌留在抽牌堆）"
                    : "（少抽的原因：抽牌堆和弃牌堆都空了，无牌可抽就中止）";
}

}  // namespace

const DeckPile& BattlePiles::Zone(CardZone zone) const {
    switch (zone) {
        case CardZone::DrawPile: return _drawPile;
        case CardZone::DiscardPile: return _discardPile;
        case CardZone::ExhaustPile: return _exhaustPile;
        // The hand, and also any value that names no zone.
        default: return _hand;
    }
}

DeckPile& BattlePiles::Zone(CardZone zone) {
    return const_cast<DeckPile&>(std::as_const(*this).Zone(zone));
}

CardList BattlePiles::AllCards() const {
    CardList cards;
    for (const DeckPile* pile : {&_drawPile, &_hand, &_discardPile, &_exhaustPile}) {
        cards.insert(cards.end(), pile->Cards().begin(), pile->Cards().end());
    }
    return cards;
}

void BattlePiles::Reset(CardList cards) {
    _drawPile = _discardPile = _exhaustPile = _hand = {};
    _shuffleCount = 0;
    // A retention asked for in the last battle must not spare the first hand of this one.
    _retainHandAtTurnEnd = false;
    _drawPile.AddRangeBottom(std::move(cards));
}

// Has to come after the last shuffle, which would scatter the innate cards again. Both groups keep
// their order: with innate cards X and Y, the pile A, X, B, Y becomes X, Y, A, B.
void BattlePiles::MoveInnateCardsToTop() {
    CardList cards = _drawPile.TakeAll();
    const auto others =
        std::stable_partition(cards.begin(), cards.end(), [](const CardPtr& card) { return card->IsInnate(); });
    // Counted before the list is moved away, as the iterators are of no use afterwards.
    const auto innateCount = static_cast<size_t>(others - cards.begin());
    _drawPile.AddRangeBottom(std::move(cards));
    if (innateCount == 0) return;
    base::LogInfo("[DeckManager] {} 固有牌 {} 张已放到抽牌堆顶部（保证进起手）。", _deck.Name(), innateCount);
}

bool BattlePiles::IsHandFull() const {
    return _hand.Count() >= _deck.HandLimit();
}

int BattlePiles::Draw(int count) {
    const auto trace = BattleTrace::Call("DeckManager.DrawCards()");
    int drawn = 0;
    // Counts only the cards this call draws, not those that listeners draw meanwhile. With 2 cards
    // in the draw pile, 4 in the discard pile and room in the hand, a request for 5 takes 2,
    // reshuffles, takes 3 and leaves 1.
    for (; drawn < count && !IsHandFull(); ++drawn) {
        if (_drawPile.IsEmpty() && !TryReshuffleDiscardIntoDraw()) break;
        // Whoever heard of the shuffle may have drawn in turn.
        if (_drawPile.IsEmpty() || IsHandFull()) break;
        EnterHand(_drawPile.DrawTop());
    }
    // Raised once for the whole draw, whereas CardDrawn comes for each card.
    if (drawn > 0) _deck.HandChanged.Raise();
    BattleTrace::Result("请求 {} 张，实际抽到 {} 张，手牌 {}/{}{}", count, drawn, _hand.Count(), _deck.HandLimit(),
                        drawn < count ? WhyDrawFellShort(IsHandFull()) : "");
    return drawn;
}

void BattlePiles::EnterHand(CardPtr card) {
    // The card is in the hand before anyone hears of it, so handlers find it there. The hand limit
    // is not tested here; that is up to the callers.
    _hand.AddBottom(card);
    _deck.CardDrawn.Raise(card);
    if (rules::BuffContainer* buffs = _deck.Buffs()) buffs->TriggerCardDrawn(HookContextOf(&_deck.Owner(), *card));
}

bool BattlePiles::TryReshuffleDiscardIntoDraw() {
    if (_discardPile.IsEmpty()) return false;
    // Moved before the shuffle is attempted, so that a refused shuffle still leaves cards to draw,
    // in the order they had in the discard pile.
    _drawPile.AddRangeBottom(_discardPile.TakeAll());
    ShuffleDrawPile();
    return true;
}

void BattlePiles::ShuffleDrawPile() {
    const auto trace = BattleTrace::Call("DeckManager.ShuffleDrawPile()");
    // Covers reshuffles during a draw as well as shuffles asked for directly. A refused one keeps
    // the order, is not counted and is announced to neither buffs nor listeners.
    if (!rules::BossRelicShuffleGuard::TryConsumeShuffle()) {
        rules::BossRelicShuffleGuard::LogSkipped();
        BattleTrace::Result("本回合的洗牌次数已经用完 → 本次洗牌被跳过（牌没有被清掉，抽牌不受影响）");
        return;
    }
    _drawPile.Shuffle([](CardList& cards) { run::RngSource::ShuffleCards(cards); });
    ++_shuffleCount;
    if (rules::BuffContainer* buffs = _deck.Buffs()) buffs->TriggerShuffle();
    _deck.Shuffled.Raise();
    BattleTrace::Result("抽牌堆 {} 张已洗（本场第 {} 次）", _drawPile.Count(), _shuffleCount);
}

void BattlePiles::DiscardHand() {
    const auto trace = BattleTrace::Call("DeckManager.DiscardHand()");
    // Reading the flag also clears it, so it spares one hand only. The whole hand stays, ethereal
    // cards included, and HandChanged is not raised.
    if (std::exchange(_retainHandAtTurnEnd, false)) {
        base::LogInfo("[DeckManager] 「解放（眼部）」生效：本回合保留 {} 张手牌（不进弃牌堆）。", _hand.Count());
        return;
    }
    if (_hand.IsEmpty()) return;

    int discarded = 0;
    int retained = 0;
    int exhausted = 0;
    // A copy, because the moves below and the handlers of CardExhausted change the hand during the
    // loop.
    const CardList hand = _hand.Cards();
    // Goes from the last card to the first: a hand of A, B, C enters the discard pile as C, B, A.
    for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
        const CardPtr& card = *it;
        // Tested before retention, so a card with both traits is exhausted.
        if (card->IsEthereal()) {
            // The helper's bool adds 0 for a card that a listener has already taken from the hand.
            exhausted += MoveToExhaustPile(card, CardExhaustCause::Ethereal);
        } else if (card->IsRetained()) {
            ++retained;
        } else {
            discarded += MoveToDiscardPile(card);
        }
    }
    BattleTrace::Result(DescribeCleanUp(discarded, retained, exhausted));
    _deck.HandChanged.Raise();
}

void BattlePiles::PutAwayPlayed(CardPtr card) {
    if (card->Kind() == rules::CardKind::Power) {
        // The power enters no pile, so AllCards no longer lists it for the rest of the battle.
        _hand.Remove(card);
        BattleTrace::Result("能力牌打出后从本场移除（不进任何牌堆）");
    } else if (card->Exhaust()) {
        MoveToExhaustPile(card, CardExhaustCause::Exhaust);
    } else {
        MoveToDiscardPile(card);
    }
    _deck.HandChanged.Raise();
}

bool BattlePiles::MoveToDiscardPile(CardPtr card) {
    // Without this test, a card that had already left the hand would end up in two piles.
    if (!_hand.Remove(card)) return false;
    _discardPile.AddBottom(std::move(card));
    return true;
}

bool BattlePiles::MoveToExhaustPile(CardPtr card, CardExhaustCause cause) {
    if (!_hand.Remove(card)) return false;
    _exhaustPile.AddBottom(card);
    // Comes after the card has entered the exhaust pile, so handlers see the finished move.
    NotifyCardExhausted(std::move(card), cause);
    return true;
}

void BattlePiles::NotifyCardExhausted(CardPtr card, CardExhaustCause cause) {
    _deck.CardExhausted.Raise(card, cause);
    if (rules::BuffContainer* buffs = _deck.Buffs()) buffs->TriggerCardExhausted(HookContextOf(&_deck.Owner(), *card));
}

bool BattlePiles::ExhaustHandCard(CardPtr card) {
    if (!MoveToExhaustPile(std::move(card), CardExhaustCause::Exhaust)) return false;
    _deck.HandChanged.Raise();
    return true;
}

void BattlePiles::ExhaustHand() {
    if (_hand.IsEmpty()) return;
    const CardList hand = _hand.Cards();
    for (const CardPtr& card : hand) {
        // Cards stay in the hand while they are announced, so one missing here was moved by a
        // handler and is left where it went.
        if (!_hand.Contains(card)) continue;
        _exhaustPile.AddBottom(card);
        NotifyCardExhausted(card, CardExhaustCause::Exhaust);
    }
    // One by one, because a card that a listener drew meanwhile is in no other pile.
    for (const CardPtr& card : hand) _hand.Remove(card);
    _deck.HandChanged.Raise();
}

bool BattlePiles::DiscardFromHand(CardPtr card) {
    if (!MoveToDiscardPile(std::move(card))) return false;
    _deck.HandChanged.Raise();
    return true;
}

bool BattlePiles::RetrieveFromDiscard(CardPtr card) {
    // The hand limit comes first, because Remove already takes the card out and a refusal after it
    // would lose the card.
    if (IsHandFull() || !_discardPile.Remove(card)) return false;
    AddToHand(std::move(card));
    return true;
}

CardPtr BattlePiles::RetrieveRandomFromDiscard() {
    if (IsHandFull() || _discardPile.IsEmpty()) return nullptr;
    // Holds its own pointer to the card, since the pile gives up its entry before the card is
    // returned.
    const CardPtr card = _discardPile.Item(run::RngSource::PickIndex(run::RandomPurpose::Combat, _discardPile.Count()));
    return RetrieveFromDiscard(card) ? card : nullptr;
}

// Ignores the hand limit, so the hand can grow beyond it; Draw then stops at once.
void BattlePiles::AddToHand(CardPtr card) {
    if (!card) return;
    EnterHand(std::move(card));
    _deck.HandChanged.Raise();
}

int BattlePiles::PushStatusCards(const rules::CardData* definition, int count) {
    if (!definition || count <= 0) return 0;
    // Each copy is a card of its own. They start at the bottom and stay there if the shuffle is
    // refused.
    for (int i = 0; i < count; ++i) _drawPile.AddBottom(rules::MakeCard(definition));
    ShuffleDrawPile();
    _deck.HandChanged.Raise();
    base::LogInfo("[DeckManager] 往抽牌堆塞入「{}」x{} 并重洗（现在抽牌堆 {} 张）。", definition->DisplayName(), count,
                  _drawPile.Count());
    return count;
}

}  // namespace battle
