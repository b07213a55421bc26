#pragma once

#include <functional>

#include "engine/scene/one_per_node.h"
#include "engine/widgets/pointer_events.h"

namespace engine {
class Image;
}

namespace ui {

/// One pooled mask: it darkens what lies behind a modal screen and takes the clicks meant for it.
class UIMaskButton final : public engine::Component,
                           public engine::OnePerNode<UIMaskButton>,
                           public engine::IPointerClickHandler {
public:
    void Bind(engine::Ref<engine::Image> image) { _image = image; }
    void SetAlpha(float alpha);

    void SetClickHandler(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void ClearHandler() { _onClick = nullptr; }

    bool IsInUse() const { return _inUse; }
    void SetInUse(bool inUse) { _inUse = inUse; }

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    engine::Ref<engine::Image> _image;
    std::function<void()> _onClick;
    bool _inUse = false;
};

}  // namespace ui
