/*
 * Finds a scene object, may give it another sprite, switches it on or off and, if it is shown,
 * settles its place in the drawing order. Perform takes these steps on the one object that
 * FindTarget returns, and stops with a warning when there is none. Canvas images and world sprites
 * go the same way until Arrange, which moves the former among their siblings and gives the latter
 * a sorting order. The progress messages depend on debugLog; the warning about a missing object
 * does not.
 */
#include "world/dialogue/actions/set_image.h"

#include "base/text.h"
#include "engine/assets/field_visitor.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"

namespace world {

using base::Format;
using base::LogLevel;
using engine::Node;
using engine::Ref;

std::string SetImage::Summary() const {
    return Format("{}图片 {}", visible ? "显示" : "隐藏",
                  target               ? target->Name()
                  : targetName.empty() ? "?"
                                       : targetName);
}

void SetImage::VisitFields(engine::FieldVisitor& visit) {
    visit("target", target);
    visit("targetName", targetName);
    visit("sprite", sprite);
    visit("visible", visible);
    visit("debugLog", debugLog);
    visit("arrangeLayer", arrangeLayer);
    visit("dialogueBoxName", dialogueBoxName);
    visit("spriteSortingOrder", spriteSortingOrder);
}

void SetImage::Perform() {
    Trace(Format("开始：显示={}　目标={}　名字=「{}」　图片={}", visible, target ? target->Name() : "（空）",
                 targetName, sprite ? sprite->Name() : "（不换）"));
    const Ref<Node> picture = FindTarget();
    if (!picture) return base::LogWarning("[SetImage] ✖ 找不到图片物体「{}」→ 无法显示/隐藏，节点结束", targetName);

    // The sprite goes in before the switch, so that a picture coming up already has the new one.
    // It is also replaced when the picture is being hidden.
    if (sprite) GiveSprite(*picture);
    picture->SetActive(visible);
    Trace(Format("「{}」现在的开关={}", picture->Name(), picture->IsActiveSelf()));
    // The object's own switch can be on while a parent's is off. This only reports it; the parent
    // stays as it is.
    if (visible && !picture->IsActive()) Trace("图片已打开，但它的父物体没有激活，所以看不见。", LogLevel::Warning);
    if (visible && arrangeLayer) Arrange(*picture);
}

Ref<Node> SetImage::FindTarget() const {
    if (target) {
        Trace("使用直接指定的目标。");
        return target;
    }
    if (base::IsBlank(targetName)) return {};
    // Two passes, so that an active object wins over an inactive one of the same name.
    for (const engine::Inactive inactive : {engine::Inactive::Skip, engine::Inactive::Include}) {
        if (const Ref<Node> found = engine::Scenes::Find(base::Trim(targetName), inactive)) {
            Trace(Format("按名字找到了{}物体：{}", found->IsActive() ? "激活的" : "未激活的", found->Path()));
            return found;
        }
    }
    return {};
}

void SetImage::GiveSprite(Node& picture) const {
    const Ref<engine::Image> image = picture.Get<engine::Image>();
    const Ref<engine::SpriteRenderer> renderer = picture.Get<engine::SpriteRenderer>();
    if (!image && !renderer) return Trace("目标上既没有 Image 也没有 SpriteRenderer，图片没有换。", LogLevel::Warning);
    // A story picture or a whole floor's backdrop is large, and the one replaced is rarely seen again: held until
    // it had gone a minute unused, it would double what the picture costs.
    std::vector<const engine::Sprite*> replaced;
    // An object with both components gets the sprite in both, and each old one is kept for the
    // release below.
    if (image) replaced.push_back(std::exchange(image->sprite, sprite));
    if (renderer) replaced.push_back(std::exchange(renderer->sprite, sprite));
    for (const engine::Sprite* old : replaced) {
        // Giving the picture the sprite it already has must not release it, for it is still in
        // use.
        if (old && old != sprite) engine::Renderer::Current().Release(*old);
    }
    Trace(Format("已换图：Image={}　SpriteRenderer={}", image != nullptr, renderer != nullptr));
}

void SetImage::Arrange(Node& picture) const {
    // A SpriteRenderer decides the matter alone: the sibling order is then left as it was.
    if (const Ref<engine::SpriteRenderer> renderer = picture.Get<engine::SpriteRenderer>()) {
        renderer->sortingOrder = spriteSortingOrder;
        return Trace(Format("排序层级 = {}", spriteSortingOrder));
    }
    if (!picture.Parent()) return Trace("目标没有父物体，无法调整层级。", LogLevel::Warning);
    if (dialogueBoxName.empty()) return Trace("没有填对话框的名字，无法调整层级。", LogLevel::Warning);
    const Ref<Node> box = picture.Parent()->FindChild(dialogueBoxName);
    if (!box || box == &picture)
        return Trace(Format("同级里找不到对话框「{}」，层级不变。", dialogueBoxName), LogLevel::Warning);

    const int boxIndex = box->SiblingIndex();
    // The picture ends up directly before the box. From 1, with the box at 4, it goes to 3, since
    // its leaving moves the box to 3 and its return pushes it back to 4. From 6 it goes to 4 and
    // pushes the box to 5.
    picture.SetSiblingIndex(picture.SiblingIndex() < boxIndex ? boxIndex - 1 : boxIndex);
    Trace(Format("已移到对话框下面，同级序号 = {}", picture.SiblingIndex()));
}

void SetImage::Trace(std::string_view text, LogLevel level) const {
    if (debugLog) base::Log(level, Format("[SetImage] {}", text));
}

}  // namespace world
