#pragma once

#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class DrawList;

/// Something that is drawn in its node's rectangle, below a canvas, and that the pointer can hit there. One to a node.
class Graphic : public Component {
public:
    Color color;
    /// Whether it stops the pointer, however transparent it is.
    bool pointerTarget = true;

    /// Multiplies `color` when it is drawn; this is how a button shows its state.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    /// `shade` is the tint with the groups' alpha.
    virtual void Draw(DrawList& list, const Placement& placement, Color shade) const = 0;

    void VisitFields(FieldVisitor& visit) override;

private:
    Color _tint;
};

}  // namespace engine
