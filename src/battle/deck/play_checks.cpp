/*
 * Decides whether a card may be played, and settles the cost and targets if it may. `CheckPlay`
 * runs the checks in a fixed order and stops at the first objection: the moment, the energy, the
 * targets, the card's kind, the player's choice and last the card's own rules. The early steps
 * fill the facts that the later ones read through a context, so they can't be reordered freely.
 * Two lighter tests at the end answer yes or no without giving a reason.
 */
#include "battle/deck/play_checks.h"

#include <optional>

#include "battle/deck/card_contexts.h"
#include "battle/deck/deck_manager.h"
#include "battle/deck/deck_text.h"
#include "battle/fight/fight_manager.h"
#include "battle/units/battle_text.h"
#include "battle/units/combatant.h"
#include "engine/scene/node.h"

namespace battle {
namespace {

using base::Format;
using rules::CardPlayContext;
using rules::TargetMode;
using Objection = std::optional<PlayRefusal>;

bool IsPaused(const DeckManager& deck) {
    // Without a fight this is false; `IsUnderWay` is the test that turns such a play down.
    return deck.Fight() && deck.Fight()->IsPaused();
}

bool IsUnderWay(const DeckManager& deck) {
    const BattleState state = deck.Fight() ? deck.Fight()->State() : BattleState::NotStarted;
    return state == BattleState::PlayerTurn || state == BattleState::EnemyTurn;
}

/// Living or dead.
engine::Ref<Combatant> EnemyOn(engine::Ref<engine::Node> target) {
    const engine::Ref<Combatant> unit = BattleText::ToCombatant(target);
    return unit && unit->IsEnemy() ? unit : nullptr;
}

bool IsKnown(TargetMode mode) {
    // Relies on `None` and `DiscardCard` being the ends of the enum. A mode added after
    // `DiscardCard` counts as unknown, and its cards are refused, until this bound moves.
    return mode >= TargetMode::None && mode <= TargetMode::DiscardCard;
}

/// A refusal whose log line begins with the card's name.
PlayRefusal Refuse(const CardPlay& play, std::string_view because, std::string forPlayer = {},
                   base::LogLevel level = base::LogLevel::Warning) {
    return {Format("「{}」{}", play.card->DisplayName(), because), std::move(forPlayer), level};
}

Objection CheckMoment(const DeckManager& deck, const CardPlay& play) {
    // Must come first, because `Refuse` and the later checks dereference the card.
    if (!play.card) return PlayRefusal{"PlayCard 收到了 null 卡牌。"};
    if (!deck.IsInHand(play.card)) return Refuse(play, "不在手牌里，无法打出。");
    if (deck.IsResolvingCard()) return PlayRefusal{"正在结算一张牌的途中又打出了另一张牌，已忽略。"};
    if (IsPaused(deck))
        return PlayRefusal{"战斗暂停中，PlayCard 被拒绝（恢复后才能出牌）。", "战斗暂停中，恢复后才能出牌。"};
    if (!IsUnderWay(deck)) return PlayRefusal{"战斗不在进行中，无法出牌。"};
    return std::nullopt;
}

Objection CheckEnergy(const DeckManager& deck, const CardPlay& play, int cost) {
    // Having exactly the cost is enough: a cost of 3 passes with 3 energy and is refused with 2.
    if (cost <= deck.Energy()) return std::nullopt;
    return PlayRefusal{Format("能量不足：「{}」需要 {}，当前 {}。", play.card->DisplayName(), cost, deck.Energy())};
}

/// Fills in the targets of `facts`.
Objection BuildTargets(const DeckManager& deck, const CardPlay& play, CardPlayContext::Facts& facts) {
    const TargetMode mode = play.card->Targeting();
    if (!IsKnown(mode))
        return PlayRefusal{.logLine = Format("未知的目标模式 {}。", mode), .level = base::LogLevel::Error};

    if (mode == TargetMode::AllEnemies) {
        if (!deck.Fight()) return PlayRefusal{"没有 FightManager，无法确定敌人列表。"};
        // Only living enemies are added. If none is alive, nothing is added and the play is still
        // not refused here.
        for (const engine::Ref<Combatant>& enemy : deck.Fight()->Enemies()) {
            if (enemy && enemy->IsAlive()) facts.targets.emplace_back(&enemy->Owner());
        }
        return std::nullopt;
    }
    if (mode == TargetMode::SingleEnemy) {
        const engine::Ref<Combatant> enemy = EnemyOn(play.target);
        if (!enemy) return Refuse(play, "需要指定一个敌人目标。");
        if (!enemy->IsAlive()) return PlayRefusal{Format("目标 {} 已经阵亡了。", enemy->Name())};
    }
    // In the remaining modes the caster is the target, and whatever node the play named is
    // ignored.
    facts.target = mode == TargetMode::SingleEnemy ? play.target : facts.caster;
    facts.targets = {facts.target};
    return std::nullopt;
}

Objection CheckAllowed(DeckManager& deck, const CardPlay& play) {
    if (play.card->IsUnplayable()) {
        return Refuse(play, "是不可打出的状态牌，本次点击被忽略。", "这张牌无法打出（状态牌）。", base::LogLevel::Info);
    }
    // This question may lift a limit that has run out, which is why the deck is not const here.
    if (!deck.IsPlayLimited(play.card->Kind())) return std::nullopt;
    const std::string kind = KindName(deck.PlayLimitKindThisTurn());
    const int limit = deck.PlayLimitCountThisTurn();
    return Refuse(
        play,
        Format("被「限制出牌」拒绝：本回合已打出 {} 张{}（上限 {}）。", deck.LimitedCardsPlayedThisTurn(), kind, limit),
        Format("本回合只能打出 {} 张{}。", limit, kind));
}

Objection CheckChoice(const DeckManager& deck, const CardPlay& play, const CardPlayContext& context) {
    switch (play.card->Targeting()) {
        case TargetMode::Part:
            if (play.hasPart || play.card->PartChoiceOptional(context)) break;
            return Refuse(play, "需要先选一个部位才能打出。", "需要先选一个部位。");
        case TargetMode::DiscardCard:
            // A chosen card that has left the pile is refused even where the choice is optional.
            // Only a play with no choice at all goes on to ask the card whether it can do without.
            if (play.chosenDiscardCard && !deck.IsInDiscardPile(play.chosenDiscardCard)) {
                return Refuse(play, "选中的牌已经不在弃牌堆里了。", "选中的那张牌已经不在弃牌堆里了。");
            }
            if (play.chosenDiscardCard || play.card->DiscardChoiceOptional(context)) break;
            return Refuse(play, "需要先从弃牌堆里选一张牌才能打出。", "需要先从弃牌堆里选一张牌。");
        case TargetMode::HandCard:
            // Unlike a part or a discarded card, a hand card can't be waived by the card.
            if (!play.chosenHandCard) return Refuse(play, "需要先选一张手牌才能打出。", "需要先选一张手牌。");
            if (deck.IsInHand(play.chosenHandCard)) break;
            return Refuse(play, "选中的手牌已经不在手牌里了。", "选中的那张牌已经不在手里了。");
        default: break;
    }
    return std::nullopt;
}

Objection AskCard(const CardPlay& play, const CardPlayContext& context) {
    // An empty reason means no objection. Otherwise the player gets the card's text as it is, and
    // the log line puts the card's name before it.
    const std::string reason = play.card->WhyNotPlayable(context);
    if (reason.empty()) return std::nullopt;
    return Refuse(play, "现在打不出去：" + reason, reason);
}

}  // namespace

std::variant<PlayRefusal, PlayTerms> CheckPlay(DeckManager& deck, const CardPlay& play) {
    if (const Objection objection = CheckMoment(deck, play)) return *objection;

    // The card is dereferenced here, so `CheckMoment` must have passed. The cost is read once, and
    // the energy check and the returned terms share that number.
    PlayTerms terms{deck.GetCurrentCost(play.card), FactsOf(&deck.Owner(), *play.card)};
    if (play.hasPart) terms.facts.part = play.part;
    terms.facts.handCard = play.chosenHandCard;
    if (const Objection objection = CheckEnergy(deck, play, terms.cost)) return *objection;
    if (const Objection objection = BuildTargets(deck, play, terms.facts)) return *objection;
    if (const Objection objection = CheckAllowed(deck, play)) return *objection;

    // Built only after the targets and choices are in the facts, since the optional-choice
    // questions and the card's own veto are answered from this context.
    const CardPlayContext context(terms.facts);
    if (const Objection objection = CheckChoice(deck, play, context)) return *objection;
    if (const Objection objection = AskCard(play, context)) return *objection;
    return terms;
}

bool IsAffordableNow(const DeckManager& deck, const CardPtr& card) {
    // The null test has to precede the cost lookup. Play limits, targets and the card's own
    // objections are not consulted, so true here doesn't promise that `CheckPlay` will agree.
    if (!card || card->IsEmpty() || deck.IsResolvingCard() || IsPaused(deck)) return false;
    return deck.IsPlayerTurnActive() && IsUnderWay(deck) && deck.Energy() >= deck.GetCurrentCost(card);
}

bool FitsTarget(const rules::CardInstance& card, engine::Ref<engine::Node> target) {
    // Only a single-enemy card cares about the node. For the other known modes, every target fits,
    // even an empty one.
    if (card.Targeting() != TargetMode::SingleEnemy) return IsKnown(card.Targeting());
    const engine::Ref<Combatant> enemy = EnemyOn(target);
    return enemy && enemy->IsAlive();
}

}  // namespace battle
