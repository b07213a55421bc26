#pragma once

#include "encounters/overlay/overlay.h"
#include "encounters/shop/panel_box.h"

namespace encounters {

/// Adds texts and buttons, in an overlay's look, to one of its nodes.
class ShopWidgets {
public:
    ShopWidgets(const Overlay& overlay, engine::Ref<engine::Node> parent) : _overlay(overlay), _parent(parent) {}

    const Overlay& Host() const { return _overlay; }
    engine::Ref<engine::Node> Parent() const { return _parent; }

    engine::Ref<engine::Label> Text(std::string name, const PanelBox& box, float fontSize, std::string text,
                                    engine::Color color,
                                    engine::TextAlignment alignment = engine::TextAlignment::Centre) const;
    /// The line that stands where there is nothing to list.
    void EmptyNotice(std::string text) const;
    Overlay::TextButton Button(const std::string& label, const PanelBox& box, engine::Color fallbackColor,
                               Overlay::Callback onClick) const;

private:
    const Overlay& _overlay;
    engine::Ref<engine::Node> _parent;
};

}  // namespace encounters
