#include "ui/buttons/usable_look.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"

namespace ui {

void UsableLook::Apply(engine::Button& button, bool usable) {
    button.interactable = usable;
    // A group fades the face and the caption alike, whatever colours their builders give them later; the face keeps
    // its resting tint, so that it is not faded twice.
    button.colors.disabled = button.colors.normal;
    button.Owner().GetOrAdd<engine::CanvasGroup>()->alpha = usable ? 1 : UnusableAlpha;
}

}  // namespace ui
