#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace rules {
class BuffInstance;
}

namespace battle_screen {

/// One cell of a buff bar: a buff's icon, or a character on a dark square, over a badge.
class BuffIconCell final : public engine::Component, public engine::IPointerClickHandler {
public:
    using ClickHandler = std::function<void(BuffIconCell&)>;

    static constexpr char IconObjectName[] = "Icon";
    static constexpr char GlyphObjectName[] = "Glyph";
    static constexpr char StacksObjectName[] = "Stacks";
    static constexpr char OverflowGlyph[] = "＋";
    static constexpr engine::Color IconFallbackColor{0.14f, 0.15f, 0.18f, 0.95f};
    static constexpr engine::Color StacksColor{0.98f, 0.98f, 1, 1};
    static constexpr engine::Color BuffColorOnDark{0.55f, 1, 0.62f, 1};
    static constexpr engine::Color DebuffColorOnDark{1, 0.52f, 0.48f, 1};
    static constexpr int GlyphBaseFontSize = 42;
    static constexpr int StacksBaseFontSize = 32;

    static engine::Ref<BuffIconCell> Create(engine::Ref<engine::Node> parent, std::string name);
    static constexpr bool UseGlyphFallback(const engine::Sprite* icon) { return !icon; }

    /// The glyph is shown only for a buff without an icon.
    void Apply(std::shared_ptr<rules::BuffInstance> buff, std::string glyph, std::string stacks, float textScale,
               ClickHandler onClick);
    /// Makes it the cell that turns the page.
    void ApplyOverflow(std::string glyph, std::string stacks, float textScale, ClickHandler onClick);
    void SetCellLayout(engine::Vec2 topLeftAnchoredPosition, float size);

    /// Null on the page cell.
    const std::shared_ptr<rules::BuffInstance>& BoundBuff() const { return _boundBuff; }
    void SetBoundBuff(std::shared_ptr<rules::BuffInstance> buff) { _boundBuff = std::move(buff); }
    bool HasSprite() const;
    engine::Ref<engine::Node> IconRect() const;

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void BuildParts();
    void ApplyVisual(std::string glyph, const engine::Sprite* icon, engine::Color glyphColor, std::string stacks,
                     float textScale);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _glyph;
    engine::Ref<engine::Label> _stacks;
    ClickHandler _onClick;
    std::shared_ptr<rules::BuffInstance> _boundBuff;
};

}  // namespace battle_screen
