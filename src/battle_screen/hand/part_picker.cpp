/*
 * Asks for a body part before a card is played. Opening stores the card, target and cancel rule in
 * `_choice` and lists the parts with those the card accepts marked choosable. A pick or a cancel
 * takes that choice back, which also closes the panel, and the card then goes to the player, with
 * or without a part. If no part can be chosen, the panel stays closed and the card is played or a
 * hint explains why not.
 */
#include "battle_screen/hand/part_picker.h"

#include <algorithm>

#include "base/format.h"
#include "battle/deck/card_play_pipeline.h"
#include "battle_screen/hand/hand_side.h"
#include "battle_screen/screen/hud_context.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_play_context.h"
#include "rules/cyber/cyber_part_info.h"

namespace battle_screen {

using base::Format;
using engine::Node;
using engine::Ref;
using rules::CardPtr;
using rules::CyberPart;
using rules::CyberPartInfo;

// Built at the first opening and reused afterwards, so a battle that never needs the picker
// creates no widgets for it.
PickerPanel& PartPicker::EnsurePartPicker() {
    if (_panel) return *_panel;
    // The index leads straight back into `CyberPartInfo::All` because `OpenPartPicker` adds a row
    // for each part in that same order, unchoosable ones included. Leaving any out there would
    // make row 2 mean a different part here.
    const auto picked = [this](int row) { HandlePartPicked(CyberPartInfo::All.at(static_cast<size_t>(row))); };
    return _panel.emplace(_hud, _side.row,
                          PickerPanel::Design{.name = "PartPicker",
                                              .title = "选择一个部位",
                                              .rowPrefix = "Part_",
                                              .maxRows = rules::CyberPartCount,
                                              .modal = true,
                                              .picked = picked,
                                              .cancelled = [this] { HandlePartPickCancelled(); }});
}

bool PartPicker::NeedsPartPicker(const CardPtr& card, Ref<Node> target) const {
    if (!card) return false;
    const rules::CardPlayContext probe = _side.player.BuildProbe(*card, target);
    return card->NeedsPartChoice(probe) &&
           std::ranges::any_of(CyberPartInfo::All, [&](CyberPart part) { return card->CanSelectPart(probe, part); });
}

void PartPicker::OpenPartPicker(CardPtr card, Ref<Node> target, bool playOnCancel) {
    if (!card) return;
    _choice = {card, target, playOnCancel};
    const rules::CardPlayContext probe = _side.player.BuildProbe(*card, target);
    std::vector<PickerPanel::Choice> rows;
    rows.reserve(CyberPartInfo::All.size());
    for (const CyberPart part : CyberPartInfo::All) {
        rows.push_back({CyberPartInfo::NameOf(part), card->CanSelectPart(probe, part)});
    }
    const int choosable = PickerPanel::CountChoosable(rows);
    // Taking the choice also hides a panel still open for an earlier card.
    if (choosable == 0) return HandleNothingToChoose(TakeChoice(), probe);

    // The two would lie on top of each other.
    _side.cardPicker.CloseHandPicker();
    EnsurePartPicker().Show("选择要操作的部位：" + card->DisplayName(), rows);
    _hud.Info(Format("打开部位面板：「{}」（可选 {}/{}）　目标={}", card->DisplayName(), choosable, rows.size(),
                     DescribeTarget(target)));
}

void PartPicker::HandleNothingToChoose(const PartChoice& choice, const rules::CardPlayContext& probe) {
    const rules::CardInstance& card = *choice.card;
    // A card that needs no part, or may go without one, is played at once; otherwise it stays in
    // hand and the player sees a reason.
    if (card.PartChoiceOptional(probe) || !card.NeedsPartChoice(probe)) {
        _hud.Info(Format("「{}」没有可选的部位，而它不必选：直接打出。", card.DisplayName()));
        return _side.player.PlayCardGuarded({choice.card, choice.target});
    }
    std::string hint = card.WhyNotPlayable(probe);
    // The card may give no reason of its own, and the hint should not be blank.
    if (hint.empty()) hint = Format("「{}」现在没有可以操作的部位。", card.DisplayName());
    _hud.SetHint(hint);
    _hud.Info(Format("「{}」没有可选的部位：{}", card.DisplayName(), hint));
}

void PartPicker::ClosePartPicker() {
    ClearPartChoice();
    if (_panel) _panel->Hide();
}

void PartPicker::HandlePartPicked(CyberPart part) {
    Play(TakeChoice(), part);
}

void PartPicker::HandlePartPickCancelled() {
    const PartChoice choice = TakeChoice();
    if (choice.playOnCancel) Play(choice, std::nullopt);
}

PartPicker::PartChoice PartPicker::TakeChoice() {
    // Copied first, since closing the picker clears `_choice`.
    PartChoice choice = _choice;
    // A nonzero id on a reference that tests false means that a target was given and has since
    // been destroyed; a card opened without a target has id 0 and passes silently.
    if (choice.target.InstanceId() != 0 && !choice.target) {
        _hud.Warn("部位面板记住的目标已经被销毁 —— 按无目标继续。");
        choice.target = {};
    }
    ClosePartPicker();
    return choice;
}

void PartPicker::Play(const PartChoice& choice, std::optional<CyberPart> part) {
    if (!choice.card) return;
    // The card may have left the hand while the panel was open.
    if (!_side.row.IsCardInHand(choice.card)) return _hud.SetHint("这张牌已经不在手里了。");
    const std::string name = choice.card->DisplayName();
    _hud.Info(
        part ? Format("「{}」选了部位：{}　目标={}", name, CyberPartInfo::NameOf(*part), DescribeTarget(choice.target))
             : Format("取消了部位选择：「{}」按没有解放部位结算。", name));
    // Without a part the flag is false, and the `CyberPart{}` beside it is a mere filler.
    _side.player.PlayCardGuarded({choice.card, choice.target, part.has_value(), part.value_or(CyberPart{})});
}

}  // namespace battle_screen
