#include "ui/layers/ui_mask_button.h"

#include "engine/widgets/image.h"

namespace ui {

void UIMaskButton::SetAlpha(float alpha) {
    if (_image) _image->color.a = alpha;
}

void UIMaskButton::OnPointerClick(const engine::PointerEvent&) {
    // A copy, because the handler may give this mask back.
    if (const auto onClick = _onClick) onClick();
}

}  // namespace ui
