#pragma once

#include <array>
#include <string>

#include "base/enum_names.h"

namespace ui {

/// The layers that managed screens are drawn on, back to front.
BASE_ENUM(UILayer, Background, Battlefield, Window, Popup, Overlay, System);

class UILayerInfo {
public:
    static constexpr std::array All{UILayer::Background, UILayer::Battlefield, UILayer::Window,
                                    UILayer::Popup,      UILayer::Overlay,     UILayer::System};
    static constexpr int Count = static_cast<int>(All.size());

    /// Layers lie 100 apart, which leaves room for canvases between them.
    static constexpr int SortingOrder(UILayer layer) { return static_cast<int>(layer) * 100; }
    static std::string DisplayName(UILayer layer);
    /// Its place in `All`; Background's for a value that is no layer.
    static constexpr int ToIndex(UILayer layer) {
        const int index = static_cast<int>(layer);
        return index >= 0 && index < Count ? index : 0;
    }
};

}  // namespace ui
