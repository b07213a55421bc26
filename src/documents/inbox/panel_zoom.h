#pragma once

#include "engine/widgets/layout.h"

namespace documents {

/// Draws a panel of fixed size larger, as far as its parent has room. On a very wide screen that room is less than the
/// reference height, and a panel that is simply scaled up would carry its close button off the top.
class PanelZoom final : public engine::LayoutController {
public:
    float maxScale = 1;
    /// Kept free on every side.
    float margin = 0;

    void LayOut() override;
    void VisitFields(engine::FieldVisitor& visit) override;
};

}  // namespace documents
