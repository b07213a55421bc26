/*
 * Builds widgets in code by creating a node, setting its transform and adding components, then
 * returning the main component. The larger builders are put together from the smaller: MakeButton,
 * MakeScrollView and MakeTextField start from MakeImage, which starts from MakeNode. The placing
 * functions each fill a fresh Transform, by way of either Stretch or Place. Further parts become
 * children of the first node, which carries the button, scroll view or text field itself.
 */
#include "engine/widgets/builders.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"

namespace engine {
namespace {

bool HasBorder(const Sprite& sprite) {
    const Sprite::Border& border = sprite.border;
    return border.left + border.bottom + border.right + border.top > 0;
}

}  // namespace

namespace place {

Transform Stretched(float margin) {
    return Inset(margin, margin);
}

// The upper offset is negated because both lead away from their anchors: 16 and 4 in a parent of
// 200 by 50 leave 168 by 42.
Transform Inset(float horizontal, float vertical) {
    return Between(anchor::BottomLeft, anchor::TopRight, {horizontal, vertical}, {-horizontal, -vertical});
}

Transform Between(Vec2 fromAnchor, Vec2 toAnchor, Vec2 offsetMin, Vec2 offsetMax) {
    Transform transform;
    transform.Stretch(fromAnchor, toAnchor, offsetMin, offsetMax);
    return transform;
}

// With anchor and pivot alike, the position is the gap between matching points: {-10, -10} at the
// top right keeps the box 10 inside both edges.
Transform At(Vec2 anchorPoint, Vec2 position, Vec2 size) {
    return At(anchorPoint, anchorPoint, position, size);
}

Transform At(Vec2 anchorPoint, Vec2 pivot, Vec2 position, Vec2 size) {
    Transform transform;
    transform.Place(anchorPoint, pivot, position, size);
    return transform;
}

Transform Centred(Vec2 position, Vec2 size) {
    return At(anchor::Centre, position, size);
}

// Positions count y upwards, hence the minus sign.
Transform FromTopLeft(float right, float down, float width, float height) {
    return At(anchor::TopLeft, {right, -down}, {width, height});
}

}  // namespace place

// The overflow stays at its default, Shown, so a line that is too long runs past its box.
TextStyle CentredLine(float fontSize, bool bold) {
    return {.fontSize = fontSize, .bold = bold, .alignment = TextAlignment::Centre, .wrap = false};
}

Ref<Node> MakeNode(Ref<Node> parent, std::string name, const Transform& place) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    node->transform = place;
    return node;
}

Ref<Canvas> MakeCanvas(std::string name, int sortingOrder, Ref<Node> parent, float matchWidthOrHeight) {
    const Ref<Node> node = MakeNode(parent, std::move(name));
    const Ref<Canvas> canvas = node->Add<Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Asked once the node is under its parent, as the answer depends on the canvases above.
    // Without the override, a nested canvas would take its parent's order and the argument would
    // have no effect.
    canvas->overrideSorting = !canvas->IsRoot();
    const Ref<CanvasScaler> scaler = node->Add<CanvasScaler>();
    // Matters for a root only; a nested canvas takes its scale from the root.
    scaler->scaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->matchWidthOrHeight = matchWidthOrHeight;
    node->Add<Raycaster>();
    return canvas;
}

Ref<Image> MakeImage(Ref<Node> parent, std::string name, const Transform& place, Color color, const Sprite* sprite) {
    const Ref<Image> image = MakeNode(parent, std::move(name), place)->Add<Image>();
    image->color = color;
    image->pointerTarget = false;
    image->sprite = sprite;
    // Without a border the image keeps its default type.
    if (sprite && HasBorder(*sprite)) image->type = ImageType::Sliced;
    return image;
}

Ref<Label> MakeLabel(Ref<Node> parent, std::string name, const Transform& place, std::string text, Color color,
                     const TextStyle& style) {
    const Ref<Label> label = MakeNode(parent, std::move(name), place)->Add<Label>();
    label->text = std::move(text);
    label->color = color;
    label->pointerTarget = false;
    label->SetStyle(style);
    return label;
}

Ref<Button> MakeButton(Ref<Node> parent, std::string name, const Transform& place, std::string text,
                       const ButtonLook& look, std::function<void()> onClick) {
    const Ref<Image> face = MakeImage(parent, std::move(name), place, look.color, look.sprite);
    // The label lets the pointer through, so clicks on the text reach the face beneath.
    MakeLabel(&face->Owner(), "Label", place::Stretched(), std::move(text), look.textColor, look.textStyle);
    return AddButton(face, std::move(onClick), look.states);
}

Ref<Button> AddButton(Ref<Graphic> face, std::function<void()> onClick, const StateColors& states) {
    face->pointerTarget = true;
    return face->Owner().Add<Button>([&](Button& button) {
        button.targetGraphic = face;
        button.colors = states;
        // An empty function is not subscribed, since calling it on a click would throw.
        if (onClick) button.OnClick(std::move(onClick));
    });
}

Ref<ScrollView> MakeScrollView(Ref<Node> parent, std::string name, const Transform& place) {
    const Ref<Image> grip = MakeImage(parent, std::move(name), place, Color::Clear());
    // The image is clear and serves only as a target, so that the pointer can hit the view between
    // its items.
    grip->pointerTarget = true;
    const Ref<ScrollView> view = grip->Owner().Add<ScrollView>();
    view->viewport = MakeNode(&grip->Owner(), "Viewport");
    // The mask cuts what lies below its node, so it sits on the viewport and not on the content.
    view->viewport->Add<RectMask>();
    // Both anchors lie on the top edge, so the content has the viewport's full width and no height
    // until it is fitted. The pivot at the top then makes it grow downwards.
    view->content = MakeNode(view->viewport, "Content", place::Between(anchor::TopLeft, anchor::TopRight));
    view->content->transform.pivot = anchor::Top;
    view->content->Add<FitToContent>();
    return view;
}

Ref<TextField> MakeTextField(Ref<Node> parent, std::string name, const Transform& place, std::string placeholder,
                             const ButtonLook& look) {
    const Ref<Image> face = MakeImage(parent, std::move(name), place, look.color, look.sprite);
    face->pointerTarget = true;
    const Ref<Node> area = MakeNode(&face->Owner(), "TextArea", place::Inset(16, 4));
    area->Add<RectMask>();

    TextStyle style = look.textStyle;
    // A field is one line from the left, whatever the look says; its default style is centred.
    // Text that outgrows the area is cut by the mask.
    style.alignment = TextAlignment::Left;
    style.wrap = false;
    // Scales the text's own alpha, so 0.8 becomes 0.36. Both labels share style and place, which
    // puts the placeholder just where the typed text appears.
    const Color faint = look.textColor.WithAlpha(look.textColor.a * 0.45f);
    const Ref<TextField> field = face->Owner().Add<TextField>();
    field->colors = look.states;
    field->placeholder = MakeLabel(area, "Placeholder", place::Stretched(), std::move(placeholder), faint, style);
    field->textLabel = MakeLabel(area, "Text", place::Stretched(), "", look.textColor, style);
    return field;
}

Ref<EventSystem> EnsureEventSystem(std::string name, Ref<Node> parent) {
    // Inactive ones count, so that no second system arises beside one that is switched off. One
    // that is found is returned as it is, and the name and parent go unused.
    const Ref<EventSystem> existing = Scenes::FindFirst<EventSystem>(Inactive::Include);
    return existing ? existing : Node::Create(std::move(name), parent)->Add<EventSystem>();
}

}  // namespace engine
