/*
 * Plays a battle through the screen, making one decision per call. Act and GiveUp both wait a
 * frame until the HUD is ready, then clear whatever lies on top before they go on: a buff's
 * description, the pause page, a picker. Act asks the greedy policy for a play and drags its card;
 * if that opens a picker, a later call answers it from the remembered play.
 */
#include "support/game/bot_fighter.h"

#include "battle_screen/cards/card_view.h"
#include "battle_screen/screen/battle_hud_screen.h"
#include "battle_screen/units/buff_tooltip_view.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "rules/cyber/cyber_part.h"
#include "support/core/greedy_policy.h"

namespace test {
namespace {

using battle_screen::BattleHudScreen;
using engine::Ref;

/// Empty until the screen takes input.
Ref<BattleHudScreen> ReadyHud() {
    const Ref<BattleHudScreen> hud = BattleHudScreen::Live();
    return hud && hud->IsFullyShown() && hud->Deck() && !hud->IsIntentGateUp() ? hud : nullptr;
}

/// The card picker's row for the play's chosen card; empty when it has none.
std::string CardRow(const battle::DeckManager& deck, const battle::CardPlay& play) {
    const rules::CardPtr& chosen = play.chosenHandCard ? play.chosenHandCard : play.chosenDiscardCard;
    rules::CardList rows = play.chosenHandCard ? deck.Hand() : deck.DiscardPile();
    // The played card is taken out before the rows are counted: with A, B and C in hand, playing B
    // and choosing C gives Hand_1.
    std::erase(rows, play.card);
    const auto row = std::ranges::find(rows, chosen);
    return row == rows.end() ? "" : base::Format("Hand_{}", row - rows.begin());
}

std::string PartRow(const battle::CardPlay& play) {
    return play.hasPart ? base::Format("Part_{}", static_cast<int>(play.part)) : "";
}

}  // namespace

void BotFighter::Act() {
    const Ref<BattleHudScreen> hud = ReadyHud();
    if (!hud) return _hands.Game().Step();
    if (CloseBuffDescription()) return;
    if (hud->IsPausePageOpen()) {
        _hands.Press("PausePage/Panel/Resume");
    } else if (!AnswerPicker(*hud)) {
        _play = greedy::ChoosePlay(*hud->Deck()).value_or(battle::CardPlay{});
        // A play without a card means that the policy found nothing to play, so the turn ends.
        _play.card ? DragCard(*hud) : void(_hands.Press("NextTurn"));
    }
}

void BotFighter::GiveUp() {
    const Ref<BattleHudScreen> hud = ReadyHud();
    if (!hud) return _hands.Game().Step();
    if (CloseBuffDescription()) return;
    if (hud->IsPausePageOpen()) {
        _hands.Press("PausePage/Panel/ReturnToMenu");
    } else if (!AnswerPicker(*hud)) {
        // This only opens the pause page; a later call finds it open and presses its way to the
        // menu.
        _hands.Press("Pause");
    }
}

bool BotFighter::CloseBuffDescription() {
    // Its dim layer covers the whole screen until a click closes it.
    using battle_screen::BuffTooltipView;
    return BuffTooltipView::IsOpen() &&
           _hands.Press(base::Format("{}/{}", BuffTooltipView::RootObjectName, BuffTooltipView::DimObjectName));
}

bool BotFighter::AnswerPicker(const BattleHudScreen& hud) {
    const bool parts = static_cast<bool>(_hands.Game().Find("PartPicker"));
    if (!parts && !_hands.Game().Find("HandPicker")) return false;
    // Taking the play clears it, so a second picker after the same drag finds no choice and is
    // cancelled.
    const battle::CardPlay play = std::exchange(_play, {});
    const std::string row = parts ? PartRow(play) : CardRow(*hud.Deck(), play);
    _hands.Press(std::string(parts ? "PartPicker/" : "HandPicker/") + (row.empty() ? "Cancel" : row));
    return true;
}

void BotFighter::DragCard(const BattleHudScreen& hud) {
    // The play zone serves for plays without a target, and for a target that no slot shows.
    Target destination = hud.Hand().playZone.WorldRect().Centre();
    for (const auto& slot : hud.EnemyViews()) {
        if (_play.target && slot->Target() == _play.target) destination = slot;
    }
    Ref<battle_screen::CardView> card;
    for (const auto& view : hud.Hand().row.CardViews()) {
        if (view->Card() == _play.card) card = view;
    }
    _hands.Drag(card, destination);
}

}  // namespace test
