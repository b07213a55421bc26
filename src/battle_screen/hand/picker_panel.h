#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle_screen/hand/fwd.h"
#include "engine/scene/ref.h"

namespace battle_screen {

/// The look that both pickers share: a title, a column of choices and a cancel button. It is built on first use.
class PickerPanel {
public:
    struct Design {
        std::string name;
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

    PickerPanel(HudContext& hud, Design design) : _hud(hud), _design(std::move(design)) {}

    static int CountChoosable(const std::vector<Choice>& choices);

    /// Over everything else on the screen, and as tall as its rows. Choices beyond the design's rows are left out.
    void Show(std::string title, const std::vector<Choice>& choices);
    void Hide();

private:
    void EnsureBuilt();
    void LayoutRows(int shownRows);

    HudContext& _hud;
    Design _design;
    engine::Ref<engine::Node> _panel;
    engine::Ref<engine::Label> _title;
    std::vector<engine::Ref<engine::Button>> _rows;
    engine::Ref<engine::Button> _cancel;
};

}  // namespace battle_screen
