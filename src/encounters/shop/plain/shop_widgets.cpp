/*
 * Unpacks a PanelBox into position and size and passes it to the overlay's own makers, with the
 * stored parent node filled in.
 */
#include "encounters/shop/plain/shop_widgets.h"

#include "encounters/shop/plain/shop_layout.h"

namespace encounters {

engine::Ref<engine::Label> ShopWidgets::Text(std::string name, const PanelBox& box, float fontSize, std::string text,
                                             engine::Color color, engine::TextAlignment alignment) const {
    return Overlay::MakeText(_parent, std::move(name), box.position, box.size, fontSize, std::move(text), color,
                             alignment);
}

void ShopWidgets::EmptyNotice(std::string text) const {
    Text("空", ShopLayout::EmptyNotice, 26, std::move(text), {0.7f, 0.72f, 0.78f, 1});
}

Overlay::TextButton ShopWidgets::Button(const std::string& label, const PanelBox& box, engine::Color fallbackColor,
                                        Overlay::Callback onClick) const {
    // The overlay is held by reference, so it must outlive each ShopWidgets, including copies kept
    // in button callbacks.
    return _overlay.MakeButton(_parent, label, box.position, box.size, fallbackColor, std::move(onClick));
}

}  // namespace encounters
