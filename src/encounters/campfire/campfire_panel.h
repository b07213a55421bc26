#pragma once

#include "encounters/campfire/forge_confirm_state.h"
#include "encounters/overlay/overlay.h"

namespace encounters {

/// The choice at a charging post: rest, upgrade one card, or leave. At most one of the first two happens, and the
/// opener's callback carries it out.
class CampfirePanel final : public Overlay {
public:
    using ForgeCallback = std::function<void(const rules::CardPtr&)>;

    static constexpr std::string_view ChoiceButtonSpritePath = "UI/商店UI/离开按钮";

    // For checks: when set, these run in place of building the choice page and the confirm page.
    static inline Callback BuildUiForCheck;
    static inline ForgeCallback BuildConfirmForCheck;

    static engine::Ref<CampfirePanel> Open(int healAmount, rules::CardList deck, Callback onRest, ForgeCallback onForge,
                                           Callback onClosed, const engine::Sprite* background = nullptr,
                                           const engine::Sprite* buttonSprite = nullptr);
    static engine::Ref<CampfirePanel> Instance() { return FindOpen<CampfirePanel>(); }
    static void ResetStatics();

    CampfirePanel();

    void ChooseRest();
    void EnterForge();
    void ShowForgePage(int pageIndex);
    void ExitForge();
    /// Shows the card's upgrade large, in place of any other; for the card it shows already, hides it.
    void ShowUpgradePreview(const rules::CardPtr& card);
    void HidePreview();
    /// Whether the large card shows this card's upgraded form, so that a right click on it would close it.
    bool IsPreviewing(const rules::CardPtr& card) const { return card && card == _previewed; }
    /// Asks for confirmation; only `CommitForge` upgrades.
    void ChooseForge(const rules::CardPtr& card);
    void CancelForgeConfirm();
    void CommitForge();

private:
    void OnClosing() override;

    void BuildUi(int healAmount);
    TextButton MakeChoiceButton(int index, const std::string& label, engine::Color fallbackColor, Callback onClick);
    /// Shows a layer, empty and above everything else, making it on first use.
    engine::Ref<engine::Node> RaiseLayer(engine::Ref<engine::Node>& layer, std::string name);
    void ShowForgeList(bool shown);
    /// Carries out the visit's one choice and closes.
    void Finish(const Callback& choice);

    Callback _onRest;
    ForgeCallback _onForge;
    rules::CardList _deck;
    engine::Ref<engine::Node> _choicePage;
    engine::Ref<engine::Node> _forgePage;
    engine::Ref<engine::Node> _forgeGrid;
    engine::Ref<engine::Node> _previewLayer;
    engine::Ref<engine::Node> _confirmLayer;
    /// The card whose upgrade the preview shows; null while it is hidden.
    rules::CardPtr _previewed;
    engine::Ref<engine::Label> _hint;
    std::string _choiceHint;
    ForgeConfirmState _confirmState;
    bool _used = false;
};

}  // namespace encounters
