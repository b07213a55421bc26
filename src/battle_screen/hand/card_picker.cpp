/*
 * Runs the choice of one card on which a played card works, taken from the hand or the discard
 * pile. Opening builds one row per candidate and shows a panel that is kept between uses; a pick
 * comes back as an index, is turned into a card and goes to the card player. When no row can be
 * chosen, the panel stays closed, and the card is either played without a choice or explained by a
 * hint. The card in play, the source flag and the list of choices are shared by these steps.
 */
#include "battle_screen/hand/card_picker.h"

#include "base/format.h"
#include "battle/deck/deck_manager.h"
#include "battle_screen/hand/hand_side.h"
#include "battle_screen/screen/hud_context.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_play_context.h"

namespace battle_screen {

using base::Format;
using rules::CardPtr;

// Built at the first opening and reused afterwards. The callbacks capture `this`, so the picker
// must not move while the panel lives.
PickerPanel& CardPicker::EnsureHandPicker() {
    if (_panel) return *_panel;
    return _panel.emplace(_hud, _side.row,
                          PickerPanel::Design{.name = "HandPicker",
                                              .title = "选择一张手牌",
                                              .rowPrefix = "Hand_",
                                              .maxRows = HandPickerMaxRows,
                                              .picked = [this](int choice) { HandleHandPicked(choice); },
                                              .cancelled = [this] { CloseHandPicker(); }});
}

void CardPicker::OpenCardPicker(CardPtr card, bool fromDiscard) {
    const auto deck = _hud.Deck();
    if (!card || !deck) return;
    // Set before anything below, because HandleNothingToChoose and SourceName read it.
    _handPickerIsDiscard = fromDiscard;
    const rules::CardPlayContext probe = _side.player.BuildProbe(*card, {});

    _handChoices.clear();
    std::vector<PickerPanel::Choice> rows;
    for (const CardPtr& choice : fromDiscard ? deck->DiscardPile() : deck->Hand()) {
        // The card being played is no candidate for its own choice.
        if (!choice || choice == card) continue;
        // Both lists grow together, so a row's index is also its index here. Cards that may not be
        // chosen are listed too, with their flag false; dropping them from one list alone would
        // make a click pick the wrong card.
        _handChoices.push_back(choice);
        rows.push_back(
            {Format("{}（{} 费）", choice->DisplayNameWithUpgrade(), deck->GetCurrentCost(choice)),
             fromDiscard ? card->CanSelectDiscardCard(probe, choice) : card->CanSelectHandCard(probe, choice)});
    }
    const int choosable = PickerPanel::CountChoosable(rows);
    if (choosable == 0) return HandleNothingToChoose(card, probe);

    _handPickCard = card;
    EnsureHandPicker().Show((fromDiscard ? "选择要从弃牌堆取回的牌：" : "选择要消耗的手牌：") + card->DisplayName(),
                            std::move(rows));
    _hud.Info(Format("打开选牌面板（{}）：「{}」（可选 {}/{}）", SourceName(), card->DisplayName(), choosable,
                     _handChoices.size()));
}

// Closes the picker first, since it may still be open for another card. A discard choice that is
// optional lets the card be played at once; otherwise the card's own reason becomes the hint, with
// a general sentence when it gives none.
void CardPicker::HandleNothingToChoose(const CardPtr& card, const rules::CardPlayContext& probe) {
    CloseHandPicker();
    const std::string name = card->DisplayName();
    if (_handPickerIsDiscard && card->DiscardChoiceOptional(probe)) {
        _hud.Info(Format("「{}」没有可选的弃牌，而它不必选：直接打出。", name));
        return _side.player.PlayCardGuarded({card});
    }
    std::string hint = card->WhyNotPlayable(probe);
    if (hint.empty()) {
        hint = _handPickerIsDiscard ? Format("「{}」现在没有可以从弃牌堆取回的牌。", name)
                                    : Format("「{}」现在没有可以选的手牌。", name);
    }
    _hud.SetHint(hint);
    _hud.Info(Format("「{}」在{}里没有可选的牌：{}", name, SourceName(), hint));
}

void CardPicker::CloseHandPicker() {
    _handPickCard = nullptr;
    if (_panel) _panel->Hide();
}

void CardPicker::HandleHandPicked(int choice) {
    // An index outside the list becomes null, which only closes the picker.
    const CardPtr chosen =
        choice >= 0 && choice < base::Count(_handChoices) ? _handChoices[static_cast<size_t>(choice)] : nullptr;
    // Taken before the picker closes, because closing clears `_handPickCard`. The source flag
    // survives closing and still tells below which field of the play to fill.
    battle::CardPlay play{_handPickCard};
    CloseHandPicker();
    if (!chosen || !play.card) return;
    // The hand may have changed while the picker was open.
    if (!_handPickerIsDiscard && !_side.row.IsCardInHand(chosen)) return _hud.SetHint("选中的那张牌已经不在手里了。");

    _hud.Info(
        Format("「{}」选了{}里的「{}」。", play.card->DisplayName(), SourceName(), chosen->DisplayNameWithUpgrade()));
    (_handPickerIsDiscard ? play.chosenDiscardCard : play.chosenHandCard) = chosen;
    _side.player.PlayCardGuarded(play);
}

const char* CardPicker::SourceName() const {
    return _handPickerIsDiscard ? "弃牌堆" : "手牌";
}

}  // namespace battle_screen
