#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle_screen/hand/fwd.h"
#include "engine/scene/ref.h"

namespace battle_screen {

/// The look that both pickers share: a title, a column of choices and a cancel button. A list longer than the column
/// is shown a page at a time, with 上一页, the page's number and 下一页 in the place of the column's last row.
class PickerPanel {
public:
    struct Design {
        std::string name;
        std::string title;
        /// A row's name is this and its index on the page.
        std::string rowPrefix;
        /// In the column; a paged list shows one fewer on each page.
        int maxRows = 0;
        /// Nothing outside the panel can be clicked while it is open.
        bool modal = false;
        /// Told the index of the chosen entry in the list shown, whichever page it is on.
        std::function<void(int choice)> picked;
        std::function<void()> cancelled;
    };
    struct Choice {
        std::string caption;
        bool choosable = false;
    };

    /// Builds it, hidden, under the screen's root.
    PickerPanel(HudContext& hud, const HandRow& hand, const Design& design);
    // Its buttons call back into it.
    PickerPanel(const PickerPanel&) = delete;
    PickerPanel& operator=(const PickerPanel&) = delete;

    static int CountChoosable(const std::vector<Choice>& choices);

    /// Over everything else on the screen, at the first page, and as tall as its rows: a paged list is as tall on
    /// every page, so that the page buttons stay under the pointer.
    void Show(std::string title, std::vector<Choice> choices);
    void Hide();

private:
    void BuildTitle(std::string text);
    void BuildPageRow();
    void AskBeforeClick(engine::Button& button);
    void ShowPage(int page);
    void HandleRowClicked(int row) const;
    void LayoutRows(int shownRows, bool paged);
    /// As many rows as the design has, or one fewer when the list is paged.
    int PerPage() const;
    /// 上一页, the page's number and 下一页.
    std::array<engine::Ref<engine::Node>, 3> PageRow() const;

    HudContext& _hud;
    const HandRow& _hand;
    engine::Ref<engine::Node> _panel;
    engine::Ref<engine::Node> _banner;
    engine::Ref<engine::Label> _title;
    std::vector<engine::Ref<engine::Button>> _rows;
    engine::Ref<engine::Button> _previousPage;
    engine::Ref<engine::Label> _pageLabel;
    engine::Ref<engine::Button> _nextPage;
    engine::Ref<engine::Button> _cancel;
    std::function<void(int choice)> _picked;
    std::vector<Choice> _choices;
    /// The page shown, from 0.
    int _page = 0;
};

}  // namespace battle_screen
