#pragma once

#include <optional>

#include "battle_screen/hand/picker_panel.h"
#include "rules/cards/card_types.h"

namespace battle_screen {

/// Asks which cyber part a card is to work on, and then plays it.
class PartPicker {
public:
    PartPicker(HudContext& hud, HandSide& side) : _hud(hud), _side(side) {}

    /// The card asks for a part, and there is one that it accepts.
    bool NeedsPartPicker(const rules::CardPtr& card, engine::Ref<engine::Node> target) const;
    /// With nothing to choose it stays closed, and plays the card or says why not.
    void OpenPartPicker(rules::CardPtr card, engine::Ref<engine::Node> target = {}, bool playOnCancel = false);
    void ClosePartPicker();

private:
    struct PartChoice {
        rules::CardPtr card{};
        engine::Ref<engine::Node> target{};
        /// Cancelling plays the card without a part.
        bool playOnCancel = false;
    };

    PickerPanel& EnsurePartPicker();
    void ClearPartChoice() { _choice = {}; }
    void HandleNothingToChoose(const PartChoice& choice, const rules::CardPlayContext& probe);
    void HandlePartPicked(rules::CyberPart part);
    void HandlePartPickCancelled();
    /// Closes the picker and hands over what it was open for.
    PartChoice TakeChoice();
    void Play(const PartChoice& choice, std::optional<rules::CyberPart> part);

    HudContext& _hud;
    HandSide& _side;
    std::optional<PickerPanel> _panel;
    PartChoice _choice;
};

}  // namespace battle_screen
