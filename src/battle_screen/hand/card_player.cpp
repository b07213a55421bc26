/*
 * Carries a play from the screen to the deck and reports how it went. The guarded entry wraps the
 * plain one, which clears the selection, asks the deck whether the card can be played, then either
 * hands it over or refuses it, and finally refreshes the playable marks and the energy. A refusal
 * becomes a hint for the player, and an exception becomes a log entry. The same code builds the
 * context in which cards are asked about their choices.
 */
#include "battle_screen/hand/card_player.h"

#include "base/guarded.h"
#include "battle/deck/card_contexts.h"
#include "battle/deck/deck_manager.h"
#include "battle/units/combatant.h"
#include "battle_screen/hand/hand_side.h"
#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/hud_diagnostics.h"
#include "engine/scene/node.h"

namespace battle_screen {

using base::Format;
using battle::CardPlay;
using engine::Node;
using engine::Ref;

// A node without a Combatant is described by its name alone.
std::string DescribeTarget(Ref<Node> target) {
    if (!target) return "(不需要目标)";
    const auto unit = target->Get<battle::Combatant>();
    return unit ? Format("{}({})", target->Name(), unit->Faction()) : target->Name();
}

rules::CardPlayContext CardPlayer::BuildProbe(const rules::CardInstance& card, Ref<Node> target) const {
    // Without a player the screen's root stands in as the owner, so a context can still be built.
    rules::CardPlayContext::Facts facts = battle::FactsOf(_hud.Player() ? &_hud.Player()->Owner() : &_hud.Root(), card);
    facts.target = target;
    return rules::CardPlayContext(std::move(facts));
}

// A missing card or deck ends the play with a warning, before the selection is touched. Past that
// check both exist, which DescribePlay and the two branches rely on.
void CardPlayer::TryPlay(const CardPlay& play) {
    const auto deck = _hud.Deck();
    if (!play.card || !deck) {
        return _hud.Warn(Format("出牌被拦在入口：牌组={} 卡牌={}（界面引用丢了，检查接线自检那一段）",
                                deck ? deck->Name() : "【空】", play.card ? play.card->DisplayName() : "【空】"));
    }
    if (_hud.LogHud()) _hud.Info("尝试出牌：" + DescribePlay(play));
    // Must come before the outcome is known: it also empties the hint, and would wipe a refusal
    // that was already shown. It closes the pickers too, so `play` must not refer to state that
    // they clear.
    _side.selection.ClearSelection();
    if (deck->CanPlayCard(play.card, play.target)) {
        HandToDeck(play);
    } else {
        RefuseEarly(play);
    }
    // Whatever was redrawn during the play was told that no card can be played while one resolves.
    _side.row.RefreshHandPlayability();
    _hud.RefreshEnergy();
}

// The deck said no before the play began and gave no reason here, so the hint lists the usual
// ones.
void CardPlayer::RefuseEarly(const CardPlay& play) {
    _hud.Warn("出牌被牌组拒绝：" + DescribePlay(play));
    _hud.SetHint(Format("打不出「{}」（能量不够、目标不合法，或者现在不是出牌时机）。", play.card->DisplayName()));
}

void CardPlayer::HandToDeck(const CardPlay& play) {
    const auto deck = _hud.Deck();
    const std::string name = play.card->DisplayName();
    if (deck->PlayCard(play)) {
        _hud.Info(Format("出牌成功：「{}」　{}", name, _hud.Diagnostics().DescribeDeckState()));
    } else {
        // The deck can still refuse after CanPlayCard agreed. Its reason goes into the hint when
        // there is one; an empty reason gets the general sentence.
        const std::string reason = deck->LastPlayRejection();
        _hud.SetHint(reason.empty() ? Format("打不出「{}」（能量不够，或者目标不合法）。", name)
                                    : Format("打不出「{}」：{}", name, reason));
        if (_hud.LogHud()) {
            _hud.Warn(Format("出牌失败：「{}」目标={}{}", name, DescribeTarget(play.target),
                             reason.empty() ? "" : "　原因=" + reason));
        }
    }
    if (_hud.LogHud()) _hud.Info("出牌后的手牌：" + _hud.Diagnostics().DescribeHandSnapshot());
}

// Attempt yields the failure, or nothing when the play ran through. TryPlay accepts a play without
// a card, so the log line checks for null again.
void CardPlayer::PlayCardGuarded(const CardPlay& play) {
    const auto failure = base::Attempt([&] { TryPlay(play); });
    if (!failure) return;
    base::LogError("{}出牌路径抛异常，这次点击已作废：「{}」目标={}　{}", HudTag,
                   play.card ? play.card->DisplayName() : "null", DescribeTarget(play.target),
                   _hud.Diagnostics().DescribeDeckState());
    base::Log(base::LogLevel::Exception, failure->Text());
}

// Needs a card and a deck; TryPlay calls it only after checking both.
std::string CardPlayer::DescribePlay(const CardPlay& play) const {
    return Format("「{}」目标={} 需要目标={} 费用={}　{}", play.card->DisplayName(), DescribeTarget(play.target),
                  play.card->RequiresTarget(), _hud.Deck()->GetCurrentCost(play.card),
                  _hud.Diagnostics().DescribeDeckState());
}

}  // namespace battle_screen
