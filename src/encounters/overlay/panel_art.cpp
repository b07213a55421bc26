/*
 * Dresses overlay images in optional sprites and settles what is seen without one. Pictures that
 * go through `MakePicture` are then left out altogether, while buttons and plates keep their image
 * and take a plain colour. Borders need no sprite.
 */
#include "encounters/overlay/panel_art.h"

#include "engine/assets/assets.h"
#include "engine/widgets/builders.h"

namespace encounters {

using namespace engine;

namespace {

Ref<Image> MakePicture(Ref<Node> parent, std::string name, const Sprite* sprite, Vec2 position, Vec2 size) {
    if (!sprite) return {};
    const Ref<Image> image = MakeImage(parent, std::move(name), place::Centred(position, size));
    PanelArt::Apply(image, sprite);
    return image;
}

}  // namespace

bool PanelArt::Apply(Ref<Image> image, const Sprite* sprite) {
    if (!image || !sprite) return false;
    image->sprite = sprite;
    image->color = Color::White();
    image->type = ImageType::Simple;
    image->preserveAspect = false;
    return true;
}

Ref<Image> PanelArt::Background(Ref<Node> parent, const Sprite* sprite, Vec2 position, Vec2 size) {
    return MakePicture(parent, "面板底图", sprite, position, size);
}

void PanelArt::Button(Ref<Image> target, Color fallbackColor) {
    // `Apply` also answers false for a missing target, hence the test before it. The shared sprite
    // is read at this moment, so it must be set before the buttons are made.
    if (target && !Apply(target, ButtonSprite)) target->color = fallbackColor;
}

Ref<Image> PanelArt::Icon(Ref<Node> parent, const Sprite* sprite, Vec2 position, Vec2 size) {
    const Ref<Image> icon = MakePicture(parent, "图标", sprite, position, size);
    // Has to follow `MakePicture`, because `Apply` switches the aspect off.
    if (icon) icon->preserveAspect = true;
    return icon;
}

Ref<Image> PanelArt::Plate(Ref<Node> parent, std::string name, const Transform& place) {
    const Ref<Image> plate = MakeImage(parent, std::move(name), place);
    plate->sprite = Assets::Load<Sprite>("Art/UI/Overlay/Plate");
    plate->type = ImageType::Sliced;
    if (!plate->sprite) plate->color = Color::FromBytes(0x17, 0x1a, 0x35, 0xff);
    return plate;
}

void PanelArt::Border(Ref<Node> parent, Vec2 size, float thickness, Color color) {
    const Ref<Node> border = MakeNode(parent, "边", place::Centred({}, size));
    const Vec2 across{size.x, thickness};
    const Vec2 upright{thickness, size.y};
    // All four lines run the full length of their side and overlap in the corners, so a
    // translucent colour would look denser there.
    MakeImage(border, "上", place::At(anchor::Top, {}, across), color);
    MakeImage(border, "下", place::At(anchor::Bottom, {}, across), color);
    MakeImage(border, "左", place::At(anchor::Left, {}, upright), color);
    MakeImage(border, "右", place::At(anchor::Right, {}, upright), color);
}

}  // namespace encounters
