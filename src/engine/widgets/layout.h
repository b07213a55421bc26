#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"

// Layout runs at the end of every frame; `LayOutNow` is for code that needs the result sooner.
namespace engine {

/// Tells lists and fitters what size its node wants, in place of what a label or a list there would ask for.
/// A negative value leaves the question to them.
class LayoutItem final : public Component {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    float minHeight = -1;

    void VisitFields(FieldVisitor& visit) override;
};

/// A component that sets rectangles.
class LayoutController : public Component {
public:
    virtual void LayOut() = 0;

private:
    void OnEnable() override;
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    void VisitFields(FieldVisitor& visit);
};

/// Stacks its node's active children from the top left, each at its preferred height and, unless a
/// `LayoutItem` asks for less, as wide as the list.
class VerticalList final : public LayoutController {
public:
    Padding padding;
    float spacing = 0;
    /// Passes over the preferred widths.
    bool expandWidth = false;

    void LayOut() override { Arrange(); }
    /// Places the children and answers the height of the stack with its padding.
    float Arrange();

    void VisitFields(FieldVisitor& visit) override;
};

/// Keeps its node as high as the label or the list on it prefers.
class FitToContent final : public LayoutController {
public:
    void LayOut() override;
};

/// At the node's present width. A node that has no wish keeps its height.
float PreferredHeightOf(const Node& node);

/// Runs the lists and fitters on and below a node.
void LayOutNow(const Node& node);

}  // namespace engine
