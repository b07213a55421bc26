#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle_screen/hand/fwd.h"
#include "engine/scene/ref.h"

namespace battle_screen {

/// The look that both pickers share: a title, a column of choices and a cancel button.
class PickerPanel {
public:
    struct Design {
        std::string name;
        std::string title;
        /// A row's name is this and its index.
        std::string rowPrefix;
        int maxRows = 0;
        /// Nothing outside the panel can be clicked while it is open.
        bool modal = false;
        std::function<void(int row)> picked;
        std::function<void()> cancelled;
    };
    struct Choice {
        std::string caption;
        bool choosable = false;
    };

    /// Builds it, hidden, under the screen's root.
    PickerPanel(HudContext& hud, const HandRow& hand, const Design& design);

    static int CountChoosable(const std::vector<Choice>& choices);

    /// Over everything else on the screen, and as tall as its rows. Choices beyond the design's rows are left out.
    void Show(std::string title, const std::vector<Choice>& choices);
    void Hide();

private:
    void BuildTitle(std::string text);
    void AskBeforeClick(engine::Button& button);
    void LayoutRows(int shownRows);

    HudContext& _hud;
    const HandRow& _hand;
    engine::Ref<engine::Node> _panel;
    engine::Ref<engine::Node> _banner;
    engine::Ref<engine::Label> _title;
    std::vector<engine::Ref<engine::Button>> _rows;
    engine::Ref<engine::Button> _cancel;
};

}  // namespace battle_screen
