#pragma once

#include "encounters/overlay/overlay.h"
#include "encounters/pickers/card_grid.h"
#include "encounters/pickers/card_pick_state.h"
#include "rules/cards/card_types.h"

namespace battle_screen {
class CardView;
}

namespace encounters {

/// Lets the player pick up to so many cards of a list. A pick is handed to the opener at once and never undone. The
/// panel closes with the last pick that is wanted, or when the player has had enough. A long list comes in pages.
class CardPickerPanel final : public Overlay {
public:
    using CardTest = std::function<bool(const rules::CardPtr&)>;
    using PickCallback = std::function<void(const rules::CardPtr&)>;

    static constexpr float SummaryY = -350;
    static constexpr float DoneButtonY = -412;
    /// Wide enough for "完成（已选 0/1，剩下的不要了）" at its full size, and clear of the page buttons beside it.
    static constexpr engine::Vec2 DoneButtonSize{400, 64};
    static constexpr float SelectedFaceAlpha = 0.32f;
    static constexpr float IneligibleFaceAlpha = 0.45f;

    /// Empty texts take their defaults. Without `eligible`, every card is.
    static engine::Ref<CardPickerPanel> Open(const std::string& title, const std::string& hint, rules::CardList cards,
                                             int wanted, const CardTest& eligible, const std::string& pickedLabel,
                                             PickCallback onPick, Callback onClosed,
                                             const engine::Sprite* background = nullptr,
                                             const engine::Sprite* buttonSprite = nullptr);
    static engine::Ref<CardPickerPanel> Instance() { return FindOpen<CardPickerPanel>(); }

    CardPickerPanel();

    const CardPickState& State() const { return _state; }
    void ClickCard(int index);

private:
    /// A face with its caption, or a text button with its label.
    struct Slot {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Label> label;
        engine::Ref<battle_screen::CardView> face;
    };

    void OnClosing() override { _onPick = nullptr; }

    void BuildUi(const std::string& title, const std::string& hint);
    void BuildPages();
    void BuildPage(const ui::CardPage& page, bool faces);
    bool ProbeFaces();
    // `index` counts among all the cards, `cell` from the start of the page.
    Slot BuildFaceSlot(engine::Ref<engine::Node> page, int index, int cell);
    Slot BuildFaceFallbackSlot(engine::Ref<engine::Node> page, int index, int cell);
    Slot BuildTextSlot(engine::Ref<engine::Node> page, int index, engine::Vec2 position, engine::Vec2 size,
                       float fontSize);
    engine::Ref<battle_screen::CardView> MakeBoundFace(engine::Ref<engine::Node> page, int index);

    void BindFace(battle_screen::CardView& face, int index) const;
    void ShowPage(int pageIndex);
    void ShowPicked(int index);
    void RefreshProgress();

    rules::CardList _cards;
    CardPickState _state;
    PickCallback _onPick;
    std::string _pickedLabel;
    CardGrid _grid;
    std::vector<engine::Ref<engine::Node>> _pages;
    /// 上一页 and 下一页 of the page shown.
    engine::Ref<engine::Node> _pageButtons;
    /// One for each card.
    std::vector<Slot> _slots;
    engine::Ref<engine::Label> _summary;
    engine::Ref<engine::Label> _doneLabel;
};

}  // namespace encounters
