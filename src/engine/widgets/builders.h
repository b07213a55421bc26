#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

// For screens that are built in code. Each function makes one node, last among its parent's children:
//
//     const Ref<Image> panel = MakeImage(root, "Panel", place::Centred({0, 0}, {800, 500}), PanelColor);
//     MakeLabel(&panel->Owner(), "Title", place::At(anchor::Top, {0, -20}, {700, 60}), "商店", Ink, CentredLine(40));
//
// Images and labels made here let the pointer through; set `pointerTarget` on a backdrop that is to stop it.
namespace engine {

class EventSystem;
class ScrollView;
class TextField;

namespace place {
/// Fills the parent, less a margin all round.
Transform Stretched(float margin = 0);
/// Fills the parent, less one margin left and right and another above and below.
Transform Inset(float horizontal, float vertical);
/// Spans two anchors; the offsets lead from them to the bottom left and top right corners.
Transform Between(Vec2 fromAnchor, Vec2 toAnchor, Vec2 offsetMin = {}, Vec2 offsetMax = {});
/// A box whose anchor and pivot are the same point, such as `anchor::TopRight`.
Transform At(Vec2 anchorPoint, Vec2 position, Vec2 size);
Transform At(Vec2 anchorPoint, Vec2 pivot, Vec2 position, Vec2 size);
Transform Centred(Vec2 position, Vec2 size);
/// Measured as on paper: `down` from the parent's top edge.
Transform FromTopLeft(float right, float down, float width, float height);
}  // namespace place

/// One centred line that does not wrap.
TextStyle CentredLine(float fontSize, bool bold = false);

Ref<Node> MakeNode(Ref<Node> parent, std::string name, const Transform& place = place::Stretched());

/// A root canvas with a raycaster, scaled from 1920×1080.
Ref<Canvas> MakeCanvas(std::string name, int sortingOrder, Ref<Node> parent = {}, float matchWidthOrHeight = 0.5f);

/// A sprite that has a border is nine-sliced.
Ref<Image> MakeImage(Ref<Node> parent, std::string name, const Transform& place, Color color = Color::White(),
                     const Sprite* sprite = nullptr);

Ref<Label> MakeLabel(Ref<Node> parent, std::string name, const Transform& place, std::string text, Color color,
                     const TextStyle& style);

struct ButtonLook {
    Color color = Color::White();
    const Sprite* sprite = nullptr;
    Color textColor = Color::Black();
    TextStyle textStyle = CentredLine(28);
    StateColors states;
};

/// An image with a button and a stretched child "Label".
Ref<Button> MakeButton(Ref<Node> parent, std::string name, const Transform& place, std::string text,
                       const ButtonLook& look, std::function<void()> onClick = {});

/// Makes an existing graphic a pointer target and the face of a new button.
Ref<Button> AddButton(Ref<Graphic> face, std::function<void()> onClick = {}, const StateColors& states = {});

/// A scroll view with a masked child "Viewport", in which "Content" hangs from the top and fits its height to the
/// `VerticalList` or the `Label` that the caller adds to it.
Ref<ScrollView> MakeScrollView(Ref<Node> parent, std::string name, const Transform& place);

/// An image with a text field, whose labels are "TextArea/Text" and "TextArea/Placeholder".
Ref<TextField> MakeTextField(Ref<Node> parent, std::string name, const Transform& place, std::string placeholder,
                             const ButtonLook& look);

/// The scene's event system, inactive ones included; without one, a new one on a node of this name.
Ref<EventSystem> EnsureEventSystem(std::string name = "EventSystem", Ref<Node> parent = {});

}  // namespace engine
